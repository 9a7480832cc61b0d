#include "windows/frm_statistika.h"

#include "testing/modul1.h"
#include "windows/rt/runtime.h"

#include <QFontMetrics>

#include <cmath>

namespace {

// The stand-in for the design font runs a little wider than the font the
// window was laid out with. A caption that would not fit on one line in its
// box keeps its size, beside the numbers in the same size, and has its
// letters set just close enough together that it fits: the narrowing is
// shared out over the letters in 64ths of a pixel, the unit of the font
// system's advances, at most a tenth of the font's size per letter.
void fitCaption(rt::Label* label)
{
    QFont font = label->font();
    const QString text = label->text();
    const qreal room = label->contentsRect().width();
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (text.isEmpty() || width <= room)
        return;
    const qreal step = 1.0 / 64;
    const qreal limit = -font.pixelSize() / 10.0;
    qreal spacing = -std::ceil((width - room) / text.size() / step) * step;
    for (;;) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        if (QFontMetricsF(font).horizontalAdvance(text) <= room || spacing - step < limit)
            break;
        spacing -= step;
    }
    label->setFont(font);
}

} // namespace

FrmStatistika::FrmStatistika()
{
    setObjectName(QStringLiteral("frm_Statistika"));
    setWindowTitle(QStringLiteral("Результат теста"));

    QWidget* area = client();
    const QFont font = rt::designFont(QStringLiteral("MS Sans Serif"), 24);

    Label1 = rt::makeLabel("Label1", QStringLiteral("Было предложено вопросов:"), area, 360, 720, 6375, 615, font);
    lbl_Voprosov_Vsego = rt::makeLabel("lbl_Voprosov_Vsego", QStringLiteral("10"), area, 6840, 720, 2055, 615, font);
    Label2 = rt::makeLabel("Label2", QStringLiteral("Правильных ответов:"), area, 1680, 2280, 4695, 615, font);
    lbl_Pravilno = rt::makeLabel("lbl_Pravilno", QString(), area, 6840, 2280, 1695, 615, font);
    Label3 = rt::makeLabel("Label3", QStringLiteral("Неправильных ответов:"), area, 1680, 3480, 5055, 615, font);
    lbl_NePravilno = rt::makeLabel("lbl_NePravilno", QString(), area, 6840, 3480, 1695, 615, font);
    Label4 = rt::makeLabel("Label4", QStringLiteral("Не отвечено вопросов:"), area, 1680, 4680, 4935, 615, font);
    lbl_Neotv = rt::makeLabel("lbl_Neotv", QString(), area, 6840, 4680, 1815, 615, font);
    for (rt::Label* label :
         {Label1, lbl_Voprosov_Vsego, Label2, lbl_Pravilno, Label3, lbl_NePravilno, Label4, lbl_Neotv})
        fitCaption(label);

    cmb_OK = rt::placed(new QPushButton(QStringLiteral("OK"), area), "cmb_OK", 6840, 5640, 2055, 735, font);

    rt::onEvent(cmb_OK, &QPushButton::clicked, this, &FrmStatistika::cmb_OK_Click);

    setClientGeometryTwips(5880, 4755, 9225, 6645);
}

void FrmStatistika::cmb_OK_Click() { Modul1::CloseResults(); }
