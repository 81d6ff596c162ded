/*
 * Plays a room with two close-ups: the first leads by a key in the wall to the coffin puzzle, the
 * second takes four amulet parts, and the last part starts an opening and a trailer that complete
 * the room. The tests set up a ScenePlayer with chosen items and saved fields, act through it, and
 * then compare widgets, flags, hints and progress. Many repeat their checks after a restart,
 * because the state must come back from the save and not just from memory.
 */
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "scenes/common/Visuals.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

// Index i belongs to the widgets numbered i + 1, so part 2, inventory_amulet3, shows a3 in the
// room and zoom2_a3 in the close-up.
const char* const kParts[] = {"inventory_amulet1_10", "inventory_amulet2", "inventory_amulet3", "inventory_amulet4"};

// The four parts already in place but with no progress set, which is the state of a game left
// before the trailer ended.
const std::vector<FieldValue> kAmuletWhole = {{Screen_3_9, "m_bAmuletSet0"},
                                              {Screen_3_9, "m_bAmuletSet1"},
                                              {Screen_3_9, "m_bAmuletSet2"},
                                              {Screen_3_9, "m_bAmuletSet3"}};

bool IsPainted(const std::string& widget)
{
    // The whole text is compared, so only a colour of all zeros counts as unpainted. These
    // close-up pieces are told apart by colour, while their room twins are told apart by IsShown.
    return Widget(widget).GetText("Color") != "0x00000000";
}

TEST(Screen_3_9, TheKeyInTheWallNeedsNoItemAndOpensTheWayToTheCoffins)
{
    ScenePlayer player(Screen_3_9, {.without = {Screen_2_14, Screen_3_9H1}});
    EXPECT_TRUE(Widget("particle_zoom1").IsShown());
    EXPECT_FALSE(Widget("kulisa2").IsShown());
    EXPECT_TRUE(player.Hints("target_zoom1", kFree));
    player.Do("target_zoom1");
    // The same help has two prices: a hint to the way into the close-up is free, and one to an
    // object inside it spends the charge.
    EXPECT_TRUE(player.Hints("zoom1_target_key", kSpent));
    player.Do("zoom1_target_key");
    EXPECT_TRUE(Widget("kulisa2").IsShown());
    EXPECT_TRUE(player.Hints("zoom1_target_game", kSpent));

    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    player.Go("zoom1_target_game", Screen_3_9G1);
    // The close-up outlives a restart but not a departure through it. With the flag still set, the
    // player would come back to an open close-up.
    EXPECT_FALSE(FlagOf(Screen_3_9, "m_bZoom1"));
    EXPECT_EQ(FieldOf(Screen_3_9, "m_bZoom1"), 0);
}

TEST(Screen_3_9, OnceTheCoffinKeyIsTakenCloseUpOneIsGoneAndTheSearchIsShownOnEveryDifficulty)
{
    for (const Difficulty difficulty : {Difficulty::Casual, Difficulty::Professional}) {
        SCOPED_TRACE(int(difficulty));
        // A coffin state of 2 means that the key has been taken. At 1 the puzzle is solved but the
        // key still lies there, and the first close-up would still be needed.
        ScenePlayer player(Screen_3_9, {.difficulty = difficulty,
                                        .fields = {{Screen_3_9, "m_bKeyUsed"}, {Screen_3_9G1, "m_iCurState", 2}},
                                        .without = {Screen_2_14},
                                        .withWorkIn = {Screen_3_9H1}});
        EXPECT_FALSE(player.CanClick("target_zoom1"));
        EXPECT_FALSE(Widget("particle_zoom1").IsShown());
        EXPECT_EQ(Widget("particle_zoom2").IsShown(), difficulty == Difficulty::Casual);
        EXPECT_TRUE(Widget("Particle_ho").IsShown());
        EXPECT_TRUE(player.Hints("target_ho", kFree));
        player.Do("target_zoom2");
        // With no part in the inventory there is nothing to do in this close-up, so the hint
        // points beside it and stays free.
        EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
        player.Do("zoom2_target_puzzle");
        EXPECT_TRUE(player.Says("The puzzle parts are missing..."));
    }
}

TEST(Screen_3_9, TheFourPartsOfTheAmuletOpenTheCryptInAnyOrder)
{
    ScenePlayer player(Screen_3_9, {.items = {kParts[0], kParts[1], kParts[2], kParts[3], "inventory_key3_9g1"},
                                    .fields = {{Screen_3_9, "m_bKeyUsed"}, {Screen_3_9G1, "m_iCurState", 2}},
                                    .without = {Screen_2_14, Screen_3_9H1}});
    EXPECT_TRUE(player.Hints("target_zoom2", kFree, "The amulet part is missing here..."));
    player.Do("target_zoom2");
    // The coffin key is a wrong item here and must stay in the inventory, unlike the amulet parts
    // below, which are used up.
    player.Apply("inventory_key3_9g1", "zoom2_target_puzzle");
    EXPECT_TRUE(Has("inventory_key3_9g1"));
    // Parts 2 and 0 go in first and leave a gap at index 1. A scene that counted the parts instead
    // of remembering which were set would show a2 in place of a3, and the checks after the loop
    // would fail.
    for (const int part : {2, 0}) {
        player.Apply(kParts[part], "zoom2_target_puzzle");
        EXPECT_FALSE(Has(kParts[part]));
        EXPECT_TRUE(Widget(Numbered("a", part + 1)).IsShown());
        EXPECT_TRUE(IsPainted(Numbered("zoom2_a", part + 1)));
    }
    EXPECT_FALSE(Widget("a2").IsShown());
    EXPECT_FALSE(IsPainted("zoom2_a2"));
    EXPECT_TRUE(player.Hints("zoom2_target_puzzle", kSpent, "The amulet part is missing here..."));

    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    // The restart falls between the two pairs, so the amulet is completed only if the first two
    // parts were saved. Part 1 comes last to show that the highest number need not be the final
    // one.
    player.Apply(kParts[3], "zoom2_target_puzzle");
    player.Apply(kParts[1], "zoom2_target_puzzle");
    // The bar is hidden while the trailer runs, which makes it the sign that the opening is over.
    // The checks up to SkipTrailer look at this state in between: the opening is marked as played,
    // but the room still has work and verge is still shown.
    player.WaitUntil("the trailer", [] { return GetInventory().IsHudHidden(); });
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(Widget("amul").IsShown());
    EXPECT_TRUE(FlagOf(Screen_3_9, "m_bOpenAnimePlayed"));
    EXPECT_TRUE(player.HasWork(Screen_3_9));
    EXPECT_TRUE(Widget("verge").IsShown());

    player.SkipTrailer();
    EXPECT_TRUE(player.Says("Why do you need it so much?"));
    // Progress moves only once the trailer has ended, so a game left during it can still be
    // recognised as unfinished.
    EXPECT_EQ(ProgressOf(Screen_3_9), 1);
    EXPECT_FALSE(Widget("verge").IsShown());
    EXPECT_TRUE(HasTask("task_loc5_2"));
    EXPECT_NE(player.CursorOver("target_zoom2"), CursorKind::Zoom);
    EXPECT_FALSE(player.HasWork(Screen_3_9));
    EXPECT_TRUE(player.HintsNothingToDo());
    // The full text is compared, so a saved name that is added, renamed or moved fails here.
    EXPECT_EQ(player.SavedNames(),
              "m_bZoom1 m_bZoom2 m_bOpenAnimePlayed m_bKeyUsed m_bAmuletSet0 m_bAmuletSet1 m_bAmuletSet2 "
              "m_bAmuletSet3 open z1_open use_amulet");
}

TEST(Screen_3_9, TheHintLeadsToTheCoffinsUntilTheirKeyIsTaken)
{
    const FieldValue keyUsed{Screen_3_9, "m_bKeyUsed"};
    struct Case {
        int coffinProgress;
        bool inCloseUp;
        // Three meanings share this member: no value expects the hint beside the close-up, an
        // empty name expects nothing to do, and another name is the widget to be pointed at.
        std::optional<std::string_view> widget; // or beside the close-up
        bool spent;
    };
    const Case cases[] = {
        {0, false, "target_zoom1", kFree},
        {1, false, "target_zoom1", kFree}, // the key lies there
        {0, true, "zoom1_target_game", kSpent},
        {2, true, std::nullopt, kFree},
        {2, false, "", kFree}, // nothing to do
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coffinProgress << c.inCloseUp);
        ScenePlayer player(Screen_3_9, {.fields = {keyUsed, {Screen_3_9G1, "m_iCurState", c.coffinProgress}},
                                        .without = {Screen_2_14, Screen_3_9H1}});
        // The close-up is opened through the saved flag and not by a click, because at coffin
        // state 2 its target can no longer be clicked.
        if (c.inCloseUp)
            player.RestartWith({{"m_bZoom1", "1"}});
        // States 0 and 1 both leave work here, since at 1 the key has still to be fetched from the
        // coffins. Only 2 ends it.
        EXPECT_EQ(player.HasWork(Screen_3_9), c.coffinProgress < 2);
        if (!c.widget)
            EXPECT_TRUE(player.Hints(kBesideCloseUp, c.spent));
        else if (c.widget->empty())
            EXPECT_TRUE(player.HintsNothingToDo());
        else
            EXPECT_TRUE(player.Hints(*c.widget, c.spent));
    }
}

// A game left with the amulet whole comes back to the opening, or to the trailer once the opening has played. The
// trailer used to be lost for good in the second case, and the crypt reported work for ever.
TEST(Screen_3_9, AGameLeftBeforeTheCryptHasToldItsStoryTellsIt)
{
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened);
        std::vector<FieldValue> fields = kAmuletWhole;
        fields.push_back({Screen_3_9, "m_bOpenAnimePlayed", int(opened)});
        fields.push_back({Screen_3_9, "m_bKeyUsed"});
        ScenePlayer player(Screen_3_9, {.fields = fields, .without = {Screen_2_14, Screen_3_9H1, Screen_3_9G1}});
        EXPECT_TRUE(player.HasWork(Screen_3_9));
        EXPECT_TRUE(player.Hints("", kFree));
        player.SkipTrailer();
        EXPECT_EQ(ProgressOf(Screen_3_9), 1);
        EXPECT_TRUE(HasTask("task_loc5_2"));

        // Once told, the story must not start again on entry; a hidden bar after settling would
        // mean that the trailer is running a second time.
        player.Restart();
        player.Settle();
        EXPECT_FALSE(GetInventory().IsHudHidden());
    }
}

// The animations are cached across games, and their last frames must not open the way to the coffins, nor bring
// out their key, in the next one.
TEST(Screen_3_9, ANewGameFindsTheKeyholeAndTheCoffinsAsTheyWere)
{
    ScenePlayer player(Screen_3_9, {.without = {Screen_2_14, Screen_3_9H1}});
    player.Do("target_zoom1");
    // Both places are read before the wall key is used, because its animation moves them. They are
    // the reference for the new game below.
    const hxVec2 wallKey = Widget("zoom1_target_key").GetPosition();
    const hxVec2 wayToCoffins = Widget("zoom1_target_game").GetPosition();
    player.Do("zoom1_target_key");
    player.Settle();
    // If the animation had not moved the target, finding it in its old place later would prove
    // nothing, so the test stops here. The key of the coffins gets the same guard.
    ASSERT_NE(Widget("zoom1_target_game").GetPosition(), wayToCoffins);
    player.Go("zoom1_target_game", Screen_3_9G1);
    const hxVec2 coffinKey = Widget("key").GetPosition();
    player.SkipPuzzle();
    player.Settle();
    ASSERT_NE(Widget("key").GetPosition(), coffinKey);

    // Another player begins.
    player.BeginAnotherPlayersGame();
    // The first pass enters the scenes plainly and the second also restarts in them, since a
    // widget could be put back on one path and not on the other.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        ScenePlayer::JumpTo(Screen_3_9G1);
        player.WaitFor(Screen_3_9G1);
        if (restarted)
            player.Restart();
        EXPECT_EQ(Widget("key").GetPosition(), coffinKey);

        ScenePlayer::JumpTo(Screen_3_9);
        player.WaitFor(Screen_3_9);
        player.Do("target_zoom1");
        if (restarted)
            player.Restart();
        EXPECT_EQ(Widget("zoom1_target_key").GetPosition(), wallKey);
        EXPECT_EQ(Widget("zoom1_target_game").GetPosition(), wayToCoffins);
        // The next pass clicks target_zoom1 again, so the close-up must not be left open.
        player.CloseCloseUp();
    }
}

} // namespace
} // namespace Testing
