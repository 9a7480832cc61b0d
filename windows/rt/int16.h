#pragma once

#include <cstdint>

namespace rt {

// The program's integers are 16-bit signed. Arithmetic on them never wraps:
// a result outside -32768..32767 raises the overflow error.
using Integer = std::int16_t;

Integer add16(Integer a, Integer b);
Integer sub16(Integer a, Integer b);

} // namespace rt
