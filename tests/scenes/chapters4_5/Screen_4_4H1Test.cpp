#include "game/play/InGameMenu.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "game/stage/AnimationRef.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr TAnimationRef kCompletePhoto{"screen\\Screen4_4H1\\complete_photo.xml"};

constexpr const char* kRules = "There is a handle from the box on the table. You just need to find it. In the mirror "
                               "world operations must be mirrored...";
constexpr const char* kGreeting = "There is a handle from the box on the table. You just need to find it.";

struct Setting {
    const char* object;
    const char* target;
    const char* remark; // on the target, with anything else or nothing
};

const Setting kPen{"zoom_2_pen2", "zoom_2_target_pen", "Is it a place for a pen?"};
const Setting kSugar{"zoom_2_sugar2", "zoom_2_target_cup", "It's not sweet at all."};
const Setting kArrows{"zoom_2_arrows2", "zoom_2_arrows_target", "What time is it now?"};
const Setting kPlus{"zoom_2_plus2", "zoom_2_target_plus", "What shall I do with 2 and 3 to take 5?"};
const Setting kBook{"zoom_2_book_part2", "zoom_2_target_book",
                    "If I simply close it I'll lose a page where was reading."};
const Setting kHand{"zoom_2_hand2", "zoom_2_target_hand",
                    "It's not easy to do with my bare hands. Maybe I can find something suitable on this table?"};

void Set(ScenePlayer& player, const Setting& setting)
{
    player.Do({setting.object, setting.target});
}

bool IsSet(int action)
{
    return FlagOf(Screen_4_4H1, "m_bZ2Flag" + std::to_string(action));
}

// Once the animations have ended.
bool IsPainted(ScenePlayer& player, const std::string& widget)
{
    player.Settle();
    return std::stoul(Widget(widget).GetText("Color"), nullptr, 0) >> 24 != 0;
}

TEST(Screen_4_4H1, SixThingsSetRightOpenTheBoxAndItsTwoRewardsLeadBack)
{
    ScenePlayer player(Screen_4_4H1, {.without = {Screen_4_4}});
    EXPECT_TRUE(player.Says(kGreeting));
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), kRules);
    EXPECT_EQ(player.CursorOver("zoom_2_pen2"), CursorKind::Hand);
    EXPECT_EQ(player.CursorOver("zoom_2_target_pen"), CursorKind::Action);
    EXPECT_FALSE(player.CanClick("zoom_2_hand2"));
    EXPECT_FALSE(player.CanClick("zoom_2_volch"));
    EXPECT_FALSE(player.CanClick("zoom_2_valve"));

    // Each place has its words for nothing, and for the wrong thing, which goes back to where it lay.
    for (const Setting* setting : {&kPen, &kSugar, &kArrows, &kPlus, &kBook, &kHand}) {
        player.Do(setting->target);
        EXPECT_TRUE(player.Says(setting->remark)) << setting->target;
    }
    Set(player, {kSugar.object, kPen.target, ""});
    EXPECT_TRUE(player.Says(kPen.remark));
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_TRUE(Widget(kSugar.object).IsShown());
    EXPECT_FALSE(IsSet(1));

    Set(player, kPen);
    Set(player, kArrows);
    EXPECT_TRUE(IsSet(0));
    EXPECT_TRUE(IsSet(2));
    EXPECT_FALSE(Widget(kPen.object).IsShown());
    EXPECT_TRUE(IsPainted(player, "pen_set"));

    // A restart shows what was set right, the clock hands too.
    player.Restart();
    EXPECT_TRUE(player.Says(kGreeting));
    EXPECT_TRUE(IsPainted(player, "pen_set"));
    EXPECT_TRUE(IsPainted(player, "arrows_set"));
    EXPECT_FALSE(IsPainted(player, "sugar_set"));
    EXPECT_FALSE(player.CanClick(kPen.object));
    EXPECT_FALSE(player.CanClick(kArrows.object));

    Set(player, kSugar);
    Set(player, kBook);
    EXPECT_FALSE(kCompletePhoto.IsPlaying());
    EXPECT_FALSE(player.CanClick(kHand.object));
    player.Click(kPlus.object);
    player.Click(kPlus.target);
    EXPECT_TRUE(kCompletePhoto.IsPlaying());
    player.Settle();
    EXPECT_TRUE(IsSet(3));
    EXPECT_TRUE(player.CanClick(kHand.object));
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), kRules);
    EXPECT_FALSE(HasTask("task_loc4_table"));

    Set(player, kHand);
    EXPECT_TRUE(IsSet(5));
    EXPECT_TRUE(HasTask("task_loc4_table"));
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    // The bar offers its way back only while it shows the rules.
    EXPECT_FALSE(GetInventory().CanGoBackNow());
    EXPECT_TRUE(player.HasWork(Screen_4_4H1));
    // Every visit greets the player, but the rules are gone once the box is open.
    player.Restart();
    EXPECT_TRUE(player.Says(kGreeting));
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    EXPECT_EQ(player.SavedNames(), "m_bVolchTaken m_bValveTaken m_bZ2Flag0 m_bZ2Flag1 m_bZ2Flag2 m_bZ2Flag3 m_bZ2Flag4 "
                                   "m_bZ2Flag5 x3_arrow x2_sugar x5_book x4_plus x1_pen x6_table complete_photo");

    player.Click("zoom_2_volch");
    EXPECT_TRUE(Has("inventory_volchok_cnt1"));
    EXPECT_EQ(ProgressOf(Screen_4_4H1), 0);
    player.Click("zoom_2_valve");
    EXPECT_TRUE(Has("inventory_valve"));
    EXPECT_EQ(ProgressOf(Screen_4_4H1), 1);
    EXPECT_FALSE(player.HasWork(Screen_4_4H1));
    EXPECT_TRUE(player.Hints("target_back", kFree));
    player.Wait(1800);
    EXPECT_EQ(GetCurrentState(), Screen_4_4H1);
    player.WaitFor(Screen_4_4);
}

// The plus has no place while the book lies open at the wrong page: it comes back without a word.
TEST(Screen_4_4H1, ThePlusIsRefusedSilentlyUntilTheBookIsSetRight)
{
    ScenePlayer player(Screen_4_4H1, {.difficulty = Difficulty::Professional, .without = {Screen_4_4}});
    player.Click(kPlus.object);
    EXPECT_TRUE(Holds(kPlus.object));
    player.Click(kPlus.target);
    player.Wait(2000);
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_FALSE(player.Says(kPlus.remark));
    EXPECT_FALSE(IsSet(3));
    EXPECT_TRUE(player.CanClick(kPlus.object));
    EXPECT_FALSE(IsPainted(player, "plus_set"));

    Set(player, kBook);
    Set(player, kPlus);
    EXPECT_TRUE(IsSet(3));
    EXPECT_TRUE(IsPainted(player, "plus_set"));

    // While the rules show, the bar leads back to the basement too.
    EXPECT_TRUE(GetInventory().CanGoBackNow());
    player.GoBack(Screen_4_4);
}

TEST(Screen_4_4H1, EitherRewardMayComeFirstAndTheSecondEndsTheTable)
{
    for (const bool topFirst : {true, false}) {
        ScenePlayer player(Screen_4_4H1, {.without = {Screen_4_4}});
        for (const Setting* setting : {&kArrows, &kSugar, &kBook, &kPlus, &kPen, &kHand})
            Set(player, *setting);
        const char* first = topFirst ? "zoom_2_volch" : "zoom_2_valve";
        const char* second = topFirst ? "zoom_2_valve" : "zoom_2_volch";
        EXPECT_TRUE(player.Hints("zoom_2_volch", kSpent));
        player.Do(first);
        EXPECT_EQ(ProgressOf(Screen_4_4H1), 0);
        EXPECT_TRUE(player.Hints(second, kSpent));
        player.Restart();
        EXPECT_FALSE(player.CanClick(first));
        player.Click(second);
        EXPECT_EQ(ProgressOf(Screen_4_4H1), 1);
        player.WaitFor(Screen_4_4);
        EXPECT_TRUE(Has("inventory_volchok_cnt1"));
        EXPECT_TRUE(Has("inventory_valve"));
    }
}

// The hints lead through the settings in a fixed order, the book before the plus and the hand last, and then to the
// rewards.
TEST(Screen_4_4H1, HintsTakeTheThingsInTheirOrderAndThenTheRewards)
{
    ScenePlayer player(Screen_4_4H1, {.without = {Screen_4_4}});
    for (const Setting* setting : {&kArrows, &kSugar, &kBook, &kPlus, &kPen, &kHand}) {
        EXPECT_TRUE(player.HasWork(Screen_4_4H1));
        EXPECT_TRUE(player.Hints(setting->object, kSpent)) << setting->object;
        Set(player, *setting);
    }
    EXPECT_TRUE(player.Hints("zoom_2_volch", kSpent));
}

// With both rewards taken the basement no longer leads here, whatever was left undone on the table.
TEST(Screen_4_4H1, ATableWhoseRewardsAreTakenHasNoWorkLeft)
{
    struct Case {
        std::vector<FieldValue> fields;
        bool hasWork;
    };
    const Case cases[] = {
        {{{Screen_4_4H1, "m_iCurState", 1}, {Screen_4_4H1, "m_bVolchTaken"}, {Screen_4_4H1, "m_bValveTaken"}}, false},
        {{{Screen_4_4H1, "m_bVolchTaken"}, {Screen_4_4H1, "m_bValveTaken"}}, true},
        {{{Screen_4_4H1, "m_bVolchTaken"}}, true},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_4H1, {.fields = c.fields, .without = {Screen_4_4}});
        EXPECT_EQ(player.HasWork(Screen_4_4H1), c.hasWork) << c.fields.size();
    }
}

} // namespace
} // namespace Testing
