// A soft sound or a quiet loop of music, mixed from bells, drones and rushing air.
#pragma once

#include "tools/standin/Files.h"
#include "tools/standin/Node.h"

namespace StandIn {

// The description's key is the file's path, without its extension.
Files MakeSound(const Node& description);

} // namespace StandIn
