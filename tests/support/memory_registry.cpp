// A registry held in memory for the system-information lookup's tests.
#include "support/memory_registry.h"

#include <algorithm>
#include <utility>

namespace sysinfo::registry {

// Indexing the map creates an empty key if there is none and leaves the values of an existing key
// as they are.
void MemoryRegistry::addKey(std::uint32_t root, const std::string& path) { keys_[KeyId{root, path}]; }

void MemoryRegistry::setValue(std::uint32_t root, const std::string& path, const std::string& name, std::uint32_t type,
                              std::vector<unsigned char> data)
{
    // A second call with the same name replaces both type and data.
    keys_[KeyId{root, path}][name] = Value{type, std::move(data)};
}

void MemoryRegistry::setValue(std::uint32_t root, const std::string& path, const std::string& name, std::uint32_t type,
                              const std::string& bytes)
{
    // Copies every byte, embedded nulls included, and adds no terminator; a test that wants one
    // passes it, as in path + '\0'.
    setValue(root, path, name, type, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

OpenResult MemoryRegistry::open(std::uint32_t root, const std::string& path, std::uint32_t access)
{
    // Recorded before the checks, so refused opens are listed too.
    requests_.push_back(OpenRequest{root, path, access});
    KeyId id{root, path};
    if (keys_.find(id) == keys_.end())
        return OpenResult{kFileNotFound, 0};
    // Leaves the bits asked for but not granted: with 0x1 granted, asking for 0x3 leaves 0x2 and
    // is refused.
    if ((access & ~granted_) != 0)
        return OpenResult{kAccessDenied, 0};
    // Handles count up from 1 and are not reused after close(), so 0 goes only with a failed open.
    Handle handle = nextHandle_++;
    open_.emplace(handle, std::move(id));
    return OpenResult{kSuccess, handle};
}

long MemoryRegistry::query(Handle key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                           std::uint32_t& size)
{
    auto openKey = open_.find(key);
    if (openKey == open_.end())
        return kInvalidHandle;
    auto keyIt = keys_.find(openKey->second);
    if (keyIt == keys_.end())
        return kFileNotFound;
    auto valueIt = keyIt->second.find(valueName);
    if (valueIt == keyIt->second.end())
        return kFileNotFound;

    const Value& value = valueIt->second;
    const auto needed = static_cast<std::uint32_t>(value.data.size());
    type = value.type;
    // On entry size is the buffer's capacity, on return the value's length. A 5-byte value with
    // size 3 sets size to 5, copies nothing and returns kMoreData, with type already set.
    if (needed > size) {
        size = needed;
        return kMoreData;
    }
    std::copy(value.data.begin(), value.data.end(), data);
    size = needed;
    return kSuccess;
}

void MemoryRegistry::close(Handle key) { open_.erase(key); }

} // namespace sysinfo::registry
