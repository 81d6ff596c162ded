#include "game/play/HintManager.h"
#include "game/play/InGameMenu.h"
#include "game/play/Play.h"
#include "tests/scenes/chapters2_3/SkullShaftsSolver.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kRules = "The skulls should be moved from right to left shaft.";

std::string Skull(int skull)
{
    return "puzzle3a_scull" + std::to_string(skull);
}

// The widget that takes the skull's clicks.
std::string Grip(int skull)
{
    return skull == 5 ? Skull(skull) : Skull(skull) + "_c";
}

std::string Shaft(int shaft)
{
    return "puzzle3a_wire" + std::to_string(shaft + 1);
}

// The longest fall, from the top to the bottom, takes a little over 1.5 s.
constexpr uint32_t kLongestFall = 1600;

// And waits for the skull to land.
void Move(ScenePlayer& player, int skull, int shaft)
{
    player.Do({Grip(skull), Shaft(shaft)});
    player.Wait(kLongestFall);
}

std::vector<int> Stack(int shaft)
{
    const std::string prefix = "m_Wire" + std::to_string(shaft);
    std::vector<int> skulls(FieldOf(Screen_4_4G1, prefix + "CNT"));
    for (size_t level = 0; level < skulls.size(); ++level)
        skulls[level] = FieldOf(Screen_4_4G1, prefix + std::to_string(level));
    return skulls;
}

using Stacks = std::array<std::vector<int>, 3>;

Stacks Stacks3()
{
    return {Stack(0), Stack(1), Stack(2)};
}

const Stacks kStart = {{{}, {}, {1, 2, 3, 4, 5}}};
const Stacks kFinished = {{{1, 2, 3, 4, 5}, {}, {}}};

float TopOf(int skull)
{
    return Widget(Skull(skull)).GetFloat("Top");
}

TEST(Screen_4_4G1, ThirtyOneMovesBuildTheTowerOnTheLeftAndTheBookGivesBothRewards)
{
    ScenePlayer player(Screen_4_4G1, {.without = {Screen_4_4}});
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction().rfind(kRules, 0), 0U);
    EXPECT_EQ(Stacks3(), kStart);
    EXPECT_EQ(player.CursorOver(Grip(5)), CursorKind::Hand);
    for (int skull = 1; skull <= 4; ++skull)
        EXPECT_NE(player.CursorOver(Grip(skull)), CursorKind::Hand) << skull;
    EXPECT_FLOAT_EQ(TopOf(5), 232);
    EXPECT_EQ(Widget(Skull(1)).GetInt("Left"), 800 - 120);

    player.Do(Shaft(0));
    EXPECT_TRUE(player.Says(kRules));
    EXPECT_EQ(Stacks3(), kStart);

    // Back onto its own shaft, and a bigger skull onto a smaller one, are refused: the skull goes back to its place.
    Move(player, 5, 2);
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_FLOAT_EQ(TopOf(5), 232);
    Move(player, 5, 0);
    Move(player, 4, 0);
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_EQ(Stacks3(), (Stacks{{{5}, {}, {1, 2, 3, 4}}}));
    EXPECT_EQ(Widget(Skull(4)).GetInt("Left"), 800 - 65);
    Move(player, 4, 1);
    Move(player, 5, 1);
    EXPECT_EQ(Stacks3(), (Stacks{{{}, {4, 5}, {1, 2, 3}}}));
    EXPECT_EQ(player.SavedNames(),
              "m_bScrewDriverPicked m_bScorpioPicked m_fSkipPassedTime m_iAttachedSkullID "
              "m_Wire0CNT m_Wire1CNT m_Wire10 m_Wire11 m_Wire2CNT m_Wire20 m_Wire21 m_Wire22 book");

    // Saved in the middle: every stack comes back as it was.
    player.Restart();
    EXPECT_EQ(Stacks3(), (Stacks{{{}, {4, 5}, {1, 2, 3}}}));
    EXPECT_EQ(player.CursorOver(Grip(5)), CursorKind::Hand);
    EXPECT_EQ(player.CursorOver(Grip(3)), CursorKind::Hand);
    Move(player, 5, 2);
    Move(player, 4, 0);
    Move(player, 5, 0);
    EXPECT_EQ(Stacks3(), (Stacks{{{4, 5}, {}, {1, 2, 3}}}));

    player.Restart(); // from the start, by the usual moves
    player.RestartWith({{"m_Wire0CNT", "0"},
                        {"m_Wire1CNT", "0"},
                        {"m_Wire2CNT", "5"},
                        {"m_Wire20", "1"},
                        {"m_Wire21", "2"},
                        {"m_Wire22", "3"},
                        {"m_Wire23", "4"},
                        {"m_Wire24", "5"}});
    const std::vector<ShaftMove> moves = SolveBasementSkullTower();
    ASSERT_EQ(moves.size(), 31U);
    for (const ShaftMove& move : moves) {
        ASSERT_EQ(ProgressOf(Screen_4_4G1), 0);
        Move(player, move.skull, move.shaft);
    }
    EXPECT_EQ(Stacks3(), kFinished);
    EXPECT_EQ(ProgressOf(Screen_4_4G1), 1);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    for (int shaft = 0; shaft < 3; ++shaft)
        EXPECT_FALSE(player.CanClick(Shaft(shaft)));

    EXPECT_TRUE(player.HasWork(Screen_4_4G1));
    EXPECT_TRUE(player.Hints("puzzle3a_screwdriver", kSpent));
    player.Do("puzzle3a_screwdriver");
    EXPECT_TRUE(Has("inventory_screwdriver"));
    EXPECT_EQ(ProgressOf(Screen_4_4G1), 1);
    // The other reward waits in the book.
    player.Restart();
    EXPECT_TRUE(player.HasWork(Screen_4_4G1));
    EXPECT_FALSE(player.CanClick("puzzle3a_screwdriver"));
    player.Do("puzzle3a_z_scorpio");
    EXPECT_TRUE(Has("inventory_z_scorpio"));
    EXPECT_EQ(ProgressOf(Screen_4_4G1), 2);
    EXPECT_FALSE(player.HasWork(Screen_4_4G1));
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    EXPECT_EQ(GetCurrentState(), Screen_4_4G1);
    player.WaitFor(Screen_4_4);
}

// A skull that is set down drops from the top at 450 px/s², and a fall is no time to take another.
TEST(Screen_4_4G1, ASkullThatIsSetDownFallsFasterAndFasterOntoItsStack)
{
    ScenePlayer player(Screen_4_4G1, {.without = {Screen_4_4}});
    player.Click(Grip(5));
    player.Click(Shaft(0));
    EXPECT_NEAR(TopOf(5), 54, 2);
    EXPECT_EQ(Widget(Skull(5)).GetInt("Left"), 241 - 50);
    // 54 + 225 t² pixels, t a little more than the waits, for the clicks take a few updates: about 195 after 0.7 s
    // and 530 after 1.3 s, four times as far, and on the bottom at 577 after 1.52 s.
    player.Wait(700);
    const float early = TopOf(5);
    EXPECT_NEAR(early, 195, 15);
    player.Click(Grip(4)); // while it falls
    EXPECT_TRUE(IsEmptyHanded());
    player.Wait(600);
    EXPECT_NEAR((TopOf(5) - 54) / (early - 54), 3.4f, 0.3f);
    EXPECT_LT(TopOf(5), 637 - 60);
    player.Wait(300);
    EXPECT_FLOAT_EQ(TopOf(5), 637 - 60); // on the bottom

    // Onto a tower it ends one level higher.
    Move(player, 4, 1);
    Move(player, 5, 1);
    EXPECT_FLOAT_EQ(TopOf(4), 637 - 80);
    EXPECT_FLOAT_EQ(TopOf(5), 637 - 80 + 15 - 60);
    EXPECT_TRUE(Widget(Skull(5) + "_shad").IsShown());
}

// Once the tower stands the shafts are gone, so a skull that could be taken could never be set down again.
TEST(Screen_4_4G1, TheSkipBuildsTheTowerAndNoSkullCanBeTakenAfterwards)
{
    ScenePlayer player(Screen_4_4G1, {.without = {Screen_4_4}});
    Move(player, 5, 0);
    player.SkipPuzzle();
    player.Settle();
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_EQ(ProgressOf(Screen_4_4G1), 1);
    EXPECT_EQ(Stacks3(), kFinished);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(Widget("puzzle3a_screwdriver").IsShown());
    EXPECT_TRUE(Widget("puzzle3a_z_scorpio").IsShown());
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_NE(player.CursorOver(Grip(5)), CursorKind::Hand);
        player.Click(Grip(5));
        player.Settle();
        EXPECT_TRUE(IsEmptyHanded());
        EXPECT_TRUE(player.Hints("puzzle3a_screwdriver", kSpent));
        player.Restart();
        EXPECT_FALSE(GetHintManager().IsSkipMode());
    }
    player.Do({"puzzle3a_z_scorpio", "puzzle3a_screwdriver"});
    player.WaitFor(Screen_4_4);
}

// A skull on the cursor lets go before the game is saved or the scene is left, and is back on its shaft.
TEST(Screen_4_4G1, ASkullThatIsHeldWhenTheGameIsSavedOrLeftStaysOnItsShaft)
{
    ScenePlayer player(Screen_4_4G1, {.without = {Screen_4_4}});
    player.Wait(3000);
    player.Click(Grip(5));
    EXPECT_EQ(HeldName(), Skull(5));
    player.Restart();
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_EQ(Stacks3(), kStart);
    EXPECT_FLOAT_EQ(TopOf(5), 232);
    EXPECT_EQ(Widget(Skull(5)).GetInt("zOrder"), 50);
    // The wait for the skip goes on from the whole seconds already spent.
    EXPECT_GE(GetHintManager().GetSkipElapsed(), 3);
    EXPECT_LT(GetHintManager().GetSkipElapsed(), 5);

    player.Click(Grip(5));
    player.Go("Target_Back", Screen_4_4);
    EXPECT_TRUE(IsEmptyHanded());
    ScenePlayer::JumpTo(Screen_4_4G1);
    player.Settle();
    EXPECT_EQ(Stacks3(), kStart);
    EXPECT_FLOAT_EQ(TopOf(5), 232);
    Move(player, 5, 1);
    EXPECT_EQ(Stacks3(), (Stacks{{{}, {5}, {1, 2, 3, 4}}}));
}

// A damaged game: counts out of range, a skull twice or missing, a bigger on a smaller, a skull that does not exist.
TEST(Screen_4_4G1, DamagedSavedStacksGiveWayToTheStartOrTheFinishedTower)
{
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    const Attributes damaged[] = {
        {{"m_Wire0CNT", "1000000"}, {"m_Wire00", "1"}},
        {{"m_Wire0CNT", "-4"}, {"m_Wire2CNT", "5"}, {"m_Wire20", "1"}, {"m_Wire24", "7"}},
        {{"m_Wire1CNT", "1"}, {"m_Wire10", "5"}},
        {{"m_Wire0CNT", "0"},
         {"m_Wire2CNT", "5"},
         {"m_Wire20", "2"},
         {"m_Wire21", "1"},
         {"m_Wire22", "3"},
         {"m_Wire23", "4"},
         {"m_Wire24", "5"}},
        {{"m_Wire2CNT", "3"}},
    };
    for (const bool solved : {false, true}) {
        for (const Attributes& attributes : damaged) {
            ScenePlayer player(Screen_4_4G1, {.without = {Screen_4_4}});
            Move(player, 5, 0);
            if (solved) {
                player.SkipPuzzle();
                player.Settle();
            }
            player.RestartWith(attributes);
            EXPECT_EQ(Stacks3(), solved ? kFinished : kStart) << attributes.front().first;
            if (!solved) {
                Move(player, 5, 1);
                EXPECT_EQ(Stack(1), std::vector<int>{5});
            }
        }
    }
}

} // namespace
} // namespace Testing
