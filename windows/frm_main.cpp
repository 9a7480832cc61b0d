/*
 * Builds the question window and passes its button clicks on to Modul1. The constructor creates
 * the controls first, then links the tab order and the events, and sets the window geometry last.
 * Loading picks variant 1, hides this window and brings up the entry window, whose start button
 * makes this one visible again. The two windows live as a pair: unloading either one unloads the
 * other.
 */
#include "windows/frm_main.h"

#include "about/frm_about.h"
#include "testing/modul1.h"
#include "windows/frm_vhod.h"
#include "windows/rt/runtime.h"

#include <QMenuBar>

namespace {

// A name that matches no resource gives a null pixmap rather than an error, so the button would
// simply come up without a picture.
QPixmap asset(const char* name) { return QPixmap(QStringLiteral(":/assets/") + QLatin1String(name)); }

} // namespace

FrmMain::FrmMain()
{
    setObjectName(QStringLiteral("frm_main"));
    setWindowTitle(QStringLiteral("Ловирана"));

    mnu_spravka = rt::named(menuBar()->addMenu(QStringLiteral("Справка")), "mnu_spravka");
    mnu_o_programme = rt::named(mnu_spravka->addAction(QStringLiteral("О программе")), "mnu_o_programme");

    QWidget* area = client();
    const QFont font = rt::designFont(QStringLiteral("MS Sans Serif"), 18);

    Frame1 = rt::placed(new rt::Frame(QStringLiteral("Вопрос"), area), "Frame1", 360, 120, 12735, 3255, font);
    // Stretch stays off here, so this size holds only until a picture is set: setPicture then
    // resizes the box to the picture and keeps the top-left corner.
    Img_Question = rt::placed(new rt::ImageBox(Frame1), "Img_Question", 120, 480, 12495, 630);

    Frame2 = rt::placed(new rt::Frame(QStringLiteral("Варианты ответов"), area), "Frame2", 360, 3600, 9495, 6975, font);

    const int optionTops[4] = {960, 2400, 3960, 5640};
    const int imageTops[4] = {840, 2280, 3840, 5400};
    const QString captions[4] = {QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"), QStringLiteral("Г")};
    rt::OptionButton** options[4] = {&Option1, &Option2, &Option3, &Option4};
    rt::ImageBox** images[4] = {&Img_var_1, &Img_var_2, &Img_var_3, &Img_var_4};
    // The arrays hold the addresses of the members, so the loop can fill them by index. For i = 1
    // it makes Option2 with the caption Б at 2400 / 15 = 160 pixels down the frame, and Img_var_2
    // at 2280 / 15 = 152.
    for (int i = 0; i < 4; ++i) {
        const QByteArray number = QByteArray::number(i + 1);
        *options[i] = rt::placed(new rt::OptionButton(captions[i], Frame2), ("Option" + number).constData(), 360,
                                 optionTops[i], 615, 615, font);
        *images[i] =
            rt::placed(new rt::ImageBox(Frame2), ("Img_var_" + number).constData(), 1560, imageTops[i], 7455, 975);
    }

    cmb_Next = rt::placed(new rt::PictureButton(asset("arrow_up.bmp"), area), "cmb_Next", 13200, 360, 855, 1455);
    cmb_Next->setToolTip(QStringLiteral("Следующий вопрос"));
    cmb_Previos =
        rt::placed(new rt::PictureButton(asset("arrow_down.bmp"), area), "cmb_Previos", 13200, 1920, 855, 1455);
    cmb_Previos->setToolTip(QStringLiteral("Предыдущий вопрос"));
    cmb_OK = rt::placed(new rt::PictureButton(asset("tick.bmp"), area), "cmb_OK", 10080, 3840, 1815, 1575);
    cmb_OK->setToolTip(QStringLiteral("Принять ответ"));
    cmb_Cancel = rt::placed(new rt::PictureButton(asset("cross.bmp"), area), "cmb_Cancel", 12000, 3840, 1815, 1575);
    cmb_Cancel->setToolTip(QStringLiteral("Закончить тест"));

    Image1 = rt::placed(new rt::ImageBox(area), "Image1", 10080, 5640, 3735, 4905);
    // Stretch must be on before the picture is set. With it off, setResourcePicture would decode
    // the bitmap at once and resize the box to it, losing the 249 by 327 pixels given above.
    Image1->setStretch(true);
    Image1->setResourcePicture(QStringLiteral(":/assets/axes.bmp"));

    // Keyboard order: arrows, options from the last to the first, tick, cross.
    QWidget::setTabOrder(cmb_Next, cmb_Previos);
    // A call puts its second widget right after its first, so the links have to be made in the
    // order in which the focus travels.
    QWidget::setTabOrder(cmb_Previos, Option4);
    QWidget::setTabOrder(Option4, Option3);
    QWidget::setTabOrder(Option3, Option2);
    QWidget::setTabOrder(Option2, Option1);
    QWidget::setTabOrder(Option1, cmb_OK);
    QWidget::setTabOrder(cmb_OK, cmb_Cancel);

    rt::onEvent(cmb_Next, &QPushButton::clicked, this, &FrmMain::cmb_Next_Click);
    rt::onEvent(cmb_Previos, &QPushButton::clicked, this, &FrmMain::cmb_Previos_Click);
    rt::onEvent(cmb_OK, &QPushButton::clicked, this, &FrmMain::cmb_OK_Click);
    rt::onEvent(cmb_Cancel, &QPushButton::clicked, this, &FrmMain::cmb_Cancel_Click);
    rt::onEvent(mnu_o_programme, &QAction::triggered, this, &FrmMain::mnu_o_programme_Click);
    for (int i = 0; i < 4; ++i) {
        // The pointer is copied for the lambda because the options array is gone by the time a
        // click arrives. Setting the value also clears the other options in Frame2.
        rt::OptionButton* option = *options[i];
        rt::onEvent(*images[i], &rt::ImageBox::clicked, this, [option] { option->setValue(true); });
    }

    // The menu must be filled by now, as its height is added to the window: the client area gets
    // 948 by 722 pixels below the bar.
    setClientGeometryTwips(2490, 2100, 14220, 10830);
}

void FrmMain::Form_Load()
{
    Modul1::VariantNo = 1;
    Modul1::LoadVariant();
    frm_main->setVisible(false);
    frm_vhod->Show();
}

void FrmMain::Form_Unload(int& cancel)
{
    (void)cancel;
    // This window is already marked as unloading, so this call returns at once. The next one runs
    // the entry window's Unload event, whose own calls also return at once; the entry window is
    // then removed before this one.
    frm_main.Unload();
    frm_vhod.Unload();
}

void FrmMain::cmb_Next_Click() { Modul1::NextQuestion(); }
void FrmMain::cmb_Previos_Click() { Modul1::PreviousQuestion(); }
void FrmMain::cmb_OK_Click() { Modul1::AcceptAnswer(); }
void FrmMain::cmb_Cancel_Click() { Modul1::ShowResults(); }
void FrmMain::mnu_o_programme_Click() { frmAbout.Show(); }

void FrmMain::SelectVariant1()
{
    Modul1::VariantNo = 1;
    Modul1::LoadVariant();
}

void FrmMain::SelectVariant2()
{
    Modul1::VariantNo = 2;
    Modul1::LoadVariant();
}

void FrmMain::SelectVariant3()
{
    Modul1::VariantNo = 3;
    Modul1::LoadVariant();
}

void FrmMain::SelectVariant4()
{
    Modul1::VariantNo = 4;
    Modul1::LoadVariant();
}
