// A passage off the fireplace hall, whose one concern is the picture board beyond it.
#include "scenes/common/Scene.h"

namespace {

constexpr TAnimationRef kLight{"screen\\Screen4_12\\light.xml"};

class TScreen_4_14 final : public TScene {
public:
    TScreen_4_14()
        : TScene({.state = Screen_4_14, .key = 414, .layout = "screen\\Screen4_14\\layout.xml"})
    {
        // The passage has no close-up; the actions stay registered, because the layouts may send them.
        m_Actions.Add("S414_ZOOM1_CLOSE", [] {});
        m_Actions.Add("S414_ZOOM2_CLOSE", [] {});
    }

private:
    void OnEnter() override
    {
        AddTargets({{"target_back", CursorKind::GoBack}, {"target_screen4_14h1", CursorKind::Zoom}});
        StartAmbience(kOutdoors);
        Restore();
        kLight.Loop();
        FadeIn();
    }

    void UpdateVisuals() override { ShowWhen({{"target_screen4_14h1", HasWorkIn(Screen_4_14H1)}}); }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_4_5);
        if (Is(target, "target_screen4_14h1"))
            return GoTo(Screen_4_14H1);
    }

    // Hints

    // Never back to the hall.
    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (HasWorkIn(Screen_4_14H1))
            return FreeHint("target_screen4_14h1");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override { return HasWorkIn(Screen_4_14H1, visited); }

    // State

    // Saved games keep the flags of two close-ups that the passage never had.
    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_bZoom1);
        saved.Field("m_bZoom2", m_bZoom2);
    }

    bool m_bZoom1 = false;
    bool m_bZoom2 = false;
};

} // namespace

SCENE_FACTORY(Screen_4_14)
