// The book beyond the window is locked by fifteen sliding tiles. Once the four in the middle form a ring, a key slot
// shows; the key from the mirror trap opens the book, and in it lies the key to the right door of the fireplace room.
#include "game/play/Play.h"
#include "scenes/common/MiniGame.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kBookKey = "inventory_key_2_10g2"; // opens the book
constexpr std::string_view kDoorKey = "inventory_key2_10g2";  // lies in it

// Cells count column by column, as the saved game names them: cell = 4 x column + row. A tile is known by the number
// 16 x (its home column + 1) + (its home row + 1), and 0 is the hole.
constexpr int kSide = 4;
constexpr int kCellCount = kSide * kSide;
constexpr float kCellLeft[kSide] = {414, 537, 654, 775}; // by column
constexpr float kCellTop[kSide] = {128, 256, 366, 490};  // by row

constexpr int CellAt(int column, int row)
{
    return kSide * column + row;
}

constexpr int Tile(int homeRow, int homeColumn) // from 1, as in the widgets' names
{
    return 16 * homeColumn + homeRow;
}

constexpr int kStart[kCellCount] = {
    Tile(2, 2),
    Tile(3, 1),
    Tile(4, 2),
    Tile(3, 3), // column 0, from the top
    Tile(2, 1),
    Tile(2, 3),
    Tile(4, 1),
    Tile(4, 3), //
    Tile(1, 3),
    Tile(3, 4),
    Tile(2, 4),
    Tile(4, 4), //
    TokenBoard::kEmpty,
    Tile(1, 4),
    Tile(3, 2),
    Tile(1, 2),
};

// Only the middle counts: the rest may lie anywhere.
constexpr std::pair<int, int> kRing[] = {
    {CellAt(1, 1), Tile(2, 2)},
    {CellAt(2, 1), Tile(2, 3)},
    {CellAt(1, 2), Tile(3, 2)},
    {CellAt(2, 2), Tile(3, 3)},
};

bool IsBeside(int from, int to)
{
    return std::abs(from / kSide - to / kSide) + std::abs(from % kSide - to % kSide) == 1;
}

std::string TileName(int tile)
{
    return "cell" + std::to_string(tile % 16) + "-" + std::to_string(tile / 16);
}

std::optional<int> TileOf(std::string_view name)
{
    if (name.size() != 7 || !name.starts_with("cell") || name[5] != '-')
        return std::nullopt;
    const int row = name[4] - '0';
    const int column = name[6] - '0';
    if (row < 1 || row > kSide || column < 1 || column > kSide || (row == 1 && column == 1))
        return std::nullopt;
    return Tile(row, column);
}

class SlidingLock : public TokenBoard {
public:
    SlidingLock()
        : TokenBoard({std::begin(kStart), std::end(kStart)}, IsBeside)
    {
    }

    int Hole() const { return Find(kEmpty); }
    bool IsRingFormed() const { return IsRingFormed(GetTokens()); }
    static bool IsRingFormed(const std::vector<int>& tiles)
    {
        return std::ranges::all_of(kRing, [&](const auto& goal) { return tiles[size_t(goal.first)] == goal.second; });
    }
    // The whole picture, with the hole in the top left corner.
    static std::vector<int> Picture()
    {
        std::vector<int> tiles(kCellCount);
        for (int cell = 1; cell < kCellCount; ++cell)
            tiles[size_t(cell)] = Tile(cell % kSide + 1, cell / kSide + 1);
        return tiles;
    }
};

constexpr TAnimationRef kBookOpen{"screen\\Screen2_10G2\\book_open.xml"};
constexpr TAnimationRef kKeyShows{"screen\\Screen2_10G2\\book_open2.xml"};
constexpr float kReturnDelay = 2;

enum Progress {
    Sliding,
    SlotShown, // the key goes in, and then the book can be opened
    BookOpen,
    Leaving, // the key in it has been taken
};

class TScreen_2_10G2 final : public TMiniGame {
public:
    TScreen_2_10G2()
        : TMiniGame({.state = Screen_2_10G2,
                     .key = 2102,
                     .layout = "screen\\Screen2_10G2\\layout.xml",
                     .parent = Screen_2_10,
                     .skipAction = "S210G2_SKIP",
                     .forgetsPendingReturn = true})
    {
    }

private:
    void OnEnter() override
    {
        AddTargetObject("Target_Back", CursorKind::GoBack);
        GiveTesterItem(LOC_GET_PICITEM("inventory_key_2_10g2", "Key"), kBookKey);
        RegisterTiles();
        StartAmbience(kOutdoors);
        Restore();
        if (m_iCurState == Sliding)
            StartPuzzle(LOC_GET_STRING("Change the puzzles so round is formed in the center to insert the key..."));
        FadeIn();
    }

    // The tiles beside the hole are targets. A board read from a damaged game may not fit the saved ones.
    void OnRestored() override { RegisterTiles(); }

    void RegisterTiles()
    {
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (const int tile = m_Lock.At(cell); tile != TokenBoard::kEmpty)
                RemoveTargetObject(TileName(tile));
        }
        if (m_iCurState != Sliding)
            return;
        const int hole = m_Lock.Hole();
        const int column = hole / kSide;
        const int row = hole % kSide;
        for (const auto& [x, y] : {std::pair{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}}) {
            if (x >= 0 && x < kSide && y >= 0 && y < kSide)
                AddTargetObject(TileName(m_Lock.At(CellAt(x, y))), CursorKind::Hand);
        }
    }

    void UpdateVisuals() override
    {
        ShowWhen({{"Target_use_key_2_10g2", m_iCurState != Sliding}});
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (const int tile = m_Lock.At(cell); tile != TokenBoard::kEmpty)
                Widget(TileName(tile)).MoveTo({kCellLeft[cell / kSide], kCellTop[cell % kSide]});
        }
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (const std::optional<int> tile = TileOf(NameOf(target)))
            return Slide(*tile);
        if (Is(target, "Target_use_key_2_10g2"))
            return UseUp(kBookKey) ? InsertKey() : RemarkIfEmptyHanded(LOC_GET_STRING("I need a key to open the book..."));
        if (Is(target, "book"))
            return OpenBook();
    }

    void Slide(int tile)
    {
        if (m_iCurState != Sliding)
            return;
        m_Lock.Move(m_Lock.Find(tile), m_Lock.Hole());
        RegisterTiles();
        if (m_Lock.IsRingFormed())
            Finish();
        Refresh();
    }

    void Skip() override
    {
        m_Lock.Arrange(SlidingLock::Picture());
        Finish();
        Refresh();
    }

    void Finish()
    {
        AddTargetObject("Target_use_key_2_10g2", CursorKind::Action);
        m_iCurState = SlotShown;
        RegisterTiles();
        EndPuzzle();
    }

    // The story

    void InsertKey()
    {
        AddTask("task_loc2_11");
        m_bKeyUsed = true;
        kBookOpen.Play();
        AddTargetObject("book", CursorKind::Hand);
    }

    void OpenBook()
    {
        m_iCurState = BookOpen;
        kKeyShows.Play();
        RemoveTargetObject("book");
        AddPickableObject("key2", kDoorKey, LOC_GET_PICITEM("inventory_key2_10g2", "Key"));
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != "key2")
            return;
        m_iCurState = Leaving;
        ReturnAfter(kReturnDelay);
        Refresh();
    }

    bool CanGoBack() const override { return m_iCurState == Sliding; }

    // Hints

    // While the tiles slide the button skips.
    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (CanInsertKey())
            return SpendHint("Target_use_key_2_10g2");
        if (CanOpenBook())
            return SpendHint("book");
        return FreeHint("Target_Back");
    }

    bool CanInsertKey() const { return m_iCurState == SlotShown && !m_bKeyUsed && Has(kBookKey); }
    bool CanOpenBook() const { return (m_iCurState == SlotShown && m_bKeyUsed) || m_iCurState == BookOpen; }

    bool HasWork(VisitedScenes& /*visited*/) override { return m_iCurState == Sliding || CanInsertKey() || CanOpenBook(); }

    // State

    // Column first, as in the attributes' names.
    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Field("m_bKeyUsed", m_bKeyUsed);
        int holeColumn = m_Lock.Hole() / kSide;
        int holeRow = m_Lock.Hole() % kSide;
        saved.Field("m_iZeroX", holeColumn);
        saved.Field("m_iZeroY", holeRow);
        std::vector<int> tiles = m_Lock.GetTokens();
        for (int column = 0; column < kSide; ++column) {
            for (int row = 0; row < kSide; ++row)
                saved.Field("m_iXY2Widget" + std::to_string(column) + std::to_string(row), tiles[size_t(CellAt(column, row))]);
        }
        if (saved.IsReading())
            ReadLock(std::move(tiles), holeColumn, holeRow);
        saved.Animations(kBookOpen, kKeyShows);
    }

    // A damaged board gives the start, or the whole picture once the ring has been formed.
    void ReadLock(std::vector<int> tiles, int holeColumn, int holeRow)
    {
        const bool isHoleThere = holeColumn >= 0 && holeColumn < kSide && holeRow >= 0 && holeRow < kSide
                                 && tiles[size_t(CellAt(holeColumn, holeRow))] == TokenBoard::kEmpty;
        const bool isValid = std::ranges::is_permutation(tiles, kStart) && isHoleThere
                             && (m_iCurState == Sliding || SlidingLock::IsRingFormed(tiles));
        if (isValid)
            m_Lock.Arrange(std::move(tiles));
        else if (m_iCurState == Sliding)
            m_Lock.Reset();
        else
            m_Lock.Arrange(SlidingLock::Picture());
    }

    bool m_bKeyUsed = false; // in the slot
    SlidingLock m_Lock;
};

} // namespace

SCENE_FACTORY(Screen_2_10G2)
