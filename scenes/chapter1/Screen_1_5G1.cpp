// The broken honeycomb: once its missing piece is back, the pieces of wall have to close every cell. That uncovers a
// bottle and half of a letter.
#include "framework/base/Random.h"
#include "scenes/chapter1/Honeycomb.h"
#include "scenes/common/MiniGame.h"

#include <algorithm>

namespace {

// Runs a placement puzzle whose board lives in m_Comb, while m_iCurState and a set of flags record
// how far the player has come. A click lifts a piece and the next press drops it: OnPress passes
// the piece's corner to m_Comb, and a complete board leads to Finish, which offers the two
// rewards. Skip fills in the solution and ends in the same Finish. OnPicked leaves the scene once
// both rewards are taken. UpdateVisuals draws the board from this state, so code that changes the
// board during play calls Refresh afterwards.
constexpr std::string_view kHoneycombItem = "inventory_honeycomb1_07z1";
constexpr std::string_view kPieceWidget = "game_honeycomb";
constexpr int kMissingPiece = 2;

constexpr TAnimationRef kSpider{"screen\\screen1_05g1\\spider.xml"};
constexpr TAnimationRef kRewardsAppear{"screen\\screen1_05G1\\endgame.xml"};

// Where a piece lands that fits nowhere.
constexpr float kAsideLeft = 0;
constexpr float kAsideRight = 800;
constexpr float kAsideTop = 50;
constexpr float kAsideBottom = 450;

constexpr float kReturnDelay = 2;

// Held in m_iCurState. ListSaved takes every value but Unsolved to mean a complete board.
enum Progress {
    Unsolved,
    Solved,
    RewardsTaken,
};

// Pieces count from 1, so "game_honeycomb2" gives 2 and a number of 0 gives nullopt. A name
// without a number also ends as nullopt, because an empty optional compares less than 1 and fails
// the first test.
std::optional<int> PieceOf(std::string_view widget)
{
    const std::optional<int> piece = NumberAfter(widget, kPieceWidget);
    return piece >= 1 && piece <= Honeycomb::kPieceCount ? piece : std::nullopt;
}

class TScreen_1_5G1 final : public TMiniGame {
public:
    TScreen_1_5G1()
        : TMiniGame({.state = Screen_1_5G1,
                     .layout = "screen\\Screen1_05G1\\layout.xml",
                     .parent = Screen_1_5,
                     .skipAction = "S15G1_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        StartAmbience(kIndoors);
        for (int piece = 1; piece <= Honeycomb::kPieceCount; ++piece)
            AddTargetObject(Numbered(kPieceWidget, piece), CursorKind::Hand);
        AddTargets({{"target_back", CursorKind::GoBack}, {"Target_Blocker", CursorKind::Action}});
        GiveTesterItem(LOC_GET_PICITEM("inventory_honeycomb1_07z1", "Honey Comb"), kHoneycombItem);
        Restore();
        FadeIn();

        // SetMissingPiece starts the puzzle when the piece goes in; a later visit to the unsolved
        // board has to start it again here. The test needs the restored flags, so it comes after
        // Restore.
        if (m_iCurState == Unsolved && m_bHoneyComb2Set)
            StartPlaying();
        if (!m_bSpiderPlayed) {
            kSpider.Play();
            m_bSpiderPlayed = true;
        }
    }

    // A piece that is off the board stays where it lies.
    void UpdateVisuals() override
    {
        for (int piece = 1; piece <= Honeycomb::kPieceCount; ++piece) {
            const TWidgetRef widget = Widget(kPieceWidget, piece).Show(piece != kMissingPiece || m_bHoneyComb2Set);
            // The position is worked out from the anchor, so setting anchors and refreshing is
            // enough to move a piece on screen.
            if (m_Comb.IsPlaced(piece))
                widget.MoveTo(Honeycomb::PiecePosition(piece, m_Comb.GetAnchor(piece)));
        }
        ShowWhen({{"Target_Blocker", !m_bHoneyComb2Set}});
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return ReturnToParent();
        if (Is(target, "Target_Blocker"))
            return SetMissingPiece();
        // Once the board is solved the pieces can no longer be lifted, which keeps the solution
        // intact.
        if (PieceOf(NameOf(target)) && m_iCurState == Unsolved)
            TakeUp(NameOf(target));
    }

    void SetMissingPiece()
    {
        if (!UseUp(kHoneycombItem))
            return RemarkIfEmptyHanded(LOC_GET_STRING("It seems some honey comb parts are missing..."));
        StartPlaying();
        m_bHoneyComb2Set = true;
        Refresh();
    }

    void StartPlaying() { StartPuzzle(LOC_GET_STRING("I need to place cells according the scheme...")); }

    // Any press drops the held piece, wherever it is.
    bool OnPress(TPoint point) override
    {
        // The held name is read before LetGo empties the hand. With no piece held the press is not
        // consumed, so it can still act as a click that lifts one.
        const std::optional<int> piece = PieceOf(HeldName());
        if (!piece || m_iCurState != Unsolved)
            return false;

        const TWidgetRef widget = Widget(kPieceWidget, *piece);
        // PointerX and PointerY are the pointer's offset inside the piece. A press at (300, 200)
        // with offsets 20 and 15 puts the corner at (280, 185).
        const hxVec2 corner{float(point.x) - widget.GetFloat("PointerX"), float(point.y) - widget.GetFloat("PointerY")};
        LetGo();
        // A refused piece goes to the left or right edge at random and keeps its height within
        // limits: a corner at y 500 lands at 450, one at y 20 lands at 50.
        if (!m_Comb.Drop(*piece, corner))
            widget.MoveTo({Fw::Rand() % 2 ? kAsideLeft : kAsideRight, std::clamp(corner.y, kAsideTop, kAsideBottom)});
        if (m_Comb.IsSolved())
            Finish();
        Refresh();
        return true;
    }

    void Skip() override
    {
        // Replaces all anchors at once, so pieces already placed wrongly are corrected too, and
        // Refresh moves them before the rewards appear.
        m_Comb.anchors = Honeycomb::kSolution;
        Refresh();
        Finish();
    }

    // The rewards

    void Finish()
    {
        PlayTaskDoneSound();
        m_iCurState = Solved;
        EndPuzzle();
        // The rewards are registered here and not in OnEnter, so neither can be picked while the
        // puzzle is unsolved.
        AddPickableObject("game_bottle", "inventory_bottle_1_05", LOC_GET_PICITEM("inventory_bottle_1_05", "Bottle of Salmiac"), {.particle = "Particle_zona"});
        AddPickableObject("game_letter", "inventory_note1_05g1", LOC_GET_PICITEM("inventory_note1_05g1", "Piece of Jayson Letter"), {.particle = "Particle_zona"});
        kRewardsAppear.Play();
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget == "game_bottle") {
            m_bBottleTaken = true;
            AddTask("task_loc1_bottle");
        } else if (widget == "game_letter") {
            m_bLetterTaken = true;
            if (m_bBottleTaken)
                Remark(LOC_GET_STRING("This is a piece of Jason note! If I find the second part, I can read it..."));
        }
        // The rewards may be taken in either order; the second one completes the scene.
        if (m_bBottleTaken && m_bLetterTaken) {
            m_iCurState = RewardsTaken;
            ReturnAfter(kReturnDelay);
        }
    }

    // Hints

    bool MakeHint() override
    {
        // With the missing piece in place, a hint points to a reward if there is one to pick and
        // otherwise to the way out. It gives no help with the arrangement itself.
        if (m_bHoneyComb2Set)
            return HintPickableObject() || SpendHint("target_back");
        if (Has(kHoneycombItem))
            return SpendHint("Target_Blocker", LOC_GET_STRING("I can place found missing part on the table..."));
        return FreeHint("target_back", LOC_GET_STRING("It seems one part is missing here. I need to find it first..."));
    }

    // The parent scene answers for this one.
    bool HasWork(VisitedScenes& /*visited*/) override { return false; }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Field("m_bHoneyComb2Set", m_bHoneyComb2Set);
        saved.Field("m_bBottleTaken", m_bBottleTaken);
        saved.Field("m_bLetterTaken", m_bLetterTaken);
        saved.Field("m_bSpiderPlayed", m_bSpiderPlayed);
        saved.Fields("m_iAnchor", m_Comb.anchors, 1);
        saved.Animations(kRewardsAppear);

        // A saved game may lack the anchors; the progress then decides what the board looks like.
        const bool solved = m_iCurState != Unsolved;
        // Needs m_iCurState to hold the loaded progress already. Anchors that are invalid or
        // disagree with it are replaced: a solved state with an incomplete board gets kSolution,
        // an unsolved state with a complete board starts empty.
        if (saved.IsReading() && (!m_Comb.IsValid() || m_Comb.IsSolved() != solved))
            m_Comb.anchors = solved ? Honeycomb::kSolution : Honeycomb::Anchors{};
    }

    Honeycomb m_Comb;
    bool m_bSpiderPlayed = false;
    bool m_bBottleTaken = false;
    bool m_bLetterTaken = false;
    bool m_bHoneyComb2Set = false;
};

} // namespace

SCENE_FACTORY(Screen_1_5G1)
