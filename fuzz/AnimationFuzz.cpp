// Loads any bytes as an animation file, and as a saved playback state, and plays the result on real widgets.
#include "engine/animation/AnimationManager.h"
#include "framework/media/files/XmlFile.h"
#include "tests/support/EngineStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Testing::EngineStage stage;
    stage.Add("Bitmap", "door");
    stage.Add("TextLabel", "label");
    stage.WriteFile("input.xml", {reinterpret_cast<const char*>(data), size});
    AnimationContainer* animation = gAnimationManager->GetAnimation("input.xml");
    if (!animation)
        return 0;

    const auto run = [&] {
        for (const uint32_t milliseconds : {10, 300, 5000}) {
            stage.Wait(milliseconds);
            gAnimationManager->UpdateAll();
        }
    };
    animation->Play(size % 2 == 0);
    run();
    TiXmlDocument document;
    XmlLoadFile(document, "input.xml");
    animation->LoadState(document.RootElement(), "State");
    run();

    std::vector<AnimationPathPoint> path;
    animation->GetWidgetPath("door", &path);
    return 0;
}
