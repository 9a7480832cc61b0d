#include "windows/frm_statistika.h"

#include "testing/modul1.h"
#include "windows/rt/runtime.h"

#include <QFontMetrics>

namespace {

// The stand-in for the design font runs a little wider than the font the
// window was laid out with. A caption that would not fit on one line in its
// box is set a few pixels smaller until it does (at most a fifth smaller).
void FitCaption(rt::Label* label)
{
    QFont font = label->font();
    const int room = label->contentsRect().width();
    const int designSize = font.pixelSize();
    for (int size = designSize; size > designSize * 4 / 5 && QFontMetrics(font).horizontalAdvance(label->text()) > room;) {
        font.setPixelSize(--size);
    }
    label->setFont(font);
}

rt::Label* MakeLabel(const char* name, const QString& caption, QWidget* container, const QFont& font, int left,
                     int top, int width, int height)
{
    auto* label = new rt::Label(caption, container);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    rt::PlaceTwips(label, left, top, width, height);
    FitCaption(label);
    return label;
}

} // namespace

FrmStatistika::FrmStatistika()
{
    setObjectName(QStringLiteral("frm_Statistika"));
    setWindowTitle(QStringLiteral("Результат теста"));

    QWidget* area = client();
    const QFont font = rt::DesignFont(QStringLiteral("MS Sans Serif"), 24);

    Label1 = MakeLabel("Label1", QStringLiteral("Было предложено вопросов:"), area, font, 360, 720, 6375, 615);
    lbl_Voprosov_Vsego = MakeLabel("lbl_Voprosov_Vsego", QStringLiteral("10"), area, font, 6840, 720, 2055, 615);
    Label2 = MakeLabel("Label2", QStringLiteral("Правильных ответов:"), area, font, 1680, 2280, 4695, 615);
    lbl_Pravilno = MakeLabel("lbl_Pravilno", QString(), area, font, 6840, 2280, 1695, 615);
    Label3 = MakeLabel("Label3", QStringLiteral("Неправильных ответов:"), area, font, 1680, 3480, 5055, 615);
    lbl_NePravilno = MakeLabel("lbl_NePravilno", QString(), area, font, 6840, 3480, 1695, 615);
    Label4 = MakeLabel("Label4", QStringLiteral("Не отвечено вопросов:"), area, font, 1680, 4680, 4935, 615);
    lbl_Neotv = MakeLabel("lbl_Neotv", QString(), area, font, 6840, 4680, 1815, 615);

    cmb_OK = new QPushButton(QStringLiteral("OK"), area);
    cmb_OK->setObjectName(QStringLiteral("cmb_OK"));
    rt::PlaceTwips(cmb_OK, 6840, 5640, 2055, 735);
    cmb_OK->setFont(font);
    cmb_OK->setAutoDefault(false);
    cmb_OK->setDefault(false);

    connect(cmb_OK, &QPushButton::clicked, this, [this] { rt::RunEvent([this] { cmb_OK_Click(); }); });

    setClientGeometryTwips(5880, 4755, 9225, 6645);
}

void FrmStatistika::cmb_OK_Click() { Modul1::CloseResults(); }
