#include "windows/rt/sequential_input.h"

#include "windows/rt/file_names.h"
#include "windows/rt/runtime_error.h"

#include <algorithm>

namespace rt {

namespace {
bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineBreak(int c) { return c == '\r' || c == '\n'; }

// The start of the file, before its first item. Text editors mark a file
// saved as "UTF-8 with BOM" with a byte-order mark, which is skipped. A file
// saved as UTF-16 text (with a mark of either byte order) holds no number
// this reader can read: it is refused as such.
void readTextStart(QFile& file, const QString& reported)
{
    char start[3];
    const qint64 length = file.peek(start, sizeof start);
    const auto startsWith = [&](const char* mark, qint64 markLength) {
        return length >= markLength && std::equal(mark, mark + markLength, start);
    };
    if (startsWith("\xEF\xBB\xBF", 3)) {
        file.skip(3);
    } else if (startsWith("\xFF\xFE", 2) || startsWith("\xFE\xFF", 2)) {
        throw RuntimeError(RuntimeError::kTypeMismatch,
                           QStringLiteral("файл записан в кодировке UTF-16; сохраните его "
                                          "как обычный текст (ANSI) или в кодировке UTF-8"),
                           reported);
    }
}
} // namespace

SequentialInput::SequentialInput(const QString& fileName) : fileName_(fileName)
{
    file_.setFileName(existingFilePath(fileName));
    if (!file_.open(QIODevice::ReadOnly))
        throw RuntimeError(RuntimeError::kPathFileAccess, file_.errorString(), reportedFileName(fileName));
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
    const QString reported = reportedFileName(fileName_);
    const auto notInteger = [&] {
        return RuntimeError(RuntimeError::kTypeMismatch,
                            QStringLiteral("элемент № %1 не является целым числом").arg(itemIndex_), reported);
    };

    if (itemIndex_ == 1)
        readTextStart(file_, reported);

    // Leading blanks and line breaks before the item.
    while (isBlank(peek()) || isLineBreak(peek()))
        get();
    if (peek() == -1)
        throw RuntimeError(RuntimeError::kInputPastEndOfFile, QString(), reported);
    if (peek() == ',')
        throw RuntimeError(RuntimeError::kTypeMismatch, QStringLiteral("элемент № %1 пуст").arg(itemIndex_), reported);

    QByteArray item;
    while (peek() != -1 && !isBlank(peek()) && !isLineBreak(peek()) && peek() != ',') {
        if (item.size() >= kMaxInputItemLength)
            throw notInteger();
        item.append(char(get()));
    }

    // The separator that ends the item: blanks, then at most one comma or
    // one line break.
    while (isBlank(peek()))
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
        throw RuntimeError(RuntimeError::kOverflow,
                           QStringLiteral("элемент № %1 вне пределов от -32768 до 32767").arg(itemIndex_), reported);
    }
    return static_cast<Integer>(value);
}

} // namespace rt
