// The entry window as the pupil first sees it: every control's place, size,
// text, font and colours, and the window's title, size and keyboard.

#include "support/layout_check.h"
#include "support/started_test.h"

#include "windows/frm_vhod.h"

#include <QtTest>

namespace {

const QColor kPink(255, 192, 192);

// The table is built once, on the first call, and then shared. The data rows and the checks
// therefore index the same list of controls.
const layout::Window& entryWindow()
{
    static const layout::Window table = [] {
        using layout::Control;
        const QString courier = QStringLiteral("Courier New");
        layout::Window window;
        window.name = QStringLiteral("frm_vhod");
        window.title = QStringLiteral("Тест Ловирана");
        // Sizes are in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, so this
        // is 1069 x 672 pixels.
        window.clientTwips = QSize(16035, 10080);
        window.background = kPink;
        window.tabOrder = QStringList{"Command1"};
        // Each rectangle is left, top, width and height. For a control placed with in("Frame1")
        // the position counts from the frame's corner, not the window's: Label2 has its top at
        // 360, less than the frame's own 720, yet lies inside it.
        window.controls = {
            Control("Label5", "rt::Label", QRect(4200, 120, 7575, 375))
                .caption(QStringLiteral("Муниципальное общеобразовательное учреждение \"Средняя "
                                        "общеобразовательная школа № 94, г. Дальмирск Тарвенской области"))
                .back(kPink),
            Control("Frame1", "rt::Frame", QRect(120, 720, 15615, 7695)).caption(QString()).back(kPink),
            Control("Label2", "rt::Label", QRect(4800, 360, 5055, 1815))
                .in("Frame1")
                .caption(QStringLiteral("Тест"))
                .font(courier, 99.75)
                .back(kPink)
                .centred(),
            Control("Label3", "rt::Label", QRect(2280, 2400, 9855, 1335))
                .in("Frame1")
                .caption(QStringLiteral("по алгебре"))
                .font(courier, 65.25)
                .back(kPink)
                .centred(),
            Control("Label1", "rt::Label", QRect(240, 4200, 14535, 1335))
                .in("Frame1")
                .caption(QStringLiteral(" Ловирана"))
                .font(courier, 60)
                .back(kPink)
                .fore(QColor(0, 0, 255))
                .centred(),
            Control("Label4", "rt::Label", QRect(4200, 6000, 6615, 1455))
                .in("Frame1")
                .caption(QStringLiteral(" 7 класс"))
                .font(courier, 65.25)
                .back(kPink),
            Control("Command1", "QPushButton", QRect(8880, 8640, 6855, 1095))
                .caption(QStringLiteral("Начать тестирование"))
                .font(QStringLiteral("MS Sans Serif"), 29.25)
                .back(QColor(128, 255, 128)),
        };
        return window;
    }();
    return table;
}

} // namespace

class TestEntryWindow : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void window();
};

// Makes the rows from the table itself, so a control added there is tested without a change here.
void TestEntryWindow::controls_data() { layout::addControlRows(entryWindow()); }

void TestEntryWindow::controls()
{
    QFETCH(int, row);
    // With false the start stops at the entry window; the default goes on to the question window.
    StartedTest test(false);
    // The row is an index into the table's controls, and &* turns the form's handle into a plain
    // pointer.
    const QStringList faults = layout::checkControl(&*frm_vhod, entryWindow(), entryWindow().controls[size_t(row)]);
    // All faults of a control are joined into one message, so a single run shows them together.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestEntryWindow::window()
{
    StartedTest test(false);
    QVERIFY(frm_vhod->Visible());
    const QStringList faults = layout::checkWindow(&*frm_vhod, entryWindow());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(test.program.messages.empty());
}

QTEST_MAIN(TestEntryWindow)
#include "test_entry_window.moc"
