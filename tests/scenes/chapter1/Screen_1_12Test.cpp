/*
 * Plays the puzzle of the four heads on five stands and the spider's corner that opens after it.
 * The tests move heads by clicking stands, read the board back as text through Stands, and feed
 * damaged saves to see the start position restored. Sorted means lion, empty, elk, wolf, boar.
 * Solving or skipping raises the progress to 1, which ends the skip and frees the symbol.
 */
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

#include <array>

namespace Testing {
namespace {

constexpr const char* kBroom = "inventory_broom1_05";
constexpr TPoint kBesideTheStands{900, 560};

// The heads on the five stands, "-" for the empty one.
std::string Stands()
{
    // There is one widget for each head on each stand, such as lion3, and a head stands where its
    // widget is shown. A stand with none shown reads "-".
    std::string stands;
    for (int stand = 1; stand <= 5; ++stand) {
        std::string head = "-";
        for (const char* name : {"lion", "boar", "elk", "wolf"}) {
            if (Widget(name, stand).IsShown())
                head = name;
        }
        stands += (stand > 1 ? " " : "") + head;
    }
    return stands;
}

// Picks up the head on one stand and puts it on another. The second stand must be empty, or the
// head stays in the hand.
void Carry(ScenePlayer& player, int from, int to)
{
    player.Do({"Target_" + std::to_string(from), "Target_" + std::to_string(to)});
}

TEST(Screen_1_12, AHeadGoesOnlyToTheEmptyStandAndFourMovesSortThem)
{
    ScenePlayer player(Screen_1_12, {.without = {Screen_1_11}});
    EXPECT_EQ(Stands(), "boar - lion wolf elk");
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(player.Hints("", kFree, "It seems the heads are mixed"));
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bSymbolTaken m_shaft0 m_shaft1 m_shaft2 m_shaft3 m_shaft4 "
                                   "m_bWolfCoinTaken m_bBroomUsed m_iClickOnShaft m_fSkipPassedTime bear pauk_beg");
    player.Do("Target_2");
    EXPECT_TRUE(player.Says("It seems to be good place to set some head here"));

    // Onto a stand that holds a head, back onto its own, and down beside the stands.
    player.Do({"Target_3", "Target_1"});
    // Stand 1 holds the boar, so the click there changes nothing and the lion stays in the hand
    // under the name of its own stand.
    EXPECT_EQ(HeldName(), "lion3");
    player.Do("Target_3");
    EXPECT_EQ(HeldName(), "");
    player.Do("Target_3");
    player.ClickAt(kBesideTheStands);
    EXPECT_EQ(HeldName(), "");
    // The field keeps the stand of the last head taken, even after that head has been put back.
    EXPECT_EQ(FieldOf(Screen_1_12, "m_iClickOnShaft"), 3);
    EXPECT_EQ(Stands(), "boar - lion wolf elk");
    // A carried head follows the cursor, so it must return to its exact place. Hidden lion1 has
    // not been moved and serves as the measure: stand 3 lies 300 to its right.
    EXPECT_EQ(Widget("lion3").GetPosition(), (Widget("lion1").GetPosition() + hxVec2{300, 0}));

    Carry(player, 3, 2);
    Carry(player, 5, 3);
    player.Restart();
    // The lion went from 3 to 2 and the elk from 5 to 3, which leaves stand 5 free for the boar.
    EXPECT_EQ(Stands(), "boar lion elk wolf -");
    Carry(player, 1, 5);
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    Carry(player, 2, 1);
    EXPECT_EQ(Stands(), "lion - elk wolf boar");
    EXPECT_EQ(ProgressOf(Screen_1_12), 1);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(player.Hints("simbol", kSpent));
    player.Do("simbol");
    EXPECT_TRUE(Has("inventory_symbol_chp1_cnt3"));
    // The spider's corner is still untouched, but without the broom it does not count as work.
    EXPECT_FALSE(player.HasWork(Screen_1_12));
}

TEST(Screen_1_12, ADamagedBoardIsSetBackToTheStart)
{
    ScenePlayer player(Screen_1_12, {.without = {Screen_1_11}});
    Carry(player, 3, 2);
    // The board must differ from the start here, or the checks for a reset would prove nothing.
    ASSERT_EQ(Stands(), "boar lion - wolf elk");

    // Stands 1 to 5 and the stand of the last head taken: an unknown head, two lions, a stand that does not exist,
    // and sorted heads on an open puzzle.
    const std::array<const char*, 6> damaged[] = {
        {"2", "1", "5", "4", "3", "0"},
        {"1", "1", "0", "4", "3", "0"},
        {"2", "1", "0", "4", "3", "6"},
        {"1", "0", "3", "4", "2", "0"},
    };
    // The codes are 0 for empty, 1 lion, 2 boar, 3 elk and 4 wolf, so 5 is unknown. The third set
    // is a valid board with a last stand of 6, and the fourth reads lion, empty, elk, wolf, boar.
    for (const auto& [stand1, stand2, stand3, stand4, stand5, taken] : damaged) {
        player.RestartWith({{"m_shaft0", stand1},
                            {"m_shaft1", stand2},
                            {"m_shaft2", stand3},
                            {"m_shaft3", stand4},
                            {"m_shaft4", stand5},
                            {"m_iClickOnShaft", taken}});
        EXPECT_EQ(Stands(), "boar - lion wolf elk") << stand1 << stand2 << stand3 << stand4 << stand5 << taken;
        EXPECT_EQ(FieldOf(Screen_1_12, "m_iClickOnShaft"), 0);
        // A move after each reset shows that the restored board can be played and not merely looks
        // right.
        Carry(player, 3, 2);
        EXPECT_EQ(Stands(), "boar lion - wolf elk");
    }
}

TEST(Screen_1_12, TheSkipLeavesTheHeadsAndOpensTheCornerWhereTheBroomDrivesTheSpiderOff)
{
    ScenePlayer player(Screen_1_12, {.items = {kBroom}, .without = {Screen_1_11}});
    Carry(player, 3, 2);
    player.SkipPuzzle();
    player.Settle();
    EXPECT_EQ(Stands(), "boar lion - wolf elk");
    EXPECT_EQ(ProgressOf(Screen_1_12), 1);
    // After the skip the heads stay unsorted, so they must also refuse to be picked up.
    player.Do("Target_1");
    EXPECT_EQ(HeldName(), "");

    player.Do("simbol");
    EXPECT_TRUE(player.Hints("Target_Zoom1", kFree));
    player.Do("Target_Zoom1");
    EXPECT_TRUE(player.Hints("zoom_target_spider", kSpent, "I can use broom to get away spider"));
    player.Do("zoom_target_spider");
    EXPECT_TRUE(player.Says("Uh... I am afraid of spiders"));
    player.Apply(kBroom, "zoom_target_spider");
    EXPECT_FALSE(Has(kBroom));
    EXPECT_TRUE(player.Hints("zoom_wolf1_1_12", kSpent));

    // Closed, the corner hides the coin; open when saved, it opens again.
    player.CloseCloseUp();
    EXPECT_FALSE(player.CanClick("zoom_wolf1_1_12"));
    EXPECT_TRUE(player.Hints("Target_Zoom1", kFree));
    player.Do("Target_Zoom1");
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    // The close-up comes back open, and the spider that was driven off stays away.
    EXPECT_FALSE(Widget("spider").IsShown());

    player.Do("zoom_wolf1_1_12");
    EXPECT_TRUE(Has("inventory_wolf1_3_1h1"));
    EXPECT_FALSE(player.IsCloseUpOpen());
    // With the coin taken nothing is left in the corner, so its target no longer opens the
    // close-up.
    player.Do("Target_Zoom1");
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(player.HasWork(Screen_1_12));
    EXPECT_TRUE(player.HintsNothingToDo());
}

} // namespace
} // namespace Testing
