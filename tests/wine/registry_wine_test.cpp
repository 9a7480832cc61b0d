// Reads values back from a real Windows registry through GetKeyValue.
//
// Meant for a throwaway wine prefix: it writes its own values under
// HKEY_CURRENT_USER and the launcher's keys under HKEY_LOCAL_MACHINE, and
// creates a folder on drive C:. Exits 0 when every check holds.
#include "about/registry.h"
#include "about/sysinfo_lookup.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int failures = 0;
int passes = 0;

std::string shown(const std::string& text)
{
    if (text.size() > 40)
        return "<" + std::to_string(text.size()) + " bytes>";
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

void check(bool ok, const std::string& what)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what.c_str());
    ++(ok ? passes : failures);
}

HKEY createKey(HKEY root, const char* path)
{
    HKEY key = nullptr;
    const LONG status = RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) {
        std::printf("cannot create key %s: %ld\n", path, static_cast<long>(status));
        std::exit(2);
    }
    return key;
}

// Writes exactly `bytes`. The registry adds a terminating zero to a text
// whose caller seems to have forgotten it (a zero right after the data), so
// the data are handed over with a non-zero byte behind them; the size read
// back proves what was stored.
void setValue(HKEY key, const char* name, DWORD type, const std::string& bytes)
{
    const std::string guarded = bytes + 'X';
    LONG status = RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(guarded.data()),
                                 static_cast<DWORD>(bytes.size()));
    if (status != ERROR_SUCCESS) {
        std::printf("cannot set value %s: %ld\n", name, static_cast<long>(status));
        std::exit(2);
    }
    DWORD storedType = 0;
    DWORD storedSize = 0;
    status = RegQueryValueExA(key, name, nullptr, &storedType, nullptr, &storedSize);
    if (status != ERROR_SUCCESS || storedType != type || storedSize != bytes.size()) {
        std::printf("value %s stored as type %lu with %lu bytes, not %lu bytes\n", name,
                    static_cast<unsigned long>(storedType), static_cast<unsigned long>(storedSize),
                    static_cast<unsigned long>(bytes.size()));
        std::exit(2);
    }
}

std::string dwordBytes(DWORD number)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
    return bytes;
}

constexpr char kTestKey[] = "Software\\Lovirana\\SysinfoLookupTest";

struct ReadCase {
    const char* value; // value name under kTestKey
    DWORD type; // 0: not written
    std::string stored; // bytes written
    bool expectedResult;
    std::string expectedText;
};

void readBack()
{
    const std::string tool = "C:\\Tools\\msinfo32.exe";
    const std::string exactly1024(1024, 'a');
    const std::string tooLong(1025, 'b');

    const std::vector<ReadCase> cases = {
        {"with zero", REG_SZ, tool + '\0', true, tool},
        {"without zero", REG_SZ, tool, true, tool},
        {"only zero", REG_SZ, std::string(1, '\0'), true, ""},
        {"no data", REG_SZ, "", true, ""},
        {"1024 bytes", REG_SZ, exactly1024, true, exactly1024},
        {"1023 bytes and zero", REG_SZ, std::string(1023, 'c') + '\0', true, std::string(1023, 'c')},
        {"1025 bytes", REG_SZ, tooLong, false, ""},
        {"number 261", REG_DWORD, dwordBytes(261), true, "&h000105"},
        {"number 0", REG_DWORD, dwordBytes(0), true, "&h000000"},
        {"number top byte set", REG_DWORD, dwordBytes(0xFE0A0B0Cu), true, "&hFE0A0B0C"},
        {"expandable text", REG_EXPAND_SZ, "%SystemRoot%\\msinfo32.exe" + std::string(1, '\0'), true, "left alone"},
        {"missing value", 0, "", false, ""},
    };

    HKEY key = createKey(HKEY_CURRENT_USER, kTestKey);
    for (const ReadCase& c : cases) {
        if (c.type != 0)
            setValue(key, c.value, c.type, c.stored);
    }
    RegCloseKey(key);

    for (const ReadCase& c : cases) {
        std::string text = "left alone";
        const bool result = sysinfo::GetKeyValue(sysinfo::registry::kHkeyCurrentUser, kTestKey, c.value, text);
        check(result == c.expectedResult && text == c.expectedText,
              std::string(c.value) + ": " + (result ? "true " : "false ") + shown(text));
    }

    std::string text = "left alone";
    const bool result =
        sysinfo::GetKeyValue(sysinfo::registry::kHkeyCurrentUser, "Software\\Lovirana\\NoSuchKey", "PATH", text);
    check(!result && text.empty(), std::string("missing key: ") + (result ? "true " : "false ") + shown(text));
}

// The launcher against the real registry and file search. The message box
// and the program start are replaced: the program's own start is Qt's, which
// this test is built without.
void launcher()
{
    std::vector<std::string> started;
    std::vector<std::string> messages;
    const sysinfo::ProgramStart recordStart = [&](const std::string& pathText) { started.push_back(pathText); };
    const sysinfo::MessageHandler recordMessage = [&](const std::string& text, int style) {
        messages.push_back(text + " / style " + std::to_string(style));
    };
    const std::string message = std::string(sysinfo::kUnavailableMessage) + " / style 0";
    auto run = [&] {
        started.clear();
        messages.clear();
        sysinfo::StartSysInfo(recordMessage);
    };

    sysinfo::setProgramStart(recordStart);

    // A fresh prefix has the program's key but no PATH in it, and no folder key.
    run();
    check(started.empty() && messages.size() == 1 && messages[0] == message,
          "neither value present: the message, nothing started");

    // The folder that holds the program.
    const std::string folder = "C:\\lovirana_sysinfo";
    CreateDirectoryA(folder.c_str(), nullptr);
    HKEY location = createKey(HKEY_LOCAL_MACHINE, sysinfo::kFolderKey);
    setValue(location, sysinfo::kFolderValue, REG_SZ, folder + '\0');

    run();
    check(started.empty() && messages.size() == 1, "folder without the program: the message, nothing started");

    HANDLE file = CreateFileA((folder + "\\MSINFO32.EXE").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    CloseHandle(file);
    run();
    check(started.size() == 1 && started[0] == folder + "\\MSINFO32.EXE" && messages.empty(),
          "folder with the program: started " + (started.empty() ? "nothing" : started[0]));

    // A folder text that ends in a backslash gets a second one.
    setValue(location, sysinfo::kFolderValue, REG_SZ, folder + "\\" + '\0');
    run();
    check(started.size() == 1 && started[0] == folder + "\\\\MSINFO32.EXE" && messages.empty(),
          "folder ending in a backslash: started " + (started.empty() ? "nothing" : started[0]));

    // The full program name wins over the folder and is started as it is.
    HKEY program = createKey(HKEY_LOCAL_MACHINE, sysinfo::kProgramKey);
    const std::string named = "C:\\windows\\system32\\hostname.exe";
    setValue(program, sysinfo::kProgramValue, REG_SZ, named + '\0');
    run();
    check(started.size() == 1 && started[0] == named && messages.empty(),
          "program name present: started " + (started.empty() ? "nothing" : started[0]));

    // A start that fails ends in the message.
    sysinfo::setProgramStart([&](const std::string& pathText) {
        started.push_back(pathText);
        throw std::runtime_error("cannot start " + pathText);
    });
    run();
    check(started.size() == 1 && started[0] == named && messages.size() == 1 && messages[0] == message,
          "program that cannot be started: the message");
    sysinfo::setProgramStart({});

    RegDeleteValueA(program, sysinfo::kProgramValue);
    RegDeleteValueA(location, sysinfo::kFolderValue);
    RegCloseKey(program);
    RegCloseKey(location);
}

} // namespace

int main()
{
    readBack();
    launcher();
    std::printf("%d passed, %d failed\n", passes, failures);
    return failures == 0 ? 0 : 1;
}
