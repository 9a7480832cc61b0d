// A registry held in memory for the system-information lookup's tests.
#pragma once

#include "about/registry.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace sysinfo::registry {

// Keys, each with named values of a type and raw bytes. It can refuse opens
// that ask for more rights than it grants, and it records the opens it was
// asked for and counts the keys still open.
class MemoryRegistry : public Backend {
public:
    struct Value {
        std::uint32_t type = kRegSz;
        std::vector<unsigned char> data;
    };

    struct OpenRequest {
        std::uint32_t root;
        std::string path;
        std::uint32_t access;
    };

    // Creates the key when needed.
    void addKey(std::uint32_t root, const std::string& path);
    // Creates the key when needed and sets the value.
    void setValue(std::uint32_t root, const std::string& path, const std::string& name, std::uint32_t type,
                  std::vector<unsigned char> data);
    void setValue(std::uint32_t root, const std::string& path, const std::string& name, std::uint32_t type,
                  const std::string& bytes);

    // An open asking for any right outside `rights` is refused with
    // kAccessDenied. All rights are granted until this is called.
    void setGrantedAccess(std::uint32_t rights) { granted_ = rights; }

    const std::vector<OpenRequest>& openRequests() const { return requests_; }
    int openKeyCount() const { return static_cast<int>(open_.size()); }

    OpenResult open(std::uint32_t root, const std::string& path, std::uint32_t access) override;
    long query(Handle key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
               std::uint32_t& size) override;
    void close(Handle key) override;

private:
    using KeyId = std::tuple<std::uint32_t, std::string>;
    using Key = std::map<std::string, Value>;

    std::map<KeyId, Key> keys_;
    std::map<Handle, KeyId> open_;
    std::vector<OpenRequest> requests_;
    std::uint32_t granted_ = 0xFFFFFFFFu;
    Handle nextHandle_ = 1;
};

} // namespace sysinfo::registry
