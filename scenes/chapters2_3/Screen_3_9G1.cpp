// The coffins of the crypt: they slide along their rows and columns until the one with the key leaves the board over
// its right edge.
#include "engine/layout/hxLayoutManager.h"
#include "scenes/chapters2_3/CoffinBoard.h"
#include "scenes/common/MiniGame.h"
#include "scenes/common/SpringStep.h"

namespace {

// Connects the pointer and the widgets to a CoffinBoard, which decides how far a coffin may go. A
// click chooses a coffin, OnUpdate turns pointer movement into cells for Slide, and releasing the
// button drops it and asks whether the key is out. Solving puts up the key as a pickable object,
// and taking it starts the return to the parent. Alongside this, m_Springs advances the board in
// time and redraws it.
constexpr TAnimationRef kKeyShows{"screen\\Screen3_9g1\\endgame.xml"};

constexpr float kCell = 84; // pixels
constexpr float kBoardLeft = 246;
constexpr float kBoardTop = 56;
constexpr float kLeaveDelay = 2;

// The order and the values count: HasWork tests for anything below KeyTaken, and Screen_3_9
// compares this progress with its own constant 2.
enum Progress {
    Playing,
    Solved, // the key lies there
    KeyTaken,
};

class TScreen_3_9G1 final : public TMiniGame {
public:
    TScreen_3_9G1()
        : TMiniGame({.state = Screen_3_9G1,
                     .key = 3092,
                     .layout = "screen\\Screen3_9G1\\layout.xml",
                     .parent = Screen_3_9,
                     .skipAction = "S39G1_SKIP",
                     .forgetsPendingReturn = true})
    {
    }

private:
    void OnEnter() override
    {
        StartAmbience(kIndoors);
        AddTargetObject("target_back", CursorKind::GoBack);
        // Coffins are numbered from 1, which leaves 0 free to mean none, both in m_iDraggedCoffin
        // and in the answer of Find.
        for (int coffin = 1; coffin <= CoffinBoard::kCount; ++coffin)
            AddTargetObject(m_Board[coffin].name, CursorKind::Hand);
        Restore();

        // A drag does not outlive entering the scene; otherwise the coffin would follow the
        // pointer with no button held.
        m_iDraggedCoffin = 0;
        if (m_iCurState == Playing)
            StartPuzzle(LOC_GET_STRING("I need to drive coffin with key to right asylum..."));
        FadeIn();
    }

    void UpdateVisuals() override { PlaceCoffins(); }

    void PlaceCoffins()
    {
        for (int coffin = 1; coffin <= CoffinBoard::kCount; ++coffin) {
            const CoffinBoard::Coffin& drawn = m_Board[coffin];
            // Turns cells into pixels: a coffin at column 2, row 1 goes to 246 + 168 = 414 and 56
            // + 84 = 140. Between two cells the values may be fractions.
            Widget(drawn.name).MoveTo({kBoardLeft + kCell * drawn.x.GetValue(), kBoardTop + kCell * drawn.y.GetValue()});
        }
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return ReturnToParent();
        if (const int coffin = m_Board.Find(NameOf(target))) {
            m_iDraggedCoffin = coffin;
            // The drag is measured from here. With an older position the first OnUpdate would take
            // the whole way since then as movement, and the coffin would jump.
            m_LastPointer = Pointer();
        }
    }

    // Only the movement along the coffin's axis counts, and what the others do not let it go is lost.
    void OnUpdate() override
    {
        if (m_iDraggedCoffin == 0)
            return;
        const hxVec2 pointer = Pointer();
        const hxVec2 moved = pointer - m_LastPointer;
        m_LastPointer = pointer;
        // Slide takes cells, not pixels: 42 pixels to the right move a horizontal coffin by 42 /
        // 84 = 0.5 and an upright one not at all.
        m_Board.Slide(m_iDraggedCoffin, (m_Board[m_iDraggedCoffin].horizontal ? moved.x : moved.y) / kCell);
    }

    bool OnMouseUp(int /*x*/, int /*y*/, Fw::MouseButton /*button*/, int /*clickCount*/) override
    {
        // Once the puzzle is solved, releasing the button must not run OnPuzzleSolved again, which
        // would set KeyTaken back to Solved and put up a second key.
        if (m_iCurState != Playing)
            return false;
        // The exchange clears the drag before Drop is called, so no later OnUpdate slides a coffin
        // that has been let go.
        if (m_iDraggedCoffin != 0)
            m_Board.Drop(std::exchange(m_iDraggedCoffin, 0));
        if (m_Board.IsKeyOut())
            OnPuzzleSolved();
        return false;
    }

    void Skip() override
    {
        m_Board.DriveKeyOut();
        Refresh();
        OnPuzzleSolved();
    }

    void OnPuzzleSolved()
    {
        m_iCurState = Solved;
        m_iDraggedCoffin = 0;
        // The coffins lose their targets, so none can be dragged after the end, whether the board
        // was solved or skipped.
        for (int coffin = 1; coffin <= CoffinBoard::kCount; ++coffin)
            RemoveTargetObject(m_Board[coffin].name);
        EndPuzzle();
        kKeyShows.Play();
        AddPickableObject("key", "inventory_key3_9g1", LOC_GET_PICITEM("inventory_key3_9g1", "Key"));
        Refresh();
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != "key")
            return;
        m_iCurState = KeyTaken;
        ReturnAfter(kLeaveDelay);
    }

    bool CanGoBack() const override { return false; }
    void GoBack() override {}

    static hxVec2 Pointer() { return {float(hxGetMouseX()), float(hxGetMouseY())}; }

    // Hints

    bool MakeHint() override { return HintPickableObject() || FreeHint("target_back"); }

    bool HasWork(VisitedScenes& /*visited*/) override { return m_iCurState < KeyTaken; }

    // State

    void ListSaved(TSavedState& saved) override
    {
        CoffinBoard::Places places = m_Board.GetPlaces();
        for (int coffin = 1; coffin <= CoffinBoard::kCount; ++coffin) {
            // A reference into places, so that reading fills the array and not a copy. The coffin
            // numbers start at 1, the array at 0.
            auto& [column, row] = places[size_t(coffin - 1)];
            saved.Field(Numbered("m_Coffin", coffin) + "_x", column);
            saved.Field(Numbered("m_Coffin", coffin) + "_y", row);
        }
        // The board gets its places only after all of them are read, because they have to be
        // judged together. When saving, places is just a copy and the board stays untouched.
        if (saved.IsReading())
            ArrangeAsSaved(places);
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Animations(kKeyShows);
    }

    // A damaged board starts again, or stands as the skip leaves it once the puzzle is solved.
    void ArrangeAsSaved(const CoffinBoard::Places& places)
    {
        // A false answer means that the board refused the places, and only then are they replaced.
        if (m_Board.Arrange(places))
            return;
        m_Board = CoffinBoard();
        if (m_iCurState != Playing)
            m_Board.DriveKeyOut();
    }

    CoffinBoard m_Board;
    int m_iDraggedCoffin = 0; // none
    hxVec2 m_LastPointer;
    // The widgets are placed after each advance; without that the coffins would move on the board
    // but not on the screen.
    TSpringStep m_Springs{*this, [this](float seconds) {
                              m_Board.Advance(seconds);
                              PlaceCoffins();
                          }};
};

} // namespace

SCENE_FACTORY(Screen_3_9G1)
