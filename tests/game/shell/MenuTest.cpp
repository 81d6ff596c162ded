// The menus as a player meets them, on the stand-in data.
#include "framework/media/sound/SoundEngine.h"
#include "game/menu/DlgYN.h"
#include "game/profile/Profiles.h"
#include "platform/Keys.h"
#include "tests/game/shell/ShellTest.h"

namespace Testing {
namespace {

class Menu : public ShellTest {
protected:
    void SetUp() override
    {
        // Undoes two options that the base constructor sets. This works because no Player() call
        // has built the player yet.
        options.programFolder.clear();
        options.allowsMisses = false;
    }

    void EnterName(std::string_view name)
    {
        Player().Type(name);
        Player().PressKey(Os::Key::Return);
    }
};

TEST_F(Menu, AFirstRunLeadsPastTheLogosAndTheIntroToAQuestionThatNeedsAGoodName)
{
    Player().Start();
    // The states are awaited in this order, with no press to hurry them, so a skipped one makes
    // the wait fail.
    for (const GameState state :
         {GameState::PublisherLogo, GameState::StudioLogo, GameState::Intro1, GameState::MainMenu})
        Player().WaitUntil(GetStateName(state), [state] { return GetCurrentState() == state; });
    EXPECT_FALSE(Player().CanClick("menu_play"));
    EXPECT_FALSE(Player().CanClick("login_cancel"));

    EnterName("");
    EXPECT_EQ(Widget("login_message").GetText(), "Please enter your name.");
    // Settings are kept in a file named after the player, as in Abe.ini. A player called Game
    // would, but for case, share game.ini, where the current player's name is stored.
    EnterName("Game");
    EXPECT_EQ(Widget("login_message").GetText(), "This name cannot be used. Please choose another.");
    // The space at the end is cut off, and nothing of the refused "Game" is left in front of the
    // name.
    EnterName("Zoe ");
    EXPECT_EQ(Widget("menu_player_name").GetText(), "Zoe");
    EXPECT_EQ(ReadProfile("game.ini"), "[Game]\nPlayerName=Zoe\n");
    EXPECT_TRUE(Player().CanClick("menu_play"));
}

TEST_F(Menu, APlayerPickedFromTheListBringsTheirSettings)
{
    WriteProfile("Abe.xml", "");
    WriteProfile("Abe.ini", "[Game]\nWindowed=1");
    Player().StartToMainMenu();
    Player().Click("menu_players");
    const hxVec2 list = Widget("login_list").GetPosition();
    // Click would press the centre of the list. The point is worked out from its corner instead,
    // 10 below the top, to land in the first row.
    Player().ClickAt({int(list.x) + 20, int(list.y) + 10});
    Player().Click("login_ok");
    EXPECT_EQ(GetProfiles().GetPlayerName(), "Abe");
    EXPECT_FALSE(Player().Run().Window().IsFullScreen());
}

TEST_F(Menu, OptionsTakeEffectAtOnceAndAreRemembered)
{
    // Run twice: while the dialog is still open, to show that the changes need no OK, and again in
    // a new run, to show that they were stored.
    const auto expectChanges = [this] {
        EXPECT_EQ(GetApp().GetSoundEngine().GetCategoryVolume(SoundCategory::Music), 0);
        EXPECT_NE(GetApp().GetSoundEngine().GetMuteMask(), 0);
        EXPECT_FALSE(Player().Run().Window().IsFullScreen());
        EXPECT_EQ(Player().Platform().GetDesktop().cursor, Os::CursorId::Arrow);
    };
    Player().StartToMainMenu();
    Player().Click("menu_options");
    Player().Drag("options_music", {0, 300});
    for (const char* box : {"options_mute", "options_cursor", "options_fullscreen"})
        Player().Click(box);
    expectChanges();

    Player().Click("options_ok");
    // The run is aborted rather than quit, so what the next one shows must have been written by
    // the time OK was pressed.
    Player().Run().Abort();
    Player().StartToMainMenu();
    expectChanges();
}

TEST_F(Menu, ExitAsksFirst)
{
    Player().StartToMainMenu();
    Player().Click("menu_exit");
    EXPECT_FALSE(Widget("YN_TextTutorial").IsShown());
    Player().Click("YN_No");
    EXPECT_FALSE(GetYesNoDialog().IsOpen());

    // Asking a second time also shows that No left the dialog fit to be opened again.
    Player().Click("menu_exit");
    Player().Click("YN_Yes");
    EXPECT_EQ(Player().Run().WaitForExit(), 0);
}

} // namespace
} // namespace Testing
