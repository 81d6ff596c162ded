/*
 * Reduces two ints by their greatest common divisor, which is 0 only when both are 0.
 */
#include "framework/base/Numbers.h"

#include <numeric>

namespace Fw {

Ratio IntGcd(int a, int b)
{
    const int divisor = std::gcd(a, b);
    return divisor == 0 ? Ratio{} : Ratio{a / divisor, b / divisor};
}

} // namespace Fw
