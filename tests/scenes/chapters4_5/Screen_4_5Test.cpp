/*
 * Plays through Screen_4_5: the stool set at the fireplace gives access to the tape, and two locks
 * seen in close-up each take their own key and open a way to another scene. The first test walks
 * the whole scene in order, since the tape can't be reached before the stool is set and a door's
 * exit shows only after its key is used. Two tests restart the game halfway, with a lock's
 * close-up open or with a door marked as opened but still drawn shut. The last runs a table of
 * starting states and checks where the hint points and whether the scene reports work.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kStool = "inventory_stool";
constexpr const char* kTape = "inventory_tape";
constexpr const char* kLeftKey = "inventory_key_1";
constexpr const char* kRightKey = "inventory_key_2";

const std::vector<GameState> kNeighbours = {Screen_4_1, Screen_4_4, Screen_4_14};

// Once the door's shut picture has faded out.
bool IsDrawnOpen(ScenePlayer& player, std::string_view door)
{
    // The fade has to be over before the colour is read, so asking this question also lets the
    // scene run on.
    player.Settle();
    // Base 0 lets a 0x prefix choose hexadecimal. The shift leaves the top byte of a 32-bit
    // colour, its opacity: 0x00FFFFFF gives 0, so the shut picture is gone, while 0xFFFFFFFF gives
    // 255.
    return std::stoul(Widget(std::string(door) + "_shut").GetText("Color"), nullptr, 0) >> 24 == 0;
}

TEST(Screen_4_5, TheStoolReachesTheTapeAndTheKeysOpenTheirOwnDoors)
{
    ScenePlayer player(Screen_4_5, {.items = {kStool, kLeftKey, kRightKey}, .without = kNeighbours});
    EXPECT_FALSE(Widget("stool").IsShown());
    EXPECT_TRUE(Widget("tape").IsShown());
    EXPECT_FALSE(Widget("Target_Scr404").IsShown());
    EXPECT_FALSE(Widget("Target_Scr414").IsShown());
    player.Do("Target_Zoom1");
    // The stool is still in the inventory here, so the click brings only a remark and no close-up.
    EXPECT_TRUE(player.Says("Unfortunately it’s too high for me yet."));
    EXPECT_FALSE(player.IsCloseUpOpen());

    // A key is no use at the fireplace.
    player.Apply(kLeftKey, "Target_fireplace");
    EXPECT_TRUE(Has(kLeftKey));
    player.Apply(kStool, "Target_fireplace");
    EXPECT_FALSE(Has(kStool));
    EXPECT_TRUE(Widget("stool").IsShown());
    // The fireplace takes the stool once and then stops offering an action.
    EXPECT_NE(player.CursorOver("Target_fireplace"), CursorKind::Action);

    // Taking the tape closes the close-up by itself; nothing in the test closes it.
    player.Do({"Target_Zoom1", "zoom1_tape"});
    EXPECT_TRUE(Has(kTape));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(Widget("tape").IsShown());
    EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());
    player.Do("Target_Zoom1"); // it has nothing more
    EXPECT_FALSE(player.IsCloseUpOpen());

    // Each lock: a remark with empty hands, the other key refused while there is one, its own key opens it.
    struct Door {
        const char* opener;
        const char* lock;
        const char* key;
        const char* otherKey;
        const char* picture;
        const char* exit;
    };
    // The right key's door comes first, while the left key is still held, so that the refusal of a
    // wrong key can be tried there.
    for (const Door& door : {Door{"Target_Zoom2", "zoom2_key", kRightKey, kLeftKey, "door2", "Target_Scr414"},
                             Door{"Target_Zoom3", "zoom3_key", kLeftKey, kRightKey, "door3", "Target_Scr404"}}) {
        player.Do({door.opener, door.lock});
        EXPECT_TRUE(player.Says("The door is locked..."));
        // True in the first pass only: by the second, the right key has been used up on door2 and
        // there is no wrong key left to try.
        if (Has(door.otherKey)) {
            player.Apply(door.otherKey, door.lock);
            EXPECT_TRUE(Has(door.otherKey));
        }
        // Checked before the key is used, as otherwise a door drawn open from the start would pass
        // the check after it.
        EXPECT_FALSE(IsDrawnOpen(player, door.picture));
        // The right key is used up, the close-up closes, and only then is the picture checked,
        // because the helper waits for the fade.
        player.Apply(door.key, door.lock);
        EXPECT_FALSE(Has(door.key));
        EXPECT_FALSE(player.IsCloseUpOpen());
        EXPECT_TRUE(IsDrawnOpen(player, door.picture));
        EXPECT_FALSE(Widget(door.opener).IsShown());
        EXPECT_TRUE(Widget(door.exit).IsShown());
    }
    // The names are compared as one string, so adding, renaming or reordering a saved field or
    // animation fails here.
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bZoom2 m_bZoom3 m_bDoor2Opened m_bDoor3Opened m_bStoolSet "
                                   "m_bTapePicked door_open door_open_left");
    // With the tape taken and both doors open, nothing is left to do, and the neighbours have no
    // work set either.
    EXPECT_FALSE(player.HasWork(Screen_4_5));

    player.Restart();
    EXPECT_TRUE(IsDrawnOpen(player, "door2"));
    EXPECT_TRUE(IsDrawnOpen(player, "door3"));
    EXPECT_TRUE(Widget("stool").IsShown());
    EXPECT_FALSE(Widget("tape").IsShown());
    EXPECT_EQ(player.CursorOver("Target_Scr404"), CursorKind::GoForward);
    player.Go("Target_Scr414", Screen_4_14);
    // Going through an exit leaves the scene, so the test returns to it and lets it settle before
    // trying the next one.
    ScenePlayer::JumpTo(Screen_4_5);
    player.Settle();
    player.Go("Target_Scr404", Screen_4_4);
    ScenePlayer::JumpTo(Screen_4_5);
    player.Settle();
    player.Go("Target_Back", Screen_4_1);
}

TEST(Screen_4_5, ALockLeftOpenComesBackOpenWithoutItsOpeningAnimation)
{
    // The restart comes while the lock is in view and its key unused, so the restored close-up
    // must still accept the key and open the door.
    ScenePlayer player(Screen_4_5, {.items = {kRightKey}, .without = kNeighbours});
    player.Do("Target_Zoom2");
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(Widget("zoom2_key").IsShown());
    player.Apply(kRightKey, "zoom2_key");
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(IsDrawnOpen(player, "door2"));
}

// A game saved after a key was turned, while the close-up was still closing on it: the door was drawn shut for good.
TEST(Screen_4_5, ADoorThatWasAboutToOpenOpensAfterARestart)
{
    struct Case {
        const char* opener;
        const char* openedField;
        const char* openField;
        const char* picture;
    };
    for (const Case& c : {Case{"Target_Zoom2", "m_bDoor2Opened", "m_bZoom2", "door2"},
                          Case{"Target_Zoom3", "m_bDoor3Opened", "m_bZoom3", "door3"}}) {
        {
            // With the close-up closed, on entry.
            ScenePlayer player(Screen_4_5, {.without = kNeighbours});
            // Setting the field directly skips the key and the door's animation, which leaves the
            // door marked as opened but drawn shut.
            player.RestartWith({{c.openedField, "1"}});
            EXPECT_TRUE(IsDrawnOpen(player, c.picture)) << c.picture;
        }

        // With the close-up that came back open, once it closes.
        ScenePlayer again(Screen_4_5, {.without = kNeighbours});
        again.Do(c.opener);
        again.RestartWith({{c.openedField, "1"}});
        EXPECT_TRUE(again.IsCloseUpOpen());
        // The helper has already waited for the scene to settle, so what holds the door shut is
        // the open close-up and not a lack of time.
        EXPECT_FALSE(IsDrawnOpen(again, c.picture)) << c.picture;
        again.CloseCloseUp();
        EXPECT_TRUE(IsDrawnOpen(again, c.picture)) << c.picture;
        // Once only: it stays open, and is not played again.
        again.Restart();
        EXPECT_TRUE(IsDrawnOpen(again, c.picture)) << c.picture;
        // The close-up's own flag must be cleared as well, or the next load would bring the
        // close-up back.
        EXPECT_EQ(FieldOf(Screen_4_5, c.openField), 0);
    }
}

TEST(Screen_4_5, HintsLeadToTheStoolTheTapeAndTheLocksAndThenThroughTheOpenDoors)
{
    const FieldValue stoolSet{Screen_4_5, "m_bStoolSet", 1};
    const FieldValue tapePicked{Screen_4_5, "m_bTapePicked", 1};
    const FieldValue rightOpen{Screen_4_5, "m_bDoor2Opened", 1};
    const FieldValue leftOpen{Screen_4_5, "m_bDoor3Opened", 1};
    struct Case {
        std::vector<std::string> items;
        std::vector<FieldValue> fields;
        std::vector<GameState> withWorkIn;
        std::string_view widget; // "" for nothing to do
        // kSpent where the hint shows the very spot for an item and uses up the charge, kFree
        // where it only leads on and the charge stays.
        bool spent;
        std::string_view remark;
        bool hasWork;
    };
    // The rows follow the order of play. With both doors open and work behind each, Target_Scr404
    // is hinted first. With only m_bDoor2Opened set, Screen_4_4 lies behind a shut door, so the
    // hint goes to Target_Scr414 although both scenes have work.
    const Case cases[] = {
        {{kStool}, {}, {}, "Target_fireplace", kSpent, "The stool can help me to reach the things above...", true},
        {{}, {stoolSet}, {}, "Target_Zoom1", kFree, "", true},
        {{kRightKey}, {stoolSet, tapePicked}, {}, "Target_Zoom2", kFree, "", true},
        {{kLeftKey}, {stoolSet, tapePicked}, {}, "Target_Zoom3", kFree, "", true},
        {{}, {stoolSet, tapePicked, leftOpen, rightOpen}, {Screen_4_4, Screen_4_14}, "Target_Scr404", kFree, "", true},
        {{}, {stoolSet, tapePicked, rightOpen}, {Screen_4_4, Screen_4_14}, "Target_Scr414", kFree, "", true},
        // Never back: the mirror room's work is not pointed at.
        {{}, {stoolSet, tapePicked}, {Screen_4_1, Screen_4_4, Screen_4_14}, "", kFree, "", true},
        {{}, {}, {}, "", kFree, "", false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_5,
                           {.items = c.items, .fields = c.fields, .without = kNeighbours, .withWorkIn = c.withWorkIn});
        // Having work and having a hint are separate answers: in the row with work in Screen_4_1
        // and both doors shut, the scene reports work but the hint finds nothing to point at.
        EXPECT_EQ(player.HasWork(Screen_4_5), c.hasWork) << c.widget;
        if (c.widget.empty())
            EXPECT_TRUE(player.HintsNothingToDo());
        else
            EXPECT_TRUE(player.Hints(c.widget, c.spent, c.remark));
    }

    // In a lock's close-up: its key, or the way out.
    for (const auto& [opener, lock, key] :
         {std::tuple{"Target_Zoom2", "zoom2_key", kRightKey}, std::tuple{"Target_Zoom3", "zoom3_key", kLeftKey}}) {
        {
            ScenePlayer player(Screen_4_5, {.items = {key}, .without = kNeighbours});
            player.Do(opener);
            EXPECT_TRUE(player.Hints(lock, kSpent, "The key can open the door..."));
        }
        ScenePlayer emptyHanded(Screen_4_5, {.without = kNeighbours});
        emptyHanded.Do(opener);
        EXPECT_TRUE(emptyHanded.Hints(kBesideCloseUp, kFree));
    }
}

} // namespace
} // namespace Testing
