// The board of knights and dragons in the room below the stairs. The two rows of pieces must change places within
// seven moves; then a little door opens on the sign of Sagittarius, which the zodiac lock of the basement wants.
#include "engine/animation/AnimationContainer.h"
#include "framework/base/GameClock.h"
#include "framework/media/files/GroupFile.h"
#include "scenes/chapters4_5/KnightsAndDragons.h"
#include "scenes/common/MiniGame.h"

#include <algorithm>
#include <array>

namespace {

using Board = KnightsAndDragons;

constexpr std::string_view kSign = "inventory_z_sacittarius";
constexpr TAnimationRef kOpen{"screen\\Screen4_2G1\\open.xml"};
constexpr float kTravelSeconds = 1;
constexpr float kReturnDelay = 2;

constexpr std::string_view kPlainColour = "0xFFffFFff";
constexpr std::string_view kSelectedColour = "0xff0dff00";

enum Progress {
    Playing,
    Solved, // the sign can be taken
    Leaving,
};

// The pieces by their values on the board, with the names under which the saved game keeps their places.
struct Piece {
    int value;
    std::string_view widget;
    std::string_view savedAs;
    TPoint start; // the corner of its widget
};

constexpr std::array<Piece, 6> kPieces = {{
    {Board::kKnightBase + 1, "puzzle2a_knight_1", "knight_1", {153, 394}},
    {Board::kKnightBase + 2, "puzzle2a_knight_2", "knight_2", {273, 394}},
    {Board::kKnightBase + 3, "puzzle2a_knight_3", "knight_3", {390, 394}},
    {1, "puzzle2a_dragon_1", "dragon_1", {239, 61}},
    {2, "puzzle2a_dragon_2", "dragon_2", {359, 61}},
    {3, "puzzle2a_dragon_3", "dragon_3", {476, 61}},
}};

const Piece* FindPiece(int value)
{
    const auto piece = std::ranges::find(kPieces, value, &Piece::value);
    return piece != kPieces.end() ? &*piece : nullptr;
}

std::string CellWidget(Board::Cell cell)
{
    return "puzzle2a_" + Board::NameOf(cell);
}

// The cells as the scene registers and removes them: column by column, the upper row first.
std::vector<std::string> CellWidgets()
{
    std::vector<std::string> names;
    for (int column = 0; column < Board::kColumns; ++column) {
        for (int row = 0; row < Board::kRows; ++row)
            names.push_back(CellWidget({row, column}));
    }
    return names;
}

std::optional<Board::Cell> CellOf(std::string_view widget)
{
    for (int row = 0; row < Board::kRows; ++row) {
        const std::string prefix = "puzzle2a_" + std::string(1, char('A' + row));
        if (const std::optional<int> column = NumberAfter(widget, prefix)) {
            const Board::Cell cell{row, *column - 1};
            return Board::IsInside(cell) ? std::optional(cell) : std::nullopt;
        }
    }
    return std::nullopt;
}

// The game's data has a transition for each move that the board allows, and its track of "puzzle2a_obj" is the path
// of the piece's centre.
std::string TransitionOf(Board::Cell from, Board::Cell to)
{
    return "screen\\Screen4_2G1\\tr" + Board::NameOf(from) + Board::NameOf(to) + ".xml";
}

class TScreen_4_2G1 final : public TMiniGame {
public:
    TScreen_4_2G1()
        : TMiniGame({.state = Screen_4_2G1,
                     .key = 4021,
                     .layout = "screen\\Screen4_2G1\\layout.xml",
                     .parent = Screen_4_2,
                     .skipAction = "S402G1_SKIP"})
    {
        ResetCorners();
    }

private:
    void OnEnter() override
    {
        AddTargets({{"target_prompt", CursorKind::Arrow}, {"Target_Back", CursorKind::GoBack}});
        for (const std::string& cell : CellWidgets())
            AddTargetObject(cell, CursorKind::Hand);
        AddPickableObject("puzzle2a_z_sacittarius", kSign, LOC_GET_PICITEM("inventory_z_sacittarius", "Sacittarius"));
        StartAmbience(kIndoors);
        m_Selected.reset();
        m_Move.reset();
        Restore();
        if (m_iCurState == Playing)
            StartPuzzle(LOC_GET_STRING("Change places knights with dragons by 7 steps."));
        ShowMovesLeft();
        FadeIn();
    }

    void OnRestored() override { PlacePieces(); }

    void UpdateVisuals() override
    {
        for (const Piece& piece : kPieces)
            Widget(piece.widget).Set("Color", kPlainColour);
        if (const Piece* selected = m_Selected ? FindPiece(m_Board.At(*m_Selected)) : nullptr)
            Widget(selected->widget).Set("Color", kSelectedColour);
    }

    // A move's piece travels for a second; only then are the board and the moves left looked at.
    void OnUpdate() override
    {
        if (m_Move) {
            if (IsMoving())
                return Travel();
            EndMove();
        }
        if (m_iCurState != Playing)
            return;
        ShowMovesLeft();
        if (m_Board.IsSolved())
            OnPuzzleSolved();
        else if (m_Board.IsOutOfMoves())
            StartAgain();
    }

    void ShowMovesLeft() const { Widget("puzzle2a_counter").SetText(std::to_string(m_Board.GetMovesLeft())); }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "target_prompt"))
            return Remark(LOC_GET_STRING("A-ha! It means that instead of skulls for returning home it is possible to use these things here."));
        if (const std::optional<Board::Cell> cell = CellOf(NameOf(target)))
            return OnCellClick(*cell);
    }

    void OnCellClick(Board::Cell cell)
    {
        if (IsMoving() || m_Board.IsSolved())
            return;
        if (m_Board.At(cell) == Board::kEmpty) {
            if (!m_Selected)
                return;
            TryMove(*m_Selected, cell);
            m_Selected.reset();
        } else {
            m_Selected = cell;
        }
        Refresh();
    }

    // A move that the data has no transition for is refused, and costs nothing.
    void TryMove(Board::Cell from, Board::Cell to)
    {
        const std::string transition = TransitionOf(from, to);
        if (GroupFileFind(transition) < 0 || !m_Board.CanMove(from, to))
            return;
        const Piece& piece = *FindPiece(m_Board.At(from));
        std::vector<AnimationPathPoint> path;
        if (const AnimationContainer* animation = TAnimationRef(transition).Get())
            animation->GetWidgetPath("puzzle2a_obj", &path);
        if (m_Move)
            EndMove(); // its time is up, though no update has ended it yet
        m_Board.Move(from, to);
        m_Move = Move{.piece = &piece, .path = std::move(path), .start = hxGetTime()};
        // The place at the end of the path is the piece's from now on, also for a game saved on the way.
        if (!m_Move->path.empty())
            Corner(piece) = CornerAround(piece, m_Move->path.back());
    }

    bool IsMoving() const { return m_Move && hxGetTime() < m_Move->start + kTravelSeconds; }

    void Travel() const
    {
        const std::vector<AnimationPathPoint>& path = m_Move->path;
        if (path.empty())
            return;
        const float elapsed = std::clamp((hxGetTime() - m_Move->start) / kTravelSeconds, 0.0f, 1.0f);
        const size_t index = std::min(size_t(float(path.size()) * elapsed), path.size() - 1);
        PlaceAt(*m_Move->piece, CornerAround(*m_Move->piece, path[index]));
    }

    // Exactly on the last point of the path, however the updates fell.
    void EndMove()
    {
        PlaceAt(*m_Move->piece, Corner(*m_Move->piece));
        m_Move.reset();
    }

    // The piece is centred on the point; halves are dropped.
    static TPoint CornerAround(const Piece& piece, const AnimationPathPoint& centre)
    {
        const TWidgetRef widget = Widget(piece.widget);
        return {centre.x - widget.GetInt("Width") / 2, centre.y - widget.GetInt("Height") / 2};
    }

    static void PlaceAt(const Piece& piece, TPoint corner)
    {
        Widget(piece.widget).SetInt("Left", corner.x).SetInt("Top", corner.y);
    }

    void PlacePieces()
    {
        for (const Piece& piece : kPieces)
            PlaceAt(piece, Corner(piece));
    }

    // Not a word: the counter is full again and the pieces are back.
    void StartAgain()
    {
        m_Board.Reset();
        m_Selected.reset();
        ResetCorners();
        PlacePieces();
        Refresh();
    }

    void OnPuzzleSolved()
    {
        m_iCurState = Solved;
        kOpen.Play();
        EndPuzzle();
        AddTask("task_loc4_basement_p1");
        for (const std::string& cell : CellWidgets())
            RemoveTargetObject(cell);
        Refresh();
    }

    // The pieces stay where they stand.
    void Skip() override
    {
        if (m_iCurState == Playing)
            OnPuzzleSolved();
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != "puzzle2a_z_sacittarius")
            return;
        m_iCurState = Leaving;
        ReturnAfter(kReturnDelay);
    }

    // Hints

    // The board itself is never hinted.
    bool MakeHint() override { return HintPickableObject() || FreeHint("Target_Back"); }

    bool HasWork(VisitedScenes& /*visited*/) override { return m_iCurState != Leaving; }

    // State

    void ListSaved(TSavedState& saved) override
    {
        int movesLeft = m_Board.GetMovesLeft();
        Board::Cells cells = m_Board.GetCells();
        saved.Field("m_iPuzzleCounter", movesLeft);
        for (int row = 0; row < Board::kRows; ++row) {
            for (int column = 0; column < Board::kColumns; ++column)
                saved.Field("m_iCell" + std::to_string(row) + std::to_string(column), cells[size_t(row * Board::kColumns + column)]);
        }
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        std::array<TPoint, kPieces.size()> corners = m_aCorners;
        for (size_t piece = 0; piece < kPieces.size(); ++piece)
            ListCorner(saved, kPieces[piece], corners[piece]);
        saved.Animations(kOpen);
        if (saved.IsReading())
            ReadBoard(cells, movesLeft, corners);
    }

    // An attribute that is missing leaves the piece where it is.
    static void ListCorner(TSavedState& saved, const Piece& piece, TPoint& corner)
    {
        const std::string x = std::string(piece.savedAs) + "X";
        const std::string y = std::string(piece.savedAs) + "Y";
        if (!saved.IsReading() || saved.Contains(x))
            saved.Field(x, corner.x);
        if (!saved.IsReading() || saved.Contains(y))
            saved.Field(y, corner.y);
    }

    // A damaged board is not played on: the start comes back, with all its moves and its pieces in their places.
    void ReadBoard(const Board::Cells& cells, int movesLeft, const std::array<TPoint, kPieces.size()>& corners)
    {
        if (const std::optional<Board> saved = Board::FromSaved(cells, movesLeft)) {
            m_Board = *saved;
            m_aCorners = corners;
        } else {
            m_Board.Reset();
            ResetCorners();
        }
    }

    TPoint& Corner(const Piece& piece) { return m_aCorners[size_t(&piece - kPieces.data())]; }

    void ResetCorners()
    {
        for (size_t piece = 0; piece < kPieces.size(); ++piece)
            m_aCorners[piece] = kPieces[piece].start;
    }

    struct Move {
        const Piece* piece;
        std::vector<AnimationPathPoint> path;
        float start;
    };

    Board m_Board = Board::AtStart();
    // Where each piece stands, or will once its move has ended.
    std::array<TPoint, kPieces.size()> m_aCorners;
    std::optional<Board::Cell> m_Selected; // not saved, like the move
    std::optional<Move> m_Move;
};

} // namespace

SCENE_FACTORY(Screen_4_2G1)
