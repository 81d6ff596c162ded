/*
 * Plays Screen_2_7 with its three close-ups: the door lock with four leaf slots, the box with a
 * rag and a leaf, and the zodiac lock that guards a belt. Its own flags decide which close-ups
 * still open and when the way to Screen_2_9 is free, while the skulls on view follow the progress
 * of the puzzle Screen_2_7G2. Many tests preset the zodiac lock as open and the belt as taken,
 * because the hint would otherwise lead there. Restarts and edited saves check that half-finished
 * steps are taken up again.
 */
#include "tests/support/ScenePlayer.h"

#include <set>

namespace Testing {
namespace {

constexpr const char* kBoxKey = "inventory_key2_07g2";
constexpr const char* kRag = "inventory_rag1_2_01z1";
constexpr const char* kBelt = "inventory_belt2_07z3";

const std::vector<std::string> kLeaves = {"inventory_leaf1", "inventory_leaf2", "inventory_leaf3", "inventory_leaf4"};
const std::vector<GameState> kNeighbours = {Screen_2_4, Screen_2_7G2, Screen_2_9};
// Used with kBeltTaken to finish the third close-up in advance. Without the pair, a player with
// nothing else to do is hinted to target_zoom3.
const FieldValue kZodiacOpen{Screen_2_7, "m_bZ3DoorOpened", 1};
const FieldValue kBeltTaken{Screen_2_7, "m_bBeltTaken", 1};

// Leaves count from 1 in the widget and item names but from 0 in the saved flags, m_bLeafSet0 to
// m_bLeafSet3.
std::string Slot(int leaf)
{
    return "zoom1_leaf" + std::to_string(leaf);
}

std::string Leaf(int leaf)
{
    return "inventory_leaf" + std::to_string(leaf);
}

void PressSigns(ScenePlayer& player, std::initializer_list<int> signs)
{
    for (const int sign : signs)
        player.Do("zoom3_z" + std::to_string(sign));
}

bool IsLit(int sign)
{
    // A sign is lit by the colour of a second widget with the suffix _l. Zero may be written in
    // two ways, and both mean unlit.
    const std::string color = Widget("zoom3_z" + std::to_string(sign) + "_l").GetText("Color");
    return color != "0" && color != "0x00000000";
}

TEST(Screen_2_7, FourLeavesInTheirSlotsAndTheRedButtonOpenTheDoor)
{
    ScenePlayer player(Screen_2_7, {.items = kLeaves, .fields = {kZodiacOpen, kBeltTaken}, .without = kNeighbours});
    EXPECT_FALSE(player.CanClick("target_screen2_09"));
    EXPECT_TRUE(player.Hints("target_zoom1", kFree));
    player.Do({"target_zoom1", "zoom1_leaf1"});
    EXPECT_TRUE(HasTask("task_loc2_7_p1"));
    EXPECT_TRUE(player.Says("It seems the leaf is missing here..."));
    // Leaf 3 is refused by slot 1 and stays in the inventory, so it can still go into its own slot
    // below.
    player.Apply("inventory_leaf3", "zoom1_leaf1");
    EXPECT_TRUE(player.Says("It doesn't fit..."));
    EXPECT_TRUE(Has("inventory_leaf3"));
    // The button is there from the start, but does nothing before the fourth leaf.
    player.Do("zoom1_red");
    EXPECT_FALSE(FlagOf(Screen_2_7, "m_bDoorOpened"));

    // The hint takes the lowest leaf that is not yet set.
    std::set<int> unset = {1, 2, 3, 4};
    // Set out of order to tell the lowest unset leaf from the next one in turn: before the leaves
    // 4, 2, 1 and 3 the hint names the slots 1, 1, 1 and 3.
    for (const int leaf : {4, 2, 1, 3}) {
        EXPECT_TRUE(player.Hints(Slot(*unset.begin()), kSpent, "The leaf is missing here..."));
        player.Apply(Leaf(leaf), Slot(leaf));
        unset.erase(leaf);
        EXPECT_FALSE(Has(Leaf(leaf)));
        EXPECT_TRUE(Widget("leaf" + std::to_string(leaf)).IsShown());
    }
    EXPECT_TRUE(player.Hints("zoom1_red", kSpent));
    player.Do("zoom1_red");
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(HasTask("task_loc2_7_p2"));
    // The press and the finished swing of the door have a flag each, so a game that ends between
    // the two can be told apart on the next entry.
    EXPECT_TRUE(FlagOf(Screen_2_7, "m_bDoorOpenPlayed"));
    EXPECT_FALSE(player.CanClick("target_zoom1"));
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bZoom2 m_bZoom3 m_bDoorOpened m_bRagTaken m_bLeafTaken m_bKeyUsed "
                                   "m_bZ3DoorOpened m_bBeltTaken m_bDoorOpenPlayed m_bLeafSet0 m_bLeafSet1 m_bLeafSet2 "
                                   "m_bLeafSet3 open z1_circle z2_open z3_open light");
    // The way that was shut at the beginning of the test now leads on.
    player.Go("target_screen2_09", Screen_2_9);
}

// A game saved after the red button, before the close-up had gone.
TEST(Screen_2_7, ADoorOpenedBeforeTheGameEndedSwingsOpenOnTheNextEntry)
{
    ScenePlayer player(Screen_2_7, {.fields = {kZodiacOpen, kBeltTaken}, .without = kNeighbours});
    // Sets the door as opened but not yet as played. The entry has to make up for the rest: the
    // swing, the task and the way through.
    player.RestartWith({{"m_bDoorOpened", "1"}});
    EXPECT_TRUE(FlagOf(Screen_2_7, "m_bDoorOpenPlayed"));
    EXPECT_TRUE(HasTask("task_loc2_7_p2"));
    EXPECT_TRUE(player.CanClick("target_screen2_09"));
    EXPECT_FALSE(player.CanClick("target_zoom1"));
}

TEST(Screen_2_7, TheBoxClosesForGoodOnceBothRagAndLeafAreTaken)
{
    ScenePlayer player(Screen_2_7, {.items = {kBoxKey}, .fields = {kZodiacOpen, kBeltTaken}, .without = kNeighbours});
    EXPECT_TRUE(player.Hints("target_zoom2", kFree));
    player.Do({"target_zoom2", "zoom2_target_key"});
    EXPECT_TRUE(player.Says("The box is locked..."));
    EXPECT_TRUE(player.Hints("zoom2_target_key", kSpent, "The key I found can help me open the box..."));
    player.Apply(kBoxKey, "zoom2_target_key");
    EXPECT_FALSE(Has(kBoxKey));
    player.Do("zoom2_rag");
    EXPECT_TRUE(Has(kRag));
    // The close-up stays open after the rag because the leaf is still inside; in either order, it
    // is the last thing taken that closes it.
    EXPECT_TRUE(player.IsCloseUpOpen());

    // The leaf that is left shows again when the box is opened again, also after a restart.
    player.CloseCloseUp();
    player.Restart();
    // The key is already spent, so this hint comes from the leaf that is left in the box.
    EXPECT_TRUE(player.Hints("target_zoom2", kFree));
    player.Do("target_zoom2");
    EXPECT_TRUE(player.Hints("zoom2_leaf2", kSpent));
    player.Do("zoom2_leaf2");
    EXPECT_TRUE(Has("inventory_leaf2"));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(Widget("box_open").IsShown());
    EXPECT_FALSE(Widget("Particle_box").IsShown());
    // An empty box does not open its close-up again, though its target is still acted on here.
    player.Do("target_zoom2");
    EXPECT_FALSE(player.IsCloseUpOpen());
}

TEST(Screen_2_7, TheZodiacLockOpensToTheFirstThreePressesOf5And9And11)
{
    ScenePlayer player(Screen_2_7, {.without = kNeighbours});
    EXPECT_TRUE(player.Hints("target_zoom3", kFree));
    player.Do("target_zoom3");
    EXPECT_TRUE(player.Says("I've seen the same zodiac circle on the clock in lodge."));
    // No widget is named: the hint gives a clue in words and does not point at the signs.
    EXPECT_TRUE(player.Hints("", kFree, "I saw the right three zodiac symbols in the lodge on the clock..."));

    PressSigns(player, {5, 9});
    EXPECT_TRUE(IsLit(5) && IsLit(9));
    // The third press completes a guess. It is wrong, so all three signs go dark and the next
    // press starts afresh.
    PressSigns(player, {1});
    EXPECT_TRUE(player.Says("I need to remember on what signs of zodiac"));
    EXPECT_FALSE(IsLit(5) || IsLit(9) || IsLit(1));
    // Pressing 5 twice does not make up for the missing 9.
    PressSigns(player, {5, 5, 11});
    EXPECT_FALSE(FlagOf(Screen_2_7, "m_bZ3DoorOpened"));

    // The presses outlive a visit elsewhere.
    PressSigns(player, {11, 5});
    player.JumpTo(Screen_2_4);
    player.WaitFor(Screen_2_4);
    player.JumpTo(Screen_2_7);
    player.WaitFor(Screen_2_7);
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.Says("I've seen the same zodiac circle"));
    PressSigns(player, {9});
    EXPECT_TRUE(FlagOf(Screen_2_7, "m_bZ3DoorOpened"));
    EXPECT_TRUE(HasTask("task_loc2_6_p2"));
    EXPECT_TRUE(IsLit(5) && IsLit(9) && IsLit(11));
    // The belt is hinted and taken after the lock's opening has run its course.
    player.Settle();
    EXPECT_TRUE(player.Hints("zoom3_belt", kSpent));
    player.Do("zoom3_belt");
    EXPECT_TRUE(Has(kBelt));
    EXPECT_FALSE(player.IsCloseUpOpen());
    // The lock is open and the belt is gone, so this close-up has nothing more to show and stays
    // shut.
    player.Do("target_zoom3");
    EXPECT_FALSE(player.IsCloseUpOpen());
}

// At most one close-up comes back open, the door's before the box's.
TEST(Screen_2_7, AGameSavedWithACloseUpOpenReopensIt)
{
    ScenePlayer player(Screen_2_7, {.without = kNeighbours});
    player.Do("target_zoom2");
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.CanClick("zoom2_target_key"));
    // The box's close-up is still open from the restart before, so with these two the save asks
    // for all three. The door's wins, and a widget from each of the others is checked to be out of
    // reach.
    player.RestartWith({{"m_bZoom1", "1"}, {"m_bZoom3", "1"}});
    EXPECT_TRUE(player.CanClick("zoom1_red"));
    EXPECT_FALSE(player.CanClick("zoom2_target_key"));
    EXPECT_FALSE(player.CanClick("zoom3_z1"));
    player.CloseCloseUp();
    EXPECT_FALSE(player.IsCloseUpOpen());
}

TEST(Screen_2_7, TheHintsLeadThroughTheDoorAndToTheSkullsWhileTheyHaveWork)
{
    struct Case {
        const char* name;
        Situation situation;
        const char* widget;
    };
    const FieldValue doorOpen{Screen_2_7, "m_bDoorOpened", 1};
    // Added to a case to open the door without playing the leaves.
    const Case cases[] = {
        {"the skulls",
         {.fields = {kZodiacOpen, kBeltTaken}, .without = kNeighbours, .withWorkIn = {Screen_2_7G2}},
         "target_screen2_07G2"},
        {"beyond the open door",
         {.fields = {kZodiacOpen, kBeltTaken, doorOpen},
          .without = kNeighbours,
          .withWorkIn = {Screen_2_7G2, Screen_2_9}},
         "target_screen2_09"},
        {"a key beats them",
         {.items = {kBoxKey}, .fields = {kZodiacOpen, kBeltTaken}, .without = kNeighbours, .withWorkIn = {Screen_2_9}},
         "target_zoom2"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ScenePlayer player(Screen_2_7, test.situation);
        // In the second case the skulls have work too, but the way through the open door comes
        // first.
        EXPECT_TRUE(player.Hints(test.widget, kFree));
        EXPECT_TRUE(player.HasWork(Screen_2_7));
    }
    // Work beyond a shut door is out of reach, but the fireplace room is asked.
    {
        ScenePlayer player(Screen_2_7,
                           {.fields = {kZodiacOpen, kBeltTaken}, .without = kNeighbours, .withWorkIn = {Screen_2_9}});
        EXPECT_TRUE(player.HintsNothingToDo());
        EXPECT_FALSE(player.HasWork(Screen_2_7));
    }
    // HasWork and the hints differ here: work in Screen_2_4 counts for this room, yet the hint
    // does not send the player back to it.
    ScenePlayer player(Screen_2_7,
                       {.fields = {kZodiacOpen, kBeltTaken}, .without = kNeighbours, .withWorkIn = {Screen_2_4}});
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_TRUE(player.HasWork(Screen_2_7));
}

TEST(Screen_2_7, TheSkullsShowTheirPuzzlesProgressAndSparklesOnlyTheEasiestDifficulty)
{
    {
        // Progress 2 means that leaf and key are taken, so the skulls show their final side and
        // lose both click and sparkle. Screen_2_7G2 is not in .without, as the preset field alone
        // settles its state.
        ScenePlayer player(Screen_2_7,
                           {.fields = {{Screen_2_7G2, "m_iCurState", 2}}, .without = {Screen_2_4, Screen_2_9}});
        EXPECT_FALSE(player.CanClick("target_screen2_07G2"));
        EXPECT_TRUE(Widget("skull_r").IsShown());
        EXPECT_FALSE(Widget("skull_l").IsShown());
        EXPECT_FALSE(Widget("Particle_skull").IsShown());
        // The zodiac lock is untouched, so its sparkle shows that sparkles are on at this
        // difficulty and that the skulls' one is missing because of their progress.
        EXPECT_TRUE(Widget("Particle_zodiak").IsShown());
    }
    ScenePlayer player(Screen_2_7, {.difficulty = Difficulty::Advanced, .without = kNeighbours});
    // The puzzle has not been started, so the other skull picture shows.
    EXPECT_TRUE(Widget("skull_l").IsShown());
    for (const char* sparkle : {"Particle_door", "Particle_box", "Particle_skull", "Particle_zodiak"})
        EXPECT_FALSE(Widget(sparkle).IsShown()) << sparkle;
}

} // namespace
} // namespace Testing
