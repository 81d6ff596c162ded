// Loads any bytes as a layout and as the particle trail, in the game and in the editor, then draws, clicks and saves.
#include "engine/hxMessage.h"
#include "tests/support/EngineStage.h"

namespace {

constexpr const char* kFile = "screen\\particles\\tail\\layout.xml";

void Exercise(Testing::EngineStage& stage)
{
    gHxLayoutManager->LoadLayout(kFile, true);
    gHxLayoutManager->LoadParticleLayout();
    gHxLayoutManager->SetLayerScroll(100);
    gHxLayoutManager->ReloadAllImages();
    stage.Draw();

    stage.Press(220, 50);
    stage.MoveMouse(230, 60);
    stage.Release(230, 60);
    hxBroadcast(hxSelectMessage{{hxMessageCode::Select}, hxSelectMode::On});
    hxBroadcast(hxPointMessage{{hxMessageCode::DragCorner}, 170, 5});
    stage.Wait(300);
    stage.Draw();

    gHxLayoutManager->SaveLayout("saved.xml");
    gHxLayoutManager->UnloadLayout(kFile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Testing::EngineStage stage({.editorMode = size % 2 == 1, .width = 1360});
    stage.WriteImage("strip.png", 32, 8, {Testing::Argb::kRed, Testing::Argb::kClear});
    stage.WriteBlockFont("font.txt");
    stage.WriteFile(kFile, {reinterpret_cast<const char*>(data), size});
    Exercise(stage);
    return 0;
}
