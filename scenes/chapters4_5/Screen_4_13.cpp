// The room of the scales. A zodiac sign lies on the pans, and the puzzle behind them gives it up once they balance.
#include "scenes/common/Scene.h"

namespace {

// The passage's light falls in here as well.
constexpr TAnimationRef kLight{"screen\\Screen4_12\\light.xml"};

class TScreen_4_13 final : public TScene {
public:
    TScreen_4_13()
        : TScene({.state = Screen_4_13, .key = 413, .layout = "screen\\Screen4_13\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_4_13_g1", CursorKind::Zoom},
        });
        StartAmbience(kOutdoors);
        Restore();
        kLight.Loop();
        FadeIn();
    }

    // The scales keep the sign until it is taken there, at progress 2.
    bool IsSignThere() const { return ProgressOf(Screen_4_13G1) < 2; }

    void UpdateVisuals() override
    {
        SparkleWhen({{"particle_zoom", IsSignThere()}});
        ShowWhen({{"znak", IsSignThere()}, {"target_4_13_g1", IsSignThere()}});
    }

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_4_12);
        if (Is(target, "target_4_13_g1"))
            return GoTo(Screen_4_13G1);
    }

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (HasWorkIn(Screen_4_13G1))
            return FreeHint("target_4_13_g1");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        return HasWorkIn(Screen_4_13G1, visited) || HasWorkIn(Screen_4_12, visited);
    }
};

} // namespace

SCENE_FACTORY(Screen_4_13)
