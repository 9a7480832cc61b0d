#include "windows/rt/sequential_input.h"

#include "windows/rt/file_names.h"
#include "windows/rt/runtime_error.h"

namespace rt {

namespace {
bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(int c) { return c == '\r' || c == '\n'; }
} // namespace

SequentialInput::SequentialInput(const QString& fileName)
    : fileName_(fileName)
{
    file_.setFileName(ExistingFilePath(fileName));
    if (!file_.open(QIODevice::ReadOnly))
        throw RuntimeError::PathFileAccess(ReportedFileName(fileName), file_.errorString());
}

SequentialInput::~SequentialInput() = default;

void SequentialInput::Close() { file_.close(); }

int SequentialInput::peek()
{
    if (pending_ == -2) {
        char c;
        pending_ = file_.getChar(&c) ? static_cast<unsigned char>(c) : -1;
    }
    return pending_;
}

int SequentialInput::get()
{
    const int c = peek();
    pending_ = -2;
    return c;
}

Integer SequentialInput::ReadInteger()
{
    ++itemIndex_;
    const QString reported = ReportedFileName(fileName_);
    const auto notInteger = [&] {
        return RuntimeError::TypeMismatch(reported, QStringLiteral("элемент № %1 не является целым числом").arg(itemIndex_));
    };

    // Leading blanks and line breaks before the item.
    while (IsBlank(peek()) || IsLineBreak(peek()))
        get();
    if (peek() == -1)
        throw RuntimeError::InputPastEndOfFile(reported);
    if (peek() == ',')
        throw RuntimeError::TypeMismatch(reported, QStringLiteral("элемент № %1 пуст").arg(itemIndex_));

    QByteArray item;
    while (peek() != -1 && !IsBlank(peek()) && !IsLineBreak(peek()) && peek() != ',') {
        if (item.size() >= kMaxInputItemLength)
            throw notInteger();
        item.append(char(get()));
    }

    // The separator that ends the item: blanks, then at most one comma or
    // one line break.
    while (IsBlank(peek()))
        get();
    if (peek() == ',') {
        get();
    } else if (peek() == '\r') {
        get();
        if (peek() == '\n')
            get();
    } else if (peek() == '\n') {
        get();
    }

    int pos = 0;
    bool negative = false;
    if (item.startsWith('+') || item.startsWith('-')) {
        negative = item.startsWith('-');
        pos = 1;
    }
    if (pos == item.size())
        throw notInteger();
    long value = 0;
    for (; pos < item.size(); ++pos) {
        const char c = item.at(pos);
        if (c < '0' || c > '9')
            throw notInteger();
        value = value * 10 + (c - '0');
        if (value > 32768)
            break;
    }
    if (negative)
        value = -value;
    if (value < -32768 || value > 32767) {
        RuntimeError overflow = RuntimeError::Overflow();
        throw RuntimeError(overflow.number(),
                           overflow.description() + QStringLiteral(": элемент № %1 вне пределов от -32768 до 32767").arg(itemIndex_),
                           reported);
    }
    return static_cast<Integer>(value);
}

} // namespace rt
