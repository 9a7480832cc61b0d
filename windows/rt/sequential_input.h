#pragma once

#include "windows/rt/int16.h"

#include <QFile>
#include <QString>

namespace rt {

// Sequential input of numbers in free format: items are separated by a
// comma, by blanks or tabs, or by a line break; blank lines are skipped.
// Each item is read when asked for, so nothing after the last item asked for
// is ever read.
class SequentialInput {
public:
    // Opens the file for input; raises "file not found" or "path/file access
    // error" when it cannot.
    explicit SequentialInput(const QString& fileName);
    ~SequentialInput();

    // Reads the next item as a 16-bit signed integer: an optional sign and
    // decimal digits. Raises "input past end of file" when no item is left,
    // "type mismatch" for anything else and "overflow" for a number outside
    // -32768..32767.
    Integer ReadInteger();

    void Close();

private:
    int peek();
    int get();

    QString fileName_;
    QFile file_;
    int pending_ = -2; // -2: nothing peeked; -1: end of file
    int itemIndex_ = 0;
};

// An item longer than this cannot be a 16-bit number; reading stops there.
constexpr int kMaxInputItemLength = 32;

} // namespace rt
