// How a drawing operation combines its colour with what is already there.
#pragma once

namespace Fw {

enum class DrawMode : int {
    Normal = 0,   // laid over the destination by its alpha
    Additive = 1, // added to the destination, saturating
};

} // namespace Fw
