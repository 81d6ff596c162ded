// The broken steps. A door in the wall hides a search, whose reward is a rope; tied to the top of the steps, the rope
// lets the player down to the table room below.
#include "scenes/common/Scene.h"

namespace {

constexpr std::string_view kRope = "inventory_rope5_4h1";

constexpr TAnimationRef kLight{"screen\\Screen5_4\\light.xml"};
constexpr TAnimationRef kDoorOpens{"screen\\Screen5_4\\open.xml"};
constexpr TAnimationRef kRopeTied{"screen\\screen5_4\\use_rope.xml"};

class TScreen_5_4 final : public TScene {
public:
    TScreen_5_4()
        : TScene({.state = Screen_5_4, .key = 504, .layout = "screen\\Screen5_4\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        // The go-back cursor on the way down stays: saved games carry it with the target.
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_ho", CursorKind::Hand},
            {"target_Screen5_5", CursorKind::GoBack},
            {"target_rope", CursorKind::Action},
        });
        Restore();
        GiveTesterItem(LOC_GET_PICITEM("inventory_rope5_4h1", "Rope"), kRope);
        kLight.Loop();
        FadeIn();
    }

    // The search behind the door is gone once its work is done.
    void UpdateVisuals() override
    {
        const bool hasSearch = HasWorkIn(Screen_5_4H1);
        SparkleWhen({{"particle_zoom_screen5_4_ho", hasSearch && m_bDoorOpened}});
        ShowWhen({{"target_ho", hasSearch}});
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_5_1);
        if (Is(target, "target_ho"))
            return m_bDoorOpened ? GoTo(Screen_5_4H1, target) : OpenDoor();
        if (Is(target, "target_Screen5_5")) {
            if (m_bRopeUsed)
                return GoTo(Screen_5_5, target);
            return Remark(LOC_GET_STRING("It's impossible to go down with broken steps. I need to find out something alse to get down."));
        }
        if (Is(target, "target_rope"))
            return TryRope();
    }

    void OpenDoor()
    {
        ChangeTarget("target_ho", CursorKind::Zoom);
        kDoorOpens.Play();
        m_bDoorOpened = true;
        Refresh();
    }

    void TryRope()
    {
        if (!UseUp(kRope))
            return RemarkIfEmptyHanded(LOC_GET_STRING("I could use rope here..."));
        m_bRopeUsed = true;
        kRopeTied.Play();
        RemoveTargetObject("target_rope");
    }

    bool IsRopeAtHand() const { return !m_bRopeUsed && Has(kRope); }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (!m_bDoorOpened)
            return SpendHint("target_ho");
        if (IsRopeAtHand())
            return SpendHint("target_rope", LOC_GET_STRING("I could use rope here..."));
        if (HasWorkIn(Screen_5_4H1))
            return FreeHint("target_ho");
        if (m_bRopeUsed && HasWorkIn(Screen_5_5))
            return FreeHint("target_Screen5_5");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        return !m_bDoorOpened || IsRopeAtHand() || HasWorkIn(Screen_5_4H1, visited)
               || (m_bRopeUsed && HasWorkIn(Screen_5_5, visited)) || HasWorkIn(Screen_5_1, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bDoorOpened", m_bDoorOpened);
        saved.Field("m_bRopeUsed", m_bRopeUsed);
        saved.Animation("open", kDoorOpens);
        saved.Animation("use_rope", kRopeTied);
    }

    bool m_bDoorOpened = false;
    bool m_bRopeUsed = false; // it hangs down the steps
};

} // namespace

SCENE_FACTORY(Screen_5_4)
