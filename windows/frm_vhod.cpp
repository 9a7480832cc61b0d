/*
 * Builds the pink entry window with the test's titles and a start button. The button reveals the
 * question window and hides this one, which stays loaded behind it. Closing this window unloads
 * the question window as well.
 */
#include "windows/frm_vhod.h"

#include "windows/frm_main.h"
#include "windows/rt/runtime.h"

namespace {

const QColor kPink(255, 192, 192);
const QColor kLightGreen(128, 255, 128);
const QColor kBlue(0, 0, 255);

} // namespace

FrmVhod::FrmVhod()
{
    setObjectName(QStringLiteral("frm_vhod"));
    setWindowTitle(QStringLiteral("Тест Ловирана"));

    // Child widgets inherit the Window colour, so the labels and the frame, which fill their own
    // backgrounds, turn pink too.
    QPalette pink = palette();
    pink.setColor(QPalette::Window, kPink);
    setPalette(pink);
    client()->setAutoFillBackground(true);

    QWidget* area = client();
    const QString courier = QStringLiteral("Courier New");

    Label5 = rt::makeLabel("Label5",
                           QStringLiteral("Муниципальное общеобразовательное учреждение \"Средняя общеобразовательная "
                                          "школа № 94, г. Дальмирск Тарвенской области"),
                           area, 4200, 120, 7575, 375);

    Frame1 = rt::placed(new rt::Frame(QString(), area), "Frame1", 120, 720, 15615, 7695);
    Frame1->setAutoFillBackground(true);

    Label2 =
        rt::makeLabel("Label2", QStringLiteral("Тест"), Frame1, 4800, 360, 5055, 1815, rt::designFont(courier, 99.75));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label3 = rt::makeLabel("Label3", QStringLiteral("по алгебре"), Frame1, 2280, 2400, 9855, 1335,
                           rt::designFont(courier, 65.25));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label1 = rt::makeLabel("Label1", QStringLiteral(" Ловирана"), Frame1, 240, 4200, 14535, 1335,
                           rt::designFont(courier, 60));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Starting from the label's current palette keeps the inherited pink background; only the text
    // colour changes.
    QPalette blueText = Label1->palette();
    blueText.setColor(QPalette::WindowText, kBlue);
    Label1->setPalette(blueText);

    Label4 = rt::makeLabel("Label4", QStringLiteral(" 7 класс"), Frame1, 4200, 6000, 6615, 1455,
                           rt::designFont(courier, 65.25));

    Command1 = rt::placed(new QPushButton(QStringLiteral("Начать тестирование"), area), "Command1", 8880, 8640, 6855,
                          1095, rt::designFont(QStringLiteral("MS Sans Serif"), 29.25));
    QPalette green = Command1->palette();
    green.setColor(QPalette::Button, kLightGreen);
    Command1->setPalette(green);

    rt::onEvent(Command1, &QPushButton::clicked, this, &FrmVhod::Command1_Click);

    setClientGeometryTwips(1680, 2340, 16035, 10080);
}

void FrmVhod::Command1_Click()
{
    // If the question window is not loaded yet, this reference loads it, and its Load event shows
    // the entry window again. Hiding the entry window therefore has to come second.
    frm_main->setVisible(true);
    frm_vhod->Hide();
}

void FrmVhod::Form_Unload(int& cancel)
{
    (void)cancel;
    // The question window is removed here, while this one goes only after the event returns. That
    // last removal can bring the loaded count to 0 and end the program.
    frm_main.Unload();
    frm_vhod.Unload();
}
