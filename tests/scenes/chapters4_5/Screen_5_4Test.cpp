#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kRope = "inventory_rope5_4h1";

const FieldValue kDoorOpened{Screen_5_4, "m_bDoorOpened", 1};
const FieldValue kRopeUsed{Screen_5_4, "m_bRopeUsed", 1};

const std::vector<GameState> kNeighbours = {Screen_5_1, Screen_5_4H1, Screen_5_5};

bool IsPainted(std::string_view widget)
{
    // The top byte of the colour decides: 0x00FFFFFF >> 24 is 0, not painted, and 0xFFFFFFFF gives
    // 255. Both door_shut and rope_hanging are checked by it.
    return std::stoul(Widget(widget).GetText("Color"), nullptr, 0) >> 24 != 0;
}

TEST(Screen_5_4, TheFirstClickOpensTheDoorTheSecondEntersAndTheRopeLeadsDownTheSteps)
{
    // The search needs work here, for an opened door with a finished search behind it is hidden
    // and could not be entered.
    ScenePlayer player(Screen_5_4, {.items = {kRope}, .without = kNeighbours, .withWorkIn = {Screen_5_4H1}});
    EXPECT_EQ(player.CursorOver("target_ho"), CursorKind::Hand);
    EXPECT_FALSE(Widget("particle_zoom_screen5_4_ho").IsShown());
    // The door comes first, although the rope is at hand.
    EXPECT_TRUE(player.Hints("target_ho", kSpent));

    // The way down can be clicked before the rope hangs, but it only gives a remark and leaves the
    // player where he is.
    player.Do("target_Screen5_5");
    EXPECT_TRUE(player.Says("It's impossible to go down with broken steps."));
    EXPECT_EQ(GetCurrentState(), Screen_5_4);

    player.Do("target_ho");
    EXPECT_EQ(GetCurrentState(), Screen_5_4);
    EXPECT_TRUE(FlagOf(Screen_5_4, "m_bDoorOpened"));
    EXPECT_EQ(player.CursorOver("target_ho"), CursorKind::Zoom);
    EXPECT_TRUE(Widget("particle_zoom_screen5_4_ho").IsShown());
    EXPECT_FALSE(IsPainted("door_shut"));
    // The restart checks that the opened door comes back from the saved flag, without the click
    // that opened it.
    player.Restart();
    EXPECT_EQ(player.CursorOver("target_ho"), CursorKind::Zoom);
    EXPECT_FALSE(IsPainted("door_shut"));
    player.Go("target_ho", Screen_5_4H1);

    ScenePlayer::JumpTo(Screen_5_4);
    player.Settle();
    EXPECT_FALSE(IsPainted("rope_hanging"));
    player.Apply(kRope, "target_rope");
    EXPECT_FALSE(Has(kRope));
    EXPECT_TRUE(FlagOf(Screen_5_4, "m_bRopeUsed"));
    EXPECT_TRUE(IsPainted("rope_hanging"));
    // With the rope tied the ring no longer offers an action; the same is asked again after the
    // restart below.
    EXPECT_NE(player.CursorOver("target_rope"), CursorKind::Action);

    player.Restart();
    EXPECT_TRUE(IsPainted("rope_hanging"));
    EXPECT_NE(player.CursorOver("target_rope"), CursorKind::Action);
    // The names are compared as one string, so both their number and their order are fixed here.
    EXPECT_EQ(player.SavedNames(), "m_bDoorOpened m_bRopeUsed open use_rope");
    // The way down keeps the go-back cursor of the first visit.
    EXPECT_EQ(player.CursorOver("target_Screen5_5"), CursorKind::GoBack);
    player.Go("target_Screen5_5", Screen_5_5);
    ScenePlayer::JumpTo(Screen_5_4);
    player.Settle();
    player.Go("target_back", Screen_5_1);
}

TEST(Screen_5_4, TheRingRefusesAnythingButTheRopeAndSaysSoOnlyToAnEmptyHand)
{
    ScenePlayer player(Screen_5_4, {.items = {"inventory_rag1_2_01z1"}, .without = kNeighbours});
    player.Do("target_rope");
    EXPECT_TRUE(player.Says("I could use rope here..."));
    // The rag must stay with the player and the ring must go on offering its action, so that the
    // rope can still be used later.
    player.Apply("inventory_rag1_2_01z1", "target_rope");
    EXPECT_TRUE(Has("inventory_rag1_2_01z1"));
    EXPECT_FALSE(FlagOf(Screen_5_4, "m_bRopeUsed"));
    EXPECT_EQ(player.CursorOver("target_rope"), CursorKind::Action);
}

TEST(Screen_5_4, TheDoorAndItsSparkleGoOnceTheSearchBehindItIsDone)
{
    for (const Difficulty difficulty : {Difficulty::Casual, Difficulty::Advanced}) {
        ScenePlayer player(
            Screen_5_4,
            {.difficulty = difficulty, .fields = {kDoorOpened}, .without = kNeighbours, .withWorkIn = {Screen_5_4H1}});
        EXPECT_TRUE(Widget("target_ho").IsShown());
        EXPECT_EQ(Widget("particle_zoom_screen5_4_ho").IsShown(), difficulty == Difficulty::Casual);
    }
    // The same opened door, but now with no work behind it: door and sparkle are gone, and the
    // hint moves on to the carried rope.
    ScenePlayer player(Screen_5_4, {.items = {kRope}, .fields = {kDoorOpened}, .without = kNeighbours});
    EXPECT_FALSE(Widget("target_ho").IsShown());
    EXPECT_FALSE(Widget("particle_zoom_screen5_4_ho").IsShown());
    EXPECT_TRUE(player.Hints("target_rope", kSpent, "I could use rope here..."));
}

TEST(Screen_5_4, HintsOpenTheDoorTieTheRopeAndThenPointOnwardForFree)
{
    struct Case {
        std::vector<FieldValue> fields;
        std::vector<std::string> items;
        std::vector<GameState> withWorkIn;
        std::string_view widget; // "" for nothing to do
        bool spent;
        std::string_view remark;
        bool hasWork;
    };
    // An unopened door comes first, then a carried rope, then a search with work, then the way
    // down. So the second row spends a hint on the rope although the search has work, and the
    // third, without a rope, points to the search for free although there is work below.
    const Case cases[] = {
        {{}, {}, {}, "target_ho", kSpent, "", true},
        {{kDoorOpened}, {kRope}, {Screen_5_4H1}, "target_rope", kSpent, "I could use rope here...", true},
        {{kDoorOpened}, {}, {Screen_5_4H1, Screen_5_5}, "target_ho", kFree, "", true},
        {{kDoorOpened, kRopeUsed}, {}, {Screen_5_5}, "target_Screen5_5", kFree, "", true},
        // Below is asked only once the rope hangs there.
        {{kDoorOpened}, {}, {Screen_5_5}, "", kFree, "", false},
        // Hints never lead back, though the search for work does.
        {{kDoorOpened, kRopeUsed}, {}, {Screen_5_1}, "", kFree, "", true},
        {{kDoorOpened, kRopeUsed}, {}, {}, "", kFree, "", false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_5_4,
                           {.items = c.items, .fields = c.fields, .without = kNeighbours, .withWorkIn = c.withWorkIn});
        EXPECT_EQ(player.HasWork(Screen_5_4), c.hasWork) << c.widget;
        // Rows without a widget leave their spent and remark values unread.
        if (c.widget.empty())
            EXPECT_TRUE(player.HintsNothingToDo());
        else
            EXPECT_TRUE(player.Hints(c.widget, c.spent, c.remark));
    }
}

} // namespace
} // namespace Testing
