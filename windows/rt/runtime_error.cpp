/*
 * Builds an error's texts once, at construction. The standard wording and a caller's own
 * description both pass through the private constructor, which stores the parts and derives the
 * what() text from reportText().
 */
#include "windows/rt/runtime_error.h"

namespace rt {

namespace {
QString standardDescription(RuntimeError::Number number)
{
    switch (number) {
    case RuntimeError::kOverflow:
        return QStringLiteral("Переполнение");
    case RuntimeError::kOutOfMemory:
        return QStringLiteral("Недостаточно памяти");
    case RuntimeError::kTypeMismatch:
        return QStringLiteral("Несоответствие типа");
    case RuntimeError::kFileNotFound:
        return QStringLiteral("Файл не найден");
    case RuntimeError::kInputPastEndOfFile:
        return QStringLiteral("Чтение за концом файла");
    case RuntimeError::kPathFileAccess:
        return QStringLiteral("Ошибка доступа к файлу");
    case RuntimeError::kInvalidPropertyValue:
        return QStringLiteral("Недопустимое значение");
    case RuntimeError::kInvalidPicture:
        return QStringLiteral("Недопустимый рисунок");
    case RuntimeError::kInternal:
        // Leaves the switch for the fallback text below, which also serves a value that matches no
        // enumerator.
        break;
    }
    return QStringLiteral("Внутренняя ошибка");
}
} // namespace

RuntimeError::RuntimeError(Number number, const QString& detail, const QString& fileName)
    : RuntimeError(Described{}, number,
                   detail.isEmpty() ? standardDescription(number)
                                    : standardDescription(number) + QStringLiteral(": ") + detail,
                   fileName)
{
}

RuntimeError::RuntimeError(Described, Number number, QString description, QString fileName)
    : number_(number), description_(std::move(description)), fileName_(std::move(fileName))
{
    // Runs after the members are set, because reportText() reads them. The bytes are kept in a
    // member since what() returns a pointer into them.
    what_ = reportText().toStdString();
}

RuntimeError RuntimeError::withDescription(Number number, QString description, QString fileName)
{
    return {Described{}, number, std::move(description), std::move(fileName)};
}

QString RuntimeError::reportText() const
{
    // The description is inserted last, so a "%1" inside it stays as text instead of being taken
    // for a placeholder.
    QString text = QStringLiteral("Ошибка выполнения '%1':\n\n%2").arg(number_).arg(description_);
    if (!fileName_.isEmpty())
        text += QStringLiteral("\nФайл: %1").arg(fileName_);
    return text;
}

} // namespace rt
