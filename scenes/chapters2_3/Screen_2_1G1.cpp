// The fountain in the hall, whose pipeline lacks two pieces. With both pipes in place, each piece turns by quarters
// until the water runs from left to right, and blood flows in the hall.
#include "scenes/chapters2_3/FountainPipes.h"
#include "scenes/common/ItemSocket.h"
#include "scenes/common/MiniGame.h"

namespace {

// Moves the fountain through three phases held in m_iCurState. A click on the blocker offers the
// held item to m_Pipes, whose callback makes the pieces clickable; from then on each click turns
// one cell of m_Board and tests for the solution. Solving and skipping both end in OnSolved, which
// settles the board, closes the puzzle and schedules the return to the parent scene. UpdateVisuals
// draws from m_Pipes and m_Board, so a change to either is followed by Refresh.
constexpr std::string_view kPipe204 = "inventory_pipe2_04";
constexpr std::string_view kPipe208 = "inventory_pipe2_08";
constexpr float kReturnDelay = 2;

// The phases, as other scenes read them.
enum Phase {
    PiecesMissing,
    Turning,
    Solved,
};

std::string PieceName(int row, int column)
{
    return "pipe" + std::to_string(row) + "_" + std::to_string(column);
}

// "pipe2_7" is row 2, column 7.
std::optional<int> CellOfPiece(std::string_view name)
{
    // The length is tested first, which keeps the indexing here and below in range. Row and column
    // are one digit each.
    if (name.size() != 7 || !name.starts_with("pipe") || name[5] != '_')
        return std::nullopt;
    const int row = name[4] - '0';
    const int column = name[6] - '0';
    if (!FountainPipes::IsOnBoard(row, column))
        return std::nullopt;
    return FountainPipes::CellOf(row, column);
}

class TScreen_2_1G1 final : public TMiniGame {
public:
    TScreen_2_1G1()
        : TMiniGame({.state = Screen_2_1G1,
                     .key = 2011,
                     .layout = "screen\\Screen2_01G1\\layout.xml",
                     .parent = Screen_2_1,
                     .skipAction = "S21G1_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        StartAmbience(kIndoors);
        AddTargets({{"Target_Back", CursorKind::GoBack}, {"Target_Blocker", CursorKind::Action}});
        // Has to come before the phase is examined below.
        Restore();

        GiveTesterItem(LOC_GET_PICITEM("inventory_pipe2_04", "Pipe"), kPipe204);
        GiveTesterItem(LOC_GET_PICITEM("inventory_pipe2_08", "Pipe"), kPipe208);
        // Covers a game saved after the solution but before the scene left: the return is
        // scheduled anew.
        if (m_iCurState == Solved) {
            PlayTaskDoneSound();
            ReturnAfter(kReturnDelay);
        } else if (m_iCurState == Turning) {
            StartPuzzle(LOC_GET_STRING("Rotate pipes to follow water from left to right..."));
        }
        FadeIn();
    }

    void UpdateVisuals() override
    {
        PaintWhen({{"pipe1_1", m_Pipes.IsPlaced(kPipe204)}, {"pipe4_8", m_Pipes.IsPlaced(kPipe208)}});
        ShowWhen({{"Target_Blocker", !m_Pipes.IsFull()}});
        // The board counts quarter turns, so a count of 3 sets Rotate to 270.
        for (int row = 1; row <= FountainPipes::kRows; ++row) {
            for (int column = 1; column <= FountainPipes::kColumns; ++column)
                Widget(PieceName(row, column)).SetInt("Rotate", 90 * m_Board.GetTurn(FountainPipes::CellOf(row, column)));
        }
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "Target_Blocker"))
            return TryPipe();
        if (const std::optional<int> cell = CellOfPiece(NameOf(target)))
            return TurnPiece(*cell);
    }

    void TryPipe()
    {
        if (!m_Pipes.PlaceHeld())
            return RemarkIfEmptyHanded(LOC_GET_STRING("Seems like fountain doesn't works because some parts of pipeline are missing."));
        Refresh();
    }

    // Runs through the callback given to m_Pipes. OnEnter does not add these targets, it only
    // starts the puzzle again.
    void OnPipelineWhole()
    {
        m_iCurState = Turning;
        for (int column = 1; column <= FountainPipes::kColumns; ++column) {
            for (int row = 1; row <= FountainPipes::kRows; ++row)
                AddTargetObject(PieceName(row, column), CursorKind::Action);
        }
        StartPuzzle(LOC_GET_STRING("Rotate pipes to follow water from left to right..."));
    }

    void TurnPiece(int cell)
    {
        // Once OnSolved has set the phase, a further click cannot solve the puzzle twice.
        if (m_iCurState != Turning)
            return;
        m_Board.Turn(cell);
        if (m_Board.IsSolved())
            OnSolved();
        Refresh();
    }

    void Skip() override
    {
        // While a pipe is missing, there is nothing to skip.
        if (m_iCurState == Turning)
            OnSolved();
    }

    void OnSolved()
    {
        m_iCurState = Solved;
        for (int column = 1; column <= FountainPipes::kColumns; ++column) {
            for (int row = 1; row <= FountainPipes::kRows; ++row)
                RemoveTargetObject(PieceName(row, column));
        }
        // After a skip the pieces may stand at any turn, so the board is solved before Refresh
        // draws it.
        m_Board.Solve();
        Refresh();
        PlayTaskDoneSound();
        ReturnAfter(kReturnDelay);
        EndPuzzle();
    }

    // Hints

    bool MakeHint() override
    {
        if (HintHiddenObject() || HintPickableObject())
            return true;
        // Only a pipe that can be placed costs a hint; otherwise, even while turning, the way back
        // is shown for free.
        if (m_iCurState == PiecesMissing && m_Pipes.CanPlace())
            return SpendHint("Target_Blocker", LOC_GET_STRING("I can use found pipe here..."));
        return FreeHint("Target_Back");
    }

    bool HasWork(VisitedScenes& /*visited*/) override
    {
        return (m_iCurState == PiecesMissing && m_Pipes.CanPlace()) || m_iCurState == Turning;
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The indices follow the order of the pipes in the initializer of m_Pipes.
        saved.Field("m_bPipe204Set", m_Pipes.PlacedFlag(0));
        saved.Field("m_bPipe208Set", m_Pipes.PlacedFlag(1));
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        for (int column = 1; column <= FountainPipes::kColumns; ++column) {
            for (int row = 1; row <= FountainPipes::kRows; ++row) {
                // Column comes first and both count from 0: row 2, column 7 is m_iRotCode61.
                const std::string name = "m_iRotCode" + std::to_string(column - 1) + std::to_string(row - 1);
                saved.Field(name, m_Board.Turns()[FountainPipes::CellOf(row, column)]);
            }
        }
        // Waits until all the turns have been read.
        if (saved.IsReading())
            m_Board.Repair(m_iCurState == Solved);
    }

    TItemSocket m_Pipes{{kPipe204, kPipe208}, [this] { OnPipelineWhole(); }};
    FountainPipes m_Board;
};

} // namespace

SCENE_FACTORY(Screen_2_1G1)
