#include "testing/modul1.h"

#include "windows/frm_statistika.h"

namespace Modul1 {

void ShowResults()
{
    // The first touch of a label loads the window, still hidden.
    frm_Statistika->lbl_Pravilno->setCaption(QString::number(RightCount));
    frm_Statistika->lbl_NePravilno->setCaption(QString::number(WrongCount));
    const Integer unanswered = rt::sub16(rt::sub16(Integer(kQuestionCount), RightCount), WrongCount);
    frm_Statistika->lbl_Neotv->setCaption(QString::number(unanswered));
    frm_Statistika.Show();
}

void CloseResults() { frm_Statistika.Unload(); }

} // namespace Modul1
