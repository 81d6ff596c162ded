// A point that one thread writes and another reads.
#pragma once

#include "framework/base/TPoint.h"

#include <atomic>

namespace Fw {

// Aligned so that it is one machine word, which needs no lock.
struct alignas(8) AlignedPoint : TPoint {};

using AtomicPoint = std::atomic<AlignedPoint>;

} // namespace Fw
