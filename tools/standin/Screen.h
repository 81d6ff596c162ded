// One folder below "screen": its layouts, pictures and animations, and the pages of a trailer.
#pragma once

#include "tools/standin/Files.h"
#include "tools/standin/Node.h"

namespace StandIn {

// The description's key is the folder.
Files MakeScreen(const Node& description);

} // namespace StandIn
