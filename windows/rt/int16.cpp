#include "windows/rt/int16.h"

#include "windows/rt/runtime_error.h"

#include <limits>

namespace rt {

namespace {
Integer Checked(int value)
{
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        throw RuntimeError(RuntimeError::kOverflow);
    return static_cast<Integer>(value);
}
} // namespace

Integer Add16(Integer a, Integer b) { return Checked(int(a) + int(b)); }
Integer Sub16(Integer a, Integer b) { return Checked(int(a) - int(b)); }

} // namespace rt
