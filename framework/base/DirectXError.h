// The result codes of the display, 3D and sound back ends, and their names for failure messages.
#pragma once

#include <cstdint>
#include <string>

namespace Fw {

// The code's symbolic name, or its hexadecimal digits when it has none.
std::string GetDirectXErrorString(uint32_t result);

} // namespace Fw
