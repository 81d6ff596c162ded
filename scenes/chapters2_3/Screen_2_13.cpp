// The room behind the door at the foot of the well. Jason calls from inside a mirror, and a key lies on the floor.
#include "game/play/Play.h"
#include "scenes/common/Scene.h"

namespace {

constexpr TAnimationRef kLight{"screen\\Screen2_13\\light.xml"};
constexpr TAnimationRef kJasonInMirror{"screen\\Screen2_13\\mirror2_13.xml"};

class TScreen_2_13 final : public TScene {
public:
    TScreen_2_13()
        : TScene({.state = Screen_2_13, .key = 213, .layout = "screen\\Screen2_13\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({{"target_back", CursorKind::GoBack}, {"Target_mirror", CursorKind::Action}});
        AddPickableObject("key_2_10g2", "inventory_key_2_10g2", LOC_GET_PICITEM("inventory_key_2_10g2", "Key"));
        GiveTesterItem(LOC_GET_PICITEM("inventory_pliers1_11", "Pliers"), "inventory_pliers1_11");
        StartAmbience(kOutdoors);
        Restore();
        AddTask("task_loc2_13_p2");
        kLight.Loop();
        if (IsJasonInMirror())
            kJasonInMirror.Loop();
        FadeIn();
    }

    // From the cleaning of the mirror in the hall until the mirror world is done with.
    static bool IsJasonInMirror() { return FlagOf(Screen_2_1, "m_bRagUsed") && ProgressOf(Screen_4_1) == 0; }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_2_12);
        if (Is(target, "Target_mirror"))
            return Remark(LOC_GET_STRING("O, my God! Jason, what's going on? Do you hear me? It is the mirror trap, isn't it? I'll find the way to help you! Just wait for me, please..."));
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != "key_2_10g2")
            return;
        m_bKeyTaken = true;
        Refresh();
    }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (m_bKeyTaken)
            return HintNothingToDo();
        return false; // the key is on its way to the inventory
    }

    bool HasWork(VisitedScenes& visited) override { return !m_bKeyTaken || HasWorkIn(Screen_2_12, visited); }

    // State

    void ListSaved(TSavedState& saved) override { saved.Field("m_bKeyTaken", m_bKeyTaken); }

    bool m_bKeyTaken = false;
};

} // namespace

SCENE_FACTORY(Screen_2_13)
