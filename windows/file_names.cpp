/*
 * Turns backslashes in a file name into forward slashes and, for reports, expands the result to an
 * absolute path with native separators.
 */
#include "windows/file_names.h"

#include <QDir>
#include <QFileInfo>

namespace rt {

QString PlatformFileName(const QString& name)
{
    QString result = name;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString ReportedFileName(const QString& name)
{
    return QDir::toNativeSeparators(QFileInfo(PlatformFileName(name)).absoluteFilePath());
}

} // namespace rt
