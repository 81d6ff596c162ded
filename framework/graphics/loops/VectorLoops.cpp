/*
 * Chooses the loops on the first call to Get or Use, and keeps them in one shared pointer until
 * Use replaces it.
 */
#include "framework/graphics/loops/VectorLoops.h"

#include "framework/graphics/loops/Avx2Loops.h"

namespace Fw {

const VectorLoops& VectorLoops::Best()
{
    const VectorLoops* avx2 = GetAvx2Loops();
    return avx2 ? *avx2 : None();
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
