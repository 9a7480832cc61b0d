#pragma once

#include "windows/rt/int16.h"

#include <QString>

namespace rt {

// The application object: the title and version numbers the program was
// built with.
class App {
public:
    static QString Title();
    static Integer Major();
    static Integer Minor();
    static Integer Revision();
};

} // namespace rt
