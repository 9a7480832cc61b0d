#include "about/frm_about.h"

#include "about/sysinfo_lookup.h"
#include "windows/rt/app_object.h"
#include "windows/rt/runtime.h"

#include <QKeyEvent>
#include <QPalette>

#include <string>

namespace {

void setBlackText(QWidget* control)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    control->setPalette(palette);
}

const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);

} // namespace

FrmAbout::FrmAbout()
{
    setObjectName(QStringLiteral("frmAbout"));
    // A fixed dialog frame with a close box alone, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    QWidget* area = client();
    area->setAutoFillBackground(true);

    // Made from the back to the front, so that each control lies in front of
    // the ones made before it.
    lblDisclaimer = rt::makeLabel("lblDisclaimer",
                                  QStringLiteral("МОУ \"Средняя общеобразовательная  школа № 94\" "
                                                 "Тарвенская область  г. Дальмирск"),
                                  area, 240, 1800, 4095, 465);
    setBlackText(lblDisclaimer);
    lblVersion = rt::makeLabel("lblVersion", QString(), area, 1080, 780, 1365, 225);
    Line1[0] = rt::named(new rt::LineControl(area, 105, 5654, 1680, kWhite, 2), "Line1");
    lblTitle = rt::makeLabel("lblTitle", QString(), area, 1050, 240, 1725, 240);
    setBlackText(lblTitle);
    lblDescription = rt::makeLabel("lblDescription", QStringLiteral("Тест по алгебре"), area, 1050, 1125, 1845, 330);
    setBlackText(lblDescription);
    Line1[1] = rt::named(new rt::LineControl(area, 120, 5684, 1680, kGrey, 1), "Line1");

    Image1 = rt::placed(new rt::ImageBox(area), "Image1", 3240, 120, 2235, 1545);
    Image1->setStretch(true);
    Image1->setPicture(QPixmap(QStringLiteral(":/assets/axes.bmp")));

    Label1 = rt::makeLabel("Label1", QStringLiteral("7 класс"), area, 1800, 2280, 855, 255);

    cmdOK = rt::placed(new QPushButton(QStringLiteral("OK"), area), "cmdOK", 4440, 2040, 1260, 345);
    cmdOK->setDefault(true);

    // The icon box takes the size of its icon plus its sunken border.
    picIcon = rt::named(new QLabel(area), "picIcon");
    picIcon->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon->setAutoFillBackground(true);
    picIcon->setFocusPolicy(Qt::StrongFocus);
    const QPixmap icon(QStringLiteral(":/assets/about_icon.ico"));
    picIcon->setPixmap(icon);
    const int border = picIcon->frameWidth();
    picIcon->setGeometry(rt::tw(240), rt::tw(240), icon.width() + 2 * border, icon.height() + 2 * border);

    // Keyboard order: the button, then the icon box; labels take no focus.
    QWidget::setTabOrder(cmdOK, picIcon);
    cmdOK->setFocus();

    rt::onEvent(cmdOK, &QPushButton::clicked, this, &FrmAbout::cmdOK_Click);

    setClientGeometryTwips(6540, 4605, 5835, 2610);
    setFixedSize(size());
}

void FrmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("О программе ") + rt::App::Title());
    lblVersion->setCaption(QStringLiteral("Версия ") + QString::number(rt::App::Major()) + QLatin1Char('.')
                           + QString::number(rt::App::Minor()) + QLatin1Char('.')
                           + QString::number(rt::App::Revision()));
    lblTitle->setCaption(rt::App::Title());
}

void FrmAbout::cmdOK_Click() { frmAbout.Unload(); }

// Enter and Esc press the OK button, which is both the default and the
// cancel button of the window.
void FrmAbout::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        if (modifiers == Qt::NoModifier) {
            event->accept();
            cmdOK->click();
            return;
        }
        break;
    default:
        break;
    }
    rt::Form::keyPressEvent(event);
}

bool FrmAbout::GetKeyValue(const std::uint32_t& KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                           QString& KeyVal)
{
    // The registry takes and gives texts in the system's 8-bit code page.
    const std::string before = KeyVal.toLocal8Bit().toStdString();
    std::string text = before;
    const bool read =
        sysinfo::GetKeyValue(KeyRoot, KeyName.toLocal8Bit().toStdString(), SubKeyRef.toLocal8Bit().toStdString(), text);
    if (text != before)
        KeyVal = QString::fromLocal8Bit(QByteArray::fromStdString(text));
    return read;
}

void FrmAbout::StartSysInfo()
{
    sysinfo::StartSysInfo([](const std::string& text, int style) {
        rt::MsgBox(QString::fromLocal8Bit(QByteArray::fromStdString(text)), static_cast<rt::MsgBoxStyle>(style));
    });
}

void FrmAbout::LaunchSystemInfo() { StartSysInfo(); }
