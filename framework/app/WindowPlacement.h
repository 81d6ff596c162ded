// The arithmetic of fitting the logical screen and its window to a desktop.
#pragma once

#include "framework/base/TPoint.h"
#include "platform/Geometry.h"

namespace Fw {

struct AppSettings;

// Wider than the application's own on a wide desktop, but only for one of 1024 x 768.
int ChooseLogicalWidth(const AppSettings& settings, Os::Size desktop);

// The logical size, shrunk in proportion until it fits the work area with its frame.
Os::Size FitClientSize(Os::Size logical, Os::Size frame, Os::Rect workArea);

// The preferred position pulled inside the work area or, without one, a little above its centre.
Os::Point PlaceWindow(Os::Size outer, TPoint preferred, Os::Rect workArea);

} // namespace Fw
