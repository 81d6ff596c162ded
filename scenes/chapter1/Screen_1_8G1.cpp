// The mansion's door: a matrix of coloured skulls, three of which the player has to find. Once they are in place, the
// skulls change places with their neighbours until the green ones fill the centre, and the door opens.
#include "game/GameApp.h"
#include "scenes/chapter1/SkullMatrix.h"
#include "scenes/common/MiniGame.h"

#include <array>
#include <vector>

namespace {

using Cell = SkullMatrix::Cell;

constexpr std::string_view kSkullOfTheTrophies = "inventory_skull1_06h1";
constexpr std::string_view kSkullOfTheGuard = "inventory_skull2_1_13";
constexpr std::string_view kSkullOfTheOldMan = "inventory_skull_g1_11";

constexpr std::string_view kSkullPrefix = "skull_";

// Where the skull of the first cell stands, and how far apart they are.
constexpr float kBoardLeft = 294;
constexpr float kBoardTop = 122;
constexpr float kPitchX = 59;
constexpr float kPitchY = 60;
constexpr int kSkullZOrder = 50;
// The frame is drawn a little to the left of and below the selected skull.
constexpr float kFrameLeft = kBoardLeft - 9;
constexpr float kFrameTop = kBoardTop + 6;

// The selection counts from 1; 0 and 0 is none.
struct Selection {
    int x = 0;
    int y = 0;

    bool IsEmpty() const { return x == 0 && y == 0; }
    bool IsValid() const { return IsEmpty() || (x >= 1 && x <= SkullMatrix::kSide && y >= 1 && y <= SkullMatrix::kSide); }
    Cell GetCell() const { return {x - 1, y - 1}; }
};

// By its home: row first, then column.
std::string WidgetOf(int piece)
{
    const Cell home = SkullMatrix::HomeOf(piece);
    return Numbered(Numbered(kSkullPrefix, home.y + 1) + "_", home.x + 1);
}

// The row after the prefix, and the column after the last "_".
std::optional<int> PieceOf(std::string_view widget)
{
    const std::optional<int> row = NumberAfter(widget, kSkullPrefix);
    const size_t last = widget.rfind('_');
    if (!row || last < kSkullPrefix.size())
        return std::nullopt;
    const std::optional<int> column = NumberAfter(widget.substr(last), "_");
    if (!column)
        return std::nullopt;
    const int piece = *row + 10 * *column;
    return SkullMatrix::IsPiece(piece) ? std::optional(piece) : std::nullopt;
}

std::vector<std::string> SkullWidgets()
{
    std::vector<std::string> skulls;
    for (int x = 0; x < SkullMatrix::kSide; ++x) {
        for (int y = 0; y < SkullMatrix::kSide; ++y)
            skulls.push_back(WidgetOf(SkullMatrix::CodeOf({x, y})));
    }
    return skulls;
}

class TScreen_1_8G1 final : public TMiniGame {
public:
    TScreen_1_8G1()
        : TMiniGame({.state = Screen_1_8G1,
                     .key = 1081,
                     .layout = "screen\\Screen1_08G1\\layout.xml",
                     .parent = Screen_1_8,
                     .skipAction = "S18G1_SKIP",
                     // Not a close-up: it is never opened in a frame, and keeps its own layer.
                     .extraLayouts = {"screen\\Screen1_08G1\\zoom_1\\layout.xml"}})
    {
    }

private:
    // The board is shuffled anew on every visit; a saved one then takes its place.
    void OnEnter() override
    {
        m_Matrix.Scramble();
        StartAmbience(kIndoors);
        AddTargets({{"Target_Back", CursorKind::GoBack}, {"Target_Skull", CursorKind::Action}});
        Restore();

        AddTask("task_loc1_skulls_p1");
        GiveTesterItem(LOC_GET_PICITEM("inventory_skull1_06h1", "Skull"), kSkullOfTheTrophies);
        GiveTesterItem(LOC_GET_PICITEM("inventory_skull2_1_13", "Skull"), kSkullOfTheGuard);
        GiveTesterItem(LOC_GET_PICITEM("inventory_skull_g1_11", "Skull"), kSkullOfTheOldMan);
        // Even on a solved board, whose end animation may still have to run.
        if (m_Skulls.AreAllSet())
            StartPlaying();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        for (int x = 0; x < SkullMatrix::kSide; ++x) {
            for (int y = 0; y < SkullMatrix::kSide; ++y) {
                Widget(WidgetOf(m_Matrix.At({x, y})))
                    .MoveTo({kBoardLeft + kPitchX * float(x), kBoardTop + kPitchY * float(y)})
                    .SetZOrder(kSkullZOrder);
            }
        }
        for (size_t cell = 0; cell < SkullMatrix::kSkullCells.size(); ++cell)
            Widget(WidgetOf(m_Matrix.At(SkullMatrix::kSkullCells[cell]))).Show(m_SkullCellIsSet[cell]);
        ShowWhen({{"Target_Skull", !m_Skulls.AreAllSet()}});

        const TWidgetRef frame = Widget("ramka").Show(!m_Selection.IsEmpty());
        if (!m_Selection.IsEmpty())
            frame.MoveTo({kFrameLeft + kPitchX * float(m_Selection.x - 1), kFrameTop + kPitchY * float(m_Selection.y - 1)});
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "Target_Skull"))
            return SetSkull();
        if (const std::optional<int> piece = PieceOf(NameOf(target)); piece && m_Skulls.AreAllSet())
            Select(m_Matrix.Find(*piece));
    }

    // The old man's skull is the yellow one; the other two are alike.
    void SetSkull()
    {
        if (!m_Skulls.SetHeld())
            return RemarkIfEmptyHanded(LOC_GET_STRING("It seems something is missing here..."));
        if (m_Skulls.AreAllSet()) {
            for (const std::string& skull : SkullWidgets())
                AddTargetObject(skull, CursorKind::Hand);
            m_fSkipPassedTime = 0;
            StartPlaying();
        }
        Refresh();
    }

    void StartPlaying()
    {
        StartPuzzle(LOC_GET_STRING("Green skulls must be set in the center of square. Only those sculls could be moved that have the same color next to them."));
    }

    // The second click swaps, or fails, and either way ends the selection. A click on the selected skull swaps it
    // with itself, which passes when it touches its own colour.
    void Select(Cell cell)
    {
        if (m_Selection.IsEmpty()) {
            m_Selection = {cell.x + 1, cell.y + 1};
            return Refresh();
        }
        if (m_Matrix.CanPlayerSwap(m_Selection.GetCell(), cell))
            m_Matrix.Swap(m_Selection.GetCell(), cell);
        else
            PlaySound(Sound::Fail);
        m_Selection = {};
        if (m_Matrix.IsSolved())
            OpenDoor();
        Refresh();
    }

    // The skip stays on while the door opens.
    void Skip() override
    {
        m_Matrix.Solve();
        OpenDoor();
        Refresh();
    }

    void OpenDoor()
    {
        m_bDone = true;
        m_OpeningDoor.Play();
        for (const std::string& skull : SkullWidgets())
            RemoveTargetObject(skull);
        AddTask("task_loc1_skulls_p2");
    }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (m_Skulls.CanSetOne())
            return FreeHint("Target_Skull");
        return FreeHint("Target_Back");
    }

    bool HasWork(VisitedScenes& /*visited*/) override
    {
        return m_Skulls.CanSetOne() || (!m_bDone && m_Skulls.AreAllSet());
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bDone", m_bDone);
        saved.Field("m_iSelectedX", m_Selection.x);
        saved.Field("m_iSelectedY", m_Selection.y);
        ListMatrix(saved);
        saved.Field("m_bASkullSet", m_SkullCellIsSet[0]);
        saved.Field("m_bBSkullSet", m_SkullCellIsSet[1]);
        saved.Field("m_bCSkullSet", m_SkullCellIsSet[2]);
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Animations(m_OpeningDoor);

        if (saved.IsReading() && !m_Selection.IsValid())
            m_Selection = {};
    }

    // Column by column, as the board holds them. A damaged board leaves the one that has just been shuffled.
    void ListMatrix(TSavedState& saved)
    {
        SkullMatrix::Codes codes = m_Matrix.GetCodes();
        for (int x = 0; x < SkullMatrix::kSide; ++x) {
            for (int y = 0; y < SkullMatrix::kSide; ++y)
                saved.Field("m_iMatrix" + std::to_string(x) + std::to_string(y), codes[x * SkullMatrix::kSide + y]);
        }
        if (saved.IsReading())
            m_Matrix.Arrange(codes);
    }

    SkullMatrix m_Matrix;
    Selection m_Selection;
    bool m_bDone = false;
    // By skull cell, from the left.
    std::array<bool, SkullMatrix::kSkullCells.size()> m_SkullCellIsSet{};
    // The old man's skull goes to the third cell while it is free, and the others fill the first two in turn.
    TMissingPieces m_Skulls{
        {kSkullOfTheOldMan, m_SkullCellIsSet[2]},
        {kSkullOfTheTrophies, m_SkullCellIsSet[0]},
        {kSkullOfTheGuard, m_SkullCellIsSet[0]},
        {kSkullOfTheOldMan, m_SkullCellIsSet[0]},
        {kSkullOfTheTrophies, m_SkullCellIsSet[1]},
        {kSkullOfTheGuard, m_SkullCellIsSet[1]},
        {kSkullOfTheOldMan, m_SkullCellIsSet[1]},
    };

    // It ends in the yard, without a fade.
    TSceneAnimation m_OpeningDoor{"screen\\Screen1_08g1\\endgame.xml", [this] { GetApp().SetState(m_Info.parent); }};
};

} // namespace

SCENE_FACTORY(Screen_1_8G1)
