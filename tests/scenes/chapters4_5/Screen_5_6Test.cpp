#include "engine/animation/AnimationManager.h"
#include "game/GameApp.h"
#include "game/app/GameParts.h"
#include "game/play/HOFoundWindow.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

#include <tinyxml.h>

#include <filesystem>
#include <set>

namespace Testing {
namespace {

constexpr const char* kKnife = "inventory_knife5_5";
constexpr const char* kVerge = "inventory_verge";
constexpr const char* kRag = "inventory_rag1_2_01z1";

constexpr const char* kRopeCut = "screen\\Screen5_6\\use_knife.xml";

const std::vector<GameState> kNeighbours = {Screen_5_5};

bool IsPainted(std::string_view widget)
{
    return std::stoul(Widget(widget).GetText("Color"), nullptr, 0) >> 24 != 0;
}

bool IsTrailerUp(std::string_view page)
{
    return OptionalWidget("PhraseWindow") && Widget("PhraseWindow").GetText().starts_with(page);
}

constexpr std::string_view kFirstTrailer = "What have you done?";
constexpr std::string_view kFinalTrailer = "Morning comes to Ashveil.";

TiXmlElement& FindProgress(TiXmlDocument& game)
{
    TiXmlElement* scene =
        game.RootElement()->FirstChildElement("Screen_5_6State")->FirstChildElement("Screen_5_6State");
    return *scene->FirstChildElement("HiddenObjectGame");
}

int SavedProgress(ScenePlayer& player)
{
    TiXmlDocument game;
    EXPECT_TRUE(game.LoadFile(player.ProfilePath("Ann.xml").c_str()));
    int progress = -1;
    FindProgress(game).QueryIntAttribute("m_iCurState", &progress);
    return progress;
}

// The progress of the saved game, which play saves only while it is at rest, is set as a crash might have left it.
void RestartAtProgress(ScenePlayer& player, int progress)
{
    player.Quit();
    const std::string path = player.ProfilePath("Ann.xml");
    TiXmlDocument game;
    ASSERT_TRUE(game.LoadFile(path.c_str()));
    FindProgress(game).SetAttribute("m_iCurState", progress);
    game.SaveFile(path.c_str());
    player.StartSavedGame();
}

// The last trailer follows at once, so the first one's page window never goes.
void SkipToTheLastTrailer(ScenePlayer& player)
{
    player.WaitUntil("the first trailer", [] { return IsTrailerUp(kFirstTrailer); });
    player.Click("TrailerSkip");
    player.WaitUntil("the last trailer", [] { return IsTrailerUp(kFinalTrailer); });
}

void CutTheRopeAndTakeTheVerge(ScenePlayer& player)
{
    player.Apply(kKnife, "target_rope");
    player.Do("Kane");
    player.TakeReward();
}

// The whole way, and the next game of the same player.
TEST(Screen_5_6, TheKnifeTheVergeAndThePortalEndTheGameAndTheNextOneStartsAfresh)
{
    ScenePlayer player(Screen_5_6, {.items = {kKnife, kRag}, .without = kNeighbours});
    EXPECT_TRUE(HasTask("task_loc5_3"));
    EXPECT_FALSE(player.CanClick("Kane"));
    player.Do("target_rope");
    EXPECT_TRUE(player.Says("Kane stands under the chandelier."));
    player.Apply(kRag, "target_rope");
    EXPECT_EQ(ProgressOf(Screen_5_6), 0);

    player.Apply(kKnife, "target_rope");
    EXPECT_TRUE(player.Says("Oh, no! I hope I didn't kill him!"));
    EXPECT_EQ(ProgressOf(Screen_5_6), 1);
    EXPECT_FALSE(Has(kKnife));
    EXPECT_FALSE(IsPainted("kane_standing"));
    EXPECT_NE(player.CursorOver("target_rope"), CursorKind::Action);
    EXPECT_EQ(player.CursorOver("Kane"), CursorKind::Hand);
    player.Do("Target_Kane");
    EXPECT_TRUE(player.Says("It's Kane! He didn't see me."));
    player.Do("les");
    EXPECT_TRUE(player.Says("Oh, Jason..."));

    player.Restart();
    EXPECT_FALSE(IsPainted("kane_standing"));
    EXPECT_TRUE(IsPainted("verge_on_kane"));
    EXPECT_EQ(player.CursorOver("Kane"), CursorKind::Hand);
    EXPECT_EQ(player.SavedNames(), "Jason_look Kane_look use_knife take_verge explosion");

    // With something on the cursor as well.
    player.Use(kRag, "Kane");
    player.TakeReward();
    EXPECT_TRUE(Has(kVerge));
    EXPECT_TRUE(Has(kRag));
    EXPECT_EQ(ProgressOf(Screen_5_6), 2);
    EXPECT_FALSE(IsPainted("verge_on_kane"));
    EXPECT_FALSE(player.CanClick("Kane"));
    player.Apply(kRag, "voronka_pusk");
    EXPECT_EQ(ProgressOf(Screen_5_6), 2);

    player.Use(kVerge, "voronka_pusk");
    EXPECT_EQ(ProgressOf(Screen_5_6), 3);
    EXPECT_FALSE(Has(kVerge));
    player.WaitUntil("the first trailer", [] { return IsTrailerUp(kFirstTrailer); });
    EXPECT_EQ(ProgressOf(Screen_5_6), 4);
    EXPECT_TRUE(GetInventory().IsHudHidden());
    SkipToTheLastTrailer(player);
    EXPECT_TRUE(GetInventory().IsHudHidden());
    player.SkipTrailer();

    player.WaitFor(MainMenu);
    const std::string saved = player.ProfilePath("Ann.xml");
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(std::filesystem::file_size(saved), 0u);
    EXPECT_FALSE(gAnimationManager->FindAnimation(kRopeCut));
    EXPECT_TRUE(GetApp().GetTasks().empty());
    EXPECT_TRUE(player.Items().empty());
    EXPECT_EQ(Widget("Screen").GetText("OverlayColor"), "0x00000000");

    player.Click("menu_play");
    player.Click("difficulty_1");
    player.WaitFor(Screen_1_1);
    EXPECT_FALSE(HasTask("task_loc5_3"));
    EXPECT_EQ(ProgressOf(Screen_5_6), 0);
    EXPECT_FALSE(FlagOf(Screen_5_5, "m_bKnifeTaken"));
    // Saved and loaded in the new game, the hall shows nothing of the old one.
    ScenePlayer::JumpTo(Screen_5_6);
    player.Settle();
    player.Restart();
    EXPECT_EQ(GetCurrentState(), Screen_5_6);
    EXPECT_TRUE(IsPainted("kane_standing"));
    EXPECT_FALSE(IsPainted("verge_on_kane"));
    EXPECT_FALSE(player.CanClick("Kane"));
}

TEST(Screen_5_6, AnEmptyHandAtThePortalHearsEitherThought)
{
    ScenePlayer player(Screen_5_6, {.without = kNeighbours});
    std::set<std::string> heard;
    for (int click = 0; click < 12; ++click) {
        player.Do("voronka_pusk");
        for (const char* text : {"It's almost opened! I should hurry.", "It's all about this verge..."}) {
            if (player.Says(text))
                heard.insert(text);
        }
    }
    EXPECT_EQ(heard.size(), 2u);
}

// The trailers are not saved, so a game that was left in the midst of the end goes on from the explosion or from the
// first trailer.
TEST(Screen_5_6, AGameLeftDuringTheExplosionOrTheTrailersTellsTheEndAgainFromThere)
{
    ScenePlayer player(Screen_5_6, {.items = {kKnife}, .without = kNeighbours});
    CutTheRopeAndTakeTheVerge(player);
    player.Use(kVerge, "voronka_pusk");
    ASSERT_EQ(ProgressOf(Screen_5_6), 3);
    player.Quit(); // before the explosion has ended
    ASSERT_EQ(SavedProgress(player), 3);
    player.StartSavedGame();
    EXPECT_FALSE(Has(kVerge));
    player.WaitUntil("the first trailer", [] { return IsTrailerUp(kFirstTrailer); });

    // Saved while the last one was up: the first one comes again, alone.
    SkipToTheLastTrailer(player);
    RestartAtProgress(player, 4);
    player.WaitUntil("the first trailer", [] { return IsTrailerUp(kFirstTrailer); });
    EXPECT_TRUE(GetInventory().IsHudHidden());
    SkipToTheLastTrailer(player);
    player.SkipTrailer();
    player.WaitFor(MainMenu);
    EXPECT_EQ(std::filesystem::file_size(player.ProfilePath("Ann.xml")), 0u);
}

// A trailer that went on after its scene was left would run against the widgets of the next visit, beside the one
// that the visit starts, and might end the game from another scene.
TEST(Screen_5_6, LeavingStopsTheTrailersWithoutTheirEnds)
{
    ScenePlayer player(Screen_5_6, {.items = {kKnife}, .without = kNeighbours});
    CutTheRopeAndTakeTheVerge(player);
    player.Use(kVerge, "voronka_pusk");
    SkipToTheLastTrailer(player);

    ScenePlayer::JumpTo(Screen_5_5);
    player.WaitFor(Screen_5_5);
    player.Wait(5000);
    EXPECT_EQ(GetCurrentState(), Screen_5_5);
    EXPECT_FALSE(OptionalWidget("PhraseWindow"));
    ScenePlayer::JumpTo(Screen_5_6);
    SkipToTheLastTrailer(player);
    player.SkipTrailer();
    player.WaitFor(MainMenu);
}

// Left with the window up, the game would be saved with it marked as shown, which holds back the menu button and the
// save at shutdown from then on.
TEST(Screen_5_6, LeavingWhileTheVergeIsShownClosesTheWindowAndKeepsTheVerge)
{
    ScenePlayer player(Screen_5_6, {.items = {kKnife}, .without = kNeighbours});
    player.Apply(kKnife, "target_rope");
    player.Do("Kane");
    ASSERT_TRUE(GetFoundWindow().IsShown());
    ScenePlayer::JumpTo(Screen_5_5);
    player.WaitFor(Screen_5_5);
    EXPECT_FALSE(GetFoundWindow().IsShown());
    EXPECT_TRUE(GetApp().GetParts().play->IsAtRest());
    player.ExitToMainMenu();
    player.StartSavedGame();
    EXPECT_EQ(GetCurrentState(), Screen_5_5);
    EXPECT_EQ(player.Items(), std::vector<std::string>{kVerge});
    ScenePlayer::JumpTo(Screen_5_6);
    player.Settle();
    EXPECT_FALSE(GetFoundWindow().IsShown());
    EXPECT_TRUE(player.Hints("voronka_pusk", kSpent, "I should use verge here..."));
}

TEST(Screen_5_6, HintsFollowTheStepsAndNeverPointElsewhere)
{
    struct Case {
        int progress;
        std::vector<std::string> items;
        std::string_view widget; // "" for nothing to do
        std::string_view remark;
    };
    const Case cases[] = {
        {0, {kKnife}, "target_rope", "I should use knife here..."},  {0, {}, "", ""}, {1, {}, "Kane", ""},
        {2, {kVerge}, "voronka_pusk", "I should use verge here..."}, {2, {}, "", ""},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_5_6, {.items = c.items,
                                        .fields = {{Screen_5_6, "m_iCurState", c.progress}},
                                        .without = kNeighbours,
                                        .withWorkIn = {Screen_5_5}});
        EXPECT_EQ(player.HasWork(Screen_5_6), !c.widget.empty()) << c.progress;
        if (c.widget.empty())
            EXPECT_TRUE(player.HintsNothingToDo());
        else
            EXPECT_TRUE(player.Hints(c.widget, kSpent, c.remark));
    }
}

} // namespace
} // namespace Testing
