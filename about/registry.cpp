// The backend the lookup reads, and off Windows the registry that holds no
// keys.
#include "about/registry.h"

namespace sysinfo::registry {

namespace {

Backend* g_replacement = nullptr;

#ifndef _WIN32
class NoRegistry final : public Backend {
public:
    OpenResult open(std::uint32_t, const std::string&, std::uint32_t) override { return OpenResult{kFileNotFound, 0}; }

    long query(Handle, const std::string&, std::uint32_t&, unsigned char*, std::uint32_t&) override
    {
        return kInvalidHandle;
    }

    void close(Handle) override { }
};
#endif

} // namespace

#ifndef _WIN32
Backend& systemRegistry()
{
    static NoRegistry registry;
    return registry;
}
#endif

Backend& currentBackend() { return g_replacement != nullptr ? *g_replacement : systemRegistry(); }

void setCurrentBackend(Backend* backend) { g_replacement = backend; }

} // namespace sysinfo::registry
