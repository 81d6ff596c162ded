/*
 * Plays the stone door from the empty slot to the open door: progress is 0 before the symbol is
 * set, 1 while the code can be entered and 2 once the door is open. Setting the symbol shows the
 * stones and turns skip mode on; four code stones in a row, or the skip, then start the door
 * animation and lead back to the cave. Tests that need progress 1 reach it by applying the symbol,
 * and those that look at a running animation do so before they settle.
 */
#include "game/play/HintManager.h"
#include "game/play/InGameMenu.h"
#include "game/play/Play.h"
#include "game/stage/AnimationRef.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kSymbol = "inventory_stone_symbol";
// Expected from the in-game menu while the code can be entered; once the door opens the text must
// be empty again.
constexpr const char* kRules = "I need to enter right code to open the door...";
// The tests open the door with 1-1, 2-2, 2-4 and 3-2; 1-2, 1-3, 3-3 and 3-4 serve as wrong stones.
constexpr const char* kStones[] = {"1-1", "1-2", "1-3", "1-4", "2-1", "2-2", "2-3", "2-4", "3-1", "3-2", "3-3", "3-4"};

constexpr TAnimationRef kDoorOpens{"screen\\Screen5_1g1\\final.xml"};

bool IsReleasing(const std::string& stone)
{
    // Letting a stone out has an animation of its own, with a b after the stone's name: 1-1b.xml
    // for 1-1.
    return TAnimationRef("screen\\Screen5_1G1\\" + stone + "b.xml").IsPlaying();
}

bool IsPainted(const char* widget)
{
    // Base 0 lets stoul read a 0x prefix, and the top byte of a 32-bit colour decides: 0x00FFFFFF
    // >> 24 is 0, not painted, while 0x80FFFFFF gives 128, painted. Text that holds no number
    // makes stoul throw.
    return std::stoul(Widget(widget).GetText("Color"), nullptr, 0) >> 24 != 0;
}

bool HearsTaskDone(ScenePlayer& player)
{
    return player.Hears(Sound::TaskDone) || player.Hears(Sound::TaskDone1) || player.Hears(Sound::TaskDone2);
}

// Some are hidden, and the others are no targets.
void ExpectNoStoneTakesAPress(ScenePlayer& player)
{
    for (const char* stone : kStones) {
        if (Widget(stone).IsShown()) {
            EXPECT_NE(player.CursorOver(stone), CursorKind::Hand) << stone;
        }
    }
}

const Situation kWithSymbol{.items = {kSymbol}, .without = {Screen_5_1}};

// The stones become targets only when the symbol is set in, so a situation with progress 1 would lack them.
void SetSymbol(ScenePlayer& player)
{
    player.Apply(kSymbol, "target_blocker");
}

TEST(Screen_5_1G1, TheSymbolInItsSlotAndFourMarkedStonesOpenTheDoor)
{
    ScenePlayer player(Screen_5_1G1, kWithSymbol);
    EXPECT_TRUE(player.HasWork(Screen_5_1G1));
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_FALSE(Widget("1-1").IsShown());
    EXPECT_FALSE(IsPainted("door_open"));
    EXPECT_EQ(player.CursorOver("target_blocker"), CursorKind::Action);
    // The stones are no targets yet.
    ExpectNoStoneTakesAPress(player);
    player.Do("2-2");
    EXPECT_EQ(ProgressOf(Screen_5_1G1), 0);
    EXPECT_FALSE(TAnimationRef("screen\\Screen5_1G1\\2-2.xml").IsPlaying());
    player.Do("target_blocker");
    EXPECT_TRUE(player.Says("Something is missing."));
    EXPECT_TRUE(player.Hints("target_blocker", kSpent, "The stone symbol is missing here..."));

    player.Apply(kSymbol, "target_blocker");
    EXPECT_FALSE(Has(kSymbol));
    EXPECT_EQ(ProgressOf(Screen_5_1G1), 1);
    EXPECT_TRUE(player.HasWork(Screen_5_1G1));
    EXPECT_FALSE(player.CanClick("target_blocker"));
    EXPECT_TRUE(Widget("1-1").IsShown());
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), kRules);
    for (const char* stone : kStones)
        EXPECT_EQ(player.CursorOver(stone), CursorKind::Hand) << stone;

    // Stones pressed before a restart count no more.
    player.Do({"1-1", "2-2", "2-4"});
    player.Restart();
    EXPECT_EQ(ProgressOf(Screen_5_1G1), 1);
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), kRules);
    // The names are compared as one string, so their order counts too. No pressed stone survives
    // the restart, as the next press shows.
    EXPECT_EQ(player.SavedNames(), "m_fSkipPassedTime final");
    // After 1-1, 2-2 and 2-4 this would have been the fourth press, yet progress stays at 1. It
    // counts as the first of a new run, which the three stones below complete.
    player.Do("3-2");
    EXPECT_EQ(ProgressOf(Screen_5_1G1), 1);

    player.Do({"1-1", "2-2"});
    // A bare click, so that the checks below still find the door animation playing.
    player.Click("2-4");
    EXPECT_EQ(ProgressOf(Screen_5_1G1), 2);
    EXPECT_TRUE(kDoorOpens.IsPlaying());
    EXPECT_TRUE(HearsTaskDone(player));
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    EXPECT_FALSE(player.HasWork(Screen_5_1G1));
    ExpectNoStoneTakesAPress(player);
    // Back in the cave two seconds later, with no click.
    player.Wait(1500);
    EXPECT_EQ(GetCurrentState(), Screen_5_1G1);
    player.WaitFor(Screen_5_1);
}

TEST(Screen_5_1G1, AnyFourPressesOfCodeStonesInARowOpenTheDoorAndAWrongOneStartsAgain)
{
    struct Case {
        std::vector<std::string> presses;
        bool opens;
    };
    // Order and repeats do not matter, only four code stones with no wrong one between them. In
    // the fifth row 3-4 drops the two presses before it, and 2-4, 3-2 and 1-1 make only three; the
    // sixth row adds 2-2 as the fourth and opens the door.
    const Case cases[] = {
        {{"1-1", "2-2", "2-4", "3-2"}, true},
        {{"3-2", "2-4", "2-2", "1-1"}, true},
        {{"1-1", "1-1", "1-1", "1-1"}, true},
        {{"1-1", "2-2", "2-4", "1-2"}, false},
        {{"1-1", "2-2", "3-4", "2-4", "3-2", "1-1"}, false},
        {{"1-1", "2-2", "3-4", "2-4", "3-2", "1-1", "2-2"}, true},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_5_1G1, kWithSymbol);
        SetSymbol(player);
        for (const std::string& stone : c.presses)
            player.Do(stone);
        EXPECT_EQ(ProgressOf(Screen_5_1G1), c.opens ? 2 : 1) << c.presses.size();
    }
}

TEST(Screen_5_1G1, AWrongStoneLetsThePressedOnesOutAndSpringsBackItself)
{
    ScenePlayer player(Screen_5_1G1, kWithSymbol);
    SetSymbol(player);
    player.Do({"1-1", "2-2"});
    // 1-2 is never pressed in this test, so its colour serves as the measure of a stone that is
    // out.
    const std::string out = Widget("1-2").GetText("Color");
    EXPECT_NE(Widget("1-1").GetText("Color"), out);
    EXPECT_NE(Widget("2-2").GetText("Color"), out);
    player.Click("1-3");
    EXPECT_TRUE(IsReleasing("1-1"));
    EXPECT_TRUE(IsReleasing("2-2"));
    EXPECT_FALSE(IsReleasing("1-3"));
    player.Settle();
    for (const char* stone : {"1-1", "2-2", "1-3"})
        EXPECT_EQ(Widget(stone).GetText("Color"), out) << stone;
    // Nothing left to let out.
    player.Click("3-3");
    EXPECT_FALSE(IsReleasing("1-1"));
    player.Do({"2-4", "3-2", "1-1", "2-2"});
    EXPECT_EQ(ProgressOf(Screen_5_1G1), 2);
}

TEST(Screen_5_1G1, TheSkipOpensTheDoorAsTheCodeDoesAndItsWaitSurvivesAVisitElsewhere)
{
    ScenePlayer player(Screen_5_1G1, kWithSymbol);
    SetSymbol(player);
    player.LetTimePass(20);
    player.Go("target_back", Screen_5_1);
    ScenePlayer::JumpTo(Screen_5_1G1);
    player.Settle();
    // The 20 that passed must outlast first the visit to the cave and then a restart, where
    // m_fSkipPassedTime is among the saved names.
    EXPECT_NEAR(GetHintManager().GetSkipElapsed(), 20, 1);
    player.Restart();
    EXPECT_NEAR(GetHintManager().GetSkipElapsed(), 20, 1);

    // One stone is already in, so the skip has to work on a half-entered code as well.
    player.Do("1-1");
    player.SkipPuzzle();
    player.Wait(100);
    EXPECT_EQ(ProgressOf(Screen_5_1G1), 2);
    EXPECT_TRUE(kDoorOpens.IsPlaying());
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    ExpectNoStoneTakesAPress(player);
    player.WaitFor(Screen_5_1);
}

// The open door is only the last frame of its animation.
TEST(Screen_5_1G1, AnOpenDoorStaysOpenOnTheNextVisitAndLeavesNothingToDo)
{
    ScenePlayer player(Screen_5_1G1, kWithSymbol);
    SetSymbol(player);
    player.SkipPuzzle();
    player.WaitFor(Screen_5_1);
    ScenePlayer::JumpTo(Screen_5_1G1);
    player.Settle();
    EXPECT_EQ(ProgressOf(Screen_5_1G1), 2);
    EXPECT_TRUE(IsPainted("door_open"));
    EXPECT_FALSE(player.CanClick("target_blocker"));
    EXPECT_FALSE(Widget("1-1").IsShown());
    ExpectNoStoneTakesAPress(player);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_FALSE(player.HasWork(Screen_5_1G1));
    EXPECT_TRUE(player.Hints("target_back", kFree));
    // Nor does it send the player back by itself.
    player.Wait(3000);
    // Three seconds outlast the two after which a door just opened leads back, so a return started
    // again by this visit would show here.
    EXPECT_EQ(GetCurrentState(), Screen_5_1G1);
    player.Go("target_back", Screen_5_1);
}

TEST(Screen_5_1G1, WithoutTheSymbolTheHintOnlyPointsTheWayBack)
{
    ScenePlayer player(Screen_5_1G1, {.items = {"inventory_rag1_2_01z1"}, .without = {Screen_5_1}});
    EXPECT_FALSE(player.HasWork(Screen_5_1G1));
    EXPECT_TRUE(player.Hints("target_back", kFree));
    // A foreign item must leave the slot as it was, at progress 0 and still open to clicks.
    player.Apply("inventory_rag1_2_01z1", "target_blocker");
    EXPECT_EQ(ProgressOf(Screen_5_1G1), 0);
    EXPECT_TRUE(player.CanClick("target_blocker"));
}

} // namespace
} // namespace Testing
