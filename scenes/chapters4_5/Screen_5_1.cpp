// The cave beyond the graveyard door, where chapter 5 begins. A stone door bars the way on; a heap of oddments holds
// the symbol that its lock wants. The room has nothing of its own to take.
#include "scenes/common/Scene.h"
#include "scenes/common/UnmadeCloseUps.h"

namespace {

constexpr TAnimationRef kLight{"screen\\Screen5_1\\light.xml"};

// More than a passage: its hints take the search, the door and the way on in another order than its exits are
// registered, the way on counts for work only once the door is open, and it hands the testers an item.
class TScreen_5_1 final : public TScene {
public:
    TScreen_5_1()
        : TScene({.state = Screen_5_1,
                  .key = 501,
                  .layout = "screen\\Screen5_1\\layout.xml",
                  .extraLayouts = {"screen\\Screen5_1\\zoom_1\\layout.xml", "screen\\Screen5_1\\zoom_2\\layout.xml"}})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_screen5_4", CursorKind::GoForward},
            {"target_game5_1g1", CursorKind::Zoom},
            {"target_screen5_1h1", CursorKind::Zoom},
        });
        Restore();
        // Kept from the testers' builds, though nothing here takes it.
        GiveTesterItem(LOC_GET_PICITEM("inventory_rag1_2_01z1", "Rag"), "inventory_rag1_2_01z1");
        kLight.Loop();
        FadeIn();
    }

    static bool IsDoorOpen() { return ProgressOf(Screen_5_1G1) >= 2; }
    bool IsSearchLeft() const { return HasWorkIn(Screen_5_1H1); }

    void UpdateVisuals() override
    {
        SparkleWhen({{"particle_zoom_screen5_1_ho", IsSearchLeft()}});
        ShowWhen({
            {"target_screen5_1h1", IsSearchLeft()},
            {"target_game5_1g1", !IsDoorOpen()},
            {"open", IsDoorOpen()},
            {"target_screen5_4", IsDoorOpen()},
        });
    }

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_3_4);
        if (Is(target, "target_screen5_4"))
            return GoTo(Screen_5_4, target);
        if (Is(target, "target_game5_1g1"))
            return GoTo(Screen_5_1G1, target);
        if (Is(target, "target_screen5_1h1"))
            return GoTo(Screen_5_1H1, target);
    }

    // Hints never lead back to the graveyard, though the search for work does.

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (IsSearchLeft())
            return FreeHint("target_screen5_1h1");
        if (HasWorkIn(Screen_5_1G1))
            return FreeHint("target_game5_1g1");
        if (IsDoorOpen() && HasWorkIn(Screen_5_4))
            return FreeHint("target_screen5_4");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        return HasWorkIn(Screen_5_1H1, visited) || HasWorkIn(Screen_5_1G1, visited) || (IsDoorOpen() && HasWorkIn(Screen_5_4, visited)) || HasWorkIn(Screen_3_4, visited);
    }

    void ListSaved(TSavedState& saved) override { m_CloseUps.ListSaved(saved); }

    // Its layouts hold them, and they are empty.
    TUnmadeCloseUps m_CloseUps{"S51"};
};

} // namespace

SCENE_FACTORY(Screen_5_1)
