// A passage in the dark between the crossing and the room of the scales. Nothing waits here.
#include "scenes/common/Scene.h"

namespace {

constexpr TAnimationRef kLight{"screen\\Screen4_12\\light.xml"};

class TScreen_4_12 final : public TScene {
public:
    TScreen_4_12()
        : TScene({.state = Screen_4_12, .key = 412, .layout = "screen\\Screen4_12\\layout.xml"})
    {
        // Two close-ups were planned here and none was made; their close actions are still answered.
        for (const std::string_view action : {"S412_ZOOM1_CLOSE", "S412_ZOOM2_CLOSE"})
            m_Actions.Add(action, [] {});
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target4_13", CursorKind::Zoom},
        });
        StartAmbience(kOutdoors);
        Restore();
        kLight.Loop();
        FadeIn();
    }

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_4_10);
        if (Is(target, "target4_13"))
            return GoTo(Screen_4_13, target);
    }

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (HasWorkIn(Screen_4_13))
            return FreeHint("target4_13");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override { return HasWorkIn(Screen_4_13, visited); }

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_bZoom1);
        saved.Field("m_bZoom2", m_bZoom2);
    }

    // Saved games carry them, always false.
    bool m_bZoom1 = false;
    bool m_bZoom2 = false;
};

} // namespace

SCENE_FACTORY(Screen_4_12)
