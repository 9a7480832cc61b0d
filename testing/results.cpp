#include "testing/modul1.h"

namespace Modul1 {

void ShowResults() {}
void CloseResults() {}

} // namespace Modul1
