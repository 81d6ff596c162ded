// The vector loops for processors with AVX2, eight pixels at a time.
#pragma once

namespace Fw {

class VectorLoops;

// Null when this processor cannot run them.
const VectorLoops* GetAvx2Loops();

} // namespace Fw
