/*
 * Plays the room Screen_4_1 by clicking its widgets and applying items, then checks the flags,
 * items, tasks, remarks, hints and saved games that come of it. A ScenePlayer starts each run from
 * given items and field values, so a test can begin in the middle of the room's story. The thread
 * through most of it is the stand in the first close-up: four parts fill four slots, the fourth
 * starts the return through the mirror, and the return ends in Screen_2_1. Restarts at awkward
 * moments check that a loaded game goes on from its flags.
 */
#include "game/GameApp.h"
#include "game/app/GameParts.h"
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "scenes/common/Visuals.h"
#include "tests/support/ScenePlayer.h"

#include <algorithm>

namespace Testing {
namespace {

// Part n stands at index n - 1, the same number that its slot flag m_bVolchok carries: the fourth
// part is kParts[3] and sets m_bVolchok3.
constexpr const char* kParts[] = {"inventory_volchok_cnt1", "inventory_volchok_cnt2", "inventory_volchok_cnt3",
                                  "inventory_volchok_cnt4"};
constexpr const char* kAmulet = "inventory_amulet3";
constexpr TAnimationRef kBackToReality{"screen\\screen4_1\\back_to_reality.xml"};
constexpr TAnimationRef kMirror{"screen\\screen4_1\\mirror.xml"};

// The fourth part is accepted with this value set and refused without it, so a test that wants the
// return to start has to list it.
const FieldValue kJasonFree{Screen_4_16, "m_iCurState", 1};
const FieldValue kRightEyeTaken{Screen_4_1, "m_bREyePicked", 1};
const FieldValue kLeftEyeTaken{Screen_4_1, "m_bLEyePicked", 1};
// Kept out of the way through .without, so that hints and HasWork tell about Screen_4_1 alone. A
// test brings one of them back through .withWorkIn when it wants the hint to lead there.
const std::vector<GameState> kNeighbours = {Screen_2_1, Screen_4_5, Screen_4_6, Screen_4_7};

// Gives a new vector at each call, so a test may add to its own copy, as the one with the amulet
// does.
std::vector<std::string> AllParts()
{
    return {kParts[0], kParts[1], kParts[2], kParts[3]};
}

TEST(Screen_4_1, TheEyesTheNumberAndTheMirrorAreTakenOrSeenOnce)
{
    ScenePlayer player(Screen_4_1, {.without = kNeighbours});
    EXPECT_TRUE(player.Says("So, that's what it's like"));
    EXPECT_TRUE(HasTask("task_loc4_1"));
    // He shows while the amulet is held, and this player starts without items.
    EXPECT_FALSE(Widget("jason_wait").IsShown());
    EXPECT_TRUE(player.Hints("Target_Zoom1", kFree));

    player.Click("mirror_tr");
    EXPECT_TRUE(kMirror.IsPlaying());
    player.Settle();
    // The first showing has ended in Settle, so an animation that plays now could only come from
    // this second click, which must not start it.
    player.Click("mirror_tr");
    EXPECT_FALSE(kMirror.IsPlaying());
    player.Do("Target_Zoom1");
    player.Do("zoom_1_volchok_target");
    EXPECT_TRUE(player.Says("It seems something is missing here to activate portal back..."));
    player.Do("zoom_1_eye_r");
    EXPECT_TRUE(Has("inventory_eye_r"));
    EXPECT_TRUE(HasTask("task_loc4_windrose"));
    EXPECT_FALSE(Widget("right_eye").IsShown());
    player.CloseCloseUp();
    // With the right eye gone and no part in the inventory the stand has nothing left to do, so
    // the hint moves on to the other close-up.
    EXPECT_TRUE(player.Hints("Target_Zoom2", kFree));

    player.Do("Target_Zoom2");
    player.Do("zoom_2_pwd");
    EXPECT_TRUE(player.Says("It is better to memorize this number. Just in case."));
    player.Do("zoom_2_pwd");
    EXPECT_FALSE(player.Says("It is better"));
    player.Do("zoom_2_eye_l");
    EXPECT_TRUE(Has("inventory_eye_l"));
    EXPECT_TRUE(HasTask("task_loc4_newspaper"));
    // Both things of this close-up are done but it is still open, so the hint points beside it,
    // which costs no charge.
    EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
    player.CloseCloseUp();
    EXPECT_FALSE(Widget("left_eye").IsShown());
    EXPECT_FALSE(player.HasWork(Screen_4_1));
    EXPECT_TRUE(player.HintsNothingToDo());

    // The first remark comes once, also across saved games.
    player.Restart();
    EXPECT_FALSE(player.Says("So, that's what it's like"));
    EXPECT_FALSE(Widget("right_eye").IsShown());
    // Compared as one string, so the order of the names counts as well as their spelling. A field
    // that is added, renamed or moved in the saved game has to be changed here too.
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bZoom2 m_bVolchok0 m_bVolchok1 m_bVolchok2 m_bVolchok3 m_bLEyePicked "
                                   "m_bREyePicked m_bFirstMsgShown mirror_loop mirror back_to_reality");
    // The three ways out are tried in turn; JumpTo brings the player back after the first two, and
    // Settle lets the room come to rest before the next click.
    player.Go("Target_Scr405", Screen_4_5);
    ScenePlayer::JumpTo(Screen_4_1);
    player.Settle();
    player.Go("Target_Scr406", Screen_4_6);
    ScenePlayer::JumpTo(Screen_4_1);
    player.Settle();
    player.Go("Target_Back", Screen_4_7);
}

TEST(Screen_4_1, TheFourPartsFillTheirOwnSlotsAndTheMirrorLeadsBackToTheHall)
{
    ScenePlayer player(
        Screen_4_1,
        {.items = AllParts(), .fields = {kJasonFree, kRightEyeTaken, kLeftEyeTaken}, .without = kNeighbours});
    player.Do("Target_Zoom1");
    // Part n goes to slot n - 1, which shows in the room as the toy of that slot.
    const int order[] = {3, 1, 4};
    // Indexed by slot, and the toys do not follow the slot numbers: part 3 fills slot 2 and shows
    // toy4, part 4 fills slot 3 and shows toy2.
    const char* toys[] = {"toy1", "toy3", "toy4", "toy2"};
    for (const int part : order) {
        player.Apply(kParts[part - 1], "zoom_1_volchok_target");
        EXPECT_FALSE(Has(kParts[part - 1]));
        EXPECT_TRUE(FlagOf(Screen_4_1, Numbered("m_bVolchok", part - 1)));
        EXPECT_TRUE(Widget(toys[part - 1]).IsShown());
    }
    // Part 2 has been held back, so its toy is still hidden and the room still has work. It is
    // also the last one in, which shows that the return waits for the full set and not for part 4.
    EXPECT_FALSE(Widget("toy3").IsShown());
    EXPECT_TRUE(player.HasWork(Screen_4_1));

    player.Use(kParts[1], "zoom_1_volchok_target");
    // Stops while the animation is still running, so the checks below see the state during the
    // return: the close-up is shut, its flag cleared, and the progress already at 1 before the
    // hall is reached.
    player.WaitUntil("the return", [] { return kBackToReality.IsPlaying(); });
    EXPECT_FALSE(ScenePlayer::IsCloseUpOpen());
    EXPECT_FALSE(FlagOf(Screen_4_1, "m_bZoom1"));
    EXPECT_TRUE(Widget("toy3").IsShown());
    EXPECT_EQ(ProgressOf(Screen_4_1), 1);
    player.WaitFor(Screen_2_1);

    // From then on the mirror leads straight on.
    ScenePlayer::JumpTo(Screen_4_1);
    // Nothing is clicked here: with the progress at 1, entering the room is enough to be taken on
    // to the hall.
    player.WaitFor(Screen_2_1);
}

TEST(Screen_4_1, TheLastPartWaitsUntilJasonIsFree)
{
    // kJasonFree is left out on purpose. The right eye is not preset either; it is picked up below
    // and later serves as the item that is no part.
    ScenePlayer player(Screen_4_1, {.items = AllParts(), .fields = {kLeftEyeTaken}, .without = kNeighbours});
    player.Do("Target_Zoom1");
    player.Do("zoom_1_eye_r");
    for (int part = 0; part < 3; ++part)
        player.Apply(kParts[part], "zoom_1_volchok_target");
    player.Apply(kParts[3], "zoom_1_volchok_target");
    EXPECT_TRUE(player.Says("I need to save Jason before going back..."));
    // A refusal must cost nothing: the part stays in the inventory and its slot stays empty, so it
    // can be applied again later.
    EXPECT_TRUE(Has(kParts[3]));
    EXPECT_FALSE(FlagOf(Screen_4_1, "m_bVolchok3"));
    EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
    // A part that cannot be placed yet does not count as work, and the hint has to agree with
    // that.
    EXPECT_FALSE(player.HasWork(Screen_4_1));
    // Something that is no part does nothing.
    player.Apply("inventory_eye_r", "zoom_1_volchok_target");
    EXPECT_TRUE(Has("inventory_eye_r"));
}

TEST(Screen_4_1, HintsTakeTheEyesFirstThenThePartsThenTheNeighbours)
{
    const FieldValue partsSet[] = {
        {Screen_4_1, "m_bVolchok0", 1}, {Screen_4_1, "m_bVolchok1", 1}, {Screen_4_1, "m_bVolchok2", 1}};
    struct Case {
        std::vector<std::string> items;
        std::vector<FieldValue> fields;
        std::vector<GameState> withWorkIn;
        std::string_view inRoom; // "" for nothing to do
        bool hasWork;
    };
    // The fields say what is already done. With only the left eye taken the right one remains,
    // hence Target_Zoom1; with only the right one taken it is Target_Zoom2. Work in Screen_4_7
    // makes HasWork true although the hint in this room has nothing to show. The last two cases
    // differ in kJasonFree alone: the same fourth part gives nothing to do without it and
    // Target_Zoom1 with it.
    const Case cases[] = {
        {{}, {kLeftEyeTaken}, {}, "Target_Zoom1", true},
        {{kParts[0]}, {kRightEyeTaken, kLeftEyeTaken}, {}, "Target_Zoom1", true},
        {{}, {kRightEyeTaken}, {}, "Target_Zoom2", true},
        {{}, {kRightEyeTaken, kLeftEyeTaken}, {Screen_4_5}, "Target_Scr405", true},
        {{}, {kRightEyeTaken, kLeftEyeTaken}, {Screen_4_6}, "Target_Scr406", true},
        {{}, {kRightEyeTaken, kLeftEyeTaken}, {Screen_4_7}, "", true},
        {{kParts[3]}, {kRightEyeTaken, kLeftEyeTaken, partsSet[0], partsSet[1], partsSet[2]}, {}, "", false},
        {{kParts[3]},
         {kRightEyeTaken, kLeftEyeTaken, partsSet[0], partsSet[1], partsSet[2], kJasonFree},
         {},
         "Target_Zoom1",
         true},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_1,
                           {.items = c.items, .fields = c.fields, .without = kNeighbours, .withWorkIn = c.withWorkIn});
        SCOPED_TRACE(c.inRoom);
        EXPECT_EQ(player.HasWork(Screen_4_1), c.hasWork);
        if (c.inRoom.empty())
            EXPECT_TRUE(player.HintsNothingToDo());
        else
            EXPECT_TRUE(player.Hints(c.inRoom, kFree));
    }
    // In the stand's close-up: the eye first (as an object), then a part for the charge.
    ScenePlayer player(Screen_4_1, {.items = {kParts[0]}, .fields = {kLeftEyeTaken}, .without = kNeighbours});
    player.Do("Target_Zoom1");
    EXPECT_TRUE(player.Hints("zoom_1_eye_r", kSpent));
    player.Do("zoom_1_eye_r");
    EXPECT_TRUE(player.Hints("zoom_1_volchok_target", kSpent, "The top is missing here..."));
}

// A game saved during the return: loading it goes on into the hall, and saves nothing before it has read it all, so
// that the items, the journal and the spent hint arrive there.
TEST(Screen_4_1, AGameSavedDuringTheReturnArrivesInTheHallWithAllThatItHeld)
{
    std::vector<std::string> items = AllParts();
    // The four parts are used up before the save, so the amulet is the item that can show whether
    // the inventory arrived.
    items.push_back(kAmulet);
    ScenePlayer player(Screen_4_1, {.items = items, .fields = {kJasonFree, kLeftEyeTaken}, .without = kNeighbours});
    player.Do("Target_Zoom1");
    ASSERT_TRUE(player.Hints("zoom_1_eye_r", kSpent));
    // Most of the hint's charge is back by the time of the save; a game saved while it was being loaded would have
    // it start again from nothing.
    player.LetTimePass(uint32_t(THintManager::GetHintRechargeTime()) - 6);
    for (int part = 0; part < 3; ++part)
        player.Apply(kParts[part], "zoom_1_volchok_target");
    player.Use(kParts[3], "zoom_1_volchok_target");
    player.WaitUntil("the return", [] { return kBackToReality.IsPlaying(); });
    ASSERT_TRUE(GetApp().GetParts().play->IsAtRest());
    // The hint must still be recharging at the save. Were it ready, the same check after loading
    // could not tell a kept charge from a lost one.
    ASSERT_FALSE(GetHintManager().IsHintAvailable());
    player.Restart();

    EXPECT_EQ(GetCurrentState(), Screen_2_1);
    EXPECT_EQ(player.Items(), std::vector<std::string>{kAmulet});
    EXPECT_TRUE(HasTask("task_loc4_1"));
    EXPECT_FALSE(GetHintManager().IsHintAvailable());
    player.Wait(9'000);
    EXPECT_TRUE(GetHintManager().IsHintAvailable());
    // The first load read a game saved in the room; this one reads the game as saved from the
    // hall, which must hold the same item.
    player.Restart();
    EXPECT_EQ(GetCurrentState(), Screen_2_1);
    EXPECT_EQ(player.Items(), std::vector<std::string>{kAmulet});
}

// Saved with all four parts set while the stand's close-up was still closing: the hide action was lost with it, and
// the close-up's opener is gone, so the return must start by itself.
TEST(Screen_4_1, AReturnThatWasAboutToStartStartsAfterARestart)
{
    for (const char* zoomOpen : {"0", "1"}) {
        SCOPED_TRACE(zoomOpen);
        ScenePlayer player(
            Screen_4_1,
            {.items = AllParts(), .fields = {kJasonFree, kRightEyeTaken, kLeftEyeTaken}, .without = kNeighbours});
        player.Do("Target_Zoom1");
        for (int part = 0; part < 3; ++part)
            player.Apply(kParts[part], "zoom_1_volchok_target");
        // The fourth flag is written into the saved game instead of applying the part, because
        // applying it would begin the return in the running game.
        player.RestartWith({{"m_bVolchok3", "1"}, {"m_bZoom1", zoomOpen}});
        // The loop variable is a plain character pointer, and comparing two of those would compare
        // addresses. The string_view makes it a comparison of text.
        if (zoomOpen == std::string_view("1")) {
            ASSERT_TRUE(player.IsCloseUpOpen());
            // An open close-up holds the return back; it starts once the close-up has been closed.
            EXPECT_EQ(ProgressOf(Screen_4_1), 0);
            player.CloseCloseUp();
        }
        player.WaitFor(Screen_2_1);
        EXPECT_EQ(ProgressOf(Screen_4_1), 1);
    }
}

TEST(Screen_4_1, JasonWaitsInTheRoomWhileTheAmuletIsHeldAlsoAfterLoading)
{
    ScenePlayer player(Screen_4_1, {.items = {kAmulet}, .without = kNeighbours});
    EXPECT_TRUE(Widget("jason_wait").IsShown());
    player.Do("jason_wait");
    EXPECT_TRUE(player.Says("Have you already find everything for the ritual"));
    EXPECT_TRUE(player.Hears(Sound::VoicePhrase1));
    player.Restart();
    EXPECT_TRUE(Widget("jason_wait").IsShown());
}

TEST(Screen_4_1, TheNoteIsOutOfReachOnceThePaintingsDoorIsOpen)
{
    // Both values are tried, so the hidden target with the door open is set against a shown one
    // with the door closed.
    for (const bool doorOpen : {false, true}) {
        ScenePlayer player(Screen_4_1, {.fields = {{Screen_4_6, "m_bDoorOpened", int(doorOpen)}, kLeftEyeTaken},
                                        .without = kNeighbours});
        EXPECT_EQ(Widget("Target_Zoom2").IsShown(), !doorOpen);
    }
}

// The painting's room opens its door itself once its code is solved; the note goes out of reach from then on, also in
// a game loaded afresh, when the painting's room has not been entered yet.
TEST(Screen_4_1, TheNoteGoesOutOfReachWhenThePaintingsRoomOpensItsDoor)
{
    // The door flag is not preset. It has to come from the painting's room itself, which finds its
    // puzzle's state at 2 on entry.
    ScenePlayer player(Screen_4_6, {.fields = {{Screen_4_6G1, "m_iCurState", 2}, kLeftEyeTaken},
                                    .without = {Screen_4_7, Screen_4_5, Screen_4_3, Screen_4_2}});
    ASSERT_TRUE(FlagOf(Screen_4_6, "m_bDoorOpened"));
    player.Go("target_back", Screen_4_1);
    player.Settle();
    EXPECT_FALSE(Widget("Target_Zoom2").IsShown());
    player.Restart();
    ASSERT_EQ(GetCurrentState(), Screen_4_1);
    EXPECT_FALSE(Widget("Target_Zoom2").IsShown());
}

} // namespace
} // namespace Testing
