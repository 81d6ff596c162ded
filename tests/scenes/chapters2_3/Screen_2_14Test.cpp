/*
 * Tests the hub Screen_2_14, whose look depends on its sub-scenes: the phases of both games and
 * the state of the search decide the sparkles, the entrances, the door and the small picture. The
 * tests bring about those states by saved fields, by SetProgressOf or by playing the picture
 * puzzle, then enter the hub and read its widgets. Changes made from outside are followed by a
 * jump to the hub, because it takes them up on entry.
 */
#include "game/GameApp.h"
#include "tests/support/ScenePlayer.h"

#include <algorithm>
#include <iterator>

namespace Testing {
namespace {

constexpr TAnimationRef kDoorOpen{"screen\\screen2_14\\door_open.xml"};

// Gives one character for each widget in the order of the arguments, so a failed comparison tells
// by position which widget is wrong.
std::string Shown(std::initializer_list<const char*> widgets)
{
    std::string shown;
    for (const char* widget : widgets)
        shown += Widget(widget).IsShown() ? "x" : ".";
    return shown;
}

std::string Sparkles()
{
    return Shown({"particle_zoom1", "particle_game1", "particle_game2", "particle_zoom_screen_ho"});
}

TEST(Screen_2_14, SparklesAndEntrancesFollowTheSubScenes)
{
    struct Case {
        // Here rays and picture are the phases planted in Screen_2_14G1 and Screen_2_14G2, and
        // search tells whether Screen_2_14H1 still has work.
        Difficulty difficulty;
        int rays;
        int picture;
        bool search;
        std::string sparkles;
        std::string entrances; // the search, both games and the hatch
    };
    // A game keeps its sparkle and entrance through phase 1 and loses both at 2; the search takes
    // the hatch with it when it is done. The last two rows repeat the first on harder settings:
    // the entrances stay and the sparkles go.
    for (const Case& c : {
             Case{Difficulty::Casual, 0, 0, true, ".xxx", "xxxx"},
             Case{Difficulty::Casual, 1, 1, false, ".xx.", ".xx."},
             Case{Difficulty::Casual, 2, 2, false, "....", "...."},
             Case{Difficulty::Advanced, 0, 0, true, "....", "xxxx"},
             Case{Difficulty::Professional, 0, 0, true, "....", "xxxx"},
         }) {
        std::vector<GameState> busy;
        std::vector<GameState> absent = {Screen_2_14G1, Screen_2_14G2};
        (c.search ? busy : absent).push_back(Screen_2_14H1);
        ScenePlayer player(
            Screen_2_14, {.difficulty = c.difficulty,
                          .fields = {{Screen_2_14G1, "m_iCurState", c.rays}, {Screen_2_14G2, "m_iCurState", c.picture}},
                          .without = absent,
                          .withWorkIn = busy});
        EXPECT_EQ(Sparkles(), c.sparkles) << c.rays << c.picture << c.search;
        EXPECT_EQ(Shown({"target_ho", "target_game1", "target_game2", "hatch"}), c.entrances) << c.rays << c.picture;
    }
}

TEST(Screen_2_14, TheDoorOpensOnceAfterThePictureIsWholeAndLeadsIntoTheCrypt)
{
    // Starts beside the hub with the rays solved and the picture not, so the first entry proves
    // that the rays alone do not open the door.
    ScenePlayer player(Screen_2_14G2,
                       {.fields = {{Screen_2_14G1, "m_iCurState", 2}}, .without = {Screen_2_14H1, Screen_2_14G2}});
    ScenePlayer::JumpTo(Screen_2_14);
    player.Settle();
    EXPECT_FALSE(FlagOf(Screen_2_14, "m_bDoorOpenPlayed"));
    EXPECT_FALSE(player.CanClick("target_Screen3_9"));

    SetProgressOf(Screen_2_14G2, 2);
    // Entering the hub anew is what makes it see the finished picture and play the opening.
    ScenePlayer::JumpTo(Screen_2_14);
    player.Settle();
    EXPECT_TRUE(FlagOf(Screen_2_14, "m_bDoorOpenPlayed"));
    // The crypt's key has not turned yet.
    EXPECT_TRUE(player.Hints("target_Screen3_9", kFree));
    player.Go("target_Screen3_9", Screen_3_9);
    player.Go("target_back", Screen_2_14);
    // On the return the door must stand open without playing again, which m_bDoorOpenPlayed
    // records.
    EXPECT_FALSE(kDoorOpen.IsPlaying());
    player.Restart();
    EXPECT_TRUE(player.CanClick("target_Screen3_9"));
}

// The door's animation is cached with its last frame, which the game of another player must not take over.
TEST(Screen_2_14, ANewGameFindsTheDoorShutThatTheGameBeforeOpened)
{
    ScenePlayer player({.without = {Screen_2_14G2}}, "-screen214");
    player.StartNewGame(Difficulty::Casual);
    ASSERT_EQ(GetCurrentState(), Screen_2_14);
    // The target moves with the door, so its position tells whether the door stands open or shut,
    // and the shut one must be noted before anything opens it.
    const hxVec2 shut = Widget("target_Screen3_9").GetPosition();
    SetProgressOf(Screen_2_14G2, 2);
    ScenePlayer::JumpTo(Screen_2_14);
    player.Settle();
    ASSERT_NE(Widget("target_Screen3_9").GetPosition(), shut);

    player.ExitToMainMenu();
    // The player changes without a restart of the program, so whatever the first game left in the
    // cache is still there when the second enters.
    GetApp().ChoosePlayer("Bea");
    player.Click("menu_play");
    player.Click("difficulty_1");
    player.WaitFor(Screen_2_14);
    EXPECT_FALSE(FlagOf(Screen_2_14, "m_bDoorOpenPlayed"));
    EXPECT_EQ(Widget("target_Screen3_9").GetPosition(), shut);
    // Checked once more after a restart, when the scene is built from the second player's saved
    // game.
    player.Restart();
    EXPECT_EQ(Widget("target_Screen3_9").GetPosition(), shut);
    EXPECT_FALSE(player.CanClick("target_Screen3_9"));
}

TEST(Screen_2_14, TheSmallPictureShowsThePiecesWhereThePuzzleHasThemAndWhichFragmentsAreIn)
{
    const auto painted = [](const char* piece) { return Widget(piece).GetText("Color") != "0x00000000"; };
    ScenePlayer player(Screen_2_14G2, {.items = {"inventory_puzzle2_04_h1", "inventory_puzzle2_14_h1",
                                                 "inventory_puzzle2_02", "inventory_puzzle2_02_girl"}});
    // The fragment left out, inventory_puzzle2_02_girl, is the one that paints k3-3.
    for (const char* fragment : {"inventory_puzzle2_04_h1", "inventory_puzzle2_14_h1", "inventory_puzzle2_02"})
        player.Apply(fragment, "Target_Blocker");
    player.Go("Target_Back", Screen_2_14);
    EXPECT_TRUE(painted("k1-1") && painted("k1-2") && painted("k3-1"));
    EXPECT_FALSE(painted("k3-3"));
    // The puzzle starts with p1-1 in column 0 and row 2, and the small rows are 40 apart, so k1-1
    // stands at y = 71 + 40 * 2 = 151.
    EXPECT_EQ(Widget("k1-1").GetPosition(), hxVec2(392, 71 + 40 * 2));

    player.Go("target_game2", Screen_2_14G2);
    // The fourth fragment opens the exchanges. Trading p1-1 with p2-3 then moves k1-1 up to y 71
    // and k2-3 down to 151, and the restart shows that the small picture is rebuilt from what was
    // saved.
    player.Apply("inventory_puzzle2_02_girl", "Target_Blocker");
    player.Click("p1-1");
    player.Click("p2-3");
    player.Wait(1100);
    player.Go("Target_Back", Screen_2_14);
    player.Restart();
    EXPECT_EQ(Widget("k1-1").GetPosition(), hxVec2(392, 71));
    EXPECT_EQ(Widget("k2-3").GetPosition(), hxVec2(392, 71 + 40 * 2));
    EXPECT_TRUE(painted("k3-3"));
}

TEST(Screen_2_14, HintsPointAtTheWaysForFree)
{
    ScenePlayer player(
        Screen_2_14,
        {.fields = {{Screen_2_4, "m_bZoom2KeyUsed", 1}}, .without = {Screen_2_14G2}, .withWorkIn = {Screen_2_14G2}});
    // An entrance is only pointed at, so its hint costs nothing, unlike hints for steps within a
    // scene.
    EXPECT_TRUE(player.Hints("target_ho", kFree));
    EXPECT_TRUE(player.HasWork(Screen_2_14));
    player.Go("target_game1", Screen_2_14G1);
    player.Go("Target_Back", Screen_2_14);
    player.Go("target_back", Screen_2_4);
    player.Go("target_214", Screen_2_14);
}

// The way back counts as work of the hub, though its hint never points there; the crypt counts, and is hinted for
// free, once its door is open.
TEST(Screen_2_14, WithNothingLeftTheHintSaysSoAndStaysCharged)
{
    // Everything finished. Each case then takes one entry out by its field name, which works only
    // for a name that occurs once here; m_iCurState would take out several.
    const std::vector<FieldValue> done = {
        {Screen_2_14G1, "m_iCurState", 2}, {Screen_2_14G2, "m_iCurState", 2},  {Screen_2_14H1, "m_iCurState", 1},
        {Screen_2_4, "m_bPipeTaken", 1},   {Screen_2_4, "m_bZoom2KeyUsed", 1}, {Screen_2_4H1, "m_iCurState", 1},
        {Screen_3_9, "m_bKeyUsed", 1},     {Screen_3_9G1, "m_iCurState", 2},   {Screen_3_9H1, "m_iCurState", 1},
    };
    struct Case {
        std::string_view unfinished; // "" for none
        bool hasWork;
        const char* hint; // "" for nothing to do
    };
    // An unfinished m_bPipeTaken lies beyond the way back: the hub has work, yet its hint says
    // there is nothing to do. An unfinished m_bKeyUsed lies in the crypt, and the hint points to
    // its door.
    for (const Case& c :
         {Case{"", false, ""}, Case{"m_bPipeTaken", true, ""}, Case{"m_bKeyUsed", true, "target_Screen3_9"}}) {
        std::vector<FieldValue> fields;
        std::ranges::copy_if(done, std::back_inserter(fields),
                             [&](const FieldValue& f) { return f.name != c.unfinished; });
        // The scenes beyond the way back stand for the rest of the mansion.
        ScenePlayer player(Screen_2_14, {.fields = fields, .without = {Screen_2_1, Screen_2_7}});
        // The finished picture opens the door on entry. Were it still shut, the crypt would not
        // count and the third case would prove nothing.
        ASSERT_TRUE(FlagOf(Screen_2_14, "m_bDoorOpenPlayed"));
        EXPECT_TRUE(*c.hint ? player.Hints(c.hint, kFree) : player.HintsNothingToDo()) << c.unfinished;
        EXPECT_EQ(player.HasWork(Screen_2_14), c.hasWork) << c.unfinished;
    }
}

} // namespace
} // namespace Testing
