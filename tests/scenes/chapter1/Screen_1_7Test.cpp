/*
 * Plays Screen_1_7 from its intro to the way out through the gates. Water poured into a drain
 * floats up a hand, which can be taken only while the drain's close-up is open; the lock of
 * Screen_1_7G1 decides whether the gates stand open. Several tests interrupt the rising of the
 * hand by shutting the close-up or ending the game, and check that the hand still turns up in the
 * drain. The last test sets the order of the hints between drain, lock and gates.
 */
#include "game/stage/AnimationRef.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kEmptyPot = "inventory_flowerpot1_04_h1";
constexpr const char* kFullPot = "inventory_flowerpot_water1_03";
constexpr const char* kHand = "inventory_hand1_07";
constexpr const char* kSymbol2 = "inventory_symbol_chp1_cnt2";
constexpr const char* kDrainSeen = "task_loc1_stoc_p1";
// Lies outside the drain's close-up; a hint here tells the player to leave it.
constexpr TPoint kBesideDrain{117, 208};
constexpr TAnimationRef kHandRises{"screen\\Screen1_07\\zoom\\hand.xml"};

// Progress 1, which the first test finds after the intro, keeps the intro from playing in the
// others.
const FieldValue kIntroSeen{Screen_1_7, "m_iCurState", 1};
const FieldValue kGatesOpen{Screen_1_7G1, "m_bDone", 1};

// The drain's close-up shuts by its button, while the hand is still rising.
void PourAndClose(ScenePlayer& player)
{
    player.Do("target_zoom1");
    // Use leaves the animation running where Apply, in the test below, is followed by the finished
    // result. The assertions make sure the moment was caught: hand rising, close-up shut. When one
    // fails it leaves this helper only, not the test.
    player.Use(kFullPot, "target_pot");
    player.Click("global_zoom_frame_close_button2");
    ASSERT_TRUE(kHandRises.IsPlaying());
    ASSERT_FALSE(FlagOf(Screen_1_7, "m_bZoom1"));
}

TEST(Screen_1_7, AfterTheIntroTheWaterFloatsUpTheHand)
{
    ScenePlayer player(Screen_1_7, {.items = {kEmptyPot, kFullPot}, .without = {Screen_1_6, Screen_1_7G1}});
    EXPECT_TRUE(player.Says("Jayson! What have they done with him?"));
    EXPECT_TRUE(HasTask("task_loc1_gluck3"));
    EXPECT_EQ(ProgressOf(Screen_1_7), 1);
    EXPECT_FALSE(Widget("VLOB_vorota").IsShown());
    EXPECT_NE(Widget("VLOB_vorota").GetText("Image"), "");
    EXPECT_TRUE(Widget("close").IsShown());
    EXPECT_FALSE(Widget("open").IsShown());
    EXPECT_FALSE(player.CanClick("target_screen1_08"));
    EXPECT_TRUE(player.Hints("target_zoom1", kFree));

    player.Do("target_zoom1");
    EXPECT_TRUE(HasTask(kDrainSeen));
    EXPECT_TRUE(Widget("Particle_truba").IsShown());
    EXPECT_TRUE(player.Hints("target_pot", kSpent, "I can use pot with water here..."));
    player.Do("target_pot");
    EXPECT_TRUE(player.Says("It seems something is inside..."));
    // The wrong pot gets a remark and is kept; the full one below is used up.
    player.Apply(kEmptyPot, "target_pot");
    EXPECT_TRUE(player.Says("The pot is empty."));
    EXPECT_TRUE(Has(kEmptyPot));

    player.Apply(kFullPot, "target_pot");
    EXPECT_FALSE(Has(kFullPot));
    EXPECT_TRUE(HasTask("task_loc1_stoc_p2"));
    EXPECT_FALSE(Widget("Particle_truba").IsShown());
    EXPECT_TRUE(Widget("Particle_hand").IsShown());
    EXPECT_TRUE(player.Hints("hand", kSpent));
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bHandPicked m_bWaterPoured m_bZoom1Done hand");

    player.Do("hand");
    EXPECT_TRUE(Has(kHand));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());
    // Once the hand is taken the target no longer opens the drain, which leaves this scene without
    // work.
    player.Do("target_zoom1");
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(player.HasWork(Screen_1_7));
    EXPECT_TRUE(player.HintsNothingToDo());

    // The intro is over for good, and the name plate is shut on every visit.
    player.Do("target_zoom2");
    // Loaded with the name plate open. The saved names above hold m_bZoom1 for the drain but no
    // flag for the second close-up, so it comes back shut.
    player.Restart();
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_EQ(Widget("VLOB_vorota").GetText("Image"), "");
    player.Do({"target_zoom2", "zoom2_back"});
    EXPECT_TRUE(player.Says("Verovi"));
}

TEST(Screen_1_7, AHandThatRisesInAShutDrainStaysInIt)
{
    ScenePlayer player(Screen_1_7, {.difficulty = Difficulty::Advanced,
                                    .items = {kFullPot},
                                    .fields = {kIntroSeen},
                                    .without = {Screen_1_6, Screen_1_7G1}});
    PourAndClose(player);
    player.Settle();
    EXPECT_FALSE(player.CanClick("hand"));
    EXPECT_TRUE(player.Hints("target_zoom1", kFree));
    // Opening and shutting the other close-up must not bring the hand into view either.
    player.Do("target_zoom2");
    player.CloseCloseUp();
    EXPECT_FALSE(player.CanClick("hand"));

    player.Do("target_zoom1");
    EXPECT_TRUE(player.Hints("hand", kSpent));
    player.CloseCloseUp();
    EXPECT_FALSE(player.CanClick("hand"));
    player.Do("target_zoom1");
    // Checked with the drain open and the hand lying in it, where Particle_hand shows in the first
    // test.
    for (const char* sparkle : {"Particle_game_1", "Particle_zoom_1", "Particle_zoom_2", "Particle_hand"})
        EXPECT_FALSE(Widget(sparkle).IsShown()) << sparkle;
    player.Do("hand");
    EXPECT_TRUE(Has(kHand));
}

TEST(Screen_1_7, AHandStillRisingWhenTheGameEndsRisesInTheShutDrainOnTheNextStart)
{
    ScenePlayer player(Screen_1_7,
                       {.items = {kFullPot}, .fields = {kIntroSeen}, .without = {Screen_1_6, Screen_1_7G1}});
    PourAndClose(player);
    player.Restart();
    player.Settle();
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(player.CanClick("hand"));
    // The pouring is saved as soon as it has begun, so the hand can be taken after the load
    // without a second pot of water.
    EXPECT_TRUE(FlagOf(Screen_1_7, "m_bWaterPoured"));

    player.Do({"target_zoom1", "hand"});
    EXPECT_TRUE(Has(kHand));
}

// Whatever the drain still asks for, the lock and the way through the open gates come first or next.
TEST(Screen_1_7, TheHintsPointAtTheLockAndThroughTheOpenGates)
{
    struct Case {
        const char* name;
        Situation situation;
        bool spent;
        const char* remark;
        bool hasWork;
    };
    // In each row the drain has been seen but not finished, so the hint has a rival. A symbol in
    // the inventory draws a hint to the lock but does not count as work of the scene, hence false
    // in the first row; work in the lock or beyond the gates does count.
    const Case cases[] = {
        {"a symbol to set",
         {.items = {kSymbol2}, .tasks = {kDrainSeen}, .fields = {kIntroSeen}, .without = {Screen_1_6, Screen_1_7G1}},
         kSpent,
         "I need to fix and then open the lock...",
         false},
        {"work in the lock",
         {.tasks = {kDrainSeen}, .fields = {kIntroSeen}, .without = {Screen_1_6}, .withWorkIn = {Screen_1_7G1}},
         kFree,
         "",
         true},
        {"work beyond the open gates",
         {.tasks = {kDrainSeen},
          .fields = {kIntroSeen, kGatesOpen},
          .without = {Screen_1_6, Screen_1_7G1},
          .withWorkIn = {Screen_1_8}},
         kFree,
         "",
         true},
    };
    for (const Case& test : cases) {
        // Adds the row's name to a failure, since the assertions are the same for all rows.
        SCOPED_TRACE(test.name);
        ScenePlayer player(Screen_1_7, test.situation);
        EXPECT_TRUE(player.Hints("target_minigame_1", test.spent, test.remark));
        EXPECT_EQ(player.HasWork(Screen_1_7), test.hasWork);
    }

    ScenePlayer player(Screen_1_7, {.fields = {kIntroSeen, kGatesOpen}, .without = {Screen_1_7G1, Screen_1_8}});
    EXPECT_TRUE(Widget("open").IsShown());
    EXPECT_FALSE(Widget("close").IsShown());
    EXPECT_FALSE(player.CanClick("target_minigame_1"));
    EXPECT_FALSE(Widget("Particle_game_1").IsShown());
    player.Do("target_zoom1");
    // No work is left beyond the gates and the water is missing, so with the drain open the hint
    // leads out of the close-up.
    EXPECT_TRUE(player.Hints(kBesideDrain, kFree));
    player.CloseCloseUp();
    player.Go("target_screen1_08", Screen_1_8);
}

} // namespace
} // namespace Testing
