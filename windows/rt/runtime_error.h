#pragma once

#include <QString>

#include <exception>
#include <string>

namespace rt {

// A run-time error: a number, a description and, where a file is involved,
// the file's name. Errors that no procedure handles are reported to the user
// and end the program (see runtime.h).
class RuntimeError : public std::exception {
public:
    enum Number {
        kOverflow = 6,
        kOutOfMemory = 7,
        kTypeMismatch = 13,
        kFileNotFound = 53,
        kInputPastEndOfFile = 62,
        kPathFileAccess = 75,
        kInvalidPropertyValue = 380,
        kInvalidPicture = 481,
        kInternal = 51,
    };

    // The standard wording for the number ("Файл не найден" for 53, ...),
    // followed by ": " and the detail where one is given.
    explicit RuntimeError(Number number, const QString& detail = QString(), const QString& fileName = QString());

    // An error described in words of its own instead of the standard ones.
    static RuntimeError withDescription(Number number, QString description, QString fileName = QString());

    int number() const { return number_; }

    // The text shown to the user: the number, the description and the file.
    QString reportText() const;

    const char* what() const noexcept override { return what_.c_str(); }

private:
    struct Described { };
    RuntimeError(Described, Number number, QString description, QString fileName);

    int number_;
    QString description_;
    QString fileName_;
    std::string what_;
};

} // namespace rt
