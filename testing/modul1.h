#pragma once

// The test's state and procedures, shared by the question window and the
// procedures that run the test.

#include "windows/rt/int16.h"

#include <QString>

#include <array>

namespace Modul1 {

using rt::Integer;

constexpr int kQuestionCount = 10;

// The test state. Numbers start at 0, the prefix empty.
inline Integer VariantNo = 0; // 1..4, the row of the variant table
inline QString ImagePrefix; // picture-name prefix of the variant
inline Integer QuestionNo = 0; // the question on screen, 1..10
inline Integer CorrectAnswer = 0; // answer-key entry of the question on screen
inline std::array<Integer, kQuestionCount> AnswerKey{}; // AnswerKey[n - 1]: right answer to question n
inline Integer RightCount = 0; // questions whose latest accepted answer was right
inline Integer WrongCount = 0; // questions whose latest accepted answer was wrong

// How the latest accepted answer to a question went. A question is counted
// once, by its latest answer: RightCount + WrongCount is the number of
// questions answered, never more than 10.
enum class Outcome : unsigned char { None, Right, Wrong };
inline std::array<Outcome, kQuestionCount> Outcomes{}; // Outcomes[n - 1]: question n

// One row of the variant table.
struct Variant {
    QString imagePrefix;
    QString answerKeyFile;
};
// The row for variant 1..4.
Variant variantRow(Integer variantNo);

// Reads the answer key of variant VariantNo, sets question 1 and shows it.
void LoadVariant();

// Shows question QuestionNo: clears the selection, loads its five pictures,
// captions the question frame and sets CorrectAnswer.
void ShowQuestion();

// Moving between the questions, held within 1..10; each ends in ShowQuestion.
void NextQuestion();
void PreviousQuestion();
// Takes the selected answer, records it as the answer to the question on
// screen and moves on; warns when none is selected.
void AcceptAnswer();

// The results window: fills and shows it; unloads it.
void ShowResults();
void CloseResults();

// The picture names of a question under a variant's prefix: the question's
// own ("в1_3.jpg" for prefix "в1", question 3) and that of its answer 1..4,
// а to г ("в1_3_а.jpg").
QString questionPictureName(const QString& prefix, int questionNo);
QString answerPictureName(const QString& prefix, int questionNo, int answerNo);

} // namespace Modul1
