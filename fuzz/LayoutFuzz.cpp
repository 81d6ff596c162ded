// Loads any bytes as a layout and as the particle trail, in the game and in the editor, then draws, clicks and saves.
#include "engine/hxInit.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/support/EngineStage.h"

namespace {

constexpr const char* kFile = "screen\\particles\\tail\\layout.xml";

// Its screen is tiny, or nearly all the time would go into filling it.
struct SmallStage : Testing::EngineStage {
    SmallStage()
    {
        app.Settings().width = 160;
        app.Settings().baseWidth = 128;
        app.Settings().height = 120;
        app.MakeWindow();
        WriteImage("strip.png", 32, 8, {Testing::Argb::kRed, Testing::Argb::kClear});
        WriteBlockFont("font.txt");
    }

    void Exercise()
    {
        gHxLayoutManager->LoadLayout(kFile, true);
        gHxLayoutManager->LoadParticleLayout();
        gHxLayoutManager->SetLayerScroll(10);
        gHxLayoutManager->ReloadAllImages();
        app.GetWidgetManager().DrawScreen();

        Press(50, 50);
        MoveMouse(60, 55);
        Release(60, 55);
        hxBroadcast(hxSelectMessage{{hxMessageCode::Select}, hxSelectMode::On});
        hxBroadcast(hxPointMessage{{hxMessageCode::DragCorner}, 20, 5});
        Wait(300);
        app.GetWidgetManager().MarkAllDirty();
        app.GetWidgetManager().DrawScreen();

        gHxLayoutManager->SaveLayout("saved.xml");
        gHxLayoutManager->UnloadLayout(kFile);
        app.ProcessSafeDeleteList();
        platform.GetSystem().debugText.clear();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SmallStage stage;
    stage.WriteFile(kFile, {reinterpret_cast<const char*>(data), size});
    hxInit(&stage.app, size % 2 == 1);
    stage.Exercise();
    hxShutdown();
    return 0;
}
