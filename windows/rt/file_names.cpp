/*
 * Converts program-style file names to platform paths and checks that a file exists before it is
 * read. The checked path may stay relative, while errors carry the full one.
 */
#include "windows/rt/file_names.h"

#include "windows/rt/runtime_error.h"

#include <QDir>
#include <QFileInfo>

namespace rt {

QString platformFileName(const QString& name)
{
    QString result = name;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString reportedFileName(const QString& name)
{
    return QDir::toNativeSeparators(QFileInfo(platformFileName(name)).absoluteFilePath());
}

QString existingFilePath(const QString& name)
{
    const QString path = platformFileName(name);
    const QFileInfo info(path);
    if (!info.exists())
        throw RuntimeError(RuntimeError::kFileNotFound, QString(), reportedFileName(name));
    // exists() is also true for a folder, so folders need this second test and get an error of
    // their own.
    if (info.isDir())
        throw RuntimeError(RuntimeError::kPathFileAccess, QStringLiteral("это папка, а не файл"),
                           reportedFileName(name));
    return path;
}

} // namespace rt
