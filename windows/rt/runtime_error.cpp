#include "windows/rt/runtime_error.h"

namespace rt {

RuntimeError::RuntimeError(int number, QString description, QString fileName)
    : number_(number), description_(std::move(description)), fileName_(std::move(fileName))
{
    what_ = reportText().toStdString();
}

QString RuntimeError::StandardDescription(int number)
{
    switch (number) {
    case kOverflow: return QStringLiteral("Переполнение");
    case kOutOfMemory: return QStringLiteral("Недостаточно памяти");
    case kTypeMismatch: return QStringLiteral("Несоответствие типа");
    case kFileNotFound: return QStringLiteral("Файл не найден");
    case kInputPastEndOfFile: return QStringLiteral("Чтение за концом файла");
    case kPathFileAccess: return QStringLiteral("Ошибка доступа к файлу");
    case kInvalidPropertyValue: return QStringLiteral("Недопустимое значение");
    case kInvalidPicture: return QStringLiteral("Недопустимый рисунок");
    default: return QStringLiteral("Внутренняя ошибка");
    }
}

QString RuntimeError::reportText() const
{
    QString text = QStringLiteral("Ошибка выполнения '%1':\n\n%2").arg(number_).arg(description_);
    if (!fileName_.isEmpty())
        text += QStringLiteral("\nФайл: %1").arg(fileName_);
    return text;
}

RuntimeError RuntimeError::Overflow() { return {kOverflow, StandardDescription(kOverflow)}; }

RuntimeError RuntimeError::OutOfMemory() { return {kOutOfMemory, StandardDescription(kOutOfMemory)}; }

RuntimeError RuntimeError::FileNotFound(const QString& fileName)
{
    return {kFileNotFound, StandardDescription(kFileNotFound), fileName};
}

RuntimeError RuntimeError::PathFileAccess(const QString& fileName, const QString& detail)
{
    QString text = StandardDescription(kPathFileAccess);
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    return {kPathFileAccess, text, fileName};
}

RuntimeError RuntimeError::InputPastEndOfFile(const QString& fileName)
{
    return {kInputPastEndOfFile, StandardDescription(kInputPastEndOfFile), fileName};
}

RuntimeError RuntimeError::TypeMismatch(const QString& fileName, const QString& detail)
{
    return {kTypeMismatch, StandardDescription(kTypeMismatch) + QStringLiteral(": ") + detail, fileName};
}

RuntimeError RuntimeError::InvalidPicture(const QString& fileName, const QString& detail)
{
    QString text = StandardDescription(kInvalidPicture);
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    return {kInvalidPicture, text, fileName};
}

} // namespace rt
