// The armour stand with the animals' heads. Nothing on it moves: the puzzle is solved only by its skip, and no door of
// the house leads here.
#include "scenes/common/MiniGame.h"

namespace {

constexpr TAnimationRef kOpen{"screen\\Screen2_07g1\\open.xml"};

class TScreen_2_7G1 final : public TMiniGame {
public:
    TScreen_2_7G1()
        : TMiniGame({.state = Screen_2_7G1,
                     .key = 2071,
                     .layout = "screen\\Screen2_07g1\\layout.xml",
                     .parent = Screen_2_7,
                     .skipAction = "S27G1_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        StartAmbience(kIndoors);
        AddTargetObject("Target_Back", CursorKind::GoBack);
        GiveTesterItem(LOC_GET_PICITEM("inventory_honeycomb1_07z1", "Honey Comb"), "inventory_honeycomb1_07z1");
        Restore();
        if (m_iCurState == 0)
            StartPuzzle(LOC_GET_STRING("Using armor suit as a stand, move the heads of animals so that they took the right places..."));
        FadeIn();
    }

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            ReturnToParent();
    }

    // The heads take their places, and the scene stays until the player leaves.
    void Skip() override
    {
        kOpen.Play();
        m_iCurState = 1;
        EndPuzzle();
    }

    // It has no pickable objects, so the way back it is, and the charge is spent.
    bool MakeHint() override { return HintPickableObject() || SpendHint("Target_Back"); }

    bool HasWork(VisitedScenes& /*visited*/) override { return m_iCurState == 0; }

    // The heads' places are not saved, so they are back on the stand at the next visit.
    void ListSaved(TSavedState& saved) override { saved.Field("m_fSkipPassedTime", m_fSkipPassedTime); }
};

} // namespace

SCENE_FACTORY(Screen_2_7G1)
