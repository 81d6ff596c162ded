// The door with the bas-relief. Its painting hides a number lock; once the number is in, the player is brought back
// here and the door swings open onto the basement room. A side way leads on to the passage of the picture slots.
#include "scenes/common/Scene.h"

namespace {

constexpr TAnimationRef kEyes{"screen\\Screen4_6\\eye1.xml"};
constexpr TAnimationRef kGlow{"screen\\Screen4_6\\loop_after_start.xml"};
constexpr TAnimationRef kGlowBehind{"screen\\Screen4_6\\loop_after_start1.xml"};
constexpr TAnimationRef kDoorOpens{"screen\\Screen4_6\\door.xml"};

// The painting's number is in.
bool IsCodeSolved()
{
    return ProgressOf(GameState::Screen_4_6G1) >= 2;
}

class TScreen_4_6 final : public TScene {
public:
    TScreen_4_6()
        : TScene({.state = Screen_4_6,
                  .key = 406,
                  .layout = "screen\\Screen4_6\\layout.xml",
                  .parent = Screen_4_1,
                  .frame = ZoomFrameKind::Large})
    {
    }

    bool CanGoBack() const override { return true; }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_screen4_2", CursorKind::GoForward},
            {"target_screen4_3", CursorKind::GoForwardLeft},
            {"target_screen4_6g1", CursorKind::Zoom},
            {"target_back", CursorKind::GoBack},
        });
        GiveTesterItem(LOC_GET_PICITEM("inventory_eye_l", "Eye Left"), "inventory_eye_l");
        GiveTesterItem(LOC_GET_PICITEM("inventory_eye_r", "Eye Right"), "inventory_eye_r");
        StartAmbience(kIndoors);
        kEyes.Loop();
        kGlow.Loop();
        kGlowBehind.Loop();
        Restore();
        FadeIn();
    }

    // Only once the screen is light, so that the player sees the door that the number has opened.
    void OnActivate() override
    {
        if (m_bDoorOpened || !IsCodeSolved())
            return;
        kDoorOpens.Play();
        m_bDoorOpened = true;
        Refresh();
    }

    // Its sparkle shows on every difficulty.
    void UpdateVisuals() override
    {
        ShowWhen({
            {"target_screen4_2", m_bDoorOpened},
            {"target_screen4_6g1", !m_bDoorOpened},
            {"Particle_Bas_relief", !m_bDoorOpened},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_screen4_3"))
            return GoTo(Screen_4_3, target);
        if (Is(target, "target_screen4_2"))
            return GoTo(Screen_4_2, target);
        if (Is(target, "target_back"))
            return GoTo(Screen_4_1);
        if (Is(target, "target_screen4_6g1"))
            return GoTo(Screen_4_6G1, target);
    }

    // Hints

    // Never back to the mirror room.
    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (HasWorkIn(Screen_4_6G1))
            return FreeHint("target_screen4_6g1");
        if (IsCodeSolved() && HasWorkIn(Screen_4_2))
            return FreeHint("target_screen4_2");
        if (HasWorkIn(Screen_4_3))
            return FreeHint("target_screen4_3");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        return HasWorkIn(Screen_4_6G1, visited) || HasWorkIn(Screen_4_1, visited) || (IsCodeSolved() && HasWorkIn(Screen_4_2, visited)) || HasWorkIn(Screen_4_3, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bDoorOpened", m_bDoorOpened);
        saved.Animations(kDoorOpens);
    }

    bool m_bDoorOpened = false;
};

} // namespace

SCENE_FACTORY(Screen_4_6)
