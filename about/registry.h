// Read access to the registry for the About window's system-information
// lookup.
//
// The lookup talks to a Backend: the advapi32 registry on Windows, a registry
// that holds no keys elsewhere. Status codes are the Win32 error numbers, so
// every backend answers alike.
#pragma once

#include <cstdint>
#include <string>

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
inline constexpr std::uint32_t kKeyRead = kReadControl | kKeyQueryValue | kKeyEnumerateSubKeys | kKeyNotify; // 0x20019

struct OpenResult {
    long status = kFileNotFound;
    Handle handle = 0; // meaningful only when status is kSuccess
};

class Backend {
public:
    virtual ~Backend() = default;

    // Opens the key `path` under `root` with the rights in `access`.
    virtual OpenResult open(std::uint32_t root, const std::string& path, std::uint32_t access) = 0;

    // Reads the value `valueName` of an open key. `size` holds the room in
    // `data` going in and the size of the value's data coming out; a value
    // that does not fit gives kMoreData. `type` receives the value's type.
    virtual long query(Handle key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                       std::uint32_t& size) = 0;

    virtual void close(Handle key) = 0;
};

// The registry of the running system: advapi32's on Windows; elsewhere there
// is none, and every key is missing.
Backend& systemRegistry();

// The backend the lookup uses: the system's registry unless another one has
// been put in its place.
Backend& currentBackend();
// Puts `backend` in place of the system's registry; nullptr goes back to it.
// The caller keeps ownership and must keep the backend alive while it is
// current.
void setCurrentBackend(Backend* backend);

} // namespace sysinfo::registry
