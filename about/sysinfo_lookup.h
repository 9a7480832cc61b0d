// Finding and starting the system-information program MSINFO32.EXE.
//
// All texts are bytes in the system's ANSI code page. Nothing here uses Qt,
// so the lookup also builds on its own against the Windows registry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sysinfo {

inline constexpr char kUnavailableMessage[] = "System Information Is Unavailable At This Time";

// Where the registry names the program, in the order they are tried: the
// program's full name, then the folder that holds it.
inline constexpr char kProgramKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kProgramValue[] = "PATH";
inline constexpr char kFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kFolderValue[] = "MSINFO";
inline constexpr char kProgramFileName[] = "\\MSINFO32.EXE";

// Every key is opened with read rights only (KEY_READ): the lookup never
// writes, and an account that may only read still finds the program.
inline constexpr std::uint32_t kLookupAccess = 0x20019u;
// Room for a value's data; longer values are not read.
inline constexpr std::uint32_t kBufferSize = 1024;

// Reads the value `SubKeyRef` of the key `KeyName` under the root `KeyRoot`
// from the current registry backend and gives true when it was read.
// - REG_SZ: `KeyVal` becomes the text, without its terminating zero.
// - REG_DWORD: `KeyVal` becomes "&h" followed by the number's hexadecimal
//   digits, most significant first, a top byte of zero left out
//   (261 gives "&h000105").
// - any other type: `KeyVal` stays as it was.
// A missing key, a key that cannot be opened for reading, a missing value and
// one of more than 1024 bytes give false and an empty `KeyVal`. Whatever the
// backend throws passes through, after the key has been closed.
bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef, std::string& KeyVal);

// The file search: a non-empty name when `fullName` is an existing normal
// file (no folder, hidden or system file), the empty text when there is none.
// Throws when the name cannot be searched.
using FileSearch = std::function<std::string(const std::string& fullName)>;
// The program start: starts `pathText` itself as the program, in a normal
// window, with no shell and no arguments, and returns without waiting for it.
// Throws when it cannot be started.
using ProgramStart = std::function<void(const std::string& pathText)>;
// Shows `text` with the given style code under the default title and
// returns when the user has closed it.
using MessageHandler = std::function<void(const std::string& text, int style)>;

// The system's own file search.
std::string findNormalFile(const std::string& fullName);

// Seams. The file search is the system's own unless replaced; an empty
// function restores it. The program start comes from outside: the program's
// start-up installs startProgramDetached (about/program_start.h), which starts
// programs through Qt, and tests install their own. While none is installed,
// every start fails.
void setFileSearch(FileSearch search);
void setProgramStart(ProgramStart start);

// Looks the program up (GetKeyValue on the two places above, in order) and
// starts it. When neither place names it, when the folder holds no
// MSINFO32.EXE, when the start fails, or when anything on the way throws, it
// shows kUnavailableMessage with style 0 through `messageBox` instead and
// ends normally: nothing thrown on the way reaches the caller. A value that
// is read but gives no text (another type, or an empty text) names no
// program.
void StartSysInfo(const MessageHandler& messageBox);

} // namespace sysinfo
