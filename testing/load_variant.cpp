/*
 * Turns VariantNo into a picture prefix and a key file, reads and checks the ten numbers, and only
 * then replaces AnswerKey and shows question 1. A key that cannot be read or fails the check
 * leaves AnswerKey and QuestionNo as they were.
 */
#include "testing/modul1.h"

#include "windows/rt/file_names.h"
#include "windows/rt/runtime_error.h"
#include "windows/rt/sequential_input.h"

namespace Modul1 {

Variant variantRow(Integer variantNo)
{
    switch (variantNo) {
    case 1:
        return {QStringLiteral("в1"), QStringLiteral(".\\v1.txt")};
    case 2:
        return {QStringLiteral("в2"), QStringLiteral(".\\v2.txt")};
    case 3:
        return {QStringLiteral("в3"), QStringLiteral(".\\v3.txt")};
    case 4:
        return {QStringLiteral("в4"), QStringLiteral(".\\v4.txt")};
    // VariantNo starts at 0, so LoadVariant called before it is set ends here.
    default:
        throw rt::RuntimeError(rt::RuntimeError::kInvalidPropertyValue,
                               QStringLiteral("вариант теста %1").arg(variantNo));
    }
}

void LoadVariant()
{
    const Variant row = variantRow(VariantNo);
    ImagePrefix = row.imagePrefix;

    rt::SequentialInput input(row.answerKeyFile);
    std::array<Integer, kQuestionCount> key{};
    for (int n = 0; n < kQuestionCount; ++n)
        key[n] = input.ReadInteger();
    input.Close();

    // An entry that names no answer would make every answer to its question
    // wrong; such a key is refused rather than used.
    for (int n = 0; n < kQuestionCount; ++n) {
        // For a key starting 1 2 5, the loop stops at n = 2 and the message reports number 3 as
        // equal to 5.
        if (key[n] < 1 || key[n] > 4) {
            throw rt::RuntimeError::withDescription(
                rt::RuntimeError::kInvalidPropertyValue,
                QStringLiteral("Неверный ключ ответов: число № %1 равно %2, а номер ответа должен быть от 1 до 4")
                    .arg(n + 1)
                    .arg(key[n]),
                rt::reportedFileName(row.answerKeyFile));
        }
    }
    AnswerKey = key;

    // ShowQuestion works from QuestionNo and sets CorrectAnswer, so the key and the number go in
    // first.
    QuestionNo = 1;
    ShowQuestion();
}

} // namespace Modul1
