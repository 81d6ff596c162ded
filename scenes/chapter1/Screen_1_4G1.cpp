// The wolf lock at the crossroads: three coins complete its chips, which then have to be sorted by colour.
#include "scenes/chapter1/WolfLock.h"
#include "scenes/common/MiniGame.h"

namespace {

constexpr std::string_view kCoin1 = "inventory_wolf1_3_1h1";
constexpr std::string_view kCoin2 = "inventory_wolf2_1_08z1";
constexpr std::string_view kCoin3 = "inventory_wolf1_2_14_g1";

// By coin, whose numbers run against those of the files.
constexpr TAnimationRef kCoinSettles[] = {
    TAnimationRef("screen\\Screen1_04g1\\wolf3_set.xml"),
    TAnimationRef("screen\\Screen1_04g1\\wolf2_set.xml"),
    TAnimationRef("screen\\Screen1_04g1\\wolf1_set.xml"),
};
constexpr TAnimationRef kLockOpens{"screen\\Screen1_04g1\\endgame.xml"};

// By colour, from 1.
constexpr std::string_view kChipPictures[] = {
    "Screen\\Screen1_04g1\\fishka1_1",
    "Screen\\Screen1_04g1\\fishka3_1",
    "Screen\\Screen1_04g1\\fishka4_1",
    "Screen\\Screen1_04g1\\fishka2_1",
};

// After a win the wait leaves time for kLockOpens to be seen. On entering a lock that is already
// open there is nothing to watch, so the return follows almost at once.
constexpr float kReturnDelay = 3;
constexpr float kReturnDelayWhenOpen = 0.1f;

// The order matters outside this file too: Screen_1_4 compares this progress with 2 to decide
// whether the gates are open. New values must not shift Solved.
enum Progress {
    CoinsMissing,
    Playing,
    Solved,
};

// m_iCurState leads from CoinsMissing through Playing to Solved. m_Lock holds the colour of the
// chip in each cell, and the widgets are only painted from it, so a move changes m_Lock first and
// Refresh() follows.
class TScreen_1_4G1 final : public TMiniGame {
public:
    TScreen_1_4G1()
        : TMiniGame({.state = Screen_1_4G1,
                     .key = 1042,
                     .layout = "screen\\Screen1_04G1\\layout.xml",
                     .parent = Screen_1_4,
                     .skipAction = "S104G1_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        StartAmbience(kIndoors);
        GiveTesterItem(LOC_GET_PICITEM("inventory_wolf1_3_1h1", "Wolf Coin"), kCoin1);
        GiveTesterItem(LOC_GET_PICITEM("inventory_wolf2_1_08z1", "Wolf Coin"), kCoin2);
        GiveTesterItem(LOC_GET_PICITEM("inventory_wolf1_2_14_g1", "Wolf Coin"), kCoin3);
        AddTargets({{"Target_Back", CursorKind::GoBack}, {"Target_Blocker", CursorKind::Action}});
        RegisterNodeTargets();
        Restore();

        // Both checks need the restored state. A puzzle left halfway is started again with its
        // saved board, and a solved one sends the player back to the parent scene.
        if (m_iCurState == Playing)
            StartPlaying();
        if (m_iCurState == Solved)
            ReturnAfter(kReturnDelayWhenOpen);
        FadeIn();
    }

    // Each target is removed and added anew because its cursor depends on the board: Hand where a
    // chip can be taken, Action where one can be put down. Once the state is Solved the targets
    // are only removed, so the board no longer answers to clicks.
    void RegisterNodeTargets()
    {
        for (int cell = 0; cell < m_Lock.GetCellCount(); ++cell) {
            RemoveTargetObject(WolfLock::NameOf(cell));
            if (m_iCurState < Solved)
                AddTargetObject(WolfLock::NameOf(cell), HasChip(cell) ? CursorKind::Hand : CursorKind::Action);
        }
    }

    // A cell's widget is also the picture of its chip.
    void UpdateVisuals() override
    {
        ShowWhen({{"Target_Blocker", m_iCurState == CoinsMissing}});
        for (int cell = 0; cell < m_Lock.GetCellCount(); ++cell) {
            const std::string_view name = WolfLock::NameOf(cell);
            // The board holds all its chips from the start. Those that stand for a missing coin
            // are merely left unpainted until that coin is set.
            PaintWhen({{name, HasChip(cell) && !AwaitsCoin(name)}});
            // Colours count from 1 and the array from 0, hence the subtraction: colour 2 takes the
            // entry at index 1, "fishka3_1".
            if (HasChip(cell))
                Widget(name).SetImage(kChipPictures[m_Lock.At(cell) - 1]);
        }
    }

    bool HasChip(int cell) const { return m_Lock.At(cell) != WolfLock::kEmpty; }

    // The names here are those of cells, not of the pictures in kChipPictures, though they look
    // alike. Chips move only after all three coins are set, when this is false for every cell, so
    // a chip moved into one of these cells stays visible.
    bool AwaitsCoin(std::string_view cell) const
    {
        return (cell == "fishka2_1" && !m_bWolf1Set) || (cell == "fishka3_1" && !m_bWolf2Set) || (cell == "fishka4_1" && !m_bWolf3Set);
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "Target_Blocker"))
            return SetCoin();

        // Whatever is not one of the two targets above is a cell. A held chip goes by the name of
        // the cell it was taken from, so HeldName() gives the start of the move and the clicked
        // widget its end.
        const int cell = WolfLock::FindNode(NameOf(target));
        if (!IsEmptyHanded())
            TryMove(WolfLock::FindNode(HeldName()), cell);
        else if (HasChip(cell))
            TakeUp(NameOf(target));
    }

    // The result of SetHeld() is the place of the coin in m_Coins, counted from 0, and also the
    // index into kCoinSettles. Without a result the held item, if there is one, was no coin for
    // this lock.
    void SetCoin()
    {
        const std::optional<size_t> coin = m_Coins.SetHeld();
        if (!coin)
            return RemarkIfEmptyHanded(LOC_GET_STRING("Some parts are missing. I will be able to open this lock when I get them."));

        kCoinSettles[*coin].Play();
        if (m_Coins.AreAllSet()) {
            // The state changes before Refresh(), which then hides Target_Blocker and leaves the
            // clicks to the cells.
            m_iCurState = Playing;
            StartPlaying();
            Refresh();
        }
    }

    void StartPlaying()
    {
        StartPuzzle(LOC_GET_STRING("Rearrange the heads of wolves in such a way that their heads were white with white chips, red on red, black on black, and green on green..."));
    }

    // A chip that may not go there flies back by itself.
    void TryMove(int from, int to)
    {
        if (!m_Lock.Move(from, to))
            return;
        LetGo();
        // A winning move leaves here, because Finish() updates the targets and the pictures
        // itself.
        if (m_Lock.IsSolved())
            return Finish();
        RegisterNodeTargets();
        Refresh();
    }

    // The board is solved first, so that the Refresh() in Finish() paints the chips in their final
    // places.
    void Skip() override
    {
        m_Lock.Solve();
        Finish();
    }

    void Finish()
    {
        ReturnAfter(kReturnDelay);
        kLockOpens.Play();
        EndPuzzle();
        // Solved has to be set before RegisterNodeTargets(), which would otherwise add the targets
        // of the cells again.
        m_iCurState = Solved;
        RegisterNodeTargets();
        Refresh();
    }

    bool CanGoBack() const override { return false; }

    // Hints

    bool MakeHint() override
    {
        // Hints help only with the coins. During the puzzle, or with no coin at hand, the hint
        // points to the way back.
        if (m_Coins.CanSetOne())
            return SpendHint("Target_Blocker", LOC_GET_STRING("It seems I have coin that can be set here..."));
        return FreeHint("Target_Back");
    }

    bool HasWork(VisitedScenes& /*visited*/) override
    {
        // Missing coins are work only if one of them can be set now. Screen_1_4 relies on this for
        // its sparkle and its hint at the gates.
        return m_iCurState == Playing || (m_iCurState == CoinsMissing && m_Coins.CanSetOne());
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bWolf1Set", m_bWolf1Set);
        saved.Field("m_bWolf2Set", m_bWolf2Set);
        saved.Field("m_bWolf3Set", m_bWolf3Set);
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Board("NODE", m_Lock, 1);
        // Saved games have never held that of the first coin.
        saved.Animations(kCoinSettles[2], kCoinSettles[1], kLockOpens);
    }

    WolfLock m_Lock;
    bool m_bWolf1Set = false;
    bool m_bWolf2Set = false;
    bool m_bWolf3Set = false;
    // The coins stand in the order of kCoinSettles, which SetCoin() depends on. The flags are
    // declared above because they are passed in here.
    TMissingPieces m_Coins{{kCoin1, m_bWolf1Set}, {kCoin2, m_bWolf2Set}, {kCoin3, m_bWolf3Set}};
};

} // namespace

SCENE_FACTORY(Screen_1_4G1)
