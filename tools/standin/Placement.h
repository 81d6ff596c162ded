// Gives the widgets of one layout their rectangles and their order in the stack, and sees that none takes another's
// clicks by accident.
#pragma once

#include "tools/standin/Role.h"

namespace StandIn {

struct Stage {
    Rect area; // where widgets go that have no place of their own
    int zOrder;
};

void Place(const std::vector<Widget*>& widgets, const Stage& stage, Wardrobe& wardrobe);

} // namespace StandIn
