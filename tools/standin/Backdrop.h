// The dusky picture behind a scene or a close-up: silhouettes in the tones of one hue, arranged by chance.
#pragma once

#include "tools/standin/Picture.h"

namespace StandIn {

// `area` is the part of the scene that it covers. The same `seed` gives the same arrangement.
Canvas PaintBackdrop(const Node& description, const Rect& area, std::string_view seed, const Gallery& gallery);

} // namespace StandIn
