// The two broken tombstones of the graveyard: eleven pieces are carried back into their places, each turned upright
// on the way by the right mouse button.
#include "game/play/Inventory.h"
#include "scenes/common/MiniGame.h"

#include <algorithm>
#include <array>

namespace {

// Runs the puzzle on an array of fragments that holds each piece's turn, place and placed flag. A
// click takes a piece up, a right press turns it, and another press tries to drop it, which either
// fixes it or sends it back. The input code changes only the numbers for the turns, and OnUpdate
// applies them to the widgets. The last fitting piece and the skip both end in Finish, which fixes
// all the pieces and arranges the return to the parent scene.
constexpr TAnimationRef kMade{"screen\\screen3_5g1\\made.xml"};

constexpr int kTurns = 8; // of 45 degrees each
// 360 / 8 = 45. Start angles have to be multiples of it, because the constructor divides whole
// numbers: 90 gives turn 2, but 100 would give 2 as well and lose the rest.
constexpr int kDegreesPerTurn = 360 / kTurns;
constexpr float kSnapDistance = 15; // from its place, by the top left corner
constexpr float kLeaveDelay = 2;

struct Fragment {
    Fragment(std::string_view widget, int startAngle, int rightLeft, int rightTop)
        : name(widget)
        , turn(startAngle / kDegreesPerTurn)
        , startTurn(turn)
        , place{float(rightLeft), float(rightTop)}
    {
    }

    // Compares squares and so needs no root. An upright piece 9 and 11 pixels off gives 81 + 121 =
    // 202, below 225, and snaps; 9 and 12 gives exactly 225 and does not.
    bool SnapsAt(hxVec2 topLeft) const
    {
        const hxVec2 offset = place - topLeft;
        return turn == 0 && offset.x * offset.x + offset.y * offset.y < kSnapDistance * kSnapDistance;
    }

    std::string_view name;
    // Has to stay declared before startTurn: members are set up in the order of declaration, and
    // startTurn is copied from this one.
    int turn;      // 0 is upright
    int startTurn; // while it lies loose
    hxVec2 place;  // of its top left corner
    bool placed = false;
};

class TScreen_3_5G1 final : public TMiniGame {
public:
    TScreen_3_5G1()
        : TMiniGame({.state = Screen_3_5G1,
                     .key = 3051,
                     .layout = "screen\\Screen3_5g1\\layout.xml",
                     .parent = Screen_3_5,
                     .skipAction = "S35G1_SKIP",
                     .forgetsPendingReturn = true})
    {
    }

private:
    void OnEnter() override
    {
        StartAmbience(kIndoors);
        AddTargetObject("Target_Back", CursorKind::GoBack);
        for (const Fragment& fragment : m_vFragment)
            AddTargetObject(fragment.name, CursorKind::Hand);
        GiveTesterItem(LOC_GET_PICITEM("inventory_honeycomb1_07z1", "Honey Comb"), "inventory_honeycomb1_07z1");
        Restore();

        if (m_iCurState == 0)
            StartPuzzle(LOC_GET_STRING("Put all pieces of tombstones on their right positions. Rotate pieces with right mouse button click..."));
        FadeIn();
    }

    void UpdateVisuals() override
    {
        for (const Fragment& fragment : m_vFragment) {
            // Loose pieces are left alone here, since they have no other position on record than
            // that of their widget.
            if (fragment.placed)
                Widget(fragment.name).MoveTo(fragment.place).SetRotation(0);
        }
    }

    void OnUpdate() override
    {
        // A placed piece is drawn upright whatever its turn says. Finish places pieces without
        // touching their turn, so after a skip fragment1 could otherwise still stand at 2 * 45 =
        // 90 degrees.
        for (const Fragment& fragment : m_vFragment)
            Widget(fragment.name).SetRotation(float(fragment.placed ? 0 : fragment.turn * kDegreesPerTurn));
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (FindFragment(NameOf(target)))
            TakeUp(NameOf(target), Carry::Forever);
    }

    // The carried piece hangs over the scene and lets the press through, so a drop may also pick up the piece below.
    bool OnMouseDown(int x, int y, Fw::MouseButton button, int clickCount) override
    {
        if (CheckMissClicks(x, y))
            return true;
        Fragment* carried = FindFragment(HeldName());
        if (carried && button == Fw::MouseButton::Right) {
            // Counts round from 7 to 0. A piece that starts at 90 degrees has turn 2 and needs six
            // presses to stand upright. The early return keeps this press from dropping the piece
            // or reaching the inventory.
            carried->turn = (carried->turn + 1) % kTurns;
            return false;
        }
        if (carried)
            Drop(*carried);
        GetInventory().OnMouseDown(x, y, button, clickCount);
        return false;
    }

    void Drop(Fragment& fragment)
    {
        // The position is read from the widget, which moves with the hand. A miss costs more than
        // this one piece: all loose pieces fall back to their start turns, while placed ones keep
        // their place.
        if (!fragment.SnapsAt(Widget(fragment.name).GetPosition())) {
            TakeUp(fragment.name, Carry::ScenePiece); // it flies back
            for (Fragment& loose : m_vFragment) {
                if (!loose.placed)
                    loose.turn = loose.startTurn;
            }
            return;
        }
        LetGo();
        // The flag is set before Refresh, because UpdateVisuals moves only placed pieces and
        // covers the last few pixels, fewer than 15, to the exact place.
        fragment.placed = true;
        RemoveTargetObject(fragment.name);
        Refresh();
        if (std::ranges::all_of(m_vFragment, &Fragment::placed))
            Finish();
    }

    void Skip() override
    {
        Finish();
        Refresh();
    }

    // Reached from the last drop, with the hand already empty, and from Skip, when a piece may
    // still be carried. Only a fragment is let go; another held item stays in the hand.
    void Finish()
    {
        if (FindFragment(HeldName()))
            LetGo();
        PlayTaskDoneSound();
        for (Fragment& fragment : m_vFragment) {
            fragment.placed = true;
            RemoveTargetObject(fragment.name);
        }
        ReturnAfter(kLeaveDelay);
        kMade.Play();
        m_iCurState = 1;
        EndPuzzle();
        Refresh();
    }

    // Gives a pointer into the array, which neither grows nor moves its elements, or null for a
    // name that is not in the table. Callers use the null to tell fragments from other targets and
    // held items.
    Fragment* FindFragment(std::string_view name)
    {
        const auto found = std::ranges::find(m_vFragment, name, &Fragment::name);
        return found != m_vFragment.end() ? &*found : nullptr;
    }

    // Hints

    // The charge is spent even on the way out.
    bool MakeHint() override { return HintPickableObject() || SpendHint("Target_Back"); }

    bool HasWork(VisitedScenes& /*visited*/) override { return m_iCurState == 0; }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Field("m_iRotatePuzzle", m_iRotatePuzzle);
        // The flags are saved by index, so the order of the table is part of the saved games:
        // exchanging two rows would give each piece the other's flag. The turns are not saved.
        for (size_t index = 0; index < m_vFragment.size(); ++index)
            saved.Field("m_vFragment" + std::to_string(index), m_vFragment[index].placed);
        saved.Animations(kMade);
    }

    // The left tombstone, then the right one.
    std::array<Fragment, 11> m_vFragment{{
        {"fragment1", 90, 104, 259},
        {"fragment2", 45, 155, 257},
        {"fragment3", 0, 101, 145},
        {"fragment4", 90, 283, 143},
        {"fragment5", 180, 176, 145},
        {"fragment6", 0, 85, 48},
        {"fragment2-1", 90, 766, 245},
        {"fragment2-2", 180, 678, 203},
        {"fragment2-3", 0, 663, 127},
        {"fragment2-4", 270, 670, 90},
        {"fragment2-5", 0, 690, 29},
    }};
    int m_iRotatePuzzle = 0; // saved games carry it, and nothing uses it
};

} // namespace

SCENE_FACTORY(Screen_3_5G1)
