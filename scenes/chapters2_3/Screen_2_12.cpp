// At the foot of the well of the lodge, a door. The first push opens it; beyond lies the room of the mirror trap.
#include "game/play/Play.h"
#include "scenes/common/Scene.h"

namespace {

constexpr TAnimationRef kLight{"screen\\Screen2_12\\light.xml"};
constexpr TAnimationRef kDoorOpens{"screen\\Screen2_12\\door.xml"};

class TScreen_2_12 final : public TScene {
public:
    TScreen_2_12()
        : TScene({.state = Screen_2_12, .key = 212, .layout = "screen\\Screen2_12\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({{"target_screen2_13", CursorKind::Hand}, {"target_back", CursorKind::GoBack}});
        GiveTesterItem(LOC_GET_PICITEM("inventory_pliers1_11", "Pliers"), "inventory_pliers1_11");
        StartAmbience(kOutdoors);
        Restore();
        AddTask("task_loc2_13_p1");
        kLight.Loop();
        FadeIn();
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_1_10);
        if (Is(target, "target_screen2_13"))
            return m_bDoorOpened ? GoTo(Screen_2_13, target) : OpenDoor();
    }

    void OpenDoor()
    {
        ChangeTarget("target_screen2_13", CursorKind::GoForward);
        kDoorOpens.Play();
        m_bDoorOpened = true;
    }

    // Hints

    // Pointing at the door spends the charge here.
    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (!m_bDoorOpened || HasWorkIn(Screen_2_13))
            return SpendHint("target_screen2_13");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        return !m_bDoorOpened || HasWorkIn(Screen_2_13, visited) || HasWorkIn(Screen_1_10, visited);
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

SCENE_FACTORY(Screen_2_12)
