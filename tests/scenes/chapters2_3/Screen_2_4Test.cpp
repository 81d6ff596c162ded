/*
 * Plays the room Screen_2_4 as a player would and checks what shows, what can be clicked, what the
 * hint points at and what is saved. Each test starts its own ScenePlayer with the items, preset
 * fields and rooms with or without work that it needs, then acts on widgets by name. Two keys open
 * two doors through close-ups, and the doors decide which neighbouring rooms the hints may lead
 * to. The state lives in named fields of the scene, so a test can preset a step instead of playing
 * it, and a restart shows whether the step was kept.
 */
#include "game/stage/AnimationRef.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kLeftKey = "inventory_key2_02_z1";
constexpr const char* kRightKey = "inventory_key2_10g2";
constexpr const char* kPipe = "inventory_pipe2_04";
constexpr TAnimationRef kLeftTurn{"screen\\Screen2_04\\zoom_1\\open.xml"};
constexpr TAnimationRef kJayson{"screen\\screen2_04\\jason_above_fireplace.xml"};

const FieldValue kLeftOpen{Screen_2_4, "m_bZoom1KeyUsed", 1};
const FieldValue kRightOpen{Screen_2_4, "m_bZoom2KeyUsed", 1};
const FieldValue kMirrorClean{Screen_2_1, "m_bRagUsed", 1};

// Passed as .without to keep work in other rooms from changing this room's hints. A case may name
// one of these rooms in .withWorkIn as well, and then that room is expected to have work.
const std::vector<GameState> kNeighbours = {Screen_2_1, Screen_2_4H1, Screen_2_7, Screen_2_14};

TEST(Screen_2_4, EachKeyOpensItsOwnDoorAndThePipeIsTaken)
{
    // Both keys are held from the start, so that the wrong one can be tried on the left lock.
    ScenePlayer player(Screen_2_4, {.items = {kLeftKey, kRightKey}, .without = kNeighbours});
    EXPECT_FALSE(player.CanClick("target_207"));
    EXPECT_FALSE(player.CanClick("target_204H1"));
    EXPECT_TRUE(Widget("Particle_room").IsShown());
    EXPECT_TRUE(player.Hints("pipe", kSpent));
    player.Do("pipe");
    EXPECT_TRUE(Has(kPipe));
    EXPECT_TRUE(player.Hints("target_zoom1", kFree));

    player.Do({"target_zoom1", "zoom1_target_key"});
    EXPECT_TRUE(player.Says("The door is locked..."));
    EXPECT_TRUE(player.Hints("zoom1_target_key", kSpent, "The door can be opened with the key..."));
    // The right key does not fit the left lock: it stays in the inventory and the close-up stays
    // open, ready for the left key.
    player.Apply(kRightKey, "zoom1_target_key");
    EXPECT_TRUE(Has(kRightKey));
    EXPECT_TRUE(player.IsCloseUpOpen());
    player.Apply(kLeftKey, "zoom1_target_key");
    EXPECT_FALSE(Has(kLeftKey));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(Widget("door_open_left").IsShown());
    EXPECT_FALSE(Widget("Particle_room").IsShown());
    EXPECT_FALSE(player.CanClick("target_zoom1"));
    EXPECT_TRUE(player.CanClick("target_207"));
    // The left key is spent and the right one is still held, so the hint moves on to the other
    // door.
    EXPECT_TRUE(player.Hints("target_zoom2", kFree));

    player.Do("target_zoom2");
    player.Apply(kRightKey, "zoom2_target_key");
    EXPECT_FALSE(Has(kRightKey));
    EXPECT_TRUE(Widget("door_open_right").IsShown());
    // The pipe is taken, both doors are open and the neighbours have no work, so nothing is left
    // to count.
    EXPECT_FALSE(player.HasWork(Screen_2_4));
    EXPECT_TRUE(player.HintsNothingToDo());
    // The names are compared as one string, so a field that is added, renamed or put in another
    // place fails here.
    EXPECT_EQ(player.SavedNames(),
              "m_bZoom1 m_bZoom2 m_bPipeTaken m_bJaysonPlayed m_bZoom1KeyUsed m_bZoom2KeyUsed open1 open2 "
              "jason_above_fireplace");
    player.Go("target_214", Screen_2_14);
}

TEST(Screen_2_4, ALockThatWasTurningWhenTheGameEndedTurnsOnAndOpensTheDoor)
{
    ScenePlayer player(Screen_2_4, {.items = {kLeftKey}, .without = kNeighbours});
    player.Do({"pipe", "target_zoom1"});
    // Use returns while the lock is still turning, which the next line makes sure of. Apply would
    // not do here, as the first test finds the door already open after it.
    player.Use(kLeftKey, "zoom1_target_key");
    ASSERT_TRUE(kLeftTurn.IsPlaying());
    // The close button has no effect during the turn, so the player cannot leave the close-up
    // before the door opens.
    player.Click("global_zoom_frame_close_button2");
    EXPECT_TRUE(player.IsCloseUpOpen());

    // The restart waits for the turn to end, which closes the close-up.
    player.Restart();
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.CanClick("target_207"));
    EXPECT_FALSE(Has(kLeftKey));

    // A close-up left open is open again at once.
    player.Do("target_zoom2");
    player.ExitToMainMenu();
    player.StartSavedGame();
    EXPECT_TRUE(player.IsCloseUpOpen());
    // The right key is not held, so this close-up offers nothing to do and the hint points beside
    // it.
    EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
}

TEST(Screen_2_4, JaysonCallsOnceTheMirrorIsClean)
{
    {
        // The inner block ends this player before the second one starts with a different
        // situation.
        ScenePlayer player(Screen_2_4, {.without = kNeighbours});
        EXPECT_FALSE(player.Says("What?"));
        EXPECT_FALSE(FlagOf(Screen_2_4, "m_bJaysonPlayed"));
    }
    // The call depends on a field of another room, Screen_2_1. Setting it beforehand saves playing
    // that room.
    ScenePlayer later(Screen_2_4, {.fields = {kMirrorClean}, .without = kNeighbours});
    EXPECT_TRUE(later.Says("What? I can't here you!"));
    EXPECT_TRUE(FlagOf(Screen_2_4, "m_bJaysonPlayed"));
    // Leaving and coming back shows that the played flag, and not just the current visit, keeps
    // the call from repeating.
    later.Go("target_back", Screen_2_1);
    later.JumpTo(Screen_2_4);
    later.WaitFor(Screen_2_4);
    EXPECT_FALSE(later.Says("What?"));
    EXPECT_FALSE(kJayson.IsPlaying());
}

TEST(Screen_2_4, TheHintsLeadThroughTheOpenDoorsAndIntoTheSearchWhileTheyHaveWork)
{
    struct Case {
        const char* name;
        Situation situation;
        const char* widget;
    };
    // In the second case the search has work too, yet the held key decides. In the last case both
    // rooms beyond the doors have work, but just the right door is open, so the hint must pass
    // over Screen_2_7 and name the way to Screen_2_14.
    const Case cases[] = {
        {"the search", {.without = kNeighbours, .withWorkIn = {Screen_2_4H1}}, "target_204H1"},
        {"a key beats the search",
         {.items = {kRightKey}, .without = kNeighbours, .withWorkIn = {Screen_2_4H1}},
         "target_zoom2"},
        {"beyond the left door",
         {.fields = {kLeftOpen}, .without = kNeighbours, .withWorkIn = {Screen_2_7}},
         "target_207"},
        {"beyond the right door",
         {.fields = {kRightOpen}, .without = kNeighbours, .withWorkIn = {Screen_2_7, Screen_2_14}},
         "target_214"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ScenePlayer player(Screen_2_4, test.situation);
        // The pipe is hinted even before a held key, so it has to be gone before the case's own
        // hint can show.
        player.Do("pipe");
        EXPECT_TRUE(player.Hints(test.widget, kFree));
        EXPECT_TRUE(player.HasWork(Screen_2_4));
    }

    // Work behind a locked door is out of reach; the hall is asked last.
    {
        // Screen_2_7 has work but the left door is shut. The pipe alone makes HasWork true, and
        // taking it turns the answer to false.
        ScenePlayer locked(Screen_2_4, {.without = kNeighbours, .withWorkIn = {Screen_2_7}});
        EXPECT_TRUE(locked.HasWork(Screen_2_4)); // the pipe
        locked.Do("pipe");
        EXPECT_TRUE(locked.HintsNothingToDo());
        EXPECT_FALSE(locked.HasWork(Screen_2_4));
    }
    ScenePlayer hall(Screen_2_4, {.without = kNeighbours, .withWorkIn = {Screen_2_1}});
    hall.Do("pipe");
    // With the pipe gone, the work can come from Screen_2_1 alone, the room that target_back leads
    // to.
    EXPECT_TRUE(hall.HasWork(Screen_2_4));
}

TEST(Screen_2_4, SparklesShowOnTheEasiestDifficultyOnly)
{
    // The search is given work, so a missing sparkle is due to the difficulty and not to a
    // finished search.
    ScenePlayer player(Screen_2_4,
                       {.difficulty = Difficulty::Advanced, .without = kNeighbours, .withWorkIn = {Screen_2_4H1}});
    for (const char* sparkle : {"Particle_zoom_screen_ho", "Particle_room", "Particle_library"})
        EXPECT_FALSE(Widget(sparkle).IsShown()) << sparkle;
    // The way into the search stays clickable without its sparkle.
    EXPECT_TRUE(player.CanClick("target_204H1"));
}

// The animations are cached across games, and their last frames must not open the doors of the next one.
TEST(Screen_2_4, ANewGameFindsTheDoorsLockedAgain)
{
    ScenePlayer player(Screen_2_4, {.items = {kLeftKey}, .without = kNeighbours});
    // The bolt's place is remembered because the lock's animation moves it. The flag alone could
    // be right while the picture still shows the last game's open lock.
    const hxVec2 bolt = Widget("zoom1_bolt").GetPosition();
    player.Do({"pipe", "target_zoom1"});
    player.Apply(kLeftKey, "zoom1_target_key");
    // Makes sure that the turn really moved the bolt; otherwise the later comparisons would pass
    // without proving anything.
    ASSERT_NE(Widget("zoom1_bolt").GetPosition(), bolt);

    // Another player begins in the same run, so the lock's animation is still held at its last frame.
    player.BeginAnotherPlayersGame();
    ScenePlayer::JumpTo(Screen_2_4);
    player.WaitFor(Screen_2_4);
    EXPECT_FALSE(FlagOf(Screen_2_4, "m_bZoom1KeyUsed"));
    EXPECT_EQ(Widget("zoom1_bolt").GetPosition(), bolt);

    // Leaving saves the lock as this game left it, and coming back shows it so.
    player.Restart();
    EXPECT_EQ(Widget("zoom1_bolt").GetPosition(), bolt);
    EXPECT_FALSE(Widget("door_open_left").IsShown());
}

} // namespace
} // namespace Testing
