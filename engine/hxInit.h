// Starting and ending the engine: the widget classes, the resource cache (gHxResourceCache), the animation manager
// (gAnimationManager) and the layout manager (gHxLayoutManager). Outside that span the three pointers are null.
#pragma once

namespace Fw {
class AppBase;
}

// Once the application has its window.
void hxInit(Fw::AppBase* app, bool editorMode);

// Deletes every widget, animation and cached resource without running a callback. It must come before the
// application's own destruction, does nothing if the engine is not running, and allows another hxInit.
void hxShutdown();

// Loads the layout editor from the program's folder. Without one the program stays in editor mode all the same.
void hxStartEditor(Fw::AppBase* app);

// Ends the engine when it dies. As the application's first member it outlives every object that uses the engine.
struct hxShutdownGuard {
    hxShutdownGuard() = default;
    hxShutdownGuard(const hxShutdownGuard&) = delete;
    hxShutdownGuard& operator=(const hxShutdownGuard&) = delete;
    ~hxShutdownGuard() { hxShutdown(); }
};
