// The collaborators that do the application object's work. Each has one duty, holds the application, and reaches the
// others through it; anything that a derived application may override is called on the application.
#pragma once

#include "framework/AppBase.h"
#include "framework/MusicChannel.h"
#include "framework/SoundServiceThread.h"
#include "framework/app/Activity.h"
#include "framework/app/CursorThread.h"
#include "framework/app/DeferredQueue.h"
#include "framework/app/DialogRegistry.h"
#include "framework/app/FrameLoop.h"
#include "framework/app/IdleDetector.h"
#include "framework/app/ImageSet.h"
#include "framework/app/InputDispatcher.h"
#include "framework/app/Lifecycle.h"
#include "framework/app/Loader.h"
#include "framework/app/MainWindow.h"
#include "framework/app/Popups.h"
#include "framework/app/Presenter.h"
#include "framework/app/RegistrySettings.h"
#include "framework/app/ScreenModes.h"
#include "framework/app/ScreenSaverGuard.h"
#include "framework/app/SharedImages.h"
#include "framework/app/StringTable.h"
#include "framework/app/UrlOpener.h"
#include "framework/app/Volumes.h"
#include "framework/app/WindowProcedure.h"
#include "framework/app/debug/DebugOverlays.h"
#include "framework/app/demo/PlaybackControls.h"
#include "framework/app/demo/Player.h"
#include "framework/app/demo/Recorder.h"
#include "framework/media/sound/SoundEngine.h"

namespace Fw {

// Lifecycle::TearDown takes them apart in order, so that no destructor here needs another of them.
struct AppParts {
    AppBase& app;
    Lifecycle lifecycle{app};
    StringTable strings;
    RegistrySettings registry{app};
    UrlOpener urls{app};

    SoundEngine soundEngine;
    MusicChannel musicChannels[2]{MusicChannel(soundEngine), MusicChannel(soundEngine)};
    SoundServiceThread soundService{soundEngine};
    Volumes volumes;

    WindowProcedure windowProcedure{app};
    MainWindow window;
    ScreenModes modes{app};
    Activity activity{app};
    Popups popups{app};
    ScreenSaverGuard screenSaverGuard{app};
    IdleDetector idle{app};

    ImageSet images{app};
    SharedImages sharedImages{app};
    std::unique_ptr<ResourceManager> resources;
    std::unique_ptr<WidgetManager> widgets;
    DialogRegistry dialogs{app};

    DeferredQueue queue;
    InputDispatcher input{app};
    FrameLoop loop{app};
    Presenter presenter{app};
    DebugOverlays overlays{app};
    Loader loader{app};
    CursorThread cursorThread{app};

    Recorder recorder{app};
    Player player{app};
    PlaybackControls controls{app};
};

} // namespace Fw
