/*
 * Plays the yard scene: the letter under the rose bush, the way back in chapter 2, the mansion
 * door and the bat. The letter is a chain in which one tool opens the way for the next, and the
 * tests follow it by remarks, hints and inventory. Other tests start from fields and items set in
 * advance, so that one rule can be tried without playing up to it. Restarts are placed in the
 * middle of an action to check what the saved state makes of it.
 */
#include "game/Game.h"
#include "game/audio/Voice.h"
#include "game/stage/AnimationRef.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kCultivator = "inventory_kultivator1_13";
constexpr const char* kHalfPage = "inventory_note1_05g1";
constexpr const char* kTape = "inventory_tape1_13z1";
constexpr const char* kWolfCoin = "inventory_wolf2_1_08z1";
constexpr const char* kBush = "zoom1_target_flowers";
constexpr const char* kTooEarly = "I have not find Jason jet.";
constexpr TAnimationRef kBat{"screen\\Screen1_08\\bat.xml"};

// Passed as without, so that checks for nothing left to do rest on this scene alone. The scenes
// can still be entered: the letter test ends in Screen_1_9.
const std::vector<GameState> kNeighbours{Screen_1_7, Screen_1_8G1, Screen_1_9, Screen_1_10};

TEST(Screen_1_8, TheLetterUnderTheRoseBushIsMendedStepByStep)
{
    ScenePlayer player(Screen_1_8, {.items = {kCultivator, kHalfPage, kTape}, .without = kNeighbours});
    EXPECT_FALSE(Widget("bat_domknyazya").IsShown());
    EXPECT_TRUE(player.Hints("target_zoom_1", kFree));
    player.Do({"target_zoom_1", kBush});
    EXPECT_TRUE(player.Says("Uh... The rose is prickly..."));
    EXPECT_TRUE(Widget("zoom1_Particle_list").IsShown());
    EXPECT_TRUE(player.Hints(kBush, kSpent, "I need to use cultivator here..."));
    // The tape is the last tool of the chain. Offered too early, it must stay in the inventory.
    player.Apply(kTape, kBush);
    EXPECT_TRUE(Has(kTape));

    player.Apply(kCultivator, kBush);
    // A plain click after each tool draws the remark for the new stage, and the hint then names
    // the next tool.
    player.Do(kBush);
    EXPECT_TRUE(player.Says("There's only half of the page..."));
    EXPECT_TRUE(player.Hints(kBush, kSpent, "I need to set found note here..."));
    player.Apply(kHalfPage, kBush);
    player.Do(kBush);
    EXPECT_TRUE(player.Says("The page needs to be taped to read..."));
    EXPECT_TRUE(player.Hints(kBush, kSpent, "I need to use tape to glue parts..."));

    // The close-up holds on while the tape is put on, and a game ended meanwhile finishes it on the next start.
    player.Use(kTape, kBush);
    // Sent while the tape is still being put on, when closing must have no effect.
    player.Click("global_zoom_frame_close_button2");
    EXPECT_TRUE(player.IsCloseUpOpen());
    player.Restart();
    // The restart cut the taping short. Settling lets it run to its end, and only then are the
    // letter task and the hint for the letter expected.
    player.Settle();
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(HasTask("task_loc1_letter"));
    EXPECT_FALSE(Widget("zoom1_Particle_list").IsShown());
    EXPECT_TRUE(player.Hints("zoom1_letter", kSpent, "I need to take letter..."));
    player.Do(kBush);
    EXPECT_TRUE(player.Says("Poor Jayson"));

    player.CloseCloseUp();
    // Closing the close-up must silence the reading at once, and opening it again must start it
    // anew.
    EXPECT_FALSE(GetVoice().IsPlaying());
    EXPECT_TRUE(player.Hints("target_zoom_1", kFree));
    // Click and Settle are separate here because the voice has to be caught while it is still
    // speaking.
    player.Click("target_zoom_1");
    EXPECT_TRUE(GetVoice().IsPlaying());
    player.Settle();
    player.Do("zoom1_letter");
    EXPECT_TRUE(player.Hints("zoom1_wolf2", kSpent));
    // Compared as one string, so a name that is added, lost, renamed or moved fails the test. The
    // coin's flag is in the list although the coin is taken only in the next step.
    EXPECT_EQ(player.SavedNames(),
              "m_bZoom1 m_bBatStarted m_bBatPlayed m_bCultivatorUsed m_bNoteUsed m_bTapeUsed "
              "m_bWolfCoinTaken m_bLetterClicked m_bShotStarted bat kultivator paper tape end shot");
    player.Do("zoom1_wolf2");
    EXPECT_TRUE(Has(kWolfCoin));
    EXPECT_FALSE(player.IsCloseUpOpen());
    // With the coin gone nothing is left in the close-up, and its target must no longer open it.
    player.Do("target_zoom_1");
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(player.HasWork(Screen_1_8));
    EXPECT_TRUE(player.HintsNothingToDo());

    // Another scene knows of the coin after a load, before this one is entered again.
    player.Go("target_screen1_09", Screen_1_9);
    player.Restart();
    EXPECT_EQ(GetCurrentState(), Screen_1_9);
    // Read while Screen_1_9 is current, so the flag has to come from the saved game and not from
    // entering Screen_1_8.
    EXPECT_TRUE(FlagOf(Screen_1_8, "m_bWolfCoinTaken"));
}

// Chapter 2 keeps the player in until both wolf coins are found, but lets one out who has left the half-page behind.
TEST(Screen_1_8, OnceChapterTwoHasBegunTheWayBackWaitsForBothWolfCoins)
{
    const FieldValue kCoinTaken{Screen_1_8, "m_bWolfCoinTaken"};
    const FieldValue kPageUsed{Screen_1_8, "m_bNoteUsed"};
    const FieldValue kRaked{Screen_1_8, "m_bCultivatorUsed"};
    struct Case {
        const char* name;
        std::vector<std::string> items;
        std::vector<FieldValue> fields;
        // Whether target_back leads to Screen_1_7. That is the one scene given work here, so
        // HasWork must give the same answer.
        bool isOpen;
    };
    const Case cases[] = {
        {"the half-page in the inventory", {kHalfPage}, {}, false},
        {"the half-page laid under the bush", {}, {kRaked, kPageUsed}, false},
        {"the half-page left lying", {}, {}, true},
        {"this coin alone", {}, {kRaked, kPageUsed, kCoinTaken, {Screen_2_14G1, "m_iCurState", 1}}, false},
        {"both coins", {}, {kRaked, kPageUsed, kCoinTaken, {Screen_2_14G1, "m_iCurState", 2}}, true},
    };
    // The last two cases differ only in m_iCurState of Screen_2_14G1: at 1 the way back stays
    // shut, at 2 the second coin counts as found.
    for (const Case& test : cases) {
        // The checks are the same for every case, so a failure needs the name to tell which one it
        // was.
        SCOPED_TRACE(test.name);
        std::vector<FieldValue> fields = test.fields;
        fields.push_back(kChapter2Begun);
        ScenePlayer player(Screen_1_8, {.items = test.items,
                                        .fields = fields,
                                        .without = {Screen_1_8G1, Screen_1_9, Screen_1_10},
                                        .withWorkIn = {Screen_1_7}});
        EXPECT_TRUE(HasTask("task_loc2_5_p1"));
        EXPECT_TRUE(player.Says("Gun shot! Faster there!"));
        EXPECT_TRUE(FlagOf(Screen_1_8, "m_bShotStarted"));
        // Only the way back leads to work.
        EXPECT_EQ(player.HasWork(Screen_1_8), test.isOpen);
        if (test.isOpen) {
            player.Go("target_back", Screen_1_7);
            continue;
        }
        // Do and not Go, since the click must leave the player here with a remark.
        player.Do("target_back");
        EXPECT_TRUE(player.Says(kTooEarly));
        EXPECT_EQ(GetCurrentState(), Screen_1_8);
    }
}

// A half-page that the bush cannot take yet is asked for nowhere.
TEST(Screen_1_8, TheHalfPageAloneIsNoWork)
{
    // The cultivator is missing from the items, so the bush cannot be raked and neither the
    // half-page nor the tape has a use yet.
    ScenePlayer player(Screen_1_8, {.items = {kHalfPage, kTape}, .without = kNeighbours});
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_FALSE(player.HasWork(Screen_1_8));
    player.Do("target_zoom_1");
    // Inside the close-up the hint points out of it, and not at the bush.
    EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
    player.Apply(kHalfPage, kBush);
    EXPECT_TRUE(Has(kHalfPage));
}

TEST(Screen_1_8, TheMansionDoorOpensOnChapterTwoOnceTheSkullsAreSet)
{
    // One field of the puzzle scene is enough to open the door here, without playing the board.
    ScenePlayer player(Screen_1_8, {.fields = {{Screen_1_8G1, "m_bDone"}},
                                    .without = {Screen_1_8G1, Screen_1_9, Screen_1_10},
                                    .withWorkIn = {Screen_2_1}});
    EXPECT_TRUE(Widget("open_door").IsShown());
    EXPECT_EQ(player.CursorOver("target_minigame_1"), CursorKind::GoForwardRight);
    // The hint names target_screen2_01, while the way through is clicked on target_minigame_1, the
    // target that also stands for the puzzle.
    EXPECT_TRUE(player.Hints("target_screen2_01", kFree));
    player.Go("target_minigame_1", Screen_2_1);
}

TEST(Screen_1_8, ABatLeftInMidFlightHasFlownOnReturn)
{
    // Starts next door, because the bat flies when the yard is entered in play.
    ScenePlayer player(Screen_1_9, {.without = {Screen_1_10, Screen_1_8G1}});
    player.Click("Target_Back");
    // Waits for the scene and the animation together, so that the restart falls within the flight.
    player.WaitUntil("the bat", [] { return GetCurrentState() == Screen_1_8 && kBat.IsPlaying(); });
    player.Restart();
    EXPECT_FALSE(kBat.IsPlaying());
    EXPECT_FALSE(Widget("bat_domknyazya").IsShown());
    // A flight cut short counts as played, so the bat neither hangs in the air nor starts again
    // after the load.
    EXPECT_TRUE(FlagOf(Screen_1_8, "m_bBatPlayed"));
}

} // namespace
} // namespace Testing
