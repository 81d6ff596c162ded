/*
 * Plays the room Screen_4_2, which has three pieces of work: the plug on the wire, the key behind
 * the painting, and the board Screen_4_2G1. The first two lie in close-ups and go in fixed steps,
 * each of which sets a flag that frees the next; taking the thing closes the close-up and puts its
 * opener and sparkle away. The board counts as done once its own progress is 2. Tests either click
 * through the steps or preset the flags, and restart to see that the room is rebuilt from them.
 */
#include "game/play/Play.h"
#include "game/play/ZoomScreenFrame.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kKnife = "inventory_knife";
constexpr const char* kPlug = "inventory_plug";
constexpr const char* kKey = "inventory_key_1";

// Given without a value, these stand for flags that are set: in the sparkle test kPlugTaken and
// kKeyTaken alone put out their two sparkles.
const FieldValue kUnplugged{Screen_4_2, "m_bWireUnplugged"};
const FieldValue kCut{Screen_4_2, "m_bWireCut"};
const FieldValue kPlugTaken{Screen_4_2, "m_bWireTaken"};
const FieldValue kOpened{Screen_4_2, "m_bPictureOpened"};
const FieldValue kKeyTaken{Screen_4_2, "m_bKeyTaken"};
// The board's progress after its sign has been taken. At 1 it is solved, but the sign is still
// there.
const FieldValue kSignTaken{Screen_4_2G1, "m_iCurState", 2};

TEST(Screen_4_2, ThePlugIsPulledOutCutOffWithTheKnifeAndTaken)
{
    ScenePlayer player(Screen_4_2, {.items = {"inventory_amulet4", kKnife}});
    // Two pictures of one wire: wire_2 while it is plugged in, wire_1 once it has been pulled out.
    // After the plug is taken neither shows.
    EXPECT_TRUE(Widget("wire_2").IsShown());
    EXPECT_FALSE(Widget("wire_1").IsShown());
    EXPECT_EQ(player.CursorOver("Target_Zoom1"), CursorKind::Zoom);
    player.Do("Target_Zoom1");
    EXPECT_TRUE(GetZoomFrame(ZoomFrameKind::Small).IsShown());
    // The later steps are closed until the earlier ones are done, so neither the cut nor the plug
    // can be reached yet.
    EXPECT_FALSE(player.CanClick("zoom_1_target_cut"));
    EXPECT_FALSE(player.CanClick("zoom_1_wire_3"));

    player.Do("zoom_1_target_unplug");
    EXPECT_TRUE(FlagOf(Screen_4_2, "m_bWireUnplugged"));
    EXPECT_TRUE(Widget("wire_1").IsShown());
    EXPECT_FALSE(Widget("wire_2").IsShown());
    EXPECT_EQ(player.CursorOver("zoom_1_target_cut"), CursorKind::Action);
    player.Do("zoom_1_target_cut");
    EXPECT_TRUE(player.Says("I can cut the plug if I have something sharp..."));
    // A wrong item is not used up and cuts nothing; the knife below is used up by its one cut.
    player.Apply("inventory_amulet4", "zoom_1_target_cut");
    EXPECT_TRUE(Has("inventory_amulet4"));
    EXPECT_FALSE(FlagOf(Screen_4_2, "m_bWireCut"));

    player.Apply(kKnife, "zoom_1_target_cut");
    EXPECT_FALSE(Has(kKnife));
    EXPECT_TRUE(FlagOf(Screen_4_2, "m_bWireCut"));
    EXPECT_FALSE(Widget("zoom_1_target_cut").IsShown());
    player.Do("zoom_1_wire_3");
    EXPECT_TRUE(Has(kPlug));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(player.CanClick("Target_Zoom1"));
    EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());
    EXPECT_FALSE(Widget("wire_1").IsShown());
    // The sparkles are independent of each other: the wire's is out, and the painting's stays
    // until its key is taken.
    EXPECT_TRUE(Widget("Particle_zoom_2").IsShown());

    player.Restart();
    EXPECT_FALSE(player.CanClick("Target_Zoom1"));
    EXPECT_FALSE(Widget("wire_1").IsShown());
    EXPECT_FALSE(Widget("wire_2").IsShown());
    EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_amulet4", kPlug}));
}

TEST(Screen_4_2, ThePaintingOpensOnTheKeyAndThenOnlyTheBoardIsLeft)
{
    // The wire's work is preset as done, so what the hints and HasWork say here comes from the
    // painting and the board.
    ScenePlayer player(Screen_4_2, {.fields = {kUnplugged, kCut, kPlugTaken}});
    EXPECT_TRUE(Widget("painting_no_hole").IsShown());
    EXPECT_FALSE(Widget("painting").IsShown());
    EXPECT_FALSE(Widget("painting_2").IsShown());
    player.Do("Target_Zoom2");
    EXPECT_TRUE(GetZoomFrame(ZoomFrameKind::Large).IsShown());
    EXPECT_FALSE(Widget("zoom2_target_picmissing").IsShown());
    EXPECT_FALSE(player.CanClick("zoom2_key"));
    player.Do("zoom2_target_pic");
    EXPECT_TRUE(FlagOf(Screen_4_2, "m_bPictureOpened"));
    EXPECT_TRUE(Widget("painting_2").IsShown());
    EXPECT_FALSE(Widget("painting_no_hole").IsShown());
    EXPECT_FALSE(Widget("zoom2_target_pic").IsShown());
    player.Do("zoom2_key");
    EXPECT_TRUE(Has(kKey));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(player.CanClick("Target_Zoom2"));
    EXPECT_FALSE(Widget("Particle_zoom_2").IsShown());
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bZoom2 m_bPictureOpened m_bPuzzleSolved m_bPictureFixed m_bWireCut "
                                   "m_bWireUnplugged m_bWireTaken m_bKeyTaken wire_2 painting_scull wire painting");

    // The board is what remains, until its sign has been taken.
    EXPECT_TRUE(player.HasWork(Screen_4_2));
    EXPECT_TRUE(player.Hints("Target_Puzzle", kFree));
    EXPECT_TRUE(Widget("Particle_zoom_3").IsShown());
    player.Click("Target_Puzzle");
    player.Wait(200);
    // Looked at after 200 ms, while the change of scene is under way. Leaving by Target_Back,
    // further down, must keep the scale at 1.
    EXPECT_GT(Widget("Screen").GetFloat("Scale"), 1.01f); // it zooms towards the board
    player.WaitFor(Screen_4_2G1);
    // Sets the board's progress directly instead of solving it. The room takes it up when it is
    // entered again, which is why the checks follow the way back.
    SetProgressOf(Screen_4_2G1, 2);
    player.Go("Target_Back", Screen_4_2);
    EXPECT_FALSE(Widget("Target_Puzzle").IsShown());
    EXPECT_FALSE(Widget("Particle_zoom_3").IsShown());
    EXPECT_FALSE(player.HasWork(Screen_4_2));
    EXPECT_TRUE(player.HintsNothingToDo());
    player.Click("Target_Back");
    player.Wait(200);
    EXPECT_FLOAT_EQ(Widget("Screen").GetFloat("Scale"), 1);
    player.WaitFor(Screen_4_6);
}

TEST(Screen_4_2, HintsSpendTheChargeOnlyInsideAnOpenCloseUp)
{
    struct Case {
        std::vector<FieldValue> fields;
        std::vector<std::string> items;
        std::string_view inRoom; // "" for nothing to do
        std::string_view opener; // "" when no close-up has work
        std::string_view inCloseUp;
        bool spent;
        std::string_view remark;
    };
    // In the second row the wire is unplugged but there is no knife, so the hint in the room
    // passes over it to Target_Zoom2, although its close-up can still be opened. With the knife in
    // the third row it leads to the wire again. In the last two rows no close-up has work left.
    const Case cases[] = {
        {{}, {}, "Target_Zoom1", "Target_Zoom1", "zoom_1_target_unplug", kSpent, ""},
        {{kUnplugged}, {}, "Target_Zoom2", "Target_Zoom1", "", kFree, ""},
        {{kUnplugged},
         {kKnife},
         "Target_Zoom1",
         "Target_Zoom1",
         "zoom_1_target_cut",
         kSpent,
         "I can cut the plug using knife..."},
        {{kUnplugged, kCut}, {}, "Target_Zoom1", "Target_Zoom1", "", kFree, ""},
        {{kUnplugged, kCut, kPlugTaken}, {}, "Target_Zoom2", "Target_Zoom2", "zoom2_target_pic", kSpent, ""},
        {{kUnplugged, kCut, kPlugTaken, kOpened}, {}, "Target_Zoom2", "Target_Zoom2", "", kFree, ""},
        {{kUnplugged, kCut, kPlugTaken, kOpened, kKeyTaken}, {}, "Target_Puzzle", "", "", kFree, ""},
        {{kUnplugged, kCut, kPlugTaken, kOpened, kKeyTaken, kSignTaken}, {}, "", "", "", kFree, ""},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_2, {.items = c.items, .fields = c.fields});
        // The room has work exactly when a hint target is expected, so the table needs no column
        // of its own for it.
        EXPECT_EQ(player.HasWork(Screen_4_2), !c.inRoom.empty()) << c.fields.size();
        if (c.inRoom.empty())
            EXPECT_TRUE(player.HintsNothingToDo());
        else
            EXPECT_TRUE(player.Hints(c.inRoom, kFree)) << c.fields.size();
        if (c.opener.empty())
            continue;
        player.Do(c.opener);
        // Beside the wire with nothing to do there but wait for the plug, no hint at all.
        const bool isBeside = c.inCloseUp.empty() && c.fields.size() == 1;
        if (isBeside)
            EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree)) << c.fields.size();
        else
            EXPECT_TRUE(player.Hints(c.inCloseUp, c.spent, c.remark)) << c.fields.size();
    }
}

TEST(Screen_4_2, SparklesShowOnTheEasiestDifficultyUntilTheirWorkIsDone)
{
    const char* sparkles[] = {"Particle_zoom_1", "Particle_zoom_2", "Particle_zoom_3"};
    {
        ScenePlayer player(Screen_4_2);
        for (const char* sparkle : sparkles)
            EXPECT_TRUE(Widget(sparkle).IsShown()) << sparkle;
    }
    {
        // The three flags for things taken are enough. The steps before them are left unset, so
        // the sparkles go by the end of the work and not by its course.
        ScenePlayer player(Screen_4_2, {.fields = {kPlugTaken, kKeyTaken, kSignTaken}});
        for (const char* sparkle : sparkles)
            EXPECT_FALSE(Widget(sparkle).IsShown()) << sparkle;
    }
    for (const Difficulty difficulty : {Difficulty::Advanced, Difficulty::Professional}) {
        ScenePlayer player(Screen_4_2, {.difficulty = difficulty});
        for (const char* sparkle : sparkles)
            EXPECT_FALSE(Widget(sparkle).IsShown()) << sparkle;
        // Without sparkles the work itself is still there: the board's target shows on these
        // difficulties too.
        EXPECT_TRUE(Widget("Target_Puzzle").IsShown());
    }
}

// Shown at once, without the frame's animation; of two saved open, only the wire's.
TEST(Screen_4_2, ACloseUpLeftOpenComesBackOpenWithItsThing)
{
    ScenePlayer player(Screen_4_2, {.items = {kKnife}});
    player.Do({"Target_Zoom1", "zoom_1_target_unplug"});
    player.Apply(kKnife, "zoom_1_target_cut");
    // The close-up is open and the wire is cut, but the plug has not been taken, so loading has to
    // bring back both the frame and the plug.
    player.Restart();
    EXPECT_TRUE(GetZoomFrame(ZoomFrameKind::Small).IsShown());
    EXPECT_FALSE(GetZoomFrame(ZoomFrameKind::Small).IsAnimating());
    EXPECT_FALSE(Widget("zoom_1_target_cut").IsShown());
    EXPECT_TRUE(player.Hints("zoom_1_wire_3", kSpent));
    player.CloseCloseUp();
    // Closing the frame also puts its things out of reach, even when it was opened by loading and
    // not by a click.
    EXPECT_FALSE(player.CanClick("zoom_1_wire_3"));

    // Both flags are forced on, which the clicks here would not do, to see which close-up wins.
    player.RestartWith({{"m_bZoom1", "1"}, {"m_bZoom2", "1"}});
    EXPECT_TRUE(GetZoomFrame(ZoomFrameKind::Small).IsShown());
    EXPECT_FALSE(GetZoomFrame(ZoomFrameKind::Large).IsShown());
    player.Do("zoom_1_wire_3");
    EXPECT_TRUE(Has(kPlug));
    // The painting's close-up must not come up after the wire's has closed, though its flag was in
    // the loaded game as well.
    EXPECT_FALSE(player.IsCloseUpOpen());

    player.Do({"Target_Zoom2", "zoom2_target_pic"});
    // The same check for the large frame: the painting was opened before the restart, so the key
    // must be within reach without another click on it.
    player.Restart();
    EXPECT_TRUE(GetZoomFrame(ZoomFrameKind::Large).IsShown());
    player.Do("zoom2_key");
    EXPECT_TRUE(Has(kKey));
}

} // namespace
} // namespace Testing
