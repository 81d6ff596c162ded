/*
 * Plays a room where one target changes its role: at first it opens a close-up with a symbol, and
 * once the symbol is taken it becomes an exit. The first test follows that change through closing,
 * restarting and leaving, and the second starts with the symbol taken and varies which neighbours
 * have work.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kSymbol = "inventory_amulet4";

const std::vector<GameState> kNeighbours = {Screen_4_7, Screen_4_11, Screen_4_12};

TEST(Screen_4_10, TheSymbolMustBeTakenBeforeTheWayToTheWellLeadsOn)
{
    ScenePlayer player(Screen_4_10, {.without = kNeighbours});
    EXPECT_TRUE(Widget("s_symbol").IsShown());
    EXPECT_EQ(player.CursorOver("target4_11"), CursorKind::Zoom);
    EXPECT_TRUE(player.HasWork(Screen_4_10));
    EXPECT_TRUE(player.Hints("target4_11", kFree));

    // Shut without the symbol, it is out of reach and the hint leads back to it, still free.
    player.Do("target4_11");
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(HasTask("task_loc4_2_p1"));
    // Inside the close-up the hint names the symbol itself and costs its charge, while the hint
    // that leads back to the close-up is free.
    EXPECT_TRUE(player.Hints("zoom1_symbol", kSpent));
    player.CloseCloseUp();
    EXPECT_FALSE(player.CanClick("zoom1_symbol"));
    EXPECT_TRUE(player.Hints("target4_11", kFree));

    // Left open, it comes back open.
    player.Do("target4_11");
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    player.Do("zoom1_symbol");
    EXPECT_TRUE(Has(kSymbol));
    // Taking the symbol closes the close-up by itself, so the checks that follow look at the room.
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(Widget("s_symbol").IsShown());
    EXPECT_EQ(player.CursorOver("target4_11"), CursorKind::GoBack);
    EXPECT_FALSE(player.HasWork(Screen_4_10));
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bSymbolTaken");

    // For good: the changed way is saved with the target.
    player.Restart();
    EXPECT_EQ(player.CursorOver("target4_11"), CursorKind::GoBack);
    EXPECT_FALSE(Widget("s_symbol").IsShown());
    player.Go("target4_11", Screen_4_11);
}

TEST(Screen_4_10, OnceTheSymbolIsTakenTheHintShowsTheWaysOnAndNeverBack)
{
    const FieldValue taken{Screen_4_10, "m_bSymbolTaken", 1};
    struct Case {
        std::vector<GameState> withWorkIn;
        std::string_view exit;
        bool hasWork;
    };
    // The rows give the order of choice: 4_11 is named before 4_12, and 4_7, which lies back, is
    // not named at all. In the third row the room therefore reports work while the hint finds
    // nothing to do.
    const Case cases[] = {
        {{Screen_4_11, Screen_4_12}, "target4_11", true},
        {{Screen_4_12, Screen_4_7}, "target4_12", true},
        {{Screen_4_7}, "", true},
        {{}, "", false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_10, {.fields = {taken}, .without = kNeighbours, .withWorkIn = c.withWorkIn});
        EXPECT_EQ(player.HasWork(Screen_4_10), c.hasWork);
        if (c.exit.empty())
            EXPECT_TRUE(player.HintsNothingToDo());
        else
            EXPECT_TRUE(player.Hints(c.exit, kFree));
    }

    // A new game with the symbol still in place: the other two exits do not wait for it.
    ScenePlayer player(Screen_4_10, {.without = kNeighbours});
    EXPECT_EQ(player.CursorOver("target4_12"), CursorKind::GoForward);
    player.Go("target4_12", Screen_4_12);
    ScenePlayer::JumpTo(Screen_4_10);
    player.Settle();
    player.Go("target_back", Screen_4_7);
}

} // namespace
} // namespace Testing
