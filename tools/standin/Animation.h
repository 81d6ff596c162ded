// An animation file, from a length and effects.
#pragma once

#include "tools/standin/Widget.h"

namespace StandIn {

// An effect that brings a widget in also changes how that widget starts.
std::string MakeAnimation(const Node& description, Cast& cast);

} // namespace StandIn
