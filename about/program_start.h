// Starting the program that the system-information lookup has found.
#pragma once

#include <string>

namespace sysinfo {

// Starts the program named by `pathText` (bytes in the system's 8-bit code
// page), the whole text taken as the program's file name: no shell reads it
// and no arguments are added. Returns once the program has started, without
// waiting for it; the program runs on its own and is left no child of this
// process. Throws when it cannot be started. On Unix a name without a slash
// is looked for along PATH.
void startProgramDetached(const std::string& pathText);

} // namespace sysinfo
