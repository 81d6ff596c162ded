// A message box with the 3D mode and the use of video and texture memory.
#pragma once

namespace Fw {

class AppBase;

void ShowVideoStats(AppBase& app);

} // namespace Fw
