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

    RuntimeError(int number, QString description, QString fileName = QString());

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& fileName() const { return fileName_; }

    // The text shown to the user: the number, the description and the file.
    QString reportText() const;

    const char* what() const noexcept override { return what_.c_str(); }

    static RuntimeError Overflow();
    static RuntimeError OutOfMemory();
    static RuntimeError FileNotFound(const QString& fileName);
    static RuntimeError PathFileAccess(const QString& fileName, const QString& detail = QString());
    static RuntimeError InputPastEndOfFile(const QString& fileName);
    static RuntimeError TypeMismatch(const QString& fileName, const QString& detail);
    static RuntimeError InvalidPicture(const QString& fileName, const QString& detail = QString());

    // The standard wording for a number ("Файл не найден" for 53, ...).
    static QString StandardDescription(int number);

private:
    int number_;
    QString description_;
    QString fileName_;
    std::string what_;
};

} // namespace rt
