// Finding and starting the system-information program MSINFO32.EXE.
//
// All texts are bytes in the system's ANSI code page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sysinfo {

inline constexpr char kUnavailableMessage[] = "System Information Is Unavailable At This Time";

// Where the registry names the program, in the order they are tried.
inline constexpr char kProgramKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kProgramValue[] = "PATH";
inline constexpr char kFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kFolderValue[] = "MSINFO";
inline constexpr char kProgramFileName[] = "\\MSINFO32.EXE";

// Every key is opened with read rights only (KEY_READ).
inline constexpr std::uint32_t kLookupAccess = 0x20019u;
inline constexpr std::uint32_t kBufferSize = 1024;

// Reads the value `SubKeyRef` of the key `KeyName` under the root `KeyRoot`
// from the current registry backend. A text value (REG_SZ) becomes `KeyVal`
// without its terminating zero; a REG_DWORD becomes "&h" followed by its
// hexadecimal digits, most significant first, with a top zero byte left out;
// any other type leaves `KeyVal` as it was. Gives true when the value was
// read; otherwise `KeyVal` becomes empty and the result is false. Values of
// more than 1024 bytes are not read. Exceptions from the backend pass through
// after the key has been closed.
bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// Gives a non-empty name when `fullName` is an existing normal file and the
// empty text when there is none; throws when the name cannot be searched.
std::string findNormalFile(const std::string& fullName);

// Starts `pathText` itself as a program, with no shell and no arguments, and
// returns without waiting for it. Throws when it cannot be started.
void startProgram(const std::string& pathText);

// What the launcher needs from outside. The file search and the program start
// default to the functions above; the message box has no default.
struct LaunchServices {
    std::function<std::string(const std::string& fullName)> findFile = findNormalFile;
    std::function<void(const std::string& pathText)> startProgram = sysinfo::startProgram;
    // Shows `text` with the given style under the default title and returns
    // when the user has closed it.
    std::function<void(const std::string& text, int style)> messageBox;
};

// Looks the program up in the registry, the full program name first and then
// the folder that holds it, and starts it. When it cannot be found or started,
// or anything on the way throws, shows kUnavailableMessage with style 0
// instead; nothing thrown before that reaches the caller.
void StartSysInfo(const LaunchServices& services);

} // namespace sysinfo
