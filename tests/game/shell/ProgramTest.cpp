/*
 * Runs the whole program from start to exit with different switches, settings files and desktops,
 * and checks the exit code, message boxes, written files and the state reached. ShellTest serves
 * as the fixture unchanged. A test first sets its options and data files, since the program reads
 * them as it starts, and then drives the run through Player().
 */
#include "engine/layout/hxLayoutManager.h"
#include "framework/base/Language.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "tests/game/shell/ShellTest.h"
#include "tests/support/Fixtures.h"

namespace Testing {
namespace {

using testing::HasSubstr;

using Program = ShellTest;

TEST_F(Program, WithoutDataItSaysWhereItLookedAndFails)
{
    // The base constructor has put its layouts in this folder, so removing it leaves the program
    // without data to start from.
    Os::RemoveTree(data.Path("screen"));
    Player().Start();
    EXPECT_EQ(Player().Run().ExitCode(), 1);
    ASSERT_EQ(Player().Platform().GetDesktop().boxes.size(), 1u);
    EXPECT_THAT(Player().Platform().GetDesktop().boxes[0].text, HasSubstr(data.Path()));
}

TEST_F(Program, AnUnknownSwitchEndsItCleanly)
{
    options.switches = "-nonsense";
    Player().Start();
    // A run that has not ended gives no code, which becomes 0 here and fails the check just like a
    // normal exit.
    EXPECT_NE(Player().Run().WaitForExit().value_or(0), 0);
    EXPECT_EQ(Fw::AppBase::Get(), nullptr);
}

TEST_F(Program, TheExportFindsTheGamesTextsAndOpensNoWindow)
{
    options.switches = "-export";
    Player().Start();
    EXPECT_EQ(Player().Run().ExitCode(), 0);
    // The text looked for is the end of "It doesn't work here...", without the apostrophe, which
    // XML may write as an entity.
    EXPECT_THAT(Os::ReadFile(data.Path("loc.xml")).value_or(""),
                testing::AllOf(HasSubstr("work here..."), HasSubstr("cursor_msg")));
}

TEST_F(Program, AFolderNamedLikeASwitchRunsNoTool)
{
    // The quoted folder name holds " -export " with a space on either side, so splitting the line
    // without regard to the quotes would start the export.
    options.switches = "-changedir=\"my -export files\"";
    Player().StartToMainMenu();
    EXPECT_FALSE(Os::FileExists(data.Path("loc.xml")));
}

TEST_F(Program, TheLanguageIsTheLowByteOfItsKeyIfThatIsBelow18)
{
    // 258 is 0x102, whose low byte is 2. -1 gives 255, and 18 is the first value past the range,
    // so both fall back to 0, as does text that is no number.
    for (const auto& [text, language] : {std::pair{"3", 3}, {"18", 0}, {"258", 2}, {"-1", 0}, {"x", 0}}) {
        data.Write("game.ini", std::string("[Game]\nLanguage=") + text);
        Player().Start();
        EXPECT_EQ(Fw::GetLanguage(), language) << text;
        Player().Quit();
        // Quitting puts the language back to 0, so a round cannot pass on what the one before it
        // left.
        EXPECT_EQ(Fw::GetLanguage(), 0);
    }
}

TEST_F(Program, TheEditorGetsAnEmptyWindowInEnglish)
{
    data.Write("game.ini", "[Game]\nLanguage=3");
    options.switches = "-editor";
    Player().Start();
    Player().Wait(1000);
    EXPECT_EQ(GetCurrentState(), GameState::None);
    EXPECT_EQ(Fw::GetLanguage(), 0);
    EXPECT_FALSE(Player().Run().Window().IsFullScreen());
    EXPECT_EQ(Player().Quit(), 0);
}

TEST_F(Program, PlayOpensTheStartScreenWithOrWithoutASavedGame)
{
    options.switches = "-screen401";
    StartNewGame();
    EXPECT_EQ(GetCurrentState(), kCellar);
    Scene(kCellar).progress = 1;
    GetApp().SetState(kYard);
    // The save was made in the yard, yet the switch decides where the run opens. The cellar's
    // progress of 1 shows that the save was loaded all the same.
    Player().Restart();
    EXPECT_EQ(GetCurrentState(), kCellar);
    EXPECT_EQ(Scene(kCellar).progress, 1);

    EXPECT_EQ(FindStartScreen(1011), GameState::Screen_1_1G1);
    EXPECT_EQ(FindStartScreen(1111), GameState::Screen_1_11G1);
    EXPECT_EQ(FindStartScreen(0), std::nullopt);
}

TEST_F(Program, LogosGiveWayToAPressOrToTimeAndAnIntroToTheEndOfItsVideo)
{
    WriteLayout("screen/logo1/layout.xml", "");
    WriteLayout("screen/logo2/layout.xml", "");
    WriteLayout("screen/intro1/layout.xml",
                R"(<Widget class="Bitmap" name="intro_video"><Image value="ramp.ogg"/></Widget>)");
    ASSERT_TRUE(Os::CopyFile(FixturePath("video/ramp.ogg"), data.Path("ramp.ogg")));
    Player().Start();
    Player().WaitFor(GameState::PublisherLogo);
    Player().ClickAt({5, 5});
    // The press ends the first logo, and the second is still there 2800 ms later. By 3500 ms it
    // has given way without a press, so a logo lasts between the two.
    Player().Wait(2800);
    EXPECT_EQ(GetCurrentState(), GameState::StudioLogo);

    Player().Wait(700);
    ASSERT_EQ(GetCurrentState(), GameState::Intro1);
    EXPECT_GT(Widget("intro_video").GetInt("TileAnimFrameIndex"), 3);
    Player().WaitFor(GameState::MainMenu);
}

TEST_F(Program, OnAWideScreenPressesAndTheZoomPointAllowForTheMargin)
{
    options.prepare = [](ScriptedPlatform& platform) { platform.GetDesktop().screenSize = {1360, 768}; };
    options.switches = "-16:9";
    StartNewGame();
    // The margin is (1360 - 1024) / 2 = 168. A press at 10, 20 in the game reaches the scene as
    // just that, while the zoom point is given with the margin: 500 + 168 = 668. The height needs
    // no correction.
    ASSERT_EQ(hxGetScreenMarginX(), 168);
    Player().ClickAt({10, 20});
    EXPECT_EQ(Scene(kYard).lastPress, (TPoint{10, 20}));

    Widget("Screen").SetInt("ScalePointX", 500).SetInt("ScalePointY", 300).SetInt("Scale", 2);
    const Fw::ScreenScale zoom = GetApp().GetScreenScale();
    EXPECT_EQ((std::array{zoom.pointX, zoom.pointY, zoom.scale}), (std::array{668.f, 300.f, 2.f}));
}

TEST_F(Program, OnlyTheTesterHasTheDebugKey)
{
    for (const auto& [ini, completions] :
         {std::pair{"", 0}, {"[Game]\nTesterName=Bob", 0}, {"[Game]\nTesterName=Ann", 1}}) {
        data.Write("game.ini", ini);
        // Empties the save left by the round before, so that the yard's progress starts from 0
        // again.
        WriteProfile("Ann.xml", "");
        StartNewGame();
        Player().Run().Window().PressKey(Os::Key::Control, 'D');
        Player().Wait(100);
        EXPECT_EQ(Scene(kYard).progress, completions) << ini;
        Player().Quit();
    }
}

TEST_F(Program, AToggledScreenModeIsRemembered)
{
    StartNewGame();
    ASSERT_TRUE(Player().Run().Window().IsFullScreen());
    GetApp().ToggleFullScreen();
    // The setting is in the file as soon as the mode is toggled, before the run is closed.
    EXPECT_THAT(ReadProfile("Ann.ini"), HasSubstr("Windowed=1"));
    Player().Restart();
    EXPECT_FALSE(Player().Run().Window().IsFullScreen());
}

} // namespace
} // namespace Testing
