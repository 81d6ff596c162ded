// The workshop below the basement: a stool to take, and the lathe, whose puzzle makes the tops.
#include "scenes/common/Scene.h"

namespace {

constexpr TAnimationRef kFog{"screen\\screen4_15\\fog.xml"};
constexpr TAnimationRef kLamp{"screen\\screen4_15\\lamp.xml"};
constexpr TAnimationRef kWeb{"screen\\screen4_15\\web2.xml"};

class TScreen_4_15 final : public TScene {
public:
    TScreen_4_15()
        : TScene({.state = Screen_4_15,
                  .key = 415,
                  .layout = "screen\\Screen4_15\\layout.xml",
                  .frame = ZoomFrameKind::Large})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({{"Target_Back", CursorKind::GoBack}, {"Target_Scr415G1", CursorKind::Zoom}});
        AddPickableObject("stool", "inventory_stool", LOC_GET_PICITEM("inventory_stool", "Stool"));
        StartAmbience(kIndoors);
        Restore();
        kFog.Loop();
        kLamp.Loop();
        kWeb.Loop();
        FadeIn();
    }

    void UpdateVisuals() override { ShowWhen({{"Target_Scr415G1", ProgressOf(Screen_4_15G1) < 1}}); }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return GoTo(Screen_4_4);
        if (Is(target, "Target_Scr415G1"))
            return GoTo(Screen_4_15G1, target);
    }

    void OnPicked(std::string_view widget) override
    {
        m_bStoolTaken |= widget == "stool";
        Refresh();
    }

    // The workshop has no hidden objects, so nothing in play completes it; were it completed, a key would lie there.
    void OnGameComplete() override
    {
        TScene::OnGameComplete();
        AddPickableObject("key", "inventory_key25", LOC_GET_PICITEM("inventory_key25", "Key"));
    }

    // Hints

    // The stool is always the pickable hint while it lies there; the lathe is only shown the way.
    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (!m_bStoolTaken)
            return false;
        if (HasWorkIn(Screen_4_15G1))
            return FreeHint("Target_Scr415G1");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        return !m_bStoolTaken || HasWorkIn(Screen_4_15G1, visited) || HasWorkIn(Screen_4_4, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override { saved.Field("m_bStoolTaken", m_bStoolTaken); }

    bool m_bStoolTaken = false;
};

} // namespace

SCENE_FACTORY(Screen_4_15)
