/*
 * Checks how Screen_2_10 leads to its two puzzles. The rope comes first; after it the hints go to
 * the cards, then to the book, and then nowhere. What the entries show depends on the saved fields
 * of the puzzle scenes, which the tests set directly instead of playing them.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

const FieldValue kCardsDone{Screen_2_10G1, "m_iCurState", 2};
const FieldValue kBookDone{Screen_2_10G2, "m_iCurState", 3};
const FieldValue kKeyInBook{Screen_2_10G2, "m_bKeyUsed", 1};

TEST(Screen_2_10, TheRopeComesFirstAndThenTheHintsLeadToThePuzzles)
{
    ScenePlayer player(Screen_2_10, {.without = {Screen_1_9}});
    // Pointing at the rope spends the hint's charge, while pointing at a puzzle's entry further
    // down is free.
    EXPECT_TRUE(player.Hints("rope", kSpent));
    EXPECT_TRUE(Widget("book1").IsShown());
    EXPECT_FALSE(Widget("book").IsShown());
    player.Do("rope");
    EXPECT_TRUE(Has("inventory_rope_2_10"));
    EXPECT_TRUE(HasTask("task_loc2_12_p1"));
    EXPECT_TRUE(player.Hints("target_minigame_1", kFree));
    EXPECT_TRUE(player.HasWork(Screen_2_10));

    player.Restart();
    EXPECT_FALSE(player.CanClick("rope"));
    EXPECT_TRUE(FlagOf(Screen_2_10, "m_bRopeTaken"));
    EXPECT_EQ(player.CursorOver("target_minigame_2"), CursorKind::Zoom);
    // An owl calls here, within a minute.
    player.LetTimePass(61);
    EXPECT_TRUE(ScenePlayer::Hears(Sound::Owl));
    player.Go("target_minigame_1", Screen_2_10G1);
    player.Go("Target_Back", Screen_2_10);
    player.Go("target_minigame_2", Screen_2_10G2);
}

TEST(Screen_2_10, AnEntryAndItsSparkleGoWhenItsPuzzleHasNothingMoreToDo)
{
    struct Case {
        std::vector<FieldValue> fields;
        Difficulty difficulty;
        bool cards;
        bool book;
        std::string_view hint; // "" for nothing to do
    };
    // The cards come before the book whenever both are open, and finishing one leaves the other's
    // entry alone. The sparkles need both an open entry and the Casual difficulty.
    const Case cases[] = {
        {{}, Difficulty::Casual, true, true, "target_minigame_1"},
        {{kCardsDone}, Difficulty::Casual, false, true, "target_minigame_2"},
        {{kCardsDone, kBookDone, kKeyInBook}, Difficulty::Casual, false, false, ""},
        {{kBookDone, kKeyInBook}, Difficulty::Advanced, true, false, "target_minigame_1"},
        {{}, Difficulty::Professional, true, true, "target_minigame_1"},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_2_10, {.difficulty = c.difficulty, .fields = c.fields, .without = {Screen_1_9}});
        // With the rope still there the hint would point at it and not at an entry.
        player.Do("rope");
        const bool sparkles = c.difficulty == Difficulty::Casual;
        EXPECT_EQ(player.CanClick("target_minigame_1"), c.cards);
        EXPECT_EQ(player.CanClick("target_minigame_2"), c.book);
        EXPECT_EQ(Widget("Particle_game_1").IsShown(), c.cards && sparkles);
        EXPECT_EQ(Widget("Particle_game_2").IsShown(), c.book && sparkles);
        // Two pictures of the book take turns: book1 while its puzzle has something to do, and
        // book afterwards.
        EXPECT_EQ(Widget("book").IsShown(), !c.book);
        EXPECT_EQ(Widget("book1").IsShown(), c.book);
        EXPECT_TRUE(c.hint.empty() ? player.HintsNothingToDo() : player.Hints(c.hint, kFree));
        EXPECT_EQ(player.HasWork(Screen_2_10), !c.hint.empty());
    }
}

TEST(Screen_2_10, AllDoneHereTheSearchGoesOnBeyondTheWindow)
{
    ScenePlayer player(Screen_2_10, {.fields = {kCardsDone, kBookDone}, .withWorkIn = {Screen_1_9}});
    player.Do("rope");
    EXPECT_TRUE(player.HintsNothingToDo());
    // The scene counts as having work because Screen_1_9 beyond it does, although the hint finds
    // nothing to show here. The two answers must not be merged into one.
    EXPECT_TRUE(player.HasWork(Screen_2_10));
    player.Go("target_back", Screen_1_9);
}

} // namespace
} // namespace Testing
