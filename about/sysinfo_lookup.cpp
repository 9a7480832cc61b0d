// Finding and starting the system-information program MSINFO32.EXE.
#include "about/sysinfo_lookup.h"

#include "about/registry.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace sysinfo {

namespace {

// The buffer taken back as text, one character a byte, cut at the size n of
// the data: when the last data byte is zero (a text's terminating zero) it
// is dropped, whatever the type.
std::string cutAtSize(const std::string& buffer, std::uint32_t n)
{
    if (n >= 1 && n <= buffer.size() && buffer[n - 1] == '\0')
        return buffer.substr(0, n - 1);
    return buffer.substr(0, n);
}

// Two upper-case hexadecimal digits for each byte, from the last to the first.
std::string hexDigitsFromLast(const std::string& bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
        const auto byte = static_cast<unsigned char>(*it);
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

// General formatting with no format: a text stays as it is, so a number
// read as "&h000105" is given back as that text, not as 261.
std::string formatGeneral(const std::string& text) { return text; }

void rejectZeroInName(const std::string& name)
{
    if (name.find('\0') != std::string::npos)
        throw std::invalid_argument("file name holds a zero character");
}

FileSearch& fileSearch()
{
    static FileSearch search;
    return search;
}

ProgramStart& programStart()
{
    static ProgramStart start;
    return start;
}

std::string findFile(const std::string& fullName)
{
    return fileSearch() ? fileSearch()(fullName) : findNormalFile(fullName);
}

void startProgram(const std::string& pathText)
{
    if (!programStart())
        throw std::logic_error("no program start installed");
    programStart()(pathText);
}

// One lookup under HKEY_LOCAL_MACHINE. A value that is read but gives no text
// (one of another type, or an empty text) names no program either, so it
// counts as not found.
bool lookUp(const char* keyName, const char* valueName, std::string& pathText)
{
    return GetKeyValue(registry::kHkeyLocalMachine, keyName, valueName, pathText) && !pathText.empty();
}

// Gives false when the program is not found; throws when anything fails on
// the way, the start included.
bool findAndStart()
{
    std::string pathText;
    if (!lookUp(kProgramKey, kProgramValue, pathText)) {
        if (!lookUp(kFolderKey, kFolderValue, pathText))
            return false;
        // The file name is appended as it is, also to a folder text that
        // already ends in a backslash.
        const std::string fullName = pathText + kProgramFileName;
        if (findFile(fullName).empty())
            return false;
        pathText = fullName;
    }
    startProgram(pathText);
    return true;
}

} // namespace

bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef, std::string& KeyVal)
{
    registry::Backend& backend = registry::currentBackend();

    const registry::OpenResult opened = backend.open(KeyRoot, KeyName, kLookupAccess);
    if (opened.status != registry::kSuccess) {
        KeyVal.clear();
        return false;
    }
    const registry::Handle key = opened.handle;

    bool read = false;
    try {
        std::string buffer(kBufferSize, '\0');
        std::uint32_t size = kBufferSize;
        std::uint32_t type = 0;
        const long status = backend.query(key, SubKeyRef, type, reinterpret_cast<unsigned char*>(buffer.data()), size);
        if (status == registry::kSuccess) {
            const std::string text = cutAtSize(buffer, size);
            switch (type) {
            case registry::kRegSz:
                KeyVal = text;
                break;
            case registry::kRegDword:
                KeyVal = formatGeneral("&h" + hexDigitsFromLast(text));
                break;
            default:
                break; // read, but gives no text: KeyVal stays as it was
            }
            read = true;
        }
    } catch (...) {
        backend.close(key);
        throw;
    }
    backend.close(key);

    if (!read)
        KeyVal.clear();
    return read;
}

void setFileSearch(FileSearch search) { fileSearch() = std::move(search); }

void setProgramStart(ProgramStart start) { programStart() = std::move(start); }

void StartSysInfo(const MessageHandler& messageBox)
{
    bool started = false;
    try {
        started = findAndStart();
    } catch (...) {
        started = false; // any failure on the way ends in the message
    }
    if (!started)
        messageBox(kUnavailableMessage, 0);
}

#ifdef _WIN32

std::string findNormalFile(const std::string& fullName)
{
    rejectZeroInName(fullName);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(fullName.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_NO_MORE_FILES)
            return {};
        throw std::system_error(static_cast<int>(error), std::system_category(), fullName);
    }
    // Normal files only: no folders, hidden or system files.
    constexpr DWORD notNormal = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    std::string name;
    do {
        if ((found.dwFileAttributes & notNormal) == 0) {
            name = found.cFileName;
            break;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return name;
}

#else

std::string findNormalFile(const std::string& fullName)
{
    rejectZeroInName(fullName);
    struct stat status { };
    if (::stat(fullName.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        throw std::system_error(errno, std::generic_category(), fullName);
    }
    if (!S_ISREG(status.st_mode))
        return {};
    const auto slash = fullName.find_last_of('/');
    return slash == std::string::npos ? fullName : fullName.substr(slash + 1);
}

#endif

} // namespace sysinfo
