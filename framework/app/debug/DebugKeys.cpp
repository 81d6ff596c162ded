/*
 * Maps the developer keys to the profiler, the overlays, the frame loop, the statistics box and
 * the image dumps. HandleDebugKey picks an action by key, and IsHeld decides on its modifiers,
 * which count whether they are down on the real keyboard or only in the widget tree. The result
 * tells the caller whether the key is used up: F8, F10 and F11 are, while R, F2 and F3 are
 * reported as still open to others.
 */
#include "framework/app/debug/DebugKeys.h"

#include "framework/app/AppParts.h"
#include "framework/app/debug/VideoStats.h"
#include "framework/base/ModVal.h"
#include "framework/base/PerfProfiler.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Desktop.h"
#include "platform/Keys.h"
#include "platform/Platform.h"

namespace Fw {
namespace {

constexpr double kSlowMotion = 0.25;

// The widget tree knows only the replayed keys.
bool IsHeld(const AppBase& app, int key)
{
    return Os::Current().GetDesktop().IsKeyDown(key) || app.GetWidgetManager().IsKeyDown(key);
}

void ToggleProfiler(AppBase& app)
{
    PerfProfiler& profiler = PerfProfiler::Global();
    if (profiler.IsOn()) {
        profiler.EndPerf();
        app.MsgBox(profiler.GetResults(), "Perf Results");
    } else {
        profiler.BeginPerf();
    }
    app.ResetUpdateTiming();
}

void Toggle3D(AppBase& app)
{
    // The message asks for the mode again after the switch, so it reports what was reached and not
    // what was requested.
    app.InitDDInterface(!app.Is3DAccelerated(), true);
    app.MsgBox(app.Is3DAccelerated() ? "3D-Mode: ON" : "3D-Mode: OFF", "Mode Switch");
}

// Control is tested before Shift, so with both held only the speed changes. Any multiplier other
// than 0.25 goes to 0.25 first, so 2 becomes 0.25 and then 1.
void SteerLoop(AppBase& app)
{
    FrameLoop& loop = app.Parts().loop;
    if (IsHeld(app, Os::Key::Control)) {
        loop.SetMultiplier(loop.GetMultiplier() == kSlowMotion ? 1 : kSlowMotion);
    } else if (IsHeld(app, Os::Key::Shift)) {
        loop.SetStepMode(FrameLoop::StepMode::Off);
        loop.ResetUpdateTiming();
    } else {
        loop.SetStepMode(FrameLoop::StepMode::Requested);
    }
}

} // namespace

bool HandleDebugKey(AppBase& app, int key)
{
    const bool shift = IsHeld(app, Os::Key::Shift);
    DebugOverlays& overlays = app.Parts().overlays;
    switch (key) {
    case 'R':
        // A failure shows a box, which takes the releases of the keys.
        if (IsHeld(app, Os::Key::Alt) && !ModVal::ReparseFiles())
            app.GetWidgetManager().ClearKeysDown();
        return false;
    case Os::Key::F2: ToggleProfiler(app); return false;
    case Os::Key::F3: shift ? overlays.NextMode() : overlays.Toggle(); return false;
    case Os::Key::F8: shift ? Toggle3D(app) : ShowVideoStats(app); return true;
    case Os::Key::F10: SteerLoop(app); return true;
    case Os::Key::F11: shift ? app.DumpImages() : app.TakeScreenshot(); return true;
    default: return false;
    }
}

} // namespace Fw
