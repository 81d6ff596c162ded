/*
 * Checks Screen_4_6, where the door to Screen_4_2 opens once the number behind the painting in
 * Screen_4_6G1 has been entered. The scene reads that state when the player comes in and, after
 * fading in, sets its own m_bDoorOpened and swaps the painting's exit for the door's. The tests
 * cover the shut door, the return that opens it, and the exit the hint chooses.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

// Progress 2 of the painting scene, the value it reaches when the right number is entered.
const FieldValue kCodeSolved{Screen_4_6G1, "m_iCurState", 2};
// Screen_4_6G1 is not listed, because the tests depend on its real state to decide about the door
// and the hint.
const std::vector<GameState> kNeighbours = {Screen_4_1, Screen_4_2, Screen_4_3};

bool IsDoorDrawnOpen(ScenePlayer& player)
{
    player.Settle();
    return std::stoul(Widget("door_shut").GetText("Color"), nullptr, 0) >> 24 == 0;
}

TEST(Screen_4_6, TheDoorStaysShutUntilThePaintingsNumberIsIn)
{
    ScenePlayer player(Screen_4_6, {.without = kNeighbours});
    EXPECT_FALSE(Widget("target_screen4_2").IsShown());
    EXPECT_TRUE(Widget("target_screen4_6g1").IsShown());
    EXPECT_TRUE(Widget("Particle_Bas_relief").IsShown());
    EXPECT_EQ(player.CursorOver("target_screen4_6g1"), CursorKind::Zoom);
    EXPECT_EQ(player.CursorOver("target_screen4_3"), CursorKind::GoForwardLeft);
    EXPECT_FALSE(IsDoorDrawnOpen(player));
    player.Go("target_screen4_6g1", Screen_4_6G1);
    player.Go("target_back", Screen_4_6);
    // Merely visiting the painting doesn't open the door.
    EXPECT_FALSE(FlagOf(Screen_4_6, "m_bDoorOpened"));
    player.Go("target_screen4_3", Screen_4_3);
    ScenePlayer::JumpTo(Screen_4_6);
    player.Settle();
    player.Go("target_back", Screen_4_1);
}

TEST(Screen_4_6, TheDoorOpensOnceTheReturnFromTheSolvedPaintingHasFadedIn)
{
    // The painting sends the player back by itself.
    ScenePlayer player(Screen_4_6G1, {.fields = {kCodeSolved}, .without = kNeighbours});
    // Stops as soon as the scene has changed, before the fade-in ends, which is the only time the
    // door can be seen still unopened.
    player.WaitUntil("the door", [] { return GetCurrentState() == Screen_4_6; });
    EXPECT_FALSE(FlagOf(Screen_4_6, "m_bDoorOpened"));
    // Must come before the flag is checked: the helper lets the scene settle, and the door opens
    // during that wait.
    EXPECT_TRUE(IsDoorDrawnOpen(player));
    EXPECT_TRUE(FlagOf(Screen_4_6, "m_bDoorOpened"));
    EXPECT_TRUE(Widget("target_screen4_2").IsShown());
    EXPECT_FALSE(Widget("target_screen4_6g1").IsShown());
    EXPECT_FALSE(Widget("Particle_Bas_relief").IsShown());
    EXPECT_EQ(player.SavedNames(), "m_bDoorOpened door");

    // It stays open, from the saved animation.
    player.Restart();
    EXPECT_TRUE(IsDoorDrawnOpen(player));
    EXPECT_TRUE(Widget("target_screen4_2").IsShown());
    EXPECT_EQ(player.CursorOver("target_screen4_2"), CursorKind::GoForward);
    player.Go("target_screen4_2", Screen_4_2);
}

// The hint never points back to the mirror room.
TEST(Screen_4_6, HintsPointAtThePaintingTheOpenDoorOrTheSidePassage)
{
    struct Case {
        std::vector<std::string> items;
        std::vector<FieldValue> fields;
        std::vector<GameState> withWorkIn;
        std::string_view exit; // "" for nothing to do
        bool hasWork;
    };
    // The painting comes first while an eye is held, even with work in both other scenes. Work in
    // Screen_4_2 counts only with the door open, so alone behind the shut door it gives neither a
    // hint nor work. Work in Screen_4_1 counts as work but gets no hint.
    const Case cases[] = {
        {{"inventory_eye_l"}, {}, {Screen_4_2, Screen_4_3}, "target_screen4_6g1", true},
        {{}, {kCodeSolved}, {Screen_4_2, Screen_4_3}, "target_screen4_2", true},
        {{}, {}, {Screen_4_2}, "", false},
        {{}, {}, {Screen_4_3}, "target_screen4_3", true},
        {{}, {kCodeSolved}, {Screen_4_1}, "", true},
        {{}, {}, {}, "", false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_6,
                           {.items = c.items, .fields = c.fields, .without = kNeighbours, .withWorkIn = c.withWorkIn});
        EXPECT_EQ(player.HasWork(Screen_4_6), c.hasWork) << c.exit;
        if (c.exit.empty())
            EXPECT_TRUE(player.HintsNothingToDo());
        else
            EXPECT_TRUE(player.Hints(c.exit, kFree));
    }
}

} // namespace
} // namespace Testing
