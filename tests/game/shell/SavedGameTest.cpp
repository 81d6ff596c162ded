/*
 * Checks when the game is saved, what comes back, and what happens when a save is damaged, foreign
 * or cannot be written. The probe scenes' progress is the value followed from memory through the
 * player's XML file and back. A change of scene and a normal closing both save, so tests set
 * progress first and then trigger one of them. Many checks compare the text of the file before and
 * after, to show that nothing was written.
 */
#include "engine/animation/AnimationContainer.h"
#include "engine/animation/AnimationManager.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "tests/game/shell/ShellTest.h"
#include "tests/support/FullDisk.h"

#include <algorithm>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using SavedGame = ShellTest;

// A save with a root element and nothing in it, for trying the version and the state by
// themselves.
std::string SaveOf(int version, int state)
{
    return "<GameApp version=\"" + std::to_string(version) + "\" m_iState=\"" + std::to_string(state) + "\"></GameApp>";
}

TEST_F(SavedGame, ClosingTheWindowAndStartingAgainGoesOnWhereThePlayerWas)
{
    StartNewGame();
    Scene(kYard).progress = 3;
    GetApp().SetState(kBarn);
    Scene(kBarn).progress = 5;
    // Of these four, two remain: "task_empty" is not kept, and the second "task_a" adds nothing.
    for (const char* task : {"task_a", "task_empty", "task_b", "task_a"})
        GetApp().AddTask(task);

    Player().Restart();
    EXPECT_EQ(GetCurrentState(), kBarn);
    EXPECT_EQ(GetDifficulty(), Difficulty::Advanced);
    EXPECT_EQ(Scene(kYard).progress, 3);
    EXPECT_EQ(Scene(kBarn).progress, 5);
    EXPECT_THAT(GetApp().GetTasks(), ElementsAre("task_a", "task_b"));
    EXPECT_THAT(ReadProfile("Ann.xml"), HasSubstr(R"(version="18" m_iState="12" m_strStateName="STATE_SCREEN_1_2")"));

    // Saving again replaces the elements, and adds none.
    const std::string before = ReadProfile("Ann.xml");
    Player().Restart();
    // Every tag has one '<', so equal counts mean equal numbers of elements whatever their
    // attributes say.
    EXPECT_EQ(std::ranges::count(ReadProfile("Ann.xml"), '<'), std::ranges::count(before, '<'));
}

TEST_F(SavedGame, AClosingInTheMidstOfSomethingKeepsTheLastAutosave)
{
    StartNewGame();
    Scene(kYard).progress = 1;
    // With the HUD hidden the closing does not save, so the progress of 1 is lost and the 0 of the
    // last autosave returns.
    GetInventory().HideHud();
    Player().Restart();
    EXPECT_EQ(Scene(kYard).progress, 0);
}

TEST_F(SavedGame, ASceneThatMovesOnAsItIsLoadedSeesTheInventoryAndSavesNothingYet)
{
    StartNewGame();
    GetInventory().AddItem("Key", "inventory_key");
    GetApp().AddTask("task_a");
    GetApp().SetState(kCellar);
    Player().Quit();
    const std::string saved = ReadProfile("Ann.xml");

    // Set after the first run has quit, so the hook acts on the loading alone. The scene moves on
    // only if it finds both the item and the task, so reaching the barn proves that they were
    // loaded before it was entered.
    onEnter = [](ProbeScene& scene) {
        if (scene.GetScreenId() == kCellar && GetInventory().HasItem("inventory_key") && GetApp().HasTask("task_a"))
            GetApp().SetState(kBarn);
    };
    Player().StartSavedGame();
    EXPECT_EQ(GetCurrentState(), kBarn);
    EXPECT_EQ(ReadProfile("Ann.xml"), saved);
}

TEST_F(SavedGame, AFileThatCannotBeLoadedChangesNothingInMemory)
{
    StartNewGame();
    GetApp().AddTask("task_a");
    ASSERT_TRUE(GetApp().SaveGame());
    const std::string whole = ReadProfile("Ann.xml");
    Scene(kYard).progress = 7;

    std::vector<std::string> files = {"\xFF\xFE",    "<Other/>",      SaveOf(17, 10), SaveOf(18, 85),
                                      SaveOf(18, 4), SaveOf(18, 102), SaveOf(18, -1), SaveOf(18, 13)};
    // Adds every beginning of a good save, from the empty text to the one that lacks just the last
    // '>'. For "<a/>" that would be "", "<", "<a" and "<a/".
    for (size_t length = 0; length <= whole.rfind('>'); ++length)
        files.push_back(whole.substr(0, length));
    for (const std::string& file : files) {
        WriteProfile("Ann.xml", file);
        ASSERT_FALSE(GetApp().LoadGame()) << file;
    }
    EXPECT_EQ(GetCurrentState(), kYard);
    // 7 was never saved, so a load that failed halfway through could not have left it here.
    EXPECT_EQ(Scene(kYard).progress, 7);
    EXPECT_TRUE(GetApp().HasTask("task_a"));

    // The counterpart to the refused files: the right version with a known state loads even with
    // nothing inside. It names no difficulty, and the result is Casual although the game was
    // Advanced.
    WriteProfile("Ann.xml", SaveOf(18, 12));
    EXPECT_TRUE(GetApp().LoadGame());
    EXPECT_EQ(GetDifficulty(), Difficulty::Casual);
}

TEST_F(SavedGame, ANewGameSetsAnUnreadableSaveAside)
{
    WriteProfile("Ann.xml", SaveOf(19, 10));
    StartNewGame();
    EXPECT_EQ(ReadProfile("Ann.bad"), SaveOf(19, 10));

    Player().Restart();
    // The new game's own save can be read, so the restart has nothing more to set aside.
    EXPECT_EQ(ReadProfile("Ann.bad2"), "(no file)");
}

TEST_F(SavedGame, AFullDiskIsReportedOnceAndLosesNeitherTheFileNorTheGame)
{
    StartNewGame();
    const std::string saved = ReadProfile("Ann.xml");
    // A reference, so the boxes that appear later are seen through it.
    const std::vector<Os::MessageBox>& boxes = Player().Platform().GetDesktop().boxes;
    Scene(kYard).progress = 2;
    WithFullDisk(100, [] {
        GetApp().SetState(kBarn);
        GetApp().SetState(GameState::MainMenu);
        return true;
    });
    EXPECT_EQ(ReadProfile("Ann.xml"), saved);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0].text, HasSubstr("Gravenhollow/Ashveil"));

    // The disk has room again. The game goes on from memory, and the closing in Restart now writes
    // the progress that could not be saved before.
    Player().Click("menu_play");
    EXPECT_EQ(GetCurrentState(), kBarn);
    Player().Restart();
    EXPECT_EQ(Scene(kYard).progress, 2);
}

TEST_F(SavedGame, PlayAfterTheEndingStartsAfreshWithTheDoorsShut)
{
    StartNewGame();
    Scene(kYard).progress = 9;
    GetApp().AddTask("task_a");
    GetInventory().AddItem("Key", "inventory_key");
    kDoorOpens.Play();
    // Lets the door finish turning, so that a Rotate of 0 later on can only come from the reset.
    Player().Settle();
    GetApp().SetState(GameState::MainMenu);
    GetApp().ResetSavedGame();
    EXPECT_EQ(ReadProfile("Ann.xml"), "");
    EXPECT_TRUE(GetApp().GetTasks().empty());
    EXPECT_FALSE(gAnimationManager->FindAnimation(kDoorOpens.GetFile()));

    Player().Click("menu_play");
    Player().Click("difficulty_2");
    Player().Restart();
    EXPECT_EQ(Scene(kYard).progress, 0);
    EXPECT_EQ(Widget("door").GetFloat("Rotate"), 0);
    EXPECT_THAT(ReadProfile("Ann.xml"), Not(testing::AnyOf(HasSubstr("task_a"), HasSubstr("inventory_key"))));
    // The reset leaves an empty file, which counts as no game rather than an unreadable one, so
    // none is set aside.
    EXPECT_EQ(ReadProfile("Ann.bad"), "(no file)");
}

TEST_F(SavedGame, EachPlayerHasAGameOfTheirOwn)
{
    StartNewGame();
    Scene(kYard).progress = 4;
    GetApp().SetState(GameState::MainMenu);

    GetApp().ChoosePlayer("Bob");
    EXPECT_FALSE(GetApp().LoadGame());
    EXPECT_EQ(Scene(kYard).progress, 0);

    GetApp().ChoosePlayer("Ann");
    EXPECT_TRUE(GetApp().LoadGame());
    EXPECT_EQ(Scene(kYard).progress, 4);
    // Bob's file exists but is empty; a missing one would read "(no file)".
    EXPECT_EQ(ReadProfile("Bob.xml"), "");
}

TEST_F(SavedGame, OnlyAChangeToAKnownStateSaves)
{
    StartNewGame();
    const std::string saved = ReadProfile("Ann.xml");
    int entries = 0;
    onEnter = [&](ProbeScene&) { ++entries; };
    Scene(kYard).progress = 1;

    // No scene is registered for this state, so the game stays where it is and enters nothing.
    GetApp().SetState(GameState::Screen_5_6);
    EXPECT_EQ(GetCurrentState(), kYard);
    EXPECT_EQ(entries, 0);
    EXPECT_THAT(Player().Platform().GetSystem().debugText, HasSubstr("STATE_SCREEN_5_6"));

    // Going to the current state enters the scene again, which runs its LoadState, but writes no
    // file. The progress of 1 survives this and is saved with the change to the barn.
    GetApp().SetState(kYard);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(ReadProfile("Ann.xml"), saved);

    GetApp().SetState(kBarn);
    EXPECT_THAT(ReadProfile("Ann.xml"), testing::AllOf(HasSubstr("m_iState=\"12\""), HasSubstr("progress=\"1\"")));
}

} // namespace
} // namespace Testing
