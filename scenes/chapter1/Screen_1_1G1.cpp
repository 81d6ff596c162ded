// The lock of Jayson's phone: two black and two white horses change sides by knight's moves. The phone then tells its
// story and explodes, leaving a symbol.
#include "scenes/common/MiniGame.h"
#include "scenes/common/SceneTrailer.h"
#include "scenes/common/TutorialSteps.h"

#include <algorithm>

namespace {

// The cells count row by row. The tokens are the numbers of the horses' widgets; 1 and 2 are black.
constexpr int kSide = 3;
constexpr int kCellCount = kSide * kSide;
// Seen from cell 4, no other cell is more than one column or row away, so the product in
// IsKnightsMove is 1 at most and never 2.
constexpr int kCentre = 4; // no knight's move leads there, so it has no widget
constexpr int kHorseCount = 4;

bool IsBlack(int horse)
{
    return horse <= 2;
}

// Column distance times row distance is 2 just for one step by two. From 0 to 5 it is 2 * 1 = 2, a
// move; from 0 to 8 it is 2 * 2 = 4, and from 0 to 2 it is 2 * 0 = 0.
bool IsKnightsMove(int from, int to)
{
    return std::abs(from % kSide - to % kSide) * std::abs(from / kSide - to / kSide) == 2;
}

// The column comes first and then the row, both counted from 1: cell 5 gives column 3, row 2.
std::string CellName(int cell)
{
    return Numbered(Numbered("target_cell", cell % kSide + 1), cell / kSide + 1);
}

// A corner, which glows while a horse of its colour stands there.
struct Goal {
    int cell;
    bool isBlack;
    TAnimationRef lightUp;
    TAnimationRef goOut;
};

// These are the corners across from the start in m_Board: black begins on 0 and 2 and has to reach
// 6 and 8, white the reverse.
constexpr Goal kGoals[] = {
    {6, true, TAnimationRef("screen\\screen1_01g1\\game_horce_light_b.xml"),
     TAnimationRef("screen\\screen1_01g1\\game_horce_light_b_end.xml")},
    {8, true, TAnimationRef("screen\\screen1_01g1\\game_horce_light_b_2.xml"),
     TAnimationRef("screen\\screen1_01g1\\game_horce_light_b_2_end.xml")},
    {0, false, TAnimationRef("screen\\screen1_01g1\\game_horce_light_w.xml"),
     TAnimationRef("screen\\screen1_01g1\\game_horce_light_w_end.xml")},
    {2, false, TAnimationRef("screen\\screen1_01g1\\game_horce_light_w_2.xml"),
     TAnimationRef("screen\\screen1_01g1\\game_horce_light_w_2_end.xml")},
};

constexpr TAnimationRef kLeaves{"screen\\Screen1_01G1\\list.xml"};
constexpr TAnimationRef kMoreLeaves{"screen\\Screen1_01G1\\list_2.xml"};
constexpr TAnimationRef kPhoto{"screen\\screen1_01g1\\foto.xml"};
constexpr TAnimationRef kCard{"screen\\screen1_01g1\\card.xml"};
constexpr TAnimationRef kExplosion{"screen\\screen1_01g1\\vzriv.xml"};

constexpr float kReturnDelay = 3;

// The values follow the order of the messages in m_Tutorial, so the two have to be changed
// together.
enum TutorialStep {
    ReadRules,
    PressSkip,
};

class TScreen_1_1G1 final : public TMiniGame {
public:
    TScreen_1_1G1()
        : TMiniGame({.state = Screen_1_1G1,
                     .key = 1111, // that of 1_11G1 too, but no search reaches both while this one has work
                     .layout = "screen\\Screen1_01G1\\layout.xml",
                     .parent = Screen_1_1,
                     .skipAction = "S11G1_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargetObject("target_back", CursorKind::GoBack);
        for (int horse = 1; horse <= kHorseCount; ++horse)
            AddTargetObject(Numbered("game_horse", horse), CursorKind::Hand);
        AddTargets({{"target_foto", CursorKind::Action}, {"target_card", CursorKind::Action}});
        for (const std::string& cell : CellNames())
            AddTargetObject(cell, CursorKind::Arrow);
        StartAmbience(kIndoors);
        // The tests below read the progress flags, so the saved values must be in place before
        // them.
        Restore();

        if (!IsUnlocked()) {
            StartPuzzle(LOC_GET_STRING("I need to swap black and white horses to read Jayson's diary..."));
            m_Tutorial.Show();
            m_Tutorial.NextIfAt(TTutorialSteps::kNotBegun);
        }
        // CanGoBack is false once m_bDone is set. If the scene is entered again with the symbol
        // already taken, the timer for the way back has to be started anew.
        if (m_bDone && m_bSymbolTaken)
            ReturnAfter(kReturnDelay);
        kLeaves.Loop();
        kMoreLeaves.Loop();
        FadeIn();
        if (m_bTrailerPlaying)
            m_Trailer.Start();
    }

    void UpdateVisuals() override
    {
        // The horses' places are worked out from the board on each call, so moves, Skip and
        // loading need to change just m_Board and then refresh.
        for (int horse = 1; horse <= kHorseCount; ++horse)
            Widget("game_horse", horse).CentreOn(Widget(CellName(m_Board.Find(horse))).GetCentre()).Show(!IsUnlocked());
        // The horses vanish on unlocking, but the cell widgets stay until the trailer has ended.
        for (const std::string& cell : CellNames())
            Widget(cell).Show(!m_bDone);
    }

    void OnUpdate() override
    {
        if (IsSkipReady())
            m_Tutorial.NextIfAt(ReadRules);

        // A horse in hand still stands on its old cell in m_Board, which is where its possible
        // moves are counted from.
        const int from = HeldHorse() ? m_Board.Find(*HeldHorse()) : TokenBoard::kNowhere;
        // The squares are numbered straight through from 1, not by column and row as in CellName:
        // cell 5 is square 6. The loop includes the centre, hence the optional widget.
        for (int cell = 0; cell < kCellCount; ++cell)
            OptionalWidget(Numbered("game_square", cell + 1)).Show(m_Board.CanMove(from, cell));
    }

    bool OnPress(TPoint /*point*/) override
    {
        if (m_Tutorial.IsAt(ReadRules) || m_Tutorial.IsAt(PressSkip))
            m_Tutorial.Hide();
        return false;
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return ReturnToParent();
        if (Is(target, "target_card") || Is(target, "target_foto")) {
            (Is(target, "target_card") ? kCard : kPhoto).Play();
            return RemoveTargetObject(NameOf(target));
        }
        // With a horse already in hand, a click on another horse falls through to the loop below,
        // matches no cell name and does nothing.
        if (NumberAfter(NameOf(target), "game_horse") && IsEmptyHanded())
            return TakeUp(NameOf(target));
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (Is(target, CellName(cell)) && HeldHorse())
                return TryMove(*HeldHorse(), cell);
        }
    }

    // A horse that may not go there flies back by itself.
    void TryMove(int horse, int cell)
    {
        // This also covers a click on the horse's own cell, which stays occupied in m_Board while
        // the horse is in hand.
        if (m_Board.At(cell) != TokenBoard::kEmpty)
            return;
        // Must be asked before the move, because GoalUnder goes by the cell where the horse stands
        // now.
        const Goal* left = GoalUnder(horse);
        if (m_Board.Move(m_Board.Find(horse), cell)) {
            LetGo();
            if (left)
                left->goOut.Play();
            Refresh();
        }
        // The horse is looked up again: after a move this is the new cell, after a refused one
        // still the old.
        if (const Goal* goal = GoalUnder(horse))
            goal->lightUp.Play();
        if (IsSolved())
            Finish();
    }

    void Skip() override
    {
        // White 3 and 4 go to cells 0 and 2, black 1 and 2 to cells 6 and 8, which meets all of
        // kGoals. The board comes first, since Finish refreshes the widgets from it.
        m_Board.Arrange({3, 0, 4, 0, 0, 0, 1, 0, 2});
        Finish();
        m_Tutorial.NextIfAt(PressSkip);
    }

    // Colour alone counts, so horses 3 and 4 may stand in the two white corners either way round.
    bool IsSolved() const
    {
        return std::ranges::all_of(kGoals, [this](const Goal& goal) { return IsReached(goal); });
    }

    bool IsReached(const Goal& goal) const
    {
        const int horse = m_Board.At(goal.cell);
        // A free cell is 0 in the board's lists, and IsBlack(0) would be true. Without the first
        // test an empty black corner would count as reached.
        return horse != TokenBoard::kEmpty && IsBlack(horse) == goal.isBlack;
    }

    // Null if the horse is on no corner or on one of the other colour: at the start horse 1 stands
    // on cell 0, a white goal, and gets null. A result points into kGoals and so stays valid after
    // the horse moves on.
    const Goal* GoalUnder(int horse) const
    {
        const Goal* goal = std::ranges::find(kGoals, m_Board.Find(horse), &Goal::cell);
        return goal != std::end(kGoals) && IsReached(*goal) ? goal : nullptr;
    }

    // Empty when the name of what is held does not yield a horse's number.
    static std::optional<int> HeldHorse() { return NumberAfter(HeldName(), "game_horse"); }

    static std::vector<std::string> CellNames()
    {
        std::vector<std::string> names;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (cell != kCentre)
                names.push_back(CellName(cell));
        }
        // The eight names end up in the order of their text, not of their cell numbers.
        std::ranges::sort(names);
        return names;
    }

    // The story

    void Finish()
    {
        // Both TryMove and Skip lead here; the guard keeps the unlocking, its sound and EndPuzzle
        // from running twice.
        if (IsUnlocked())
            return;
        // Set ahead of Refresh, since UpdateVisuals hides the horses by this value.
        m_iCurState = 1;
        m_Unlocking.Play();
        for (int horse = 1; horse <= kHorseCount; ++horse)
            RemoveTargetObject(Numbered("game_horse", horse));
        for (const std::string& cell : CellNames())
            RemoveTargetObject(cell);
        EndPuzzle();
        PlaySound(Sound::CellphoneUnlocked);
        Refresh();
    }

    void OnUnlockedAnimationEnd()
    {
        // Saved with the game, so that OnEnter can start the trailer again if the scene was left
        // during it.
        m_bTrailerPlaying = true;
        m_Trailer.Start();
    }

    void OnTrailerEnd()
    {
        m_bTrailerPlaying = false;
        // From here on CanGoBack is false and the way out runs through OnPicked, so the symbol has
        // to be offered below.
        m_bDone = true;
        AddTask("task_loc1_smart_p2");
        Remark(LOC_GET_STRING("Oh my God, it was programmed to explode!"));
        PlaySound(Sound::Explode);
        kExplosion.Play();
        AddPickableObject("game_simbol", "inventory_symbol_chp1_cnt2", LOC_GET_PICITEM("inventory_symbol_chp1_cnt2", "Symbol"));
        Refresh();
    }

    // The name needs no check, as game_simbol is the one object this scene offers for picking.
    void OnPicked(std::string_view /*symbol*/) override
    {
        m_bSymbolTaken = true;
        ReturnAfter(kReturnDelay);
    }

    bool IsUnlocked() const { return m_iCurState != 0; }
    bool CanGoBack() const override { return !m_bDone; }

    // Hints

    // The mark for the hint is not the exit "target_back" itself.
    bool MakeHint() override { return HintPickableObject() || FreeHint("Target_Back"); }
    bool HasWork(VisitedScenes& /*visited*/) override { return !m_bSymbolTaken; }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // One list serves both saving and loading, so a field added here is covered in both
        // directions.
        saved.Field("m_bDone", m_bDone);
        saved.Field("m_bSymbolTaken", m_bSymbolTaken);
        saved.Field("m_bTrailerPlaying", m_bTrailerPlaying);
        ListHorses(saved);
        saved.Field("m_iCurrentMessage", m_Tutorial.m_iCurrentMessage);
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Animations(m_Unlocking, kPhoto, kCard, kExplosion);
        for (const Goal& goal : kGoals)
            saved.Animations(goal.lightUp, goal.goOut);
    }

    // Saved games also name the animation that a horse plays on leaving, which follows from its place.
    void ListHorses(TSavedState& saved)
    {
        // On saving, x and y come from the board; on loading, Field replaces them and the tokens
        // are gathered from the result. Horse 1 is stored under index 0, and x = 2, y = 1 means
        // cell 1 * 3 + 2 = 5.
        std::vector<int> tokens(kCellCount);
        for (int horse = 1; horse <= kHorseCount; ++horse) {
            int x = m_Board.Find(horse) % kSide;
            int y = m_Board.Find(horse) / kSide;
            // Written for the save's sake; the value that comes back on loading is not used.
            std::string leaving(GoalUnder(horse) ? GoalUnder(horse)->goOut.GetFile() : "");
            saved.Field(Numbered("m_HorseX", horse - 1), x);
            saved.Field(Numbered("m_HorseY", horse - 1), y);
            saved.Field(Numbered("m_HorseA", horse - 1), leaving);
            // Keeps loaded numbers from indexing outside the nine tokens or putting a horse on the
            // centre.
            if (x >= 0 && x < kSide && y >= 0 && y < kSide && y * kSide + x != kCentre)
                tokens[y * kSide + x] = horse;
        }
        // Waits until the loop is over, because Find still reads the old board for each horse.
        if (saved.IsReading())
            m_Board.Arrange(std::move(tokens));
    }

    TokenBoard m_Board{{1, 0, 2, 0, 0, 0, 3, 0, 4}, IsKnightsMove};
    bool m_bTrailerPlaying = false;
    bool m_bDone = false; // the phone has exploded
    bool m_bSymbolTaken = false;

    // The story runs by callbacks: Finish plays this animation, its end starts m_Trailer, and the
    // trailer's end sets off the explosion and brings out the symbol.
    TSceneAnimation m_Unlocking{"screen\\Screen1_01g1\\unlocked.xml", [this] { OnUnlockedAnimationEnd(); }};
    TSceneTrailer m_Trailer{*this, 1011, "screen\\Trailer_1_01", [this] { OnTrailerEnd(); }};

    TTutorialSteps m_Tutorial{
        {"GameMenuAction", LOC_GET_STRING("When mini-game screen is opened you can find its description below...")},
        {"GAMEMENU_hint_skip", LOC_GET_STRING("Press skip button to skip the game...")},
    };
};

} // namespace

SCENE_FACTORY(Screen_1_1G1)
