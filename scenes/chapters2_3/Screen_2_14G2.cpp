// The broken picture in the puzzle room. Four of its nine pieces are fragments found elsewhere, which go in behind the
// ivy; then the player puts the scrambled pieces in order, two at a time, each pair turning half a circle to trade
// places. The whole picture opens the door into the crypt.
#include "scenes/common/HalfTurn.h"
#include "scenes/common/MiniGame.h"

#include <algorithm>
#include <array>

namespace {

constexpr TAnimationRef kEndgame{"screen\\Screen2_14_g2\\endgame.xml"};

constexpr int kSide = 3;
constexpr hxVec2 kCorner{240, 71};
constexpr hxVec2 kPitch{179, 181};
constexpr int kPieceZOrder = 30;
constexpr int kSelectionInset = 5;
constexpr float kReturnDelay = 2;
constexpr float kReturnDelayOnEntry = 0.1f;

struct Cell {
    int x = 0; // column
    int y = 0; // row
    bool operator==(const Cell&) const = default;
};

// By row and then column of the piece in the finished picture: the cell in which it lies. One cycle of seven pieces
// and one of two, so no piece starts at home and seven exchanges are the fewest.
using Cells = std::array<std::array<Cell, kSide>, kSide>;

constexpr Cells kStartCells{{
    {{{0, 2}, {2, 2}, {0, 1}}},
    {{{2, 0}, {2, 1}, {0, 0}}},
    {{{1, 0}, {1, 1}, {1, 2}}},
}};

constexpr Cells HomeCells()
{
    Cells cells{};
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column)
            cells[row][column] = {column, row};
    }
    return cells;
}

constexpr Cells kHomeCells = HomeCells();

// Every piece in a cell of the board, and no two in one.
bool IsArrangement(const Cells& cells)
{
    std::array<bool, kSide * kSide> taken{};
    for (const auto& row : cells) {
        for (const Cell& cell : row) {
            if (cell.x < 0 || cell.x >= kSide || cell.y < 0 || cell.y >= kSide || taken[cell.y * kSide + cell.x])
                return false;
            taken[cell.y * kSide + cell.x] = true;
        }
    }
    return true;
}

struct Piece {
    int row = 0; // from 1
    int column = 0;
    bool operator==(const Piece&) const = default;
};

std::string PieceName(Piece piece)
{
    return Numbered(Numbered("p", piece.row) + "-", piece.column);
}

// "p2-3" is the piece of row 2 and column 3.
std::optional<Piece> PieceNamed(std::string_view name)
{
    const auto isIndex = [](char c) { return c >= '1' && c <= '0' + kSide; };
    if (name.size() != 4 || name[0] != 'p' || name[2] != '-' || !isIndex(name[1]) || !isIndex(name[3]))
        return std::nullopt;
    return Piece{name[1] - '0', name[3] - '0'};
}

// The fragments, and the piece of the picture that each one is.
struct Fragment {
    std::string_view flag; // in the saved game
    std::string_view item;
    std::string_view piece;
};

constexpr Fragment kFragments[] = {
    {"m_bPuzzle204Set", "inventory_puzzle2_04_h1", "p1-1"},
    {"m_bPuzzle214Set", "inventory_puzzle2_14_h1", "p1-2"},
    {"m_bPuzzle202Set", "inventory_puzzle2_02", "p3-1"},
    {"m_bPuzzle202GirlSet", "inventory_puzzle2_02_girl", "p3-3"},
};
constexpr size_t kFragmentCount = std::size(kFragments);

class TScreen_2_14G2 final : public TMiniGame {
public:
    TScreen_2_14G2()
        : TMiniGame({.state = Screen_2_14G2,
                     .key = 2143,
                     .layout = "screen\\Screen2_14_g2\\layout.xml",
                     .parent = Screen_2_14,
                     .skipAction = "S214G2_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        m_Selected.reset();
        AddTargets({{"Target_Back", CursorKind::GoBack}, {"Target_Blocker", CursorKind::Action}});
        GiveTesterItem(LOC_GET_PICITEM("inventory_puzzle2_04_h1", "Puzzle Fragment"), "inventory_puzzle2_04_h1");
        GiveTesterItem(LOC_GET_PICITEM("inventory_puzzle2_14_h1", "Puzzle Fragment"), "inventory_puzzle2_14_h1");
        GiveTesterItem(LOC_GET_PICITEM("inventory_puzzle2_02", "Puzzle Fragment"), "inventory_puzzle2_02");
        GiveTesterItem(LOC_GET_PICITEM("inventory_puzzle2_02_girl", "Puzzle Fragment"), "inventory_puzzle2_02_girl");
        StartAmbience(kOutdoors);
        Restore();

        if (m_iCurState == 1)
            StartPuzzle(LOC_GET_STRING("I need to fix the picture exchanging the fragments..."));
        // A game saved in the moments before the scene left.
        if (IsWhole())
            ReturnAfter(kReturnDelayOnEntry);
        FadeIn();
    }

    void UpdateVisuals() override
    {
        Widget("Target_Blocker").Show(m_iCurState == 0);
        for (size_t fragment = 0; fragment < kFragmentCount; ++fragment)
            PaintWhen({{kFragments[fragment].piece, m_IsSet[fragment]}});
        for (int row = 1; row <= kSide; ++row) {
            for (int column = 1; column <= kSide; ++column) {
                const Piece piece{row, column};
                // The turn moves its two pieces itself.
                if (m_Turn.IsRunning() && (PieceName(piece) == m_Turn.GetFirst() || PieceName(piece) == m_Turn.GetSecond()))
                    continue;
                Widget(PieceName(piece)).MoveTo(PlaceOf(CellOf(piece))).SetZOrder(kPieceZOrder);
            }
        }
        const TWidgetRef selection = Widget("selection").Show(m_Selected.has_value());
        if (m_Selected)
            selection.MoveTo(PlaceOf(CellOf(*m_Selected)) + hxVec2{kSelectionInset, kSelectionInset});
    }

    static hxVec2 PlaceOf(Cell cell) { return {kCorner.x + kPitch.x * cell.x, kCorner.y + kPitch.y * cell.y}; }
    Cell& CellOf(Piece piece) { return m_Cells[piece.row - 1][piece.column - 1]; }

    // The fragments

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "Target_Blocker"))
            return SetFragment();
        if (const std::optional<Piece> piece = PieceNamed(NameOf(target)))
            OnPieceClick(*piece);
    }

    // Any other item goes back by itself.
    void SetFragment()
    {
        if (IsEmptyHanded())
            return Remark(LOC_GET_STRING("It seems something is hidden behind ivy..."));
        for (size_t fragment = 0; fragment < kFragmentCount; ++fragment) {
            if (UseUp(kFragments[fragment].item)) {
                m_IsSet[fragment] = true;
                if (AreFragmentsSet())
                    OnAllFragmentsSet();
                return Refresh();
            }
        }
    }

    bool AreFragmentsSet() const
    {
        return std::ranges::all_of(m_IsSet, [](bool isSet) { return isSet; });
    }

    void OnAllFragmentsSet()
    {
        m_iCurState = 1;
        for (int row = 1; row <= kSide; ++row) {
            for (int column = 1; column <= kSide; ++column)
                AddTargetObject(PieceName(Piece{row, column}), CursorKind::Arrow);
        }
        StartPuzzle(LOC_GET_STRING("I need to fix the picture exchanging the fragments..."));
    }

    // The exchange

    void OnPieceClick(Piece piece)
    {
        if (m_Turn.IsRunning())
            return;
        if (m_Selected == piece) {
            m_Selected.reset();
        } else if (m_Selected) {
            m_Turn.Start(PieceName(piece), PieceName(*m_Selected));
            m_Selected.reset();
        } else {
            m_Selected = piece;
        }
        Refresh();
    }

    // The cells change only once the turn is over.
    void OnTurnEnd()
    {
        std::swap(CellOf(*PieceNamed(m_Turn.GetFirst())), CellOf(*PieceNamed(m_Turn.GetSecond())));
        Refresh();
        if (m_Cells == kHomeCells)
            OnPictureSolved();
    }

    // A turn that is still running would trade two pieces of the finished picture.
    void Skip() override
    {
        m_Turn.Stop();
        m_Selected.reset();
        m_Cells = kHomeCells;
        Refresh();
        OnPictureSolved();
    }

    void OnPictureSolved()
    {
        PlayTaskDoneSound();
        ReturnAfter(kReturnDelay);
        EndPuzzle();
        kEndgame.Play();
        m_iCurState = 2;
        for (int row = 1; row <= kSide; ++row) {
            for (int column = 1; column <= kSide; ++column)
                RemoveTargetObject(PieceName(Piece{row, column}));
        }
        Refresh();
    }

    bool IsWhole() const { return m_iCurState == 2; }
    bool CanGoBack() const override { return m_iCurState == 1; }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (HasFragmentToSet())
            return SpendHint("Target_Blocker", LOC_GET_STRING("I could use puzzle fragment here..."));
        return FreeHint("Target_Back");
    }

    bool HasFragmentToSet() const
    {
        for (size_t fragment = 0; fragment < kFragmentCount; ++fragment) {
            if (!m_IsSet[fragment] && Has(kFragments[fragment].item))
                return true;
        }
        return false;
    }

    bool HasWork(VisitedScenes& /*visited*/) override { return HasFragmentToSet() || m_iCurState == 1; }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        for (size_t fragment = 0; fragment < kFragmentCount; ++fragment)
            saved.Field(std::string(kFragments[fragment].flag), m_IsSet[fragment]);
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                const std::string cell = "m_WidgetToPos" + std::to_string(row) + std::to_string(column);
                saved.Field(cell + "_X", m_Cells[row][column].x);
                saved.Field(cell + "_Y", m_Cells[row][column].y);
            }
        }
        // The cells place widgets and name them in the small copy of the hub.
        if (saved.IsReading() && !IsArrangement(m_Cells))
            m_Cells = IsWhole() ? kHomeCells : kStartCells;
        saved.Animations(kEndgame);
    }

    Cells m_Cells = kStartCells;
    std::array<bool, kFragmentCount> m_IsSet{}; // in the order of kFragments
    std::optional<Piece> m_Selected;            // not saved
    THalfTurn m_Turn{*this, [this] { OnTurnEnd(); }};
};

} // namespace

SCENE_FACTORY(Screen_2_14G2)
