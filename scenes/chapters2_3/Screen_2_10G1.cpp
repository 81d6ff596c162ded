// The tarot cards in a box beyond the window. The sides of the box show where each card belongs, and any two cards
// trade places with a half turn; once all sixteen lie in order, a fragment of a picture can be taken.
#include "game/play/Inventory.h"
#include "scenes/common/HalfTurn.h"
#include "scenes/common/MiniGame.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kSide = 4;
constexpr float kCellLeft[kSide] = {262, 374, 484, 595}; // by column
constexpr float kCellTop[kSide] = {50, 197, 344, 492};   // by row
constexpr float kLightMargin = 10;
constexpr int kCardZOrder = 40;

constexpr TAnimationRef kEndGame{"screen\\Screen2_10g1\\end_game.xml"};
constexpr float kReturnDelay = 2;

// A card is known by the number 16 x (its home column) + (its home row): "taro" + row + "_" + column, both from 1.
int CardValue(int homeRow, int homeColumn)
{
    return 16 * homeColumn + homeRow;
}

std::string CardName(int value)
{
    return "taro" + std::to_string(value % 16 + 1) + "_" + std::to_string(value / 16 + 1);
}

std::optional<int> CardOf(std::string_view name)
{
    if (name.size() != 7 || !name.starts_with("taro") || name[5] != '_')
        return std::nullopt;
    const int row = name[4] - '1';
    const int column = name[6] - '1';
    if (row < 0 || row >= kSide || column < 0 || column >= kSide)
        return std::nullopt;
    return CardValue(row, column);
}

// By row, then column: the value of the card that lies there.
using Table = std::array<std::array<int, kSide>, kSide>;

// Every card starts at the mirror image of its home across the diagonal.
constexpr Table StartTable()
{
    Table table{};
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column)
            table[row][column] = 16 * row + column;
    }
    return table;
}

constexpr Table SolvedTable()
{
    Table table{};
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column)
            table[row][column] = CardValue(row, column);
    }
    return table;
}

// Each card once.
bool IsArrangement(const Table& table)
{
    std::array<int, kSide * kSide> values{};
    for (int row = 0; row < kSide; ++row)
        std::ranges::copy(table[row], values.begin() + row * kSide);
    std::ranges::sort(values);
    std::array<int, kSide * kSide> cards{};
    for (int row = 0; row < kSide; ++row)
        std::ranges::copy(SolvedTable()[row], cards.begin() + row * kSide);
    std::ranges::sort(cards);
    return values == cards;
}

struct Cell {
    int row = 0;
    int column = 0;
};

enum Progress {
    Playing,
    Solved,  // the fragment lies there
    Leaving, // it has been taken
};

class TScreen_2_10G1 final : public TMiniGame {
public:
    TScreen_2_10G1()
        : TMiniGame({.state = Screen_2_10G1,
                     .key = 2101,
                     .layout = "screen\\Screen2_10G1\\layout.xml",
                     .parent = Screen_2_10,
                     .skipAction = "S210G1_SKIP",
                     .forgetsPendingReturn = true})
    {
    }

private:
    void OnEnter() override
    {
        m_Selected.reset();
        AddTargetObject("Target_Back", CursorKind::GoBack);
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column)
                AddTargetObject(CardName(CardValue(row, column)), CursorKind::Hand);
        }
        StartAmbience(kOutdoors);
        Restore();
        if (m_iCurState == Playing)
            StartPuzzle(LOC_GET_STRING("Place cards in such a way, as indicated on sides of box. It is possible to change a card places with any other if you click on both of them."));
        FadeIn();
    }

    // A board read from a damaged game may not fit the saved targets.
    void OnRestored() override
    {
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                const std::string card = CardName(CardValue(row, column));
                RemoveTargetObject(card);
                if (m_iCurState == Playing)
                    AddTargetObject(card, CursorKind::Hand);
            }
        }
    }

    void UpdateVisuals() override
    {
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column)
                Widget(CardName(m_Table[row][column])).MoveTo({kCellLeft[column], kCellTop[row]}).SetZOrder(kCardZOrder);
        }
        if (m_Selected)
            Widget("light").MoveTo({kCellLeft[m_Selected->column] - kLightMargin, kCellTop[m_Selected->row] - kLightMargin});
        Widget("light").Show(m_Selected.has_value());
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (const std::optional<int> card = CardOf(NameOf(target)); card && !m_Turn.IsRunning())
            return m_Selected ? Exchange(*card) : Select(*card);
    }

    void Select(int card)
    {
        m_Selected = CellOf(card);
        Refresh();
    }

    // The table changes at once; the turn only shows it. A card may be exchanged with itself.
    void Exchange(int card)
    {
        const Cell selected = *m_Selected;
        const Cell clicked = CellOf(card);
        const std::string first = CardName(m_Table[selected.row][selected.column]);
        std::swap(m_Table[selected.row][selected.column], m_Table[clicked.row][clicked.column]);
        m_Selected.reset();
        Widget("light").Hide();
        m_Turn.Start(first, CardName(card));
        if (m_Table == SolvedTable())
            Finish();
    }

    Cell CellOf(int card) const
    {
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                if (m_Table[row][column] == card)
                    return {row, column};
            }
        }
        return {};
    }

    bool OnMouseDown(int x, int y, Fw::MouseButton button, int clickCount) override
    {
        if (CheckMissClicks(x, y))
            return true;
        if (button == Fw::MouseButton::Right) {
            m_Selected.reset();
            Refresh();
        }
        return GetInventory().OnMouseDown(x, y, button, clickCount);
    }

    // A selected card stays highlighted until the right button.
    void Skip() override
    {
        m_Turn.Stop();
        m_Table = SolvedTable();
        Refresh();
        Finish();
    }

    // The cards of the last exchange may still be turning.
    void Finish()
    {
        m_iCurState = Solved;
        EndPuzzle();
        AddPickableObject("puzzle2_02", "inventory_puzzle2_02", LOC_GET_PICITEM("inventory_puzzle2_02", "Puzzle Fragment"));
        kEndGame.Play();
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column)
                RemoveTargetObject(CardName(CardValue(row, column)));
        }
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != "puzzle2_02")
            return;
        m_iCurState = Leaving;
        ReturnAfter(kReturnDelay);
    }

    bool CanGoBack() const override { return m_iCurState == Playing; }

    // Hints

    // While the cards are out of order the button skips. Otherwise the charge is spent, even with nothing to show.
    bool MakeHint() override
    {
        HintPickableObject();
        return true;
    }

    bool HasWork(VisitedScenes& /*visited*/) override { return m_iCurState == Playing || m_iCurState == Solved; }

    // State

    // Row first, as in the attributes' names.
    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column)
                saved.Field("m_TablePosToValue" + std::to_string(row) + std::to_string(column), m_Table[row][column]);
        }
        if (saved.IsReading() && (!IsArrangement(m_Table) || (m_iCurState != Playing && m_Table != SolvedTable())))
            m_Table = m_iCurState == Playing ? StartTable() : SolvedTable();
        saved.Animations(kEndGame);
    }

    Table m_Table = StartTable();
    std::optional<Cell> m_Selected; // not saved
    THalfTurn m_Turn{*this, [this] { Refresh(); }};
};

} // namespace

SCENE_FACTORY(Screen_2_10G1)
