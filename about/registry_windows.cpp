// The registry of the running Windows system, read through advapi32.
#ifdef _WIN32

#include "about/registry.h"

#include <windows.h>

namespace sysinfo::registry {

namespace {

// Predefined roots are 32-bit values that the system sign-extends to the
// width of a handle (HKEY_LOCAL_MACHINE is ((HKEY)(LONG)0x80000002)).
HKEY rootHandle(std::uint32_t root)
{
    return reinterpret_cast<HKEY>(static_cast<INT_PTR>(static_cast<LONG>(static_cast<std::int32_t>(root))));
}

HKEY keyHandle(Handle key) { return reinterpret_cast<HKEY>(key); }

class WindowsRegistry final : public Backend {
public:
    OpenResult open(std::uint32_t root, const std::string& path, std::uint32_t access) override
    {
        HKEY key = nullptr;
        const LONG status = RegOpenKeyExA(rootHandle(root), path.c_str(), 0, static_cast<REGSAM>(access), &key);
        if (status != ERROR_SUCCESS)
            return OpenResult{status, 0};
        return OpenResult{status, reinterpret_cast<Handle>(key)};
    }

    long query(Handle key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
               std::uint32_t& size) override
    {
        DWORD valueType = 0;
        DWORD dataSize = size;
        const LONG status = RegQueryValueExA(keyHandle(key), valueName.c_str(), nullptr, &valueType, data, &dataSize);
        type = valueType;
        size = dataSize;
        return status;
    }

    void close(Handle key) override { RegCloseKey(keyHandle(key)); }
};

} // namespace

Backend& systemRegistry()
{
    static WindowsRegistry registry;
    return registry;
}

} // namespace sysinfo::registry

#endif // _WIN32
