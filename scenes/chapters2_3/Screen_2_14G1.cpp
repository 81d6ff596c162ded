// The laser rays by the hub: a ray runs from a fixed source through four pointers and back. The player carries the
// pointers about the two boards until the rays light all eight points; a page then shows where the wolf coin lies.
#include "scenes/chapters2_3/LaserRays.h"
#include "scenes/common/CarriedPieces.h"
#include "scenes/common/MiniGame.h"

namespace {

constexpr TAnimationRef kEndgame{"screen\\Screen2_14_g1\\endgame.xml"};
constexpr TAnimationRef kReading{"screen\\Screen2_14_g1\\reading.xml"};

constexpr std::string_view kCoin = "wolf2_14_g1";
constexpr std::string_view kCoinItem = "inventory_wolf1_2_14_g1";
constexpr float kReturnDelay = 2;

struct GlowPoint {
    std::string_view unlit;
    std::string_view lit;
};

// In the order of LaserRays::kPoints.
constexpr GlowPoint kGlowPoints[] = {
    {"blue1", "red_b1"},
    {"blue847", "red_b847"},
    {"blue", "red_b"},
    {"blue2", "red_b2"},
    {"blue3", "red_b3"},
    {"blue4", "red_b4"},
    {"blue5", "red_b5"},
    {"blue6", "red_b6"},
};

class TScreen_2_14G1 final : public TMiniGame {
public:
    TScreen_2_14G1()
        : TMiniGame({.state = Screen_2_14G1,
                     .key = 2142,
                     .layout = "screen\\Screen2_14_g1\\layout.xml",
                     .parent = Screen_2_14,
                     .skipAction = "S214G1_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargetObject("Target_Back", CursorKind::GoBack);
        for (int pointer = 1; pointer <= LaserRays::kPointerCount; ++pointer)
            AddTargetObject(m_Pointers.Name(pointer), CursorKind::Hand);
        AddTargets({{"board_l", CursorKind::Arrow}, {"board_r", CursorKind::Arrow}});
        GiveTesterItem(LOC_GET_PICITEM("inventory_pliers1_11", "Pliers"), "inventory_pliers1_11");
        StartAmbience(kOutdoors);
        Restore();

        if (m_iCurState == 0)
            StartPuzzle(LOC_GET_STRING("I should change laser-rays so they light all the points..."));
        FadeIn();
    }

    // Each pointer's widget hangs by its pointer point, where the ropes of the rays are tied.
    void UpdateVisuals() override
    {
        for (int pointer = 1; pointer <= LaserRays::kPointerCount; ++pointer) {
            const TWidgetRef widget = Widget(m_Pointers.Name(pointer));
            const hxVec2 grip{widget.GetFloat("PointerX"), widget.GetFloat("PointerY")};
            widget.MoveTo(m_Rays.Pointer(pointer) - grip);
        }
        for (int point = 0; point < LaserRays::kPointCount; ++point) {
            Widget(kGlowPoints[point].unlit).Show(!m_Rays.IsLit(point));
            Widget(kGlowPoints[point].lit).Show(m_Rays.IsLit(point));
        }
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "list_r"))
            return ReadPage();
        if (const std::optional<int> pointer = m_Pointers.NumberOf(NameOf(target))) {
            // One pointer at a time.
            if (!m_Pointers.Held())
                m_Pointers.PickUp(*pointer);
            return;
        }
        if (Is(target, "board_l") || Is(target, "board_r"))
            Drop();
    }

    // The carried pointer is known by its widget, which the saved game keeps on the cursor: a number kept aside would
    // be lost on loading, and the drop would move the source.
    void Drop()
    {
        const std::optional<int> pointer = m_Pointers.Held();
        if (!pointer)
            return;
        m_Rays.Place(*pointer, TCarriedPieces::Drop());
        if (m_Rays.AreAllLit())
            OnRaysSolved();
        Refresh();
    }

    void Skip() override
    {
        m_Rays.Arrange(LaserRays::kSolution);
        OnRaysSolved();
        Refresh();
    }

    void OnRaysSolved()
    {
        AddTask("task_loc2_10");
        m_iCurState = 1;
        kEndgame.Play();
        EndPuzzle();
        AddTargetObject("list_r", CursorKind::Action);
        for (int pointer = 1; pointer <= LaserRays::kPointerCount; ++pointer)
            RemoveTargetObject(m_Pointers.Name(pointer));
    }

    // The story

    void ReadPage()
    {
        m_bPageClicked = true;
        kReading.Play();
        AddPickableObject(kCoin, kCoinItem, LOC_GET_PICITEM("inventory_wolf1_2_14_g1", "Wolf Coin"));
        RemoveTargetObject("list_r");
        Refresh();
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != kCoin)
            return;
        m_iCurState = 2;
        ReturnAfter(kReturnDelay);
    }

    bool CanGoBack() const override { return m_iCurState == 0; }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (!m_bPageClicked)
            return SpendHint("list_r");
        if (m_iCurState < 2)
            return false;
        return FreeHint("Target_Back");
    }

    bool HasWork(VisitedScenes& /*visited*/) override { return m_iCurState < 2; }

    // State

    void ListSaved(TSavedState& saved) override
    {
        for (int pointer = 1; pointer <= LaserRays::kPointerCount; ++pointer) {
            hxVec2 place = m_Rays.Pointer(pointer);
            saved.Field(Numbered("m_Point", pointer) + "X", place.x);
            saved.Field(Numbered("m_Point", pointer) + "Y", place.y);
            if (saved.IsReading())
                m_Rays.Place(pointer, place);
        }
        saved.Field("m_bPageClicked", m_bPageClicked);
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Animations(kEndgame, kReading);
    }

    const TCarriedPieces m_Pointers{"red", 1, LaserRays::kPointerCount};
    LaserRays m_Rays;
    bool m_bPageClicked = false;
};

} // namespace

SCENE_FACTORY(Screen_2_14G1)
