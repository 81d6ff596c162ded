// One update of a screen, without its drawing: what the game asks of the engine, and the walks of the widget tree.
#include "bench/Figures.h"
#include "engine/animation/AnimationManager.h"
#include "engine/cache/hxResourceCache.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/support/EngineStage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kAnimations = 50;

// Gives the widget three tracks, each with a key at frame 0 and one at frame 100. Playing in a
// loop keeps the animation busy however many passes the benchmark makes.
void Animate(const std::string& widget)
{
    AnimationContainer& animation = *gAnimationManager->CreateAnimation(widget);
    const auto addTrack = [&](const char* property, hxPropertyType type, const char* from, const char* to) {
        animation.AddKey(widget, property, type, Interpolation::Linear, 0, from);
        animation.AddKey(widget, property, type, Interpolation::Linear, 100, to);
    };
    addTrack("Left", hxPropertyType::Float, "0", "900");
    addTrack("Top", hxPropertyType::Float, "0", "300");
    addTrack("Color", hxPropertyType::Color, "0x00ffffff", "0xffffffff");
    animation.Play(true);
}

void ScreenUpdate(benchmark::State& state)
{
    Testing::EngineStage stage;
    const auto widgets = int(state.range(0));
    for (int i = 0; i < widgets; ++i) {
        const std::string name = "scene_object_" + std::to_string(i);
        stage.Add("Bitmap", name, {{"Left", std::to_string(i % 900)}, {"Top", std::to_string(i % 500)}});
        // Spreads 50 animations evenly: every 10th of 500 widgets, every 100th of 5000. The widget
        // count must be at least 50, or the division gives 0 and the remainder is undefined.
        if (i % (widgets / kAnimations) == 0)
            Animate(name);
    }
    // Every move tests what is under the pointer, and takes longest when nothing is.
    stage.MoveMouse(500, 750);

    Fw::WidgetManager& tree = stage.app.GetWidgetManager();
    for (auto _ : state) {
        // The clock moves before the updates, so the animations have a new position to work out in
        // each pass.
        stage.Wait(10);
        tree.UpdateFrame();
        tree.UpdateFrameF(1);
        gHxResourceCache->Trim();
        hxBroadcast(hxMessageCode::UpdateTick);
        gAnimationManager->UpdateAll();
    }
}
BENCHMARK(ScreenUpdate)->Arg(500)->Arg(5000);

const Bench::Time kUpdate("screen_update_500_widgets", "ScreenUpdate/500", "milliseconds", 1e3);
// Both sizes run the same 50 animations, so the ratio shows what the additional widgets cost by
// themselves. A value near 10 would mean cost in proportion to their number.
const Bench::Ratio kGrowth("screen_update_5000_to_500_widgets", "ScreenUpdate/5000", "ScreenUpdate/500");

} // namespace
