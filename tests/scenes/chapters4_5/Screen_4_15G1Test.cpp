/*
 * Plays a lathe puzzle that has to be powered before it makes three tops. The plug, the tape and
 * the cable go onto the same target in that order, then the button starts the machine. Each top
 * then needs a disk drilled, an axis inserted, glue applied and the result taken, which Drill and
 * FinishTop do for the tests. Tests that begin later set the flags through Lathe, with kPowered
 * for a connected lathe and kRunning for one that is also switched on.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kPlug = "inventory_plug";
constexpr const char* kTape = "inventory_tape";
constexpr const char* kGlue = "inventory_glue";

FieldValue Lathe(const char* field, int value = 1)
{
    // The default of 1 sets a flag, and also gives the finished progress when the field is
    // m_iCurState.
    return {Screen_4_15G1, field, value};
}

const std::vector<FieldValue> kPowered = {Lathe("m_bPlugUsed"), Lathe("m_bTapeUsed"), Lathe("m_bWirePlugged")};
const std::vector<FieldValue> kRunning = {Lathe("m_bPlugUsed"), Lathe("m_bTapeUsed"), Lathe("m_bWirePlugged"),
                                          Lathe("m_bMachineOn")};

std::string Disk(int k)
{
    return "zoom1_d" + std::to_string(k);
}

std::string Stick(int k)
{
    return "zoom1_volch_stick_" + std::to_string(k) + "_place";
}

std::string Place(int i)
{
    return "zoom1_volchcompl" + std::to_string(i);
}

bool IsPainted(std::string_view widget)
{
    // The colour decides here, not IsShown: a text such as 0x00FFFFFF counts as unpainted and
    // 0xFFFFFFFF as painted.
    return !Widget(widget).GetText("Color").starts_with("0x00");
}

// The places of disks, axes and glue overlap: the one that fits what is held lies on top, so a place that is shown
// takes its own disk or axis.
void Drill(ScenePlayer& player, int disk)
{
    player.Do({Disk(disk), "zoom1_target_disk" + std::to_string(disk)});
    // Leaves time for the drilling to end, as the axis can go in only afterwards.
    player.Wait(1500);
}

// One cycle after the drilling: the axis, the glue on its place, and the top taken.
void FinishTop(ScenePlayer& player, int stick)
{
    // The axis, its target and the finished place share one number, which need not be that of the
    // drilled disk.
    player.Do({Stick(stick), "zoom1_insert_target" + std::to_string(stick)});
    player.Apply(kGlue, Place(stick));
    player.Do(Place(stick));
}

TEST(Screen_4_15G1, PowerThenThreeTopsThenTheWayBack)
{
    ScenePlayer player(Screen_4_15G1, {.items = {kPlug, kTape, kGlue}, .without = {Screen_4_15}});
    // The tape is refused until the plug is in, and a refused item stays with the player.
    player.Apply(kTape, "zoom1_target_plug");
    EXPECT_TRUE(player.Says("It's useless before using the plug."));
    EXPECT_TRUE(Has(kTape));
    player.Do("zoom1_target_plug");
    EXPECT_TRUE(player.Says("The machine is not connected to network..."));
    player.Apply(kPlug, "zoom1_target_plug");
    player.Apply(kTape, "zoom1_target_plug");
    EXPECT_FALSE(Has(kPlug) || Has(kTape));
    EXPECT_EQ(player.CursorOver("zoom1_target_plug"), CursorKind::Hand);
    player.Do("zoom1_target_plug");
    EXPECT_TRUE(IsPainted("cable_in"));
    player.Do("zoom1_button");
    EXPECT_TRUE(player.Hears(Sound::LatheLoop));

    // The third place first gives the fourth top; one disk at a time.
    Drill(player, 2);
    // While a top is on the lathe the other disks have no target. Taking the top brings back the
    // targets of unused disks only, so disk 1 can go on and disk 2 cannot.
    EXPECT_FALSE(Widget("zoom1_target_disk1").IsShown());
    EXPECT_TRUE(player.Hints(Place(1), kSpent, "I need to insert axis"));
    FinishTop(player, 3);
    // The axis decides which top comes out, one number higher: axis 3 gives cnt4, and axes 1 and 2
    // give cnt2 and cnt3 below. The glue serves all three tops and is used up with the last.
    EXPECT_TRUE(Has("inventory_volchok_cnt4"));
    EXPECT_TRUE(Has(kGlue));
    EXPECT_TRUE(Widget("zoom1_target_disk1").IsShown());
    EXPECT_FALSE(Widget("zoom1_target_disk2").IsShown());

    Drill(player, 1);
    FinishTop(player, 1);
    Drill(player, 3);
    FinishTop(player, 2);
    for (const char* top : {"inventory_volchok_cnt2", "inventory_volchok_cnt3", "inventory_volchok_cnt4"})
        EXPECT_TRUE(Has(top)) << top;
    EXPECT_FALSE(Has(kGlue));
    EXPECT_TRUE(HasTask("task_loc4_stanok2"));
    EXPECT_EQ(ProgressOf(Screen_4_15G1), 1);
    EXPECT_FALSE(player.HasWork(Screen_4_15G1));
    player.WaitFor(Screen_4_15);
}

// A drilling resumes after a restart and still offers the axes; the drilled piece shows only while its top is on the
// lathe.
TEST(Screen_4_15G1, ARestartKeepsTheDrillingAndForgetsAFinishedCycle)
{
    ScenePlayer player(Screen_4_15G1, {.items = {kGlue}, .fields = kRunning, .without = {Screen_4_15}});
    EXPECT_TRUE(player.Hears(Sound::LatheLoop));
    // Drill is not used here because its wait would let the drilling finish before the restart.
    player.Click(Disk(1));
    player.Click("zoom1_target_disk1");
    player.Restart();
    EXPECT_TRUE(player.Hears(Sound::LatheLoop));
    player.Wait(1500);
    EXPECT_TRUE(Widget("zoom1_insert_target2").IsShown());
    EXPECT_TRUE(IsPainted("drilled_piece"));
    FinishTop(player, 2);
    EXPECT_TRUE(Has("inventory_volchok_cnt3"));
    player.Restart();
    EXPECT_FALSE(IsPainted("drilled_piece"));
    EXPECT_FALSE(player.CanClick(Place(2)));
    EXPECT_FALSE(Widget("zoom1_volch_s").IsShown());
    EXPECT_TRUE(Widget("zoom1_target_disk2").IsShown());
    EXPECT_TRUE(player.Hints(Disk(2), kSpent, "I need to use lathe machine..."));
}

TEST(Screen_4_15G1, DisksNeedPowerAndTheSwitch)
{
    struct Case {
        std::vector<FieldValue> fields;
        int disk;
        const char* remark;
    };
    // Power is asked for before the switch, so m_bMachineOn alone still gets the remark about
    // power. The wording also differs between disk 1 and the other disks.
    const Case cases[] = {
        {{}, 1, "The lathe has no power jet...."},
        {{}, 2, "The machine is not connected to the network..."},
        {{Lathe("m_bMachineOn")}, 1, "The lathe has no power jet...."},
        {kPowered, 1, "The lathe is turned off..."},
        {kPowered, 3, "The machine is turned off..."},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_15G1, {.fields = c.fields, .without = {Screen_4_15}});
        player.Do({Disk(c.disk), "zoom1_target_disk" + std::to_string(c.disk)});
        EXPECT_TRUE(player.Says(c.remark)) << c.remark;
        // A refused disk must be back where it can be picked up, with nothing drilled.
        player.Wait(1000);
        EXPECT_TRUE(player.CanClick(Disk(c.disk))) << c.remark;
        EXPECT_FALSE(IsPainted("drilled_piece")) << c.remark;
    }
}

TEST(Screen_4_15G1, TheHintFollowsTheCableThenTheSwitchThenTheTops)
{
    struct Case {
        std::vector<std::string> items;
        std::vector<FieldValue> fields;
        const char* widget;
        bool spent;
        const char* remark;
        bool work;
    };
    // Tape without the plug is no use yet, so that row has no work and the hint leads out for
    // free. The last two rows differ only in the glue: the hint shows the first disk in both, but
    // without glue no top can be finished and the scene reports no work.
    const Case cases[] = {
        {{kPlug, kTape}, {}, "zoom1_target_plug", kSpent, "I need to use plug here...", true},
        {{kTape}, {Lathe("m_bPlugUsed")}, "zoom1_target_plug", kSpent, "I need to use tape here...", true},
        {{}, {Lathe("m_bPlugUsed"), Lathe("m_bTapeUsed")}, "zoom1_target_plug", kSpent, "", true},
        {{kTape}, {}, "Target_Back", kFree, "", false},
        {{}, kPowered, "zoom1_button", kSpent, "", true},
        {{kGlue}, kRunning, "zoom1_d1", kSpent, "I need to use lathe machine...", true},
        {{}, kRunning, "zoom1_d1", kSpent, "I need to use lathe machine...", false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_15G1, {.items = c.items, .fields = c.fields, .without = {Screen_4_15}});
        EXPECT_EQ(player.HasWork(Screen_4_15G1), c.work) << c.widget << c.remark;
        EXPECT_TRUE(player.Hints(c.widget, c.spent, c.remark)) << c.remark;
    }

    // An assembled top without the glue sends the player away, uncharged.
    ScenePlayer player(Screen_4_15G1, {.fields = kRunning, .without = {Screen_4_15}});
    // The disk and axis are spent on this top, and only glue from elsewhere can take it further.
    Drill(player, 1);
    player.Do({Stick(1), "zoom1_insert_target1"});
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    player.Do(Place(1));
    EXPECT_TRUE(player.Says("I need to glue it..."));
}

TEST(Screen_4_15G1, TheFinishedLatheSendsThePlayerBack)
{
    ScenePlayer player(Screen_4_15G1, {.fields = {Lathe("m_iCurState")}, .without = {Screen_4_15}});
    EXPECT_TRUE(player.Hears(Sound::TaskDone) || player.Hears(Sound::TaskDone1) || player.Hears(Sound::TaskDone2));
    EXPECT_FALSE(player.HasWork(Screen_4_15G1));
    player.WaitFor(Screen_4_15);
}

} // namespace
} // namespace Testing
