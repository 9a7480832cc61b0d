#include "testing/modul1.h"

namespace Modul1 {

void NextQuestion() {}
void PreviousQuestion() {}
void AcceptAnswer() {}

} // namespace Modul1
