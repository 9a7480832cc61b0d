// Read access to the registry for the About window's system-information
// lookup.
//
// The lookup talks to a Backend: the advapi32 registry on Windows, or an
// in-memory store everywhere else (and in tests). Status codes are the Win32
// error numbers, so both backends answer alike.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace sysinfo::registry {

// An open key; 0 stands for "no key".
using Handle = std::uintptr_t;

// Predefined roots, as 32-bit handle values.
inline constexpr std::uint32_t kHkeyCurrentUser = 0x80000001u;
inline constexpr std::uint32_t kHkeyLocalMachine = 0x80000002u;

// Status codes (Win32 error numbers).
inline constexpr long kSuccess = 0;
inline constexpr long kFileNotFound = 2;
inline constexpr long kAccessDenied = 5;
inline constexpr long kInvalidHandle = 6;
inline constexpr long kMoreData = 234;

// Value types.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

// Access rights.
inline constexpr std::uint32_t kReadControl = 0x00020000u;
inline constexpr std::uint32_t kKeyQueryValue = 0x0001u;
inline constexpr std::uint32_t kKeyEnumerateSubKeys = 0x0008u;
inline constexpr std::uint32_t kKeyNotify = 0x0010u;
inline constexpr std::uint32_t kKeyRead =
    kReadControl | kKeyQueryValue | kKeyEnumerateSubKeys | kKeyNotify; // 0x20019

struct OpenResult {
    long status = kFileNotFound;
    Handle handle = 0; // meaningful only when status is kSuccess
};

class Backend {
public:
    virtual ~Backend() = default;

    // Opens the key `path` under `root` with the rights in `access`.
    virtual OpenResult open(std::uint32_t root, const std::string& path,
                            std::uint32_t access) = 0;

    // Reads the value `valueName` of an open key. `size` holds the room in
    // `data` going in and the size of the value's data coming out; a value
    // that does not fit gives kMoreData. `type` receives the value's type.
    virtual long query(Handle key, const std::string& valueName, std::uint32_t& type,
                       unsigned char* data, std::uint32_t& size) = 0;

    virtual void close(Handle key) = 0;
};

// A registry held in memory: keys, each with named values of a type and raw
// bytes. It can refuse opens that ask for more rights than it grants, and it
// records the opens it was asked for and counts the keys still open.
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
    void setValue(std::uint32_t root, const std::string& path, const std::string& name,
                  std::uint32_t type, std::vector<unsigned char> data);
    void setValue(std::uint32_t root, const std::string& path, const std::string& name,
                  std::uint32_t type, const std::string& bytes);
    void clear();

    // An open asking for any right outside `rights` is refused with
    // kAccessDenied. All rights are granted until this is called.
    void setGrantedAccess(std::uint32_t rights) { granted_ = rights; }

    const std::vector<OpenRequest>& openRequests() const { return requests_; }
    int openKeyCount() const { return static_cast<int>(open_.size()); }

    OpenResult open(std::uint32_t root, const std::string& path, std::uint32_t access) override;
    long query(Handle key, const std::string& valueName, std::uint32_t& type,
               unsigned char* data, std::uint32_t& size) override;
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

#ifdef _WIN32
// The registry of the running Windows system, through advapi32.
Backend& windowsRegistry();
#endif

// The backend the lookup uses: the Windows registry on Windows, otherwise a
// process-wide MemoryRegistry that starts out empty.
Backend& currentBackend();
// Replaces the current backend; nullptr goes back to the default. The caller
// keeps ownership and must keep the backend alive while it is current.
void setCurrentBackend(Backend* backend);
// The process-wide MemoryRegistry (the default backend where there is no
// Windows registry).
MemoryRegistry& memoryRegistry();

} // namespace sysinfo::registry
