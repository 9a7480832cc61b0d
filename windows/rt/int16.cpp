/*
 * Computes 16-bit sums and differences in int and narrows them only after a range check that
 * throws kOverflow.
 */
#include "windows/rt/int16.h"

#include "windows/rt/runtime_error.h"

#include <limits>

namespace rt {

namespace {
Integer checked(int value)
{
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        throw RuntimeError(RuntimeError::kOverflow);
    return static_cast<Integer>(value);
}
} // namespace

// 32767 + 1 is 32768 as an int, so checked throws.
Integer add16(Integer a, Integer b) { return checked(int(a) + int(b)); }
Integer sub16(Integer a, Integer b) { return checked(int(a) - int(b)); }

} // namespace rt
