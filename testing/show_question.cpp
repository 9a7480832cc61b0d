#include "testing/modul1.h"

#include "windows/frm_main.h"
#include "windows/rt/picture_loader.h"

namespace Modul1 {

namespace {
const QChar kAnswerLetters[4] = {QChar(0x0430), QChar(0x0431), QChar(0x0432), QChar(0x0433)}; // а б в г
} // namespace

QString questionPictureName(const QString& prefix, int questionNo)
{
    return prefix + QLatin1Char('_') + QString::number(questionNo) + QStringLiteral(".jpg");
}

QString answerPictureName(const QString& prefix, int questionNo, int answerNo)
{
    return prefix + QLatin1Char('_') + QString::number(questionNo) + QLatin1Char('_') + kAnswerLetters[answerNo - 1]
        + QStringLiteral(".jpg");
}

void ShowQuestion()
{
    frm_main->Option1->setValue(false);
    frm_main->Option2->setValue(false);
    frm_main->Option3->setValue(false);
    frm_main->Option4->setValue(false);

    const int n = QuestionNo;
    const QString names[5] = {
        questionPictureName(ImagePrefix, n),  answerPictureName(ImagePrefix, n, 1),
        answerPictureName(ImagePrefix, n, 2), answerPictureName(ImagePrefix, n, 3),
        answerPictureName(ImagePrefix, n, 4),
    };

    rt::ImageBox* boxes[5] = {frm_main->Img_Question, frm_main->Img_var_1, frm_main->Img_var_2, frm_main->Img_var_3,
                              frm_main->Img_var_4};
    for (int i = 0; i < 5; ++i)
        boxes[i]->setPicture(rt::LoadPicture(names[i]));

    frm_main->Frame1->setCaption(QStringLiteral("Вопрос № ") + QString::number(n) + QStringLiteral(" из 10"));
    CorrectAnswer = AnswerKey.at(n - 1);
}

} // namespace Modul1
