// The skull tower of the basement: five skulls go from the right shaft to the left one, never a bigger on a smaller.
// Each skull that is set down falls onto its new stack. The finished tower opens a book with the screwdriver and the
// sign of Scorpio in it.
#include "framework/base/GameClock.h"
#include "scenes/common/CarriedPieces.h"
#include "scenes/common/MiniGame.h"
#include "scenes/common/SpringStep.h"
#include "scenes/common/TowerStacks.h"

#include <algorithm>

namespace {

// Skull 1 is the biggest.
constexpr int kSkullCount = 5;
constexpr TowerStacks::Pieces kSkulls{kSkullCount, TowerStacks::Largest::First};
constexpr int kStartShaft = 2;
constexpr int kGoalShaft = 0;

constexpr int kShaftCentres[] = {241, 516, 800};
constexpr int kBaseLine = 637;
// How deep each skull sits in the one below it, skull 1 first.
constexpr int kOverlaps[] = {110, 40, 70, 15, 25};
// A skull that is set down falls from this "Top", faster and faster.
constexpr float kDropTop = 54;
constexpr float kFallAcceleration = -450; // pixels per second squared, upwards positive
constexpr int kSmallestSkullZOrder = 50;
constexpr int kSkullZOrder = 35;
constexpr float kReturnDelay = 2;

constexpr std::string_view kScrewdriver = "puzzle3a_screwdriver";
constexpr std::string_view kScorpio = "puzzle3a_z_scorpio";

constexpr TAnimationRef kBook{"screen\\Screen4_4G1\\book.xml"};

enum Progress {
    Playing,
    Solved,  // the rewards lie in the book
    Leaving, // both have been taken
};

class TScreen_4_4G1 final : public TMiniGame {
public:
    TScreen_4_4G1()
        : TMiniGame({.state = Screen_4_4G1,
                     .key = 4041,
                     .layout = "screen\\Screen4_4G1\\layout.xml",
                     .parent = Screen_4_4,
                     .skipAction = "S404G1_SKIP"})
    {
    }

    // The skull on the cursor still stands in its stack, and the saved game keeps it there: the cursor lets go of it
    // first, as it does whenever the scene is left.
    void Save() override
    {
        if (m_Skulls.Held())
            LetGo();
        TMiniGame::Save();
    }

private:
    void OnEnter() override
    {
        m_iMovingWire = 0;
        StartAmbience(kIndoors);
        AddTargets({
            {"Target_Back", CursorKind::GoBack},
            {"puzzle3a_wire1", CursorKind::Action},
            {"puzzle3a_wire2", CursorKind::Action},
            {"puzzle3a_wire3", CursorKind::Action},
        });
        Restore();
        if (m_iCurState == Playing)
            StartPuzzle(GetRules());
        FadeIn();
        RefreshSkullTargets();
    }

    static std::string_view GetRules()
    {
        return LOC_GET_STRING("The skulls should be moved from right to left shaft. The big skull couldn't be set on smaller one.");
    }

    bool IsOver() const { return m_iCurState != Playing || m_Tower.IsWhole(kGoalShaft); }

    // The board

    static std::string ClickAreaOf(int skull) { return Numbered("puzzle3a_scull", skull) + "_c"; }
    // The smallest skull has no click area of its own.
    static std::string TargetOf(int skull)
    {
        return skull == kSkullCount ? Numbered("puzzle3a_scull", skull) : ClickAreaOf(skull);
    }

    // The "Top" of the skull on that level of the shaft, resting on the ones below it.
    float RestTop(int shaft, int level) const
    {
        const TowerStacks::Stack& stack = m_Tower.GetStacks()[shaft];
        int base = kBaseLine;
        for (int below = 0; below < int(stack.size()); ++below) {
            const int skull = stack[below];
            const int top = base - Widget(m_Skulls.Name(skull)).GetInt("Height");
            if (below == level)
                return float(top);
            base = top + kOverlaps[skull - 1];
        }
        return float(base);
    }

    // Every skull on its shaft, the one on the cursor too: the cursor's own update, which comes after the scene's,
    // keeps that one at the pointer.
    void UpdateVisuals() override
    {
        const std::optional<int> held = m_Skulls.Held();
        for (int skull = 1; skull <= kSkullCount; ++skull) {
            if (!held)
                Widget(m_Skulls.Name(skull)).SetZOrder(skull == kSkullCount ? kSmallestSkullZOrder : kSkullZOrder);
            OptionalWidget(ClickAreaOf(skull)).Show(held != skull);
        }
        for (int shaft = 0; shaft < TowerStacks::kShaftCount; ++shaft) {
            const TowerStacks::Stack& stack = m_Tower.GetStacks()[shaft];
            for (int level = 0; level < int(stack.size()); ++level) {
                const int skull = stack[level];
                const bool falls = m_iMovingWire == shaft + 1 && level + 1 == int(stack.size());
                const TWidgetRef widget = Widget(m_Skulls.Name(skull));
                const int left = kShaftCentres[shaft] - widget.GetInt("Width") / 2;
                const float top = falls ? m_fFallTop : RestTop(shaft, level);
                widget.SetInt("Left", left).SetFloat("Top", top);
                OptionalWidget(ClickAreaOf(skull)).SetInt("Left", left).SetFloat("Top", top);
                OptionalWidget(Numbered("puzzle3a_scull", skull) + "_shad")
                    .SetInt("Left", left)
                    .SetFloat("Top", top)
                    .Show(!falls && held != skull);
            }
        }
        if (m_Tower.IsWhole(kGoalShaft))
            ShowWhen({{"puzzle3a_wire1", false}, {"puzzle3a_wire2", false}, {"puzzle3a_wire3", false}});
    }

    // Only the top skull of each shaft can be taken, and none once the tower stands.
    void RefreshSkullTargets()
    {
        for (int skull = 1; skull <= kSkullCount; ++skull)
            RemoveTargetObject(TargetOf(skull));
        if (IsOver())
            return;
        for (int shaft = 0; shaft < TowerStacks::kShaftCount; ++shaft) {
            if (const std::optional<int> top = m_Tower.TopOf(shaft))
                AddTargetObject(TargetOf(*top), CursorKind::Hand);
        }
    }

    void OnUpdate() override
    {
        Fall(m_FallClock.Step(hxGetTime()));
        Refresh();
        UpdateCursorKind();
    }

    void Fall(float seconds)
    {
        if (m_iMovingWire == 0)
            return;
        m_fFallSpeed += kFallAcceleration * seconds;
        m_fFallTop -= m_fFallSpeed * seconds;
        if (m_fFallTop > m_fFallTargetTop) {
            m_fFallTop = m_fFallTargetTop;
            m_iMovingWire = 0;
        }
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (const std::optional<int> shaft = NumberAfter(NameOf(target), "puzzle3a_wire"))
            return OnShaft(*shaft - 1);
        for (int skull = 1; skull <= kSkullCount; ++skull) {
            if (Is(target, TargetOf(skull)))
                return TakeSkull(skull);
        }
    }

    void TakeSkull(int skull)
    {
        if (m_iMovingWire > 0 || !IsEmptyHanded() || IsOver())
            return;
        m_Skulls.PickUp(skull, Carry::Forever);
        Refresh();
    }

    // A skull that may not go there goes back to where it was taken.
    void OnShaft(int shaft)
    {
        if (IsOver())
            return;
        if (IsEmptyHanded())
            Remark(GetRules());
        if (const std::optional<int> skull = m_Skulls.Held()) {
            if (m_Tower.Move(*skull, shaft))
                DropOnto(shaft);
            LetGo();
            RefreshSkullTargets();
        }
        Refresh();
        // The last move solves the puzzle while its skull still falls.
        if (m_Tower.IsWhole(kGoalShaft))
            OnSolved();
    }

    void DropOnto(int shaft)
    {
        m_iMovingWire = shaft + 1;
        m_fFallTop = kDropTop;
        m_fFallSpeed = 0;
        m_fFallTargetTop = RestTop(shaft, int(m_Tower.GetStacks()[shaft].size()) - 1);
    }

    void OnSolved()
    {
        m_iCurState = Solved;
        kBook.Play();
        EndPuzzle();
        AddPickableObject(kScrewdriver, "inventory_screwdriver", LOC_GET_PICITEM("inventory_screwdriver", "Screw Driver"));
        AddPickableObject(kScorpio, "inventory_z_scorpio", LOC_GET_PICITEM("inventory_z_scorpio", "Scorpio"));
        m_Tower = TowerStacks::Tower(kSkulls, kGoalShaft);
        RefreshSkullTargets();
        Refresh();
    }

    void Skip() override
    {
        LetGo();
        m_iMovingWire = 0;
        OnSolved();
    }

    void OnPicked(std::string_view widget) override
    {
        const bool hadOther = widget == kScrewdriver ? m_bScorpioPicked : m_bScrewDriverPicked;
        m_bScrewDriverPicked |= widget == kScrewdriver;
        m_bScorpioPicked |= widget == kScorpio;
        if (hadOther) {
            m_iCurState = Leaving;
            ReturnAfter(kReturnDelay);
        }
        Refresh();
    }

    // Hints

    bool MakeHint() override { return HintPickableObject() || FreeHint("Target_Back"); }

    bool HasWork(VisitedScenes& /*visited*/) override
    {
        return m_iCurState == Playing || !m_bScrewDriverPicked || !m_bScorpioPicked;
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bScrewDriverPicked", m_bScrewDriverPicked);
        saved.Field("m_bScorpioPicked", m_bScorpioPicked);
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Field("m_iAttachedSkullID", m_iAttachedSkullID);
        ListStacks(saved);
        saved.Animation("book", kBook);
    }

    // Stacks that are not the five skulls, each once and each on a bigger one, give way to the start tower, or to the
    // finished one once the puzzle is solved.
    void ListStacks(TSavedState& saved)
    {
        TowerStacks::Stacks stacks = m_Tower.GetStacks();
        for (int shaft = 0; shaft < TowerStacks::kShaftCount; ++shaft) {
            const std::string prefix = Numbered("m_Wire", shaft);
            int count = int(stacks[shaft].size());
            saved.Field(prefix + "CNT", count);
            if (saved.IsReading())
                stacks[shaft].assign(std::clamp(count, 0, kSkullCount + 1), 0);
            saved.Fields(prefix, stacks[shaft]);
        }
        if (!saved.IsReading())
            return;
        m_Tower = TowerStacks::FromStacks(kSkulls, stacks)
                      .value_or(TowerStacks::Tower(kSkulls, m_iCurState == Playing ? kStartShaft : kGoalShaft));
        m_iMovingWire = 0;
    }

    void OnRestored() override { RefreshSkullTargets(); }

    const TCarriedPieces m_Skulls{"puzzle3a_scull", 1, kSkullCount};
    TowerStacks m_Tower = TowerStacks::Tower(kSkulls, kStartShaft);
    int m_iAttachedSkullID = 0; // saved, and never anything but 0
    int m_iMovingWire = 0;      // the shaft, from 1, whose top skull falls; 0 while none does
    float m_fFallTop = 0;
    float m_fFallTargetTop = 0;
    float m_fFallSpeed = 0; // negative downwards
    bool m_bScrewDriverPicked = false;
    bool m_bScorpioPicked = false;
    TSpringClock m_FallClock;
};

} // namespace

SCENE_FACTORY(Screen_4_4G1)
