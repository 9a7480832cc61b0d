// The system-information lookup against the in-memory registry: reading one
// value as text, and finding and starting MSINFO32.EXE or saying that it is
// unavailable; and the program's own start of what it found.

#include "support/memory_registry.h"
#include "support/test_folder.h"

#include "about/program_start.h"
#include "about/registry.h"
#include "about/sysinfo_lookup.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>

namespace reg = sysinfo::registry;

namespace {

std::string bytes(const QByteArray& data) { return data.toStdString(); }
// Both directions go by length and not by a terminating zero, so zeros inside registry data
// survive the conversion.
QByteArray bytes(const std::string& data) { return QByteArray::fromStdString(data); }

// Lays the number out with its lowest byte first, as a registry DWORD is stored: 261 is 0x105 and
// becomes the bytes 05 01 00 00.
QByteArray dword(quint32 number)
{
    QByteArray data;
    for (int i = 0; i < 4; ++i)
        data.append(char((number >> (8 * i)) & 0xFF));
    return data;
}

// The zero is added as an array of length 1, because appending an empty C string would add
// nothing.
QByteArray withZero(const QByteArray& text) { return text + QByteArray(1, '\0'); }

// The in-memory registry with a few probes: what each query was handed, and
// a failure on demand.
class ProbeRegistry : public reg::MemoryRegistry {
public:
    // The size as the caller passed it in, noted before the base class can write the value's real
    // size into the same variable.
    std::vector<std::uint32_t> roomHandedIn;
    std::vector<bool> bufferWasZero;
    std::string failOpenOf; // a key whose open throws
    bool failQuery = false;

    reg::OpenResult open(std::uint32_t root, const std::string& path, std::uint32_t access) override
    {
        // Throws before the base class sees the request, so a failed open does not appear in
        // openRequests().
        if (!failOpenOf.empty() && path == failOpenOf)
            throw std::runtime_error("registry fault");
        return MemoryRegistry::open(root, path, access);
    }

    long query(reg::Handle key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
               std::uint32_t& size) override
    {
        roomHandedIn.push_back(size);
        bool zero = true;
        // Looks at every byte the caller claims to have room for, so data has to point to at least
        // size readable bytes.
        for (std::uint32_t i = 0; i < size; ++i)
            zero = zero && data[i] == 0;
        bufferWasZero.push_back(zero);
        // Comes after the recording and while the caller holds an open key, which is the state
        // registryFaultClosesKey needs.
        if (failQuery)
            throw std::runtime_error("registry fault");
        return MemoryRegistry::query(key, valueName, type, data, size);
    }
};

const char kTestKey[] = "SOFTWARE\\Lovirana\\Test";

// A program name that a shell would split, expand and run parts of.
const char kShellishName[] = "it's; exit 3 $(exit 4) & *";

// Stands for "the key exists but holds no such value".
constexpr uint kKeyOnly = 0xFFFF;
// Stands for "no key at all".
constexpr uint kNoKey = 0;

// Translates a row's type column into registry contents: kNoKey leaves the registry untouched,
// kKeyOnly creates a key without the value, and anything else stores the data under that type.
void store(reg::MemoryRegistry& registry, const char* key, const char* value, uint type, const QByteArray& data)
{
    if (type == kNoKey)
        return;
    if (type == kKeyOnly)
        registry.addKey(reg::kHkeyLocalMachine, key);
    else
        registry.setValue(reg::kHkeyLocalMachine, key, value, type, bytes(data));
}

} // namespace

class TestSysinfoLookup : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void getKeyValue_data();
    void getKeyValue();
    void accessRights_data();
    void accessRights();
    void registryFaultClosesKey();
    void startSysInfo_data();
    void startSysInfo();
    void systemRegistry();
    void systemFileSearch_data();
    void systemFileSearch();
    void systemProgramStart_data();
    void systemProgramStart();

private:
    QStringList openedKeys() const;

    // The lookup is given a plain pointer to this object, so it has to be uninstalled before the
    // object is destroyed.
    std::unique_ptr<ProbeRegistry> registry_;
    // What the file search finds, and whether it or the program start fails.
    QStringList files_;
    // Both flags are read when the installed functions are called, so a test can set them after
    // init() has run.
    bool searchFails_ = false;
    bool startFails_ = false;
    // The names the file search was asked for and the programs started.
    QStringList searches_;
    QStringList starts_;
};

// A fresh registry of the test's own, and a file search and a program start
// that record what they are asked and answer as the members above say.
// cleanup() runs after a failed check as well: it puts back the system's
// registry and file search, and leaves no program start installed.
void TestSysinfoLookup::init()
{
    registry_ = std::make_unique<ProbeRegistry>();
    reg::setCurrentBackend(registry_.get());
    files_.clear();
    searchFails_ = false;
    startFails_ = false;
    searches_.clear();
    starts_.clear();
    // The function holds a pointer to this test object and reads its members at the time of the
    // call; cleanup() removes it again.
    sysinfo::setFileSearch([this](const std::string& fullName) -> std::string {
        // Recorded before the possible failure, so a search that throws still appears in
        // searches_.
        searches_ << QString::fromStdString(fullName);
        if (searchFails_)
            throw std::runtime_error("bad file name");
        // A found file is answered with its bare name and a missing one with an empty text, which
        // is how the lookup tells the two apart.
        return files_.contains(QString::fromStdString(fullName)) ? "MSINFO32.EXE" : "";
    });
    sysinfo::setProgramStart([this](const std::string& pathText) {
        // Noted before the possible failure too, so the rows can tell a start that was tried and
        // failed from one that was never tried.
        starts_ << QString::fromStdString(pathText);
        if (startFails_)
            throw std::runtime_error("file not found");
    });
}

void TestSysinfoLookup::cleanup()
{
    // Must come before registry_.reset(), otherwise the lookup would be left with a pointer to a
    // destroyed registry.
    reg::setCurrentBackend(nullptr);
    sysinfo::setFileSearch({});
    sysinfo::setProgramStart({});
    registry_.reset();
}

// Keeps the order of the requests, so a comparison also shows which place was tried first.
QStringList TestSysinfoLookup::openedKeys() const
{
    QStringList paths;
    for (const auto& request : registry_->openRequests())
        paths << QString::fromStdString(request.path);
    return paths;
}

void TestSysinfoLookup::getKeyValue_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("expectedRead");
    QTest::addColumn<QByteArray>("expectedText");

    const QByteArray tool = "C:\\Tools\\msinfo32.exe";
    const QByteArray before = "before";
    QTest::newRow("text with its terminating zero") << reg::kRegSz << withZero(tool) << true << tool;
    QTest::newRow("text without terminating zero") << reg::kRegSz << tool << true << tool;
    // 1024 bytes is the room GetKeyValue offers, and a text that fills it completely is still read
    // whole.
    QTest::newRow("text of exactly 1024 bytes")
        << reg::kRegSz << QByteArray(1024, 'a') << true << QByteArray(1024, 'a');
    // The 1024 bytes fit, and the closing zero is then dropped, which leaves 1023 characters.
    QTest::newRow("1024 bytes, the last a zero")
        << reg::kRegSz << withZero(QByteArray(1023, 'a')) << true << QByteArray(1023, 'a');
    QTest::newRow("text of 1025 bytes") << reg::kRegSz << QByteArray(1025, 'a') << false << QByteArray();
    // The limit applies to the stored bytes, terminating zero included: 1024 letters and the zero
    // make 1025, so the read fails although the text alone would fit.
    QTest::newRow("1025 bytes, the last a zero")
        << reg::kRegSz << withZero(QByteArray(1024, 'a')) << false << QByteArray();
    QTest::newRow("only the terminating zero") << reg::kRegSz << withZero("") << true << QByteArray();
    QTest::newRow("text with no data") << reg::kRegSz << QByteArray() << true << QByteArray();
    // One zero is taken off the end and the inner one stays: the six bytes become five. The length
    // is given because a plain C string would stop after "ab".
    QTest::newRow("zero inside the text")
        << reg::kRegSz << QByteArray("ab\0cd\0", 6) << true << QByteArray("ab\0cd", 5);
    // 261 is hexadecimal 105, and the lower three bytes are written with two digits each, hence
    // 000105.
    QTest::newRow("number 261") << reg::kRegDword << dword(261) << true << QByteArray("&h000105");
    QTest::newRow("number 0") << reg::kRegDword << dword(0) << true << QByteArray("&h000000");
    // The top byte appears when it is not 0, which makes eight digits here instead of six.
    QTest::newRow("number, top byte not 0") << reg::kRegDword << dword(0xFE0A0B0Cu) << true << QByteArray("&hFE0A0B0C");
    QTest::newRow("number, upper-case digits")
        << reg::kRegDword << dword(0x00ABCDEFu) << true << QByteArray("&hABCDEF");
    // A type that is neither text nor DWORD counts as read, but the caller's variable keeps its
    // old content, and %SystemRoot% is not expanded.
    QTest::newRow("another type") << reg::kRegExpandSz << withZero("%SystemRoot%\\msinfo32.exe") << true << before;
    QTest::newRow("another type, no data") << reg::kRegBinary << QByteArray() << true << before;
    QTest::newRow("missing value") << kKeyOnly << QByteArray() << false << QByteArray();
    QTest::newRow("missing key") << kNoKey << QByteArray() << false << QByteArray();
}

// Each row starts with "before" in KeyVal, so that a failure is seen to
// empty it and another type is seen to leave it alone.
void TestSysinfoLookup::getKeyValue()
{
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, expectedRead);
    QFETCH(QByteArray, expectedText);

    store(*registry_, kTestKey, "PATH", type, data);

    std::string keyVal = "before";
    const bool read = sysinfo::GetKeyValue(reg::kHkeyLocalMachine, kTestKey, "PATH", keyVal);

    QCOMPARE(read, expectedRead);
    QCOMPARE(bytes(keyVal), expectedText);
    // One open, for reading only, and the key is closed again.
    QCOMPARE(registry_->openRequests().size(), size_t(1));
    QCOMPARE(registry_->openRequests()[0].root, reg::kHkeyLocalMachine);
    // This is the Windows KEY_READ mask; asking for any further right would make the lookup fail
    // for accounts that may only read.
    QCOMPARE(registry_->openRequests()[0].access, std::uint32_t(0x20019));
    QCOMPARE(registry_->openKeyCount(), 0);
    // Without a key there is nothing to query. In the other rows exactly one query is made, with
    // room for 1024 bytes and a buffer cleared beforehand.
    if (type != kNoKey) {
        QCOMPARE(registry_->roomHandedIn, std::vector<std::uint32_t>{1024});
        QCOMPARE(registry_->bufferWasZero, std::vector<bool>{true});
    }
}

void TestSysinfoLookup::accessRights_data()
{
    QTest::addColumn<uint>("granted");
    QTest::addColumn<bool>("expectedRead");

    QTest::newRow("all rights") << 0xFFFFFFFFu << true;
    QTest::newRow("read rights only") << reg::kKeyRead << true;
    // One right is taken out of the read mask. The lookup asks for the whole mask at once, so
    // lacking a single part of it refuses the open.
    QTest::newRow("less than read rights") << (reg::kKeyRead & ~reg::kKeyNotify) << false;
}

// An account that may only read the key still reads the value; one that may
// not even do that gets false, as if the key were missing.
void TestSysinfoLookup::accessRights()
{
    QFETCH(uint, granted);
    QFETCH(bool, expectedRead);

    store(*registry_, kTestKey, "PATH", reg::kRegSz, withZero("C:\\msinfo32.exe"));
    registry_->setGrantedAccess(granted);

    std::string keyVal = "before";
    QCOMPARE(sysinfo::GetKeyValue(reg::kHkeyLocalMachine, kTestKey, "PATH", keyVal), expectedRead);
    QCOMPARE(keyVal, expectedRead ? std::string("C:\\msinfo32.exe") : std::string());
    QCOMPARE(registry_->openKeyCount(), 0);
}

void TestSysinfoLookup::registryFaultClosesKey()
{
    store(*registry_, kTestKey, "PATH", reg::kRegSz, withZero("C:\\msinfo32.exe"));
    // Makes the query throw after the key was opened, so the count of open keys shows whether it
    // is closed when an exception passes through.
    registry_->failQuery = true;

    std::string keyVal = "before";
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             sysinfo::GetKeyValue(reg::kHkeyLocalMachine, kTestKey, "PATH", keyVal));
    QCOMPARE(registry_->openKeyCount(), 0);
}

void TestSysinfoLookup::startSysInfo_data()
{
    QTest::addColumn<uint>("programType");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<uint>("folderType");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QStringList>("files"); // what the file search finds
    QTest::addColumn<QString>("fault"); // "start", "no start", "search", "registry", "read only" or none
    QTest::addColumn<QStringList>("keysOpened");
    QTest::addColumn<QStringList>("searched");
    QTest::addColumn<QStringList>("startsTried");
    QTest::addColumn<bool>("message");

    const uint sz = reg::kRegSz;
    const QString programKey = sysinfo::kProgramKey;
    const QString folderKey = sysinfo::kFolderKey;
    // The order matters: the key naming the program is tried before the one naming its folder.
    const QStringList both{programKey, folderKey};
    const QByteArray tool = "C:\\Tools\\msinfo32.exe";
    const QByteArray folder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
    // Built as the lookup builds it, from the folder text, a backslash and the file name.
    const QString inFolder = QString::fromLatin1(folder) + "\\MSINFO32.EXE";
    const QStringList none;

    // The first value is taken as the complete path: it is started without a file search, and the
    // folder key is not even opened.
    QTest::newRow("first value names the program")
        << sz << withZero(tool) << sz << withZero(folder) << QStringList{inFolder} << QString()
        << QStringList{programKey} << none << QStringList{tool} << false;
    QTest::newRow("first value, keys readable only")
        << sz << withZero(tool) << kNoKey << QByteArray() << none << QString("read only") << QStringList{programKey}
        << none << QStringList{tool} << false;
    // The second value names just a folder, so the program's path is put together and looked for
    // first, and is started once the search has found it.
    QTest::newRow("second value, program in its folder")
        << kNoKey << QByteArray() << sz << withZero(folder) << QStringList{inFolder} << QString() << both
        << QStringList{inFolder} << QStringList{inFolder} << false;
    // A key that exists without the value leads on to the second place, just as a missing key
    // does.
    QTest::newRow("program key without its value")
        << kKeyOnly << QByteArray() << sz << withZero(folder) << QStringList{inFolder} << QString() << both
        << QStringList{inFolder} << QStringList{inFolder} << false;
    QTest::newRow("second value, program not in its folder")
        << kNoKey << QByteArray() << sz << withZero(folder) << none << QString() << both << QStringList{inFolder}
        << none << true;
    // The backslash is added without looking at the end of the folder text, so the path gets two
    // of them; search and start must both receive it in that form.
    QTest::newRow("folder ending in a backslash")
        << kNoKey << QByteArray() << sz << withZero(folder + "\\") << QStringList{QString(folder) + "\\\\MSINFO32.EXE"}
        << QString() << both << QStringList{QString(folder) + "\\\\MSINFO32.EXE"}
        << QStringList{QString(folder) + "\\\\MSINFO32.EXE"} << false;
    QTest::newRow("neither value present")
        << kNoKey << QByteArray() << kNoKey << QByteArray() << none << QString() << both << none << none << true;
    // A failed start is final: the folder key stays unopened although the program could be found
    // there, and the message appears instead.
    QTest::newRow("first value names no program")
        << sz << withZero("C:\\nothing\\here.exe") << sz << withZero(folder) << QStringList{inFolder}
        << QString("start") << QStringList{programKey} << none << QStringList{"C:\\nothing\\here.exe"} << true;
    // With the recording function removed nothing can be noted as started; the lookup has to treat
    // the missing function like a program that does not start.
    QTest::newRow("no program start installed")
        << sz << withZero(tool) << sz << withZero(folder) << QStringList{inFolder} << QString("no start")
        << QStringList{programKey} << none << none << true;
    QTest::newRow("folder's program fails to start")
        << kNoKey << QByteArray() << sz << withZero(folder) << QStringList{inFolder} << QString("start") << both
        << QStringList{inFolder} << QStringList{inFolder} << true;
    // The search is recorded and then throws. Nothing may be started after that, and the exception
    // must end in the message.
    QTest::newRow("file search fails") << kNoKey << QByteArray() << sz << withZero(folder) << QStringList{inFolder}
                                       << QString("search") << both << QStringList{inFolder} << none << true;
    // No opened key is expected because the probe throws before the request is recorded.
    QTest::newRow("registry fault at the first lookup")
        << sz << withZero(tool) << sz << withZero(folder) << QStringList{inFolder} << QString("registry") << none
        << none << none << true;
    // A value that is read but gives no text names no program: the next
    // place is tried, and "\MSINFO32.EXE" is never looked for on its own.
    QTest::newRow("first value empty, second absent")
        << sz << withZero("") << kNoKey << QByteArray() << QStringList{"\\MSINFO32.EXE"} << QString() << both << none
        << none << true;
    // Reading an empty text succeeds, but it must not stop the lookup from going on to the folder.
    QTest::newRow("first value empty, second names the folder")
        << sz << withZero("") << sz << withZero(folder) << QStringList{inFolder} << QString() << both
        << QStringList{inFolder} << QStringList{inFolder} << false;
    // GetKeyValue reports success here without supplying a text, so the result alone does not tell
    // whether a program was named; the text has to be checked as well.
    QTest::newRow("first value of another type")
        << reg::kRegExpandSz << withZero("%SystemRoot%\\msinfo32.exe") << kNoKey << QByteArray()
        << QStringList{"\\MSINFO32.EXE"} << QString() << both << none << none << true;
    QTest::newRow("second value of another type")
        << kNoKey << QByteArray() << reg::kRegExpandSz << withZero("%ProgramFiles%") << QStringList{"\\MSINFO32.EXE"}
        << QString() << both << none << none << true;
    QTest::newRow("second value empty") << kNoKey << QByteArray() << sz << QByteArray() << QStringList{"\\MSINFO32.EXE"}
                                        << QString() << both << none << none << true;
}

void TestSysinfoLookup::startSysInfo()
{
    QFETCH(uint, programType);
    QFETCH(QByteArray, program);
    QFETCH(uint, folderType);
    QFETCH(QByteArray, folder);
    QFETCH(QStringList, files);
    QFETCH(QString, fault);
    QFETCH(QStringList, keysOpened);
    QFETCH(QStringList, searched);
    QFETCH(QStringList, startsTried);
    QFETCH(bool, message);

    store(*registry_, sysinfo::kProgramKey, sysinfo::kProgramValue, programType, program);
    store(*registry_, sysinfo::kFolderKey, sysinfo::kFolderValue, folderType, folder);
    if (fault == "read only")
        registry_->setGrantedAccess(reg::kKeyRead);
    // Just the open of the program key fails. The folder key would still work, but the row expects
    // that it is not tried after a fault.
    if (fault == "registry")
        registry_->failOpenOf = sysinfo::kProgramKey;

    files_ = files;
    searchFails_ = fault == "search";
    startFails_ = fault == "start";
    // Takes away the recording function that init() installed, leaving no way to start a program.
    if (fault == "no start")
        sysinfo::setProgramStart({});
    std::vector<std::pair<std::string, int>> messages;

    // No exception may leave this call, whatever the row makes fail; faults have to arrive as a
    // message through the function passed in.
    sysinfo::StartSysInfo([&](const std::string& text, int style) { messages.emplace_back(text, style); });

    QCOMPARE(openedKeys(), keysOpened);
    QCOMPARE(searches_, searched);
    QCOMPARE(starts_, startsTried);
    using Shown = std::vector<std::pair<std::string, int>>;
    // Either exactly one message with this text and style 0, or none at all.
    const Shown expected = message ? Shown{{"System Information Is Unavailable At This Time", 0}} : Shown{};
    QCOMPARE(messages, expected);
    // Holds for the rows with a fault too: whatever was opened has been closed again.
    QCOMPARE(registry_->openKeyCount(), 0);
}

// Off Windows the system has no registry: every key is missing, so the
// launcher starts nothing and says so, even with a file search that finds
// every file.
void TestSysinfoLookup::systemRegistry()
{
    // Null selects the system's own registry in place of the in-memory one from init().
    reg::setCurrentBackend(nullptr);

    std::string keyVal = "before";
    QVERIFY(!sysinfo::GetKeyValue(reg::kHkeyLocalMachine, sysinfo::kProgramKey, sysinfo::kProgramValue, keyVal));
    QCOMPARE(keyVal, std::string());

    sysinfo::setFileSearch([](const std::string&) { return std::string("MSINFO32.EXE"); });
    std::vector<std::string> messages;
    sysinfo::StartSysInfo([&](const std::string& text, int) { messages.push_back(text); });
    QCOMPARE(messages, std::vector<std::string>{"System Information Is Unavailable At This Time"});
    // The recording program start from init() is still installed, so an attempted start would be
    // listed here.
    QVERIFY(starts_.isEmpty());
}

void TestSysinfoLookup::systemFileSearch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");

    QTest::newRow("a file") << "MSINFO32.EXE" << true;
    QTest::newRow("no such file") << "NOTHERE.EXE" << false;
    // A folder of that name exists, but the search reports normal files alone.
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("in a missing folder") << "missing/MSINFO32.EXE" << false;
}

void TestSysinfoLookup::systemFileSearch()
{
    QFETCH(QString, name);
    QFETCH(bool, found);

    TestFolder folder;
    // An empty file is enough, since the search looks at names and not at contents.
    folder.writeFile("MSINFO32.EXE", QByteArray());
    QVERIFY(QDir(folder.path()).mkdir("folder"));

    // Calls the real search directly, past the function init() installed, and checks whether the
    // answer is empty, not its wording.
    QCOMPARE(!sysinfo::findNormalFile(folder.filePath(name).toStdString()).empty(), found);
}

void TestSysinfoLookup::systemProgramStart_data()
{
    QTest::addColumn<QByteArray>("program"); // in the test's folder; empty: the empty path text
    QTest::addColumn<bool>("starts");

    QTest::newRow("a program") << QByteArray("program") << true;
    QTest::newRow("blanks in its folder and name") << QByteArray("with blanks/the program") << true;
    QTest::newRow("characters a shell would act on") << QByteArray(kShellishName) << true;
    QTest::newRow("no such file") << QByteArray("missing") << false;
    // A file called "program" exists, so a start that split the text at the blanks would run it
    // with two arguments; this row must fail instead.
    QTest::newRow("no such file, its first word a program") << QByteArray("program and more") << false;
    QTest::newRow("a file that is no program") << QByteArray("plain") << false;
    QTest::newRow("a folder") << QByteArray("folder") << false;
    QTest::newRow("empty path text") << QByteArray() << false;
    // The length of 9 keeps the zero and the x. Cut off at the zero, the text would name the
    // existing "program", so it has to be refused as a whole.
    QTest::newRow("zero inside the path text") << QByteArray("program\0x", 9) << false;
}

// The path text itself is started as the program, with no arguments; each
// program leaves a file behind that tells how it was called.
void TestSysinfoLookup::systemProgramStart()
{
    QFETCH(QByteArray, program);
    QFETCH(bool, starts);

    TestFolder folder;
    const QString ran = folder.filePath("ran");
    QVERIFY(QDir(folder.path()).mkdir("with blanks"));
    for (const char* name : {"program", "with blanks/the program", kShellishName}) {
        // The script writes its argument count and its own path to a side file and then renames
        // it. The test waits for the final name, so it never reads a half-written report.
        folder.writeProgram(QString::fromUtf8(name),
                            "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$0\" > '" + ran.toUtf8() + ".part'\nmv '" + ran.toUtf8()
                                + ".part' '" + ran.toUtf8() + "'\n");
    }
    folder.writeFile("plain", QByteArray());
    QVERIFY(QDir(folder.path()).mkdir("folder"));

    // The empty row passes a truly empty text; joined with the folder it would name the folder
    // itself, which another row already covers.
    const std::string pathText = program.isEmpty() ? std::string() : folder.path().toStdString() + '/' + bytes(program);
    bool threw = false;
    try {
        // Called directly, not through setProgramStart. A program that cannot be started has to be
        // reported by an exception here, in the calling process.
        sysinfo::startProgramDetached(pathText);
    } catch (const std::exception&) {
        threw = true;
    }
    QCOMPARE(!threw, starts);
    // Started or not, nothing is left here to wait for.
    errno = 0;
    // Asked for any child without waiting, waitpid gives -1 with ECHILD only if there is none. A
    // child still running would give 0 and a finished one its process number.
    QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
    QCOMPARE(errno, ECHILD);
    if (!starts)
        return;
    // The program runs on its own and may take a while, so the test polls for its report for up to
    // 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ran), 10000);
    QFile report(ran);
    QVERIFY(report.open(QIODevice::ReadOnly));
    // The 0 is the number of arguments, and the second line is the path exactly as passed in,
    // blanks and shell characters included.
    QCOMPARE(report.readAll(), "0\n" + bytes(pathText) + "\n");
}

// No window is needed here, so the test runs with a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestSysinfoLookup)
#include "test_sysinfo_lookup.moc"
