#include "windows/rt/file_names.h"

#include "windows/rt/runtime_error.h"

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

QString ExistingFilePath(const QString& name)
{
    const QString path = PlatformFileName(name);
    const QFileInfo info(path);
    if (!info.exists())
        throw RuntimeError(RuntimeError::kFileNotFound, QString(), ReportedFileName(name));
    if (info.isDir())
        throw RuntimeError(RuntimeError::kPathFileAccess, QStringLiteral("это папка, а не файл"),
                           ReportedFileName(name));
    return path;
}

} // namespace rt
