// Which widget a press would reach.
#pragma once

#include <string>

// Its name, or "" for none. The point is in game coordinates.
std::string GetWidgetNameAt(int x, int y);
std::string GetWidgetNameUnderPointer();
