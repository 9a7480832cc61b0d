#pragma once

#include <QString>

namespace rt {

// Turns a file name as the program writes it (".\v1.txt", "в1_1.jpg") into
// one for this platform: backslashes become forward slashes, the separator
// Qt takes on every platform, and a relative name stays relative to the
// current directory.
QString platformFileName(const QString& name);

// The name to show in an error report: the full path of the file.
QString reportedFileName(const QString& name);

// The platform name of a file that is to be read: raises "file not found"
// when there is none, and a path/file access error when it is a folder.
QString existingFilePath(const QString& name);

} // namespace rt
