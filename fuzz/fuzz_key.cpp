// The answer-key reader on a key file of fuzzed bytes: the free-format
// reader alone, then LoadVariant with the same file, which must agree with
// it. No input may crash, hang or leak, and every failure must be one of
// the reader's run-time errors.

#include "fuzz_support.h"

#include "testing/modul1.h"
#include "windows/frm_main.h"
#include "windows/rt/runtime.h"
#include "windows/rt/runtime_error.h"
#include "windows/rt/sequential_input.h"

#include <QImage>

#include <array>
#include <optional>

namespace {

const QString kKeyFile = QStringLiteral("v1.txt");
const QString kKeyName = QStringLiteral(".\\v1.txt");

bool isReaderError(int number)
{
    return number == rt::RuntimeError::kTypeMismatch || number == rt::RuntimeError::kOverflow
        || number == rt::RuntimeError::kInputPastEndOfFile;
}

// The pictures of question 1, tiny, so that a key that loads costs little.
void writeQuestionOne()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString prefix = QStringLiteral("в1");
    if (!picture.save(Modul1::questionPictureName(prefix, 1), "JPG"))
        fuzz::fail("cannot write the question picture");
    for (int k = 1; k <= 4; ++k) {
        if (!picture.save(Modul1::answerPictureName(prefix, 1, k), "JPG"))
            fuzz::fail("cannot write an answer picture");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    writeQuestionOne();
    // The real start-up with a sound key, so that the question window is
    // loaded before any fuzzed key is read.
    fuzz::writeFile(kKeyFile, QByteArray("1 2 3 4 1 2 3 4 1 2\n"));
    rt::runEvent([] { frm_main.Load(); });
    if (rt::programEnded())
        fuzz::fail("the start-up with a sound key failed");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::writeFile(kKeyFile, data, size);

    // The reader alone: ten numbers and two more, or the error that stops it.
    std::array<rt::Integer, Modul1::kQuestionCount> key{};
    int read = 0;
    std::optional<int> readerError;
    try {
        rt::SequentialInput input(kKeyName);
        for (; read < Modul1::kQuestionCount + 2; ++read) {
            const rt::Integer value = input.ReadInteger();
            if (read < Modul1::kQuestionCount)
                key[read] = value;
        }
    } catch (const rt::RuntimeError& e) {
        if (!isReaderError(e.number()))
            fuzz::fail("unexpected error from the reader", e.reportText());
        if (read < Modul1::kQuestionCount)
            readerError = e.number();
    }

    // LoadVariant on the same file reads the same ten numbers, takes them
    // when all name an answer, and refuses them otherwise.
    Modul1::VariantNo = 1;
    Modul1::QuestionNo = 0;
    Modul1::AnswerKey.fill(0);
    try {
        Modul1::LoadVariant();
        if (readerError)
            fuzz::fail("LoadVariant took a key that the reader refused");
        if (Modul1::AnswerKey != key)
            fuzz::fail("LoadVariant read another key than the reader");
        for (rt::Integer entry : key) {
            if (entry < 1 || entry > 4)
                fuzz::fail("LoadVariant took an entry that names no answer");
        }
        if (Modul1::QuestionNo != 1 || Modul1::CorrectAnswer != key[0])
            fuzz::fail("LoadVariant did not show question 1");
    } catch (const rt::RuntimeError& e) {
        if (readerError) {
            if (e.number() != *readerError)
                fuzz::fail("LoadVariant failed otherwise than the reader", e.reportText());
        } else if (e.number() != rt::RuntimeError::kInvalidPropertyValue) {
            fuzz::fail("LoadVariant refused a key that the reader read", e.reportText());
        }
    }
    return 0;
}
