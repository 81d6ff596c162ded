// The framework's keys for developers, which work while a recording is played back:
//
//   Alt+R  re-read the live-tweak values    F8   video statistics (Shift: switch 3D on or off)
//   F2     start or stop the profiler       F10  one step (Shift: run on; Control: quarter speed)
//   F3     frame rate (Shift: or mouse)     F11  screenshot (Shift: dump all images)
#pragma once

namespace Fw {

class AppBase;

// True when the key is of no concern to anybody else.
bool HandleDebugKey(AppBase& app, int key);

} // namespace Fw
