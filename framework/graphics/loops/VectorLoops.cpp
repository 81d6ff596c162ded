#include "framework/graphics/loops/VectorLoops.h"

namespace Fw {

const VectorLoops& VectorLoops::Best()
{
    return None();
}

const VectorLoops& VectorLoops::None()
{
    static constexpr struct : VectorLoops {
    } kNone;
    return kNone;
}

const VectorLoops*& VectorLoops::Current()
{
    static const VectorLoops* current = &Best();
    return current;
}

} // namespace Fw
