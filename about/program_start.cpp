// Starting the program that the system-information lookup has found.
#include "about/program_start.h"

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <stdexcept>

namespace sysinfo {

void startProgramDetached(const std::string& pathText)
{
    // The system would end the name at a zero and start another program.
    if (pathText.find('\0') != std::string::npos)
        throw std::invalid_argument("program name holds a zero character");
    const QString program = QString::fromLocal8Bit(QByteArray::fromStdString(pathText));
    if (!QProcess::startDetached(program, {}))
        throw std::runtime_error("cannot start " + pathText);
}

} // namespace sysinfo
