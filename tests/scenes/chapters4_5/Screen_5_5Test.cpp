#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kKnife = "inventory_knife5_5";

const FieldValue kTableOpened{Screen_5_5, "m_bTableOpened", 1};
const FieldValue kKnifeTaken{Screen_5_5, "m_bKnifeTaken", 1};

const std::vector<GameState> kNeighbours = {Screen_5_4, Screen_5_6};

bool HearsTaskDone()
{
    // Any one of the three sounds counts as the chime. It takes no player, so that WaitUntil can
    // call it as its condition.
    return ScenePlayer::Hears(Sound::TaskDone) || ScenePlayer::Hears(Sound::TaskDone1)
           || ScenePlayer::Hears(Sound::TaskDone2);
}

TEST(Screen_5_5, TheTableOpensThenShowsTheKnifeWhichOpensTheWayOn)
{
    ScenePlayer player(Screen_5_5, {.without = kNeighbours});
    EXPECT_TRUE(Widget("box").IsShown());
    EXPECT_TRUE(Widget("particle_zoom").IsShown());
    // Without the knife the way on answers with a remark and does not leave the room.
    player.Do("target5_6");
    EXPECT_TRUE(player.Says("Have I take everything necessity here?"));
    EXPECT_EQ(GetCurrentState(), Screen_5_5);

    EXPECT_EQ(player.CursorOver("target_zoom"), CursorKind::Hand);
    player.Do("target_zoom");
    // The first click only opens the table; the close-up takes a second one, and the cursor
    // changes from hand to zoom in between.
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(FlagOf(Screen_5_5, "m_bTableOpened"));
    EXPECT_EQ(player.CursorOver("target_zoom"), CursorKind::Zoom);

    player.Do("target_zoom");
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.Hints("zoom_knife", kSpent));
    // Left open, it comes back open at once.
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.CanClick("zoom_knife"));

    player.Click("zoom_knife");
    // The chime is waited for before the scene settles, so that it is caught while it can be
    // heard.
    player.WaitUntil("the chime", HearsTaskDone);
    player.Settle();
    EXPECT_TRUE(Has(kKnife));
    EXPECT_FALSE(player.IsCloseUpOpen());
    // Taking the knife closes the close-up and clears its flag too; left set, it would open the
    // close-up again on the next load.
    EXPECT_FALSE(FlagOf(Screen_5_5, "m_bZoom1"));
    EXPECT_FALSE(Widget("box").IsShown());
    EXPECT_FALSE(Widget("particle_zoom").IsShown());
    EXPECT_NE(player.CursorOver("target_zoom"), CursorKind::Zoom);
    EXPECT_EQ(player.CursorOver("target5_6"), CursorKind::GoForward);

    player.Restart();
    EXPECT_FALSE(Widget("box").IsShown());
    EXPECT_NE(player.CursorOver("target_zoom"), CursorKind::Zoom);
    EXPECT_EQ(player.CursorOver("target5_6"), CursorKind::GoForward);
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bTableOpened m_bKnifeTaken open");
    player.Go("target5_6", Screen_5_6);
}

TEST(Screen_5_5, BothTheRopeAndTheWayBackLeadUpToTheStepsWithOrWithoutAnItem)
{
    for (const char* exit : {"target_rope", "target_back"}) {
        ScenePlayer player(Screen_5_5, {.items = {"inventory_rag1_2_01z1"}, .without = kNeighbours});
        EXPECT_EQ(player.CursorOver("target_rope"), CursorKind::GoForward);
        // The exit is clicked with an item in hand, which must not keep the player from leaving.
        player.Use("inventory_rag1_2_01z1", exit);
        player.WaitFor(Screen_5_4);
    }
}

TEST(Screen_5_5, TheSparkleShowsOnTheEasiestDifficultyOnly)
{
    ScenePlayer player(Screen_5_5, {.difficulty = Difficulty::Advanced, .without = kNeighbours});
    EXPECT_FALSE(Widget("particle_zoom").IsShown());
    EXPECT_TRUE(Widget("box").IsShown());
}

TEST(Screen_5_5, HintsOpenTheTableAndFindTheKnifeAndThenPointOnwardForFree)
{
    struct Case {
        std::vector<FieldValue> fields;
        std::vector<GameState> withWorkIn;
        std::string_view widget; // "" for nothing to do
        bool spent;
        bool hasWork;
    };
    // The second row shows the order: the room beyond has work, but the knife is not taken, so the
    // hint stays at the table. It is free there, as it only points to the close-up, while opening
    // the table in the first row costs the charge.
    const Case cases[] = {
        {{}, {}, "target_zoom", kSpent, true},
        {{kTableOpened}, {Screen_5_6}, "target_zoom", kFree, true},
        {{kTableOpened, kKnifeTaken}, {Screen_5_6, Screen_5_4}, "target5_6", kFree, true},
        // Hints never lead back, though the search for work does.
        {{kTableOpened, kKnifeTaken}, {Screen_5_4}, "", kFree, true},
        {{kTableOpened, kKnifeTaken}, {}, "", kFree, false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_5_5, {.fields = c.fields, .without = kNeighbours, .withWorkIn = c.withWorkIn});
        EXPECT_EQ(player.HasWork(Screen_5_5), c.hasWork) << c.widget;
        if (c.widget.empty())
            EXPECT_TRUE(player.HintsNothingToDo());
        else
            EXPECT_TRUE(player.Hints(c.widget, c.spent));
    }

    // An open close-up whose knife is gone only shows the way out of it.
    ScenePlayer player(Screen_5_5, {.fields = {kTableOpened}, .without = kNeighbours});
    player.Do({"target_zoom", "zoom_knife"});
    // Taking the knife has closed the close-up, so the flag is set by hand to load the two states
    // together.
    player.RestartWith({{"m_bZoom1", "1"}});
    // Fatal on failure, since the checks below mean nothing unless the close-up is open.
    ASSERT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
    player.CloseCloseUp();
    EXPECT_FALSE(FlagOf(Screen_5_5, "m_bZoom1"));
}

} // namespace
} // namespace Testing
