// A small room beyond the door of leaves: a skull to take, and the workbench where candles are made.
#include "scenes/common/Scene.h"

namespace {

class TScreen_2_9 final : public TScene {
public:
    TScreen_2_9()
        : TScene({.state = Screen_2_9, .key = 209, .layout = "screen\\Screen2_09\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({{"Target_Back", CursorKind::GoBack}, {"Target_screen2_09g1", CursorKind::Zoom}});
        AddPickableObject("skull", "inventory_skull2_09", LOC_GET_PICITEM("inventory_skull2_09", "Skull"), {.particle = "particle_skull"});
        StartAmbience(kOutdoors);
        Restore();
        GiveTesterItem(LOC_GET_PICITEM("inventory_lestnitsa2_08", "Ladder"), "inventory_lestnitsa2_08");
        FadeIn();
    }

    // The entrance stays registered, so only its widget keeps the player out once the candles are made.
    void UpdateVisuals() override { ShowWhen({{"Target_screen2_09g1", !IsCandleMakingDone()}}); }

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return GoTo(Screen_2_7);
        if (Is(target, "Target_screen2_09g1"))
            return GoTo(Screen_2_9G1);
    }

    void OnPicked(std::string_view widget) override { m_bSkullTaken |= widget == "skull"; }

    static bool IsCandleMakingDone() { return ProgressOf(Screen_2_9G1) >= 1; }

    // Hints. They ask only candle making, not the way back.

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (!m_bSkullTaken)
            return false; // it is on its way to the bar
        if (HasWorkIn(Screen_2_9G1))
            return FreeHint("Target_screen2_09g1");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        return !m_bSkullTaken || HasWorkIn(Screen_2_9G1, visited) || HasWorkIn(Screen_2_7, visited);
    }

    void ListSaved(TSavedState& saved) override { saved.Field("m_bSkullTaken", m_bSkullTaken); }

    bool m_bSkullTaken = false;
};

} // namespace

SCENE_FACTORY(Screen_2_9)
