/*
 * Hands out the title and version numbers from build-time macros, decoding the title from UTF-8.
 */
#include "windows/rt/app_object.h"

#include "build_settings.h"

namespace rt {

QString App::Title() { return QString::fromUtf8(LOVIRANA_APP_TITLE); }
Integer App::Major() { return LOVIRANA_VERSION_MAJOR; }
Integer App::Minor() { return LOVIRANA_VERSION_MINOR; }
Integer App::Revision() { return LOVIRANA_VERSION_PATCH; }

} // namespace rt
