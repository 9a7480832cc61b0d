// The run-time layer: option buttons, image boxes with a compiled-in
// picture, window lifetime, the end of the program, unhandled errors and
// 16-bit arithmetic.

#include "support/program_harness.h"
#include "windows/rt/controls.h"
#include "windows/rt/form.h"
#include "windows/rt/int16.h"
#include "windows/rt/runtime.h"

#include <QTest>

namespace {

// A window that counts its events and can be told to unload itself or
// another window from its Unload event.
struct Events {
    int loads = 0;
    int unloads = 0;
};

// The hooks are static because rt::FormInstance creates the form by itself on first reference and
// builds a new object after an unload; a test has no other way to reach a form that does not exist
// yet.
class CountingForm : public rt::Form {
public:
    static inline Events* events = nullptr;
    // When set, this instance is unloaded from inside Form_Unload. Pointing it at the form's own
    // instance tests re-entry, pointing it at another one tests a chain.
    static inline rt::FormInstanceBase* unloadFromUnload = nullptr;
    // Belongs to the object, not the class, so a changed text that is back at "design" proves that
    // a new window was built.
    QString design = QStringLiteral("design");

protected:
    void Form_Load() override
    {
        // The pointer is null outside a test function, so a window that loads or unloads then is
        // simply not counted.
        if (events)
            ++events->loads;
    }
    void Form_Unload(int&) override
    {
        if (events)
            ++events->unloads;
        // Runs after the count is raised, so a second Unload event caused by this call would show
        // up as a count of 2.
        if (unloadFromUnload)
            unloadFromUnload->Unload();
    }
};

class OtherForm : public rt::Form {
protected:
    // Defined after the two instances below, because the body names both of them.
    void Form_Unload(int&) override;
};

// Declaring the instances loads nothing; a form comes into being with Load(), Show() or the first
// use of ->.
rt::FormInstance<CountingForm> counting;
rt::FormInstance<OtherForm> other;

void OtherForm::Form_Unload(int&)
{
    // The form is already being unloaded when its event runs, so this call has to come back
    // without starting a second unload; the next one then takes the other window along.
    other.Unload();
    counting.Unload();
}

} // namespace

class TestRuntime : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void optionButtons_data();
    void optionButtons();
    void clickOnSelectedOptionKeepsIt();
    void resourcePictureShowsAsLoadedOne_data();
    void resourcePictureShowsAsLoadedOne();
    void arithmetic_data();
    void arithmetic();
    void firstReferenceLoadsOnce();
    void unloadThenReferenceBuildsFreshWindow();
    void unloadFromOwnUnloadDoesNothingMore();
    void closeBoxUnloadsAndMutualUnloadEndsProgram();
    void hiddenWindowKeepsProgramAlive();
    void unhandledErrorIsReportedAndEndsProgram();
    void messageBoxDefaultTitle();

private:
    // CountingForm::events points here while a test function runs; init() sets it back to zero
    // first, so expected counts start from 0.
    Events events_;
};

// Every test function counts the events of its own windows; cleanup() runs
// after a failed check as well, so no count or unload chain outlives it.
void TestRuntime::init()
{
    events_ = Events();
    CountingForm::events = &events_;
}

void TestRuntime::cleanup()
{
    CountingForm::events = nullptr;
    CountingForm::unloadFromUnload = nullptr;
}

// Each row: which option to select first, then what to do, and the four
// values afterwards.
void TestRuntime::optionButtons_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("then"); // 1..4: set that one True; -1..-4: set that one False
    QTest::addColumn<QString>("expected"); // "1000" = only the first selected

    QTest::newRow("select one") << 0 << 3 << "0010";
    QTest::newRow("select another clears the first") << 1 << 4 << "0001";
    QTest::newRow("clear the selected one clears all") << 2 << -2 << "0000";
    // Here options[2] is set first and options[0] is then set False, which it already was; the
    // third button must stay selected, giving "0010".
    QTest::newRow("clear an unselected one keeps the other") << 3 << -1 << "0010";
}

void TestRuntime::optionButtons()
{
    QFETCH(int, first);
    QFETCH(int, then);
    QFETCH(QString, expected);

    QWidget container;
    // The outsider has a different parent widget. It is selected before the others change, so a
    // group that reached beyond its container would clear it.
    QWidget elsewhere;
    rt::OptionButton* options[4];
    // The container owns the buttons through Qt's parent link and deletes them when it goes out of
    // scope.
    for (int i = 0; i < 4; ++i)
        options[i] = new rt::OptionButton(QString::number(i + 1), &container);
    auto* outsider = new rt::OptionButton(QStringLiteral("x"), &elsewhere);
    outsider->setValue(true);

    // 0 means that nothing is selected beforehand; other numbers count from 1, hence the index
    // first - 1.
    if (first)
        options[first - 1]->setValue(true);
    if (then > 0)
        options[then - 1]->setValue(true);
    else
        options[-then - 1]->setValue(false);

    QString actual;
    for (auto* option : options)
        actual += option->Value() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(actual, expected);
    QVERIFY2(outsider->Value(), "an option button in another container must not be touched");
}

void TestRuntime::clickOnSelectedOptionKeepsIt()
{
    QWidget container;
    container.resize(200, 200);
    auto* a = new rt::OptionButton(QStringLiteral("А"), &container);
    auto* b = new rt::OptionButton(QStringLiteral("Б"), &container);
    a->setGeometry(0, 0, 60, 30);
    b->setGeometry(0, 40, 60, 30);
    container.show();

    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(b->Value());
    QVERIFY(!a->Value());
    // A plain toggle button would switch itself off at this click; an option is left by choosing
    // another one.
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY2(b->Value(), "a second click must leave the option selected");
    QTest::mouseClick(a, Qt::LeftButton);
    QVERIFY(a->Value());
    QVERIFY(!b->Value());
}

// A box given a compiled-in picture reads it only when needed; it must look
// and behave as a box given the same picture already read.
void TestRuntime::resourcePictureShowsAsLoadedOne_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("replaced"); // another picture set afterwards

    QTest::newRow("stretched, read when painted") << true << false;
    QTest::newRow("not stretched, takes the picture's size") << false << false;
    QTest::newRow("a picture set afterwards replaces it") << true << true;
}

void TestRuntime::resourcePictureShowsAsLoadedOne()
{
    QFETCH(bool, stretch);
    QFETCH(bool, replaced);
    const QString path = QStringLiteral(":/assets/axes.bmp");
    // Size and colour differ from the box and from the compiled-in picture, so a replacement that
    // did not take effect is visible in the comparison.
    QPixmap other(30, 20);
    other.fill(Qt::blue);

    rt::ImageBox lazy(nullptr);
    rt::ImageBox loaded(nullptr);
    // Both boxes get the same size and stretch setting before the picture, because an unstretched
    // box takes over the picture's size.
    for (rt::ImageBox* box : {&lazy, &loaded}) {
        box->resize(250, 330);
        box->setStretch(stretch);
    }
    lazy.setResourcePicture(path);
    loaded.setPicture(QPixmap(path));
    // Without this check a missing resource would leave both boxes empty, and every comparison
    // below would agree for the wrong reason.
    QVERIFY(!loaded.Picture().isNull());
    if (replaced) {
        lazy.setPicture(other);
        loaded.setPicture(other);
    }

    // Compared before any painting: an unstretched box has to know the picture's size as soon as
    // the resource is named.
    QCOMPARE(lazy.size(), loaded.size());
    // Drawn first, so that painting is what reads the picture.
    QCOMPARE(lazy.grab().toImage(), loaded.grab().toImage());
    QCOMPARE(lazy.Picture().toImage(), loaded.Picture().toImage());
}

void TestRuntime::arithmetic_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("add");
    // 99999 lies outside the 16-bit range of -32768 to 32767, so it cannot be mistaken for a real
    // result.
    QTest::addColumn<int>("expected"); // 99999: overflow

    QTest::newRow("sum") << 9 << 1 << true << 10;
    QTest::newRow("largest sum") << 32766 << 1 << true << 32767;
    QTest::newRow("sum overflows") << 32767 << 1 << true << 99999;
    QTest::newRow("difference") << 10 << 17 << false << -7;
    QTest::newRow("smallest difference") << -32767 << 1 << false << -32768;
    QTest::newRow("difference overflows") << -32768 << 1 << false << 99999;
    // 10 - (-32768) is 32778, which is past 32767, so subtracting can overflow at the upper end
    // too.
    QTest::newRow("difference of negatives overflows") << 10 << -32768 << false << 99999;
}

void TestRuntime::arithmetic()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, add);
    QFETCH(int, expected);
    try {
        const rt::Integer result =
            add ? rt::add16(rt::Integer(a), rt::Integer(b)) : rt::sub16(rt::Integer(a), rt::Integer(b));
        // If an expected overflow does not happen, the result is compared with 99999 here and the
        // row fails.
        QCOMPARE(int(result), expected);
    } catch (const rt::RuntimeError& e) {
        // An error is accepted in the overflow rows alone, and it has to carry number 6.
        QCOMPARE(expected, 99999);
        QCOMPARE(e.number(), 6);
    }
}

void TestRuntime::firstReferenceLoadsOnce()
{
    ProgramHarness harness;
    QVERIFY(!counting.isLoaded());
    // The arrow is what loads the form: isLoaded() before it leaves the form unloaded, and
    // Form_Load has run once after it.
    counting->design = QStringLiteral("changed");
    QCOMPARE(events_.loads, 1);
    counting.Show();
    counting.Show();
    QCOMPARE(events_.loads, 1);
    // The text survives both Show() calls, so they worked on the same object.
    QCOMPARE(counting->design, QStringLiteral("changed"));
    QCOMPARE(rt::loadedFormCount(), 1);
}

void TestRuntime::unloadThenReferenceBuildsFreshWindow()
{
    ProgramHarness harness;
    counting->design = QStringLiteral("changed");
    counting.Unload();
    QCOMPARE(events_.unloads, 1);
    QVERIFY(!counting.isLoaded());
    // This reference loads the form a second time, which is why the load count below is 2.
    QCOMPARE(counting->design, QStringLiteral("design"));
    QCOMPARE(events_.loads, 2);
    counting.Unload();
    // The number of loaded forms falls to zero twice in this test, yet exactly one ending with
    // status 0 is expected.
    QCOMPARE(harness.endings, std::vector<int>{0});
}

void TestRuntime::unloadFromOwnUnloadDoesNothingMore()
{
    ProgramHarness harness;
    // The form's Unload event now calls Unload() on its own instance. The inner call must do
    // nothing, so the event count stays at 1 and the program ends once.
    CountingForm::unloadFromUnload = &counting;
    counting.Load();
    counting.Unload();
    QCOMPARE(events_.unloads, 1);
    QVERIFY(!counting.isLoaded());
    QCOMPARE(rt::loadedFormCount(), 0);
    QCOMPARE(harness.endings.size(), size_t(1));
}

void TestRuntime::closeBoxUnloadsAndMutualUnloadEndsProgram()
{
    ProgramHarness harness;
    CountingForm::unloadFromUnload = &other;
    counting.Show();
    other.Show();
    QCOMPARE(rt::loadedFormCount(), 2);

    // Closing raises OtherForm's Unload event, which unloads counting; counting's own event then
    // calls other.Unload() while that form is still on its way out. The circle has to stop there,
    // with one event counted and one ending.
    other->close(); // the close box
    QVERIFY(!other.isLoaded());
    QVERIFY(!counting.isLoaded());
    QCOMPARE(events_.unloads, 1);
    QCOMPARE(harness.endings, std::vector<int>{0});
}

void TestRuntime::hiddenWindowKeepsProgramAlive()
{
    {
        // The inner block ends this harness before the next one is created, so the endings of the
        // two runs do not mix.
        ProgramHarness harness;
        counting.Show();
        other.Show();
        counting->Hide();
        other->close();
        // OtherForm unloads both.
        QCOMPARE(harness.endings, std::vector<int>{0});
    }

    // Run again with the one window hidden.
    ProgramHarness harness;
    counting.Show();
    counting->Hide();
    // Gives the event loop a turn, so that an ending triggered from there would be seen by the
    // next check.
    QTest::qWait(1);
    QVERIFY2(harness.endings.empty(), "a hidden window is still loaded");
    QCOMPARE(rt::loadedFormCount(), 1);
    counting.Unload();
    QCOMPARE(harness.endings, std::vector<int>{0});
}

void TestRuntime::unhandledErrorIsReportedAndEndsProgram()
{
    {
        ProgramHarness harness;
        bool after = false;
        rt::runEvent([] {
            throw rt::RuntimeError(rt::RuntimeError::kFileNotFound, QString(), QStringLiteral("/tmp/x/в1_1.jpg"));
        });
        // The error above has ended the program, so runEvent must skip this procedure and leave
        // the flag false.
        rt::runEvent([&] { after = true; });
        QCOMPARE(harness.messages.size(), size_t(1));
        QCOMPARE(harness.messages[0].style, 16);
        QVERIFY(harness.messages[0].text.contains(QStringLiteral("53")));
        QVERIFY(harness.messages[0].text.contains(QStringLiteral("/tmp/x/в1_1.jpg")));
        QCOMPARE(harness.endings.size(), size_t(1));
        QVERIFY(harness.endings[0] != 0);
        QVERIFY2(!after, "no event procedure runs after the program has ended");
    }

    // Other exceptions do not escape either.
    ProgramHarness harness;
    // An exception that is not a RuntimeError is turned into a message as well: std::bad_alloc is
    // reported under number 7.
    rt::runEvent([] { throw std::bad_alloc(); });
    QCOMPARE(harness.endings.size(), size_t(1));
    QVERIFY(harness.messages.back().text.contains(QStringLiteral("'7'")));
}

void TestRuntime::messageBoxDefaultTitle()
{
    ProgramHarness harness;
    rt::MsgBox(QStringLiteral("текст"), rt::vbOKOnly);
    rt::MsgBox(QStringLiteral("текст"), rt::vbCritical, QStringLiteral("Ошибка"));
    QCOMPARE(harness.messages.size(), size_t(2));
    // The wording of the default title is left open; it just may not be empty when the caller
    // gives none.
    QVERIFY(!harness.messages[0].title.isEmpty());
    QCOMPARE(harness.messages[1].title, QStringLiteral("Ошибка"));
}

// QTEST_MAIN supplies the QApplication that the widgets in these tests need.
QTEST_MAIN(TestRuntime)
#include "test_runtime.moc"
