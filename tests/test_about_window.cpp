// The About window as the pupil meets it: chosen from the question window's
// Help menu, its texts and layout, one window while it is open, a fresh one
// after it was closed, and the test going on untouched beside it.

#include "support/layout_check.h"
#include "support/memory_registry.h"
#include "support/program_harness.h"
#include "support/pupil.h"
#include "support/shown_windows.h"
#include "support/started_test.h"
#include "support/test_folder.h"

#include "about/frm_about.h"
#include "about/program_start.h"
#include "about/registry.h"
#include "about/sysinfo_lookup.h"
#include "testing/modul1.h"
#include "windows/frm_main.h"
#include "windows/frm_vhod.h"
#include "windows/rt/app_object.h"
#include "windows/rt/form.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <array>
#include <memory>

namespace reg = sysinfo::registry;

namespace {

// The test's state as the question window and its procedures share it.
struct TestState {
    rt::Integer variantNo = Modul1::VariantNo;
    QString imagePrefix = Modul1::ImagePrefix;
    rt::Integer questionNo = Modul1::QuestionNo;
    rt::Integer correctAnswer = Modul1::CorrectAnswer;
    std::array<rt::Integer, Modul1::kQuestionCount> answerKey = Modul1::AnswerKey;
    rt::Integer rightCount = Modul1::RightCount;
    rt::Integer wrongCount = Modul1::WrongCount;
    QString frameCaption = frm_main->Frame1->Caption();
    QList<bool> options = optionValues();

    bool operator==(const TestState&) const = default;
};

// The window as the Help menu opens it.
const layout::Window& aboutWindow()
{
    static const layout::Window table = [] {
        using layout::Control;
        const QColor black(0, 0, 0);
        layout::Window window;
        window.name = QStringLiteral("frmAbout");
        window.title = QStringLiteral("О программе ") + rt::App::Title();
        window.clientTwips = QSize(5835, 2610);
        window.defaultButton = QStringLiteral("cmdOK");
        window.cancelButton = QStringLiteral("cmdOK");
        window.tabOrder = QStringList{"cmdOK", "picIcon"};
        // From the front to the back.
        window.controls = {
            Control("picIcon", "QLabel", QRect(240, 240, 540, 540)).sunken().showing(":/assets/about_icon.ico"),
            Control("cmdOK", "QPushButton", QRect(4440, 2040, 1260, 345)).caption(QStringLiteral("OK")),
            Control("Label1", "rt::Label", QRect(1800, 2280, 855, 255)).caption(QStringLiteral("7 класс")),
            Control("Image1", "rt::ImageBox", QRect(3240, 120, 2235, 1545)).stretched().showing(":/assets/axes.bmp"),
            Control::makeLine("Line1", 1, 120, 5684, 1680, QColor(128, 128, 128), 1),
            Control("lblDescription", "rt::Label", QRect(1050, 1125, 1845, 330))
                .caption(QStringLiteral("Тест по алгебре"))
                .fore(black),
            Control("lblTitle", "rt::Label", QRect(1050, 240, 1725, 240)).caption(rt::App::Title()).fore(black),
            Control::makeLine("Line1", 0, 105, 5654, 1680, QColor(255, 255, 255), 2),
            Control("lblVersion", "rt::Label", QRect(1080, 780, 1365, 225)).caption(QStringLiteral("Версия 1.0.0")),
            Control("lblDisclaimer", "rt::Label", QRect(240, 1800, 4095, 465))
                .caption(QStringLiteral("МОУ \"Средняя общеобразовательная  школа № 94\" Тарвенская область  "
                                        "г. Дальмирск"))
                .fore(black),
        };
        return window;
    }();
    return table;
}

} // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensFromHelpMenu();
    void layout_data();
    void layout();
    void windowLayout();
    void pictures();
    void icon();
    void oneWindowWhileOpen();
    void closing_data();
    void closing();
    void testGoesOnUntouched();
    void outlivesQuestionWindow();
    void launcher();
    void launcherWithProgramStart_data();
    void launcherWithProgramStart();

private:
    std::unique_ptr<reg::MemoryRegistry> registry_;
    QStringList starts_; // the programs the launcher started
};

// The launcher reads a registry of the test's own, finds no file in any
// folder and records what it starts; a test may install the program's own
// start instead. cleanup() runs after a failed check as well and puts the
// system's registry and file search back.
void TestAboutWindow::init()
{
    registry_ = std::make_unique<reg::MemoryRegistry>();
    reg::setCurrentBackend(registry_.get());
    sysinfo::setFileSearch([](const std::string&) { return std::string(); });
    starts_.clear();
    sysinfo::setProgramStart([this](const std::string& pathText) { starts_ << QString::fromStdString(pathText); });
}

void TestAboutWindow::cleanup()
{
    reg::setCurrentBackend(nullptr);
    sysinfo::setFileSearch({});
    sysinfo::setProgramStart({});
    registry_.reset();
}

void TestAboutWindow::opensFromHelpMenu()
{
    StartedTest test;
    QVERIFY(!frmAbout.isLoaded());
    chooseAbout();

    QVERIFY(frmAbout.isLoaded());
    QVERIFY(frmAbout->isVisible());
    QCOMPARE(windowsOnScreen<FrmAbout>(), 1);
    QCOMPARE(frmAbout->windowTitle(), QStringLiteral("О программе ") + rt::App::Title());
    QCOMPARE(frmAbout->lblTitle->Caption(), rt::App::Title());
    QVERIFY(!rt::App::Title().isEmpty());
    QCOMPARE(frmAbout->lblVersion->Caption(), QStringLiteral("Версия 1.0.0"));
    QCOMPARE(frmAbout->lblDisclaimer->Caption(),
             QStringLiteral("МОУ \"Средняя общеобразовательная  школа № 94\" Тарвенская область  г. Дальмирск"));
    QVERIFY(frmAbout->lblDisclaimer->wordWrap());
    QCOMPARE(frmAbout->cmdOK->text(), QStringLiteral("OK"));
    QVERIFY(frmAbout->cmdOK->isDefault());
    QCOMPARE(frmAbout->focusWidget(), frmAbout->cmdOK);

    // A fixed dialog of its own: no owner, modeless, no minimise or maximise
    // button, out of the task bar, not resizable.
    FrmAbout* about = &*frmAbout;
    QCOMPARE(about->parentWidget(), nullptr);
    QVERIFY(!about->isModal());
    const Qt::WindowFlags flags = about->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QCOMPARE(about->client()->size(), QSize(rt::tw(5835), rt::tw(2610)));

    // The question window stays usable beside it.
    QVERIFY(frm_main->isVisible());
    QVERIFY(frm_main->isEnabled());
    QVERIFY(test.program.messages.empty());
    QVERIFY(!test.program.ended());
}

void TestAboutWindow::layout_data() { layout::addControlRows(aboutWindow()); }

void TestAboutWindow::layout()
{
    QFETCH(int, row);
    StartedTest test;
    chooseAbout();
    const QStringList faults = layout::checkControl(&*frmAbout, aboutWindow(), aboutWindow().controls[size_t(row)]);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Title, size, no menu, the OK button pressed by both Enter and Esc, the
// focus on it when the window opens and Tab going on to the icon box.
void TestAboutWindow::windowLayout()
{
    StartedTest test;
    chooseAbout();
    const QStringList faults = layout::checkWindow(&*frmAbout, aboutWindow());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // Enter, pressed by the check, closed it.
    QVERIFY(!frmAbout.isLoaded());
    QVERIFY(test.program.messages.empty());
}

// The icon with its border, the axes drawing stretched over its box, and
// the two-tone separator: grey drawn over white.
void TestAboutWindow::pictures()
{
    StartedTest test;
    chooseAbout();

    QLabel* icon = frmAbout->picIcon;
    const QImage iconImage = icon->pixmap().toImage();
    QCOMPARE(iconImage.size(), QSize(32, 32));
    QCOMPARE(qAlpha(iconImage.pixel(0, 0)), 0); // transparent corner
    QCOMPARE(qAlpha(iconImage.pixel(16, 22)), 255); // the white box
    QCOMPARE(icon->geometry(),
             QRect(rt::tw(240), rt::tw(240), 32 + 2 * icon->frameWidth(), 32 + 2 * icon->frameWidth()));
    QCOMPARE(icon->frameWidth(), 2);

    QVERIFY(frmAbout->Image1->Stretch());
    QCOMPARE(frmAbout->Image1->Picture().toImage(), frm_main->Image1->Picture().toImage());
    QCOMPARE(frmAbout->Image1->Picture().size(), QSize(400, 199));

    const QImage shot = frmAbout->client()->grab().toImage();
    const int y = rt::tw(1680);
    for (int x : {rt::tw(600), rt::tw(3000), rt::tw(5600)}) {
        QCOMPARE(QColor(shot.pixel(x, y)), QColor(128, 128, 128));
        QCOMPARE(QColor(shot.pixel(x, y + 1)), QColor(255, 255, 255));
    }
    // Grey alone beyond the end of the white line, white alone before the
    // start of the grey one.
    QCOMPARE(QColor(shot.pixel(rt::tw(5670), y)), QColor(128, 128, 128));
    QCOMPARE(QColor(shot.pixel(rt::tw(5670), y + 1)), frmAbout->client()->palette().color(QPalette::Window));
    QCOMPARE(QColor(shot.pixel(rt::tw(105), y + 1)), QColor(255, 255, 255));
}

// The About icon: 32 x 32 in 16 colours with a transparency mask; a white
// box with its yellow lid open at the left, a green block above it, a
// magenta block in front and a grey shadow at its lower right; the box's own
// background behind the transparent pixels.
void TestAboutWindow::icon()
{
    QFile file(QStringLiteral(":/assets/about_icon.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    auto u16 = [&](int at) { return int(quint8(ico[at]) | quint8(ico[at + 1]) << 8); };
    auto u32 = [&](int at) { return qint64(u16(at)) | qint64(u16(at + 2)) << 16; };
    QVERIFY(ico.size() > 22 + 40);
    QCOMPARE(u16(2), 1); // an icon
    QCOMPARE(u16(4), 1); // one picture
    QCOMPARE(int(quint8(ico[6])), 32);
    QCOMPARE(int(quint8(ico[7])), 32);
    QCOMPARE(int(quint8(ico[8])), 16); // colours
    QCOMPARE(u16(12), 4); // bits per pixel
    const qint64 bitmap = u32(18);
    QVERIFY(bitmap + 40 <= ico.size());
    QCOMPARE(u16(int(bitmap) + 14), 4);

    const QImage image = QImage(file.fileName()).convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    struct Region {
        QRgb colour;
        QPointF sum;
        int count = 0;
        QPointF centre() const { return sum / count; }
    };
    Region white{qRgb(255, 255, 255), {}}, yellow{qRgb(255, 255, 0), {}}, green{qRgb(0, 255, 0), {}},
        magenta{qRgb(255, 0, 255), {}}, grey{qRgb(128, 128, 128), {}};
    int transparent = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = qAlpha(pixel);
            QVERIFY2(alpha == 0 || alpha == 255, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            if (alpha == 0) {
                ++transparent;
                continue;
            }
            colours.insert(pixel);
            for (Region* region : {&white, &yellow, &green, &magenta, &grey}) {
                if (pixel == region->colour) {
                    region->sum += QPointF(x, y);
                    ++region->count;
                }
            }
        }
    }
    QVERIFY(transparent > 0);
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    for (const Region* region : {&white, &yellow, &green, &magenta, &grey})
        QVERIFY2(region->count >= 4, qPrintable(QColor(region->colour).name()));
    const QPointF box = white.centre();
    QVERIFY(yellow.centre().x() < box.x());
    QVERIFY(green.centre().y() < box.y());
    QVERIFY(magenta.centre().y() > box.y());
    QVERIFY(grey.centre().x() > box.x() && grey.centre().y() > box.y());

    // On screen the box's background shows where the icon is transparent.
    StartedTest test;
    chooseAbout();
    QLabel* iconBox = frmAbout->picIcon;
    const QImage shown = iconBox->grab().toImage();
    const int border = iconBox->frameWidth();
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(shown.pixelColor(border, border), QApplication::palette(iconBox).color(QPalette::Window));
    QCOMPARE(shown.pixelColor(border + int(box.x()), border + int(box.y())), QColor(Qt::white));
}

void TestAboutWindow::oneWindowWhileOpen()
{
    StartedTest test;
    chooseAbout();
    QPointer<FrmAbout> first = &*frmAbout;
    // A text that only a second Load would put back.
    first->lblTitle->setCaption(QStringLiteral("marked"));

    chooseAbout();

    QCOMPARE(&*frmAbout, first.data());
    QCOMPARE(frmAbout->lblTitle->Caption(), QStringLiteral("marked"));
    QCOMPARE(windowsOnScreen<FrmAbout>(), 1);
    QCOMPARE(rt::loadedFormCount(), 3);
}

void TestAboutWindow::closing_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("OK button") << "click";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Enter on the keypad") << "keypad Enter";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Enter, focus on the icon") << "Enter icon";
    QTest::newRow("Esc, focus on the icon") << "Esc icon";
    QTest::newRow("close box") << "close";
}

// However it is closed, the window is gone, the test goes on, and the next
// choice of the menu item builds it afresh.
void TestAboutWindow::closing()
{
    QFETCH(QString, how);

    StartedTest test;
    chooseAbout();
    QPointer<FrmAbout> first = &*frmAbout;
    first->lblTitle->setCaption(QStringLiteral("marked"));

    QWidget* target = how.endsWith("icon") ? static_cast<QWidget*>(first->picIcon) : first->cmdOK;
    if (how == "click")
        clickCentre(first->cmdOK);
    else if (how == "close")
        first->close();
    else if (how.startsWith("Enter"))
        QTest::keyClick(target, Qt::Key_Return);
    else if (how == "keypad Enter")
        QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::keyClick(target, Qt::Key_Escape);
    ProgramHarness::flushDeletes();

    QVERIFY(first.isNull());
    QVERIFY(!frmAbout.isLoaded());
    QCOMPARE(windowsOnScreen<FrmAbout>(), 0);
    QCOMPARE(rt::loadedFormCount(), 2);
    QVERIFY(frm_main->isVisible());
    QVERIFY(!test.program.ended());
    QVERIFY(test.program.messages.empty());

    chooseAbout();
    QVERIFY(frmAbout.isLoaded());
    QCOMPARE(frmAbout->lblTitle->Caption(), rt::App::Title());
    QCOMPARE(frmAbout->windowTitle(), QStringLiteral("О программе ") + rt::App::Title());
    QCOMPARE(frmAbout->lblVersion->Caption(), QStringLiteral("Версия 1.0.0"));
    QCOMPARE(windowsOnScreen<FrmAbout>(), 1);
}

void TestAboutWindow::testGoesOnUntouched()
{
    StartedTest test;
    clickCentre(frm_main->Img_var_2);
    const TestState before;

    chooseAbout();
    QVERIFY(TestState() == before);

    // Moving on and answering work beside it as without it.
    clickCentre(frm_main->cmb_Next);
    QCOMPARE(Modul1::QuestionNo, rt::Integer(2));
    answer(4); // the right answer to question 2
    QCOMPARE(Modul1::RightCount, rt::Integer(1));
    QCOMPARE(Modul1::QuestionNo, rt::Integer(3));
    QVERIFY(frmAbout->isVisible());
    const TestState afterAnswer;

    clickCentre(frmAbout->cmdOK);
    ProgramHarness::flushDeletes();
    QVERIFY(TestState() == afterAnswer);
    QVERIFY(test.program.messages.empty());
}

// Closing the question window leaves the About window open and the program
// running; closing the About window then ends it.
void TestAboutWindow::outlivesQuestionWindow()
{
    StartedTest test;
    chooseAbout();

    frm_main->close();
    ProgramHarness::flushDeletes();
    QVERIFY(!frm_main.isLoaded());
    QVERIFY(!frm_vhod.isLoaded());
    QVERIFY(frmAbout.isLoaded());
    QVERIFY(frmAbout->isVisible());
    QVERIFY(!test.program.ended());

    clickCentre(frmAbout->cmdOK);
    ProgramHarness::flushDeletes();
    QCOMPARE(rt::loadedFormCount(), 0);
    QCOMPARE(test.program.endings, std::vector<int>{0});
}

// The window's launcher hands over to the registry lookup and shows its
// message under the default title.
void TestAboutWindow::launcher()
{
    StartedTest test;
    chooseAbout();

    frmAbout->StartSysInfo();
    QCOMPARE(test.program.messages.size(), size_t(1));
    QCOMPARE(test.program.messages[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(test.program.messages[0].style, 0);
    QCOMPARE(test.program.messages[0].title, rt::App::Title());
    QVERIFY(starts_.isEmpty());

    const std::string path = "C:\\Tools\\msinfo32.exe";
    registry_->setValue(reg::kHkeyLocalMachine, sysinfo::kProgramKey, sysinfo::kProgramValue, reg::kRegSz, path + '\0');
    frmAbout->StartSysInfo();
    QCOMPARE(starts_, QStringList{QString::fromStdString(path)});
    QCOMPARE(test.program.messages.size(), size_t(1));

    // Another type leaves the text alone, whatever it holds; a text value
    // replaces it; a missing one empties it.
    registry_->setValue(reg::kHkeyLocalMachine, "SOFTWARE\\Lovirana", "expand", reg::kRegExpandSz, "%x%");
    QString keyVal = QStringLiteral("Ловирана");
    QVERIFY(frmAbout->GetKeyValue(reg::kHkeyLocalMachine, "SOFTWARE\\Lovirana", "expand", keyVal));
    QCOMPARE(keyVal, QStringLiteral("Ловирана"));
    QVERIFY(frmAbout->GetKeyValue(reg::kHkeyLocalMachine, sysinfo::kProgramKey, sysinfo::kProgramValue, keyVal));
    QCOMPARE(keyVal, QString::fromStdString(path));
    QVERIFY(!frmAbout->GetKeyValue(reg::kHkeyLocalMachine, "SOFTWARE\\Lovirana", "missing", keyVal));
    QCOMPARE(keyVal, QString());

    QVERIFY(frmAbout->isVisible());
    QCOMPARE(registry_->openKeyCount(), 0);
}

void TestAboutWindow::launcherWithProgramStart_data()
{
    QTest::addColumn<QString>("program"); // in the test's folder
    QTest::addColumn<bool>("starts");

    QTest::newRow("a program") << "the program" << true;
    QTest::newRow("no such file") << "no program" << false;
}

// With the start the program installs, the program named in the registry
// runs; one that cannot be started ends in the message.
void TestAboutWindow::launcherWithProgramStart()
{
    QFETCH(QString, program);
    QFETCH(bool, starts);

    StartedTest test;
    chooseAbout();
    sysinfo::setProgramStart(sysinfo::startProgramDetached);

    TestFolder folder;
    const QString ran = folder.filePath("ran");
    folder.writeProgram("the program", "#!/bin/sh\ntouch '" + ran.toUtf8() + "'\n");
    const std::string path = folder.filePath(program).toStdString();
    registry_->setValue(reg::kHkeyLocalMachine, sysinfo::kProgramKey, sysinfo::kProgramValue, reg::kRegSz, path + '\0');

    frmAbout->StartSysInfo();

    if (starts) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ran), 10000);
        QVERIFY(test.program.messages.empty());
    } else {
        QCOMPARE(test.program.messages.size(), size_t(1));
        QCOMPARE(test.program.messages[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(test.program.messages[0].style, 0);
    }
    QVERIFY(frmAbout->isVisible());
    QVERIFY(!test.program.ended());
}

QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
