#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kScrewdriver = "inventory_screwdriver";
constexpr const char* kTape = "inventory_tape";

// The shut door has faded out.
bool IsDoorDrawnOpen()
{
    return std::stoul(Widget("door_shut").GetText("Color"), nullptr, 0) >> 24 == 0;
}

const std::vector<GameState> kNeighbours = {Screen_4_4G1, Screen_4_4G2, Screen_4_4H1, Screen_4_5, Screen_4_15};

const FieldValue kFirstScrewOut{Screen_4_4, "m_bUnscrew1", 1};
const FieldValue kSecondScrewOut{Screen_4_4, "m_bUnscrew2", 1};
const FieldValue kKnifeMade{Screen_4_4, "m_bKnifeMade", 1};
const FieldValue kLockOpen{Screen_4_4G2, "m_iCurState", 2};

TEST(Screen_4_4, TwoScrewsOpenTheVentAndTheTapeOnTheBladeMakesTheKnife)
{
    ScenePlayer player(Screen_4_4, {.items = {kScrewdriver, kTape}, .without = kNeighbours});
    EXPECT_EQ(player.CursorOver("Target_Back"), CursorKind::GoBack);
    EXPECT_EQ(player.CursorOver("Target_Zoom1"), CursorKind::Zoom);
    EXPECT_FALSE(Widget("vent_open").IsShown());
    player.Do("Target_Zoom1");
    EXPECT_TRUE(player.IsCloseUpOpen());
    // The blade and the knife lie behind the grille.
    EXPECT_FALSE(player.CanClick("zoom_1_knife_1"));
    EXPECT_FALSE(player.CanClick("zoom_1_knife_2"));

    player.Do("zoom_1_screw1");
    EXPECT_TRUE(player.Says("I think I should unscrew screw-bolts..."));
    player.Apply(kTape, "zoom_1_screw2");
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_FALSE(FlagOf(Screen_4_4, "m_bUnscrew2"));

    // After the first screw the screwdriver comes back to the hand by itself, and goes on to the second.
    player.Apply(kScrewdriver, "zoom_1_screw1");
    EXPECT_TRUE(FlagOf(Screen_4_4, "m_bUnscrew1"));
    EXPECT_EQ(HeldName(), kScrewdriver);
    EXPECT_FALSE(Widget("vent_open").IsShown());
    player.Do("zoom_1_screw2");
    EXPECT_TRUE(FlagOf(Screen_4_4, "m_bUnscrew2"));
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_FALSE(Has(kScrewdriver));
    EXPECT_TRUE(Widget("vent_open").IsShown());
    EXPECT_FALSE(player.CanClick("zoom_1_screw1"));

    player.Do("zoom_1_knife_1");
    EXPECT_TRUE(player.Says("Oh... The knife has got very sharp razor and no handle."));
    player.Apply(kTape, "zoom_1_knife_1");
    EXPECT_TRUE(FlagOf(Screen_4_4, "m_bKnifeMade"));
    EXPECT_TRUE(Has(kTape)); // the lathe needs it too
    EXPECT_FALSE(player.CanClick("zoom_1_knife_1"));
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bKnifeTaken m_bKnifeMade m_bUnscrew1 m_bUnscrew2 m_bBasementDoorOpened "
                                   "knife screw1 screw2 vent_open door_open");

    // Saved with the close-up open: it is open again at once, the knife within reach.
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.Hints("zoom_1_knife_2", kSpent));
    player.Do("zoom_1_knife_2");
    EXPECT_TRUE(Has("inventory_knife"));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(FlagOf(Screen_4_4, "m_bZoom1"));
    EXPECT_FALSE(player.HasWork(Screen_4_4));
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_NE(player.CursorOver("Target_Zoom1"), CursorKind::Zoom);
        player.Click("Target_Zoom1");
        player.Settle();
        EXPECT_FALSE(player.IsCloseUpOpen());
        EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());
        EXPECT_TRUE(Widget("vent_open").IsShown());
        player.Restart();
    }
    player.Go("Target_Back", Screen_4_5);
}

// The end of each screw's animation is bound again on loading: the screwdriver still comes back after the first, and
// still leaves after the second.
TEST(Screen_4_4, AScrewThatWasComingOutWhenTheGameWasSavedEndsAsItWouldHave)
{
    ScenePlayer player(Screen_4_4, {.items = {kScrewdriver}, .without = kNeighbours});
    player.Do("Target_Zoom1");
    player.Use(kScrewdriver, "zoom_1_screw2");
    player.Restart();
    EXPECT_TRUE(FlagOf(Screen_4_4, "m_bUnscrew2"));
    EXPECT_EQ(HeldName(), kScrewdriver);
    player.Do("zoom_1_screw1");
    player.Restart();
    EXPECT_FALSE(Has(kScrewdriver));
    EXPECT_TRUE(Widget("vent_open").IsShown());
    EXPECT_TRUE(player.CanClick("zoom_1_knife_1"));
}

TEST(Screen_4_4, TheDoorOpensAfterTheFadeInOnceTheZodiacLockIsOpenAndTheExitsFollowTheirScenes)
{
    {
        ScenePlayer shut(Screen_4_4, {.without = kNeighbours});
        EXPECT_FALSE(shut.CanClick("Target_NextRoom"));
        EXPECT_FALSE(IsDoorDrawnOpen());
        EXPECT_TRUE(Widget("zodiac").IsShown());
        EXPECT_FALSE(Widget("zodiac_open").IsShown());
    }
    {
        ScenePlayer player(Screen_4_4, {.fields = {kLockOpen}, .without = kNeighbours});
        EXPECT_TRUE(FlagOf(Screen_4_4, "m_bBasementDoorOpened"));
        EXPECT_EQ(player.CursorOver("Target_NextRoom"), CursorKind::GoForward);
        EXPECT_TRUE(Widget("zodiac_open").IsShown());
        EXPECT_FALSE(Widget("zodiac").IsShown());
        EXPECT_TRUE(IsDoorDrawnOpen());
        // Later visits find it open: the door is drawn open from the saved animation alone.
        player.Restart();
        EXPECT_TRUE(IsDoorDrawnOpen());
        EXPECT_EQ(player.CursorOver("Target_NextRoom"), CursorKind::GoForward);
        player.Go("Target_NextRoom", Screen_4_15);
    }

    // Each exit goes once its scene is done; on the harder difficulties no sparkle shows at all.
    struct Case {
        std::vector<FieldValue> fields;
        Difficulty difficulty;
        std::vector<std::string_view> shown;
    };
    const Case cases[] = {
        {{}, Difficulty::Casual, {"Target_404G1", "Target_404G2", "Target_404H1"}},
        {{{Screen_4_4G1, "m_iCurState", 2}, {Screen_4_4H1, "m_iCurState", 1}}, Difficulty::Casual, {"Target_404G2"}},
        {{{Screen_4_4G2, "m_iCurState", 3}, {Screen_4_4G1, "m_iCurState", 1}},
         Difficulty::Casual,
         {"Target_404G1", "Target_404H1"}},
        {{}, Difficulty::Advanced, {"Target_404G1", "Target_404G2", "Target_404H1"}},
    };
    for (const Case& c : cases) {
        ScenePlayer room(Screen_4_4, {.difficulty = c.difficulty, .fields = c.fields, .without = kNeighbours});
        for (const std::string_view scene : {"404G1", "404G2", "404H1"}) {
            const std::string exit = "Target_" + std::string(scene);
            const bool shown = std::ranges::count(c.shown, exit) > 0;
            EXPECT_EQ(room.CanClick(exit), shown) << exit;
            EXPECT_EQ(Widget("Particle_" + std::string(scene)).IsShown(), shown && c.difficulty == Difficulty::Casual)
                << exit;
        }
        EXPECT_EQ(Widget("Particle_zoom_1").IsShown(), c.difficulty == Difficulty::Casual);
    }
}

// Only what the vent can take now leads into it; the tape waits for both screws, also while the screwdriver is away.
TEST(Screen_4_4, HintsLeadIntoTheVentOnlyForWhatItTakesAndThenOutOfTheExits)
{
    const std::vector<FieldValue> screwsOut = {kFirstScrewOut, kSecondScrewOut};
    struct Case {
        std::vector<std::string> items;
        std::vector<FieldValue> fields;
        std::vector<GameState> withWorkIn;
        std::string_view inCloseUp; // "" for beside it, where the charge stays
        std::string_view remark;
        std::string_view inRoom; // "" for nothing to do
        bool hasWork;
    };
    const Case cases[] = {
        {{kScrewdriver, kTape}, {}, {}, "zoom_1_screw1", "The screwdriver can be used here...", "Target_Zoom1", true},
        {{kScrewdriver},
         {kFirstScrewOut},
         {},
         "zoom_1_screw2",
         "The screwdriver can be used here...",
         "Target_Zoom1",
         true},
        {{kTape}, screwsOut, {}, "zoom_1_knife_1", "The tape can be used here...", "Target_Zoom1", true},
        // The screws are still in and the screwdriver is elsewhere: the tape can do nothing yet.
        {{kTape}, {}, {}, "", "", "", false},
        {{kTape}, {kFirstScrewOut}, {}, "", "", "", false},
        {{}, {}, {Screen_4_4G1, Screen_4_4H1}, "", "", "Target_404G1", true},
        {{}, {}, {Screen_4_4H1, Screen_4_4G2}, "", "", "Target_404G2", true},
        {{}, {}, {Screen_4_4H1}, "", "", "Target_404H1", true},
        {{}, {kLockOpen}, {Screen_4_15}, "", "", "Target_NextRoom", true},
        {{}, {}, {Screen_4_15}, "", "", "", false}, // the door is shut
        {{}, {}, {Screen_4_5}, "", "", "", true},   // hints never point back
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_4,
                           {.items = c.items, .fields = c.fields, .without = kNeighbours, .withWorkIn = c.withWorkIn});
        EXPECT_EQ(player.HasWork(Screen_4_4), c.hasWork) << c.inRoom;
        if (c.inRoom.empty())
            EXPECT_TRUE(player.HintsNothingToDo());
        else
            EXPECT_TRUE(player.Hints(c.inRoom, kFree));
        player.Do("Target_Zoom1");
        if (c.inCloseUp.empty())
            EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
        else
            EXPECT_TRUE(player.Hints(c.inCloseUp, kSpent, c.remark));
    }

    // A knife that is made and waits: the room leads to it, and the open close-up gives no hint of its own.
    ScenePlayer player(Screen_4_4, {.fields = {kFirstScrewOut, kSecondScrewOut, kKnifeMade}, .without = kNeighbours});
    EXPECT_TRUE(player.HasWork(Screen_4_4));
    EXPECT_TRUE(player.Hints("Target_Zoom1", kFree));
}

} // namespace
} // namespace Testing
