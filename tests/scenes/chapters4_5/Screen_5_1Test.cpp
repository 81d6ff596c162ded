/*
 * Checks how the cave takes its look, its exits and its hint from the progress of two other
 * scenes, the search and the stone door. Those are preset as fields, while neighbouring rooms
 * stand in with or without work as a case needs. The hint goes to the search first, then to the
 * door once the symbol is carried or set, then to the steps; the question for work also reaches
 * back to the graveyard.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

// The stone door's progress: 1 the symbol is set, 2 the door is open.
FieldValue Door(int progress)
{
    // The progress belongs to the door's own scene, not to the cave, which only reads it.
    return {Screen_5_1G1, "m_iCurState", progress};
}

const FieldValue kSearchDone{Screen_5_1H1, "m_iCurState", 1};

TEST(Screen_5_1, TheWaysOutFollowTheSearchAndTheDoorAndTheHintLeadsOnNeverBack)
{
    struct Case {
        const char* what;
        Difficulty difficulty;
        int door;
        bool searchDone;
        bool carriesSymbol;
        std::vector<GameState> withWork; // of the graveyard and the steps, which stand in here
        const char* hint;                // "" for nothing to do
    };
    // The fourth row is the gap between search and door: the search is done but the symbol is not
    // carried, so the shut door gives no hint. With progress 1 the symbol is already in its slot,
    // and the hint returns to the door without it.
    const Case cases[] = {
        {"at the start", Difficulty::Casual, 0, false, false, {}, "target_screen5_1h1"},
        {"no sparkle but on the easiest", Difficulty::Advanced, 0, false, false, {}, "target_screen5_1h1"},
        {"the symbol found", Difficulty::Casual, 0, true, true, {}, "target_game5_1g1"},
        {"the symbol not yet there", Difficulty::Casual, 0, true, false, {}, ""},
        {"the code is being entered", Difficulty::Casual, 1, true, false, {}, "target_game5_1g1"},
        {"the door open", Difficulty::Casual, 2, true, false, {Screen_5_4}, "target_screen5_4"},
        {"the steps done", Difficulty::Casual, 2, true, false, {}, ""},
        {"work only behind the player", Difficulty::Casual, 2, true, false, {Screen_3_4}, ""},
    };
    for (const Case& c : cases) {
        // The door's progress is preset even when it is 0; the search is added only when done, as
        // leaving it out means undone.
        std::vector<FieldValue> fields{Door(c.door)};
        if (c.searchDone)
            fields.push_back(kSearchDone);
        std::vector<std::string> items;
        if (c.carriesSymbol)
            items.emplace_back("inventory_stone_symbol");
        ScenePlayer player(Screen_5_1, {.difficulty = c.difficulty,
                                        .items = items,
                                        .fields = fields,
                                        .without = {Screen_3_4, Screen_5_4},
                                        .withWorkIn = c.withWork});
        // Progress 0 and 1 look alike from the cave: the door is shut and its close view can be
        // entered.
        const bool doorOpen = c.door >= 2;
        EXPECT_EQ(Widget("particle_zoom_screen5_1_ho").IsShown(), !c.searchDone && c.difficulty == Difficulty::Casual)
            << c.what;
        EXPECT_EQ(player.CanClick("target_screen5_1h1"), !c.searchDone) << c.what;
        EXPECT_EQ(player.CanClick("target_game5_1g1"), !doorOpen) << c.what;
        EXPECT_EQ(Widget("open").IsShown(), doorOpen) << c.what;
        EXPECT_EQ(player.CanClick("target_screen5_4"), doorOpen) << c.what;
        // The first character tells an empty hint from a real one, so a row must give "" and not a
        // null pointer.
        if (*c.hint)
            EXPECT_TRUE(player.Hints(c.hint, kFree)) << c.what;
        else
            EXPECT_TRUE(player.HintsNothingToDo()) << c.what;
        // Work and hint part in the last row: the graveyard has work, so the answer is true
        // although the hint has nothing to show.
        EXPECT_EQ(player.HasWork(Screen_5_1), *c.hint || !c.withWork.empty()) << c.what;
    }
}

TEST(Screen_5_1, TheCaveLeadsToTheSearchTheDoorAndBackToTheGraveyard)
{
    ScenePlayer player(Screen_5_1, {.without = {Screen_3_4}});
    EXPECT_EQ(player.CursorOver("target_back"), CursorKind::GoBack);
    EXPECT_EQ(player.CursorOver("target_game5_1g1"), CursorKind::Zoom);
    EXPECT_EQ(player.CursorOver("target_screen5_1h1"), CursorKind::Zoom);
    player.Restart();
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bZoom2");
    // Both flags are saved, but neither may be set at rest; with values of 0 or 1 the sum is 0
    // only if both are.
    EXPECT_EQ(FieldOf(Screen_5_1, "m_bZoom1") + FieldOf(Screen_5_1, "m_bZoom2"), 0);

    player.Go("target_screen5_1h1", Screen_5_1H1);
    ScenePlayer::JumpTo(Screen_5_1);
    player.Settle();
    player.Go("target_game5_1g1", Screen_5_1G1);
    ScenePlayer::JumpTo(Screen_5_1);
    player.Settle();
    player.Go("target_back", Screen_3_4);
}

TEST(Screen_5_1, TheOpenDoorLeadsOnToTheSteps)
{
    ScenePlayer player(Screen_5_1, {.fields = {Door(2), kSearchDone}, .without = {Screen_3_4}});
    EXPECT_EQ(player.CursorOver("target_screen5_4"), CursorKind::GoForward);
    player.Go("target_screen5_4", Screen_5_4);
}

// The graveyard asks the cave, which asks the graveyard last: with all done the question ends, false, both ways.
TEST(Screen_5_1, TheCaveAndTheGraveyardDoNotAskEachOtherForEver)
{
    // The graveyard is the real one here, unlike in the tests above, with its key and skull
    // already dealt with so that no work of its own stops the walk early.
    ScenePlayer player(
        Screen_5_1, {.fields = {Door(2), kSearchDone, {Screen_3_4, "m_bKeyUsed", 1}, {Screen_3_4, "m_bSkullTaken", 1}},
                     .without = {Screen_3_3, Screen_5_4}});
    EXPECT_FALSE(player.HasWork(Screen_5_1));
    EXPECT_FALSE(player.HasWork(Screen_3_4));
}

} // namespace
} // namespace Testing
