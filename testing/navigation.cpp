/*
 * Moves QuestionNo within 1..10 and scores the selected answer, redrawing through ShowQuestion
 * after each move.
 */
#include "testing/modul1.h"

#include "windows/frm_main.h"
#include "windows/rt/runtime.h"

namespace Modul1 {

void NextQuestion()
{
    // From 10 this gives 11, which is cut back to 10, so the last question is shown again.
    QuestionNo = rt::add16(QuestionNo, 1);
    if (QuestionNo >= kQuestionCount)
        QuestionNo = kQuestionCount;
    ShowQuestion();
}

void PreviousQuestion()
{
    QuestionNo = rt::sub16(QuestionNo, 1);
    if (QuestionNo <= 1)
        QuestionNo = 1;
    ShowQuestion();
}

// Once an answer is selected, QuestionNo must be 1..10: at 0 the index makes Outcomes.at throw.
void AcceptAnswer()
{
    Integer answer = 0;
    if (frm_main->Option1->Value())
        answer = 1;
    else if (frm_main->Option2->Value())
        answer = 2;
    else if (frm_main->Option3->Value())
        answer = 3;
    else if (frm_main->Option4->Value())
        answer = 4;

    if (answer == 0) {
        rt::MsgBox(QStringLiteral("Выберите вариант ответа!"), rt::vbCritical, QStringLiteral("Ошибка"));
        return;
    }

    // The answer replaces any earlier one to the same question, so each
    // question is counted once, by its latest answer.
    Outcome& recorded = Outcomes.at(QuestionNo - 1);
    const Outcome outcome = answer == CorrectAnswer ? Outcome::Right : Outcome::Wrong;
    // A repeated outcome changes no count. With 3 right and 1 wrong, turning the wrong one right
    // gives 4 and 0.
    if (recorded != outcome) {
        Integer right = RightCount;
        Integer wrong = WrongCount;
        if (recorded == Outcome::Right)
            right = rt::sub16(right, 1);
        else if (recorded == Outcome::Wrong)
            wrong = rt::sub16(wrong, 1);
        if (outcome == Outcome::Right)
            right = rt::add16(right, 1);
        else
            wrong = rt::add16(wrong, 1);
        // Both counts and the record change together, which keeps their sum equal to the questions
        // answered.
        RightCount = right;
        WrongCount = wrong;
        recorded = outcome;
    }

    NextQuestion();
}

} // namespace Modul1
