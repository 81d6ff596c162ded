/*
 * Checks that a recorded session plays back identically and that playback can be steered. The
 * first test records on one scripted machine and replays on another whose clock, refresh rate,
 * clipboard and settings differ, then compares the logs of both runs. The fixture instead writes a
 * recording by hand, starts the application on it and types control keys, which must move the
 * update count without showing up in the application's own input. Jumps are mostly made while
 * paused, since otherwise the count would run on before it can be compared. The last tests use
 * debug keys and look at the boxes and files they produce.
 */
#include "framework/app/AppParts.h"
#include "framework/app/Ticks.h"
#include "framework/base/Random.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/images/ImageLib.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace Fw {
namespace {

using namespace Testing;
using testing::HasSubstr;
using Type = DemoRecord::Type;
namespace Key = Os::Key;

// What an application that asks its environment on every typed character gets to know.
AppRun::Setup Inquisitive(Log& answers, uint32_t loadingTime)
{
    // The log is captured by reference and has to outlive the run. The loading time is a parameter
    // that is gone when the callback runs, so it is copied.
    return [&answers, loadingTime](TestApp& app) {
        app.Settings().vSyncUpdates = app.Settings().auto3D = true;
        app.Settings().registryKey = "Studio";
        // The two runs sleep for different times, so a progress figure taken live during playback
        // would be likely to differ from the recorded one.
        app.onLoadingThread = [=] { Sleep(loadingTime); };
        app.onChar = [&](char) {
            uint32_t type = 0;
            // Stays 0 if the read finds nothing, which would show in the answer as a difference
            // between the machines.
            uint8_t value[1] = {};
            app.RegistryRead("Value", type, value);
            answers.push_back(app.GetClipboard() + ' ' + std::to_string(Rand()) + ' ' + std::to_string(value[0]) + ' '
                              + std::to_string(app.GetLoadingThreadProgress()));
        };
    };
}

TEST(Recording, PlaysBackTheSameOnAnotherMachine)
{
    ScriptedPlatform platform;
    const std::string file = " -demofile=" + platform.Files().Path("deep/run.dmo");
    // UTF-8 here, but the application gets one byte for the accented letter, as the check for
    // "caf\xE9 " below shows.
    platform.GetDesktop().clipboard = "caf\xC3\xA9";
    platform.GetSettings().Write("SOFTWARE\\Studio", "Value", {.bytes = "*"});

    Log recordedAnswers;
    AppRun recorded(platform, "-record" + file, Inquisitive(recordedAnswers, 300));
    recorded.Window().Type(U"a");
    recorded.Window().Click({100, 200});
    recorded.Wait(700);
    recorded.Window().DoubleClick({90, 210}, Button::Right);
    recorded.Window().TurnWheel(3);
    recorded.Wait(35);
    // Right of the 640 pixels of the window, so the recording also holds the mouse leaving.
    recorded.Window().MoveMouse({700, 0});
    platform.GetDesktop().LoseFocus();
    recorded.Wait(500);
    platform.GetDesktop().GainFocus();
    recorded.Window().KeyDown(Key::Alt);
    recorded.Window().KeyDown(Key::Return);
    recorded.Wait(500);
    // Without the switch to full screen the next click would not test scaled coordinates.
    ASSERT_TRUE(recorded.Window().IsFullScreen());
    recorded.Window().Click({512, 384});
    recorded.Window().Type(U"b");
    recorded.Wait(100);
    // The run has to be over before its file is played.
    recorded.Close();
    // Full screen scales by 0.625 here: 512 becomes 320 and 384 becomes 240. The recording thus
    // has to hold the application's coordinates and not those of the screen.
    ASSERT_THAT(recorded.input, testing::Contains("down 320,240 left 1"));
    ASSERT_THAT(recordedAnswers, testing::Each(testing::StartsWith("caf\xE9 ")));

    // Has neither the clipboard text nor the registry value, so equal answers can come only from
    // the recording.
    ScriptedPlatform other({.startTicks = 777'777});
    other.GetDesktop().refreshRate = 85;
    Log answers;
    AppRun played(other, "-play" + file, Inquisitive(answers, 900));
    played.Window().Click({5, 5}); // live input counts for nothing
    // Nobody closes this run: the recorded end of the session ends it.
    EXPECT_EQ(played.WaitForExit(), 0);

    EXPECT_EQ(played.input, recorded.input);
    // The same events are not enough, they must also fall on the same updates.
    EXPECT_EQ(played.inputUpdates, recorded.inputUpdates);
    EXPECT_EQ(answers, recordedAnswers);
    EXPECT_NEAR(played.steps, recorded.steps, 2);
    // Playback must leave the settings of the machine it runs on alone.
    EXPECT_FALSE(other.GetSettings().Read("SOFTWARE\\Studio", "MusicVolume").has_value());
}

TEST(Recording, OneThatCannotBeWrittenIsReported)
{
    ScriptedPlatform platform;
    // "file" is a plain file, so no folder of that name can be made to hold the recording. The run
    // still ends with 0, and the failure appears in the debug text.
    AppRun run(platform, "-record -demofile=" + platform.Files().Write("file", "") + "/run.dmo");
    EXPECT_EQ(run.Close(), 0);
    EXPECT_THAT(platform.GetSystem().debugText, HasSubstr("Could not write the recording"));
}

// A recording of ten minutes with two markers, of which nothing happens but a key at its very end.
class Playback : public testing::Test {
protected:
    // In updates: at 100 a second, 60,000 make 600 seconds.
    static constexpr int kLength = 60'000;

    // Called while run is being initialised, so it may use platform, which is declared before run,
    // but not run itself.
    std::string WriteRecording()
    {
        DemoWriter writer;
        writer.Write(0, {Type::VideoMode, true, 60});
        writer.Write(0, {Type::Activation, true});
        writer.Write(0, {.type = Type::SyncData, .data = {3, 3, 3, 3}}); // which nobody asks for
        writer.Write(0, {Type::LoadingComplete});
        // The last record lies exactly at the length, which shows whether playback still delivers
        // what falls on its final update.
        writer.Write(kLength, {Type::KeyDown, false, 'E'});
        // "Past" lies at update 1 and is already behind when a test begins, so the marker list
        // should start with "Cellar".
        const DemoFile file{.productVersion = "1.0",
                            .markers = {{"Past", 1}, {"Cellar", 6000}, {"Attic", 9000}},
                            .length = kLength,
                            .records = {writer.GetBytes().begin(), writer.GetBytes().end()}};
        // Written under a relative name but passed on as a full path, so the current folder has to
        // be the one that platform.Files() manages.
        Os::WriteFile("long.dmo", file.ToBytes());
        return "-play -demofile=" + platform.Files().Path("long.dmo");
    }

    // About 20 updates, enough to get past the records at update 0 and the first marker.
    void SetUp() override { run.Wait(200); }

    // Shares its name with the alias for the record type. Type::VideoMode and the like still work
    // in this class, because a lookup before :: ignores functions.
    void Type(std::u32string_view keys)
    {
        run.Window().Type(keys);
        run.Wait(20);
    }

    void Press(int modifier, int key)
    {
        modifier == Key::None ? run.Window().PressKey(key) : run.Window().PressKey(modifier, key);
        run.Wait(50);
    }

    // Only while paused does the count stay where a jump has left it.
    int FinishJump()
    {
        // Gives the key that was typed just before time to start the jump. Asked at once,
        // IsFastForwarding could still be false and the wait would end too early.
        run.Wait(20);
        EXPECT_TRUE(run.WaitUntil([&] { return !run.Parts().controls.IsFastForwarding(); }));
        return run.App().GetUpdateCount();
    }

    std::string DataPath(const std::string& name) { return platform.GetSystem().dataFolder + "/Studio/Test/" + name; }

    ScriptedPlatform platform;
    AppRun run{platform, WriteRecording()};
};

TEST_F(Playback, ChangesSpeedPausesAndSteps)
{
    // The cases build on one another. Two steps up give 100 * 1.5 * 1.5 = 225, one step down gives
    // 150, = returns to 100 and p pauses.
    const std::pair<const char32_t*, int> speeds[] = {{U"++", 225}, {U"-", 150}, {U"=", 100}, {U"p", 0}};
    for (const auto& [keys, updates] : speeds) {
        Type(keys);
        EXPECT_NEAR(run.CountUpdates(1000), updates, 3);
    }
    // Typed directly because the helper's wait of 20 ms would use up the single step before it is
    // counted.
    run.Window().Type(U"n");
    EXPECT_EQ(run.CountUpdates(200), 1);
    EXPECT_FALSE(run.App().IsMuted());
    Type(U"P");
    EXPECT_NEAR(run.CountUpdates(1000), 100, 3);

    Type(U"s");
    EXPECT_EQ(run.App().GetMusicVolume(), 0);
    Type(U"s");
    EXPECT_EQ(run.App().GetSfxVolume(), 0.85);
    EXPECT_EQ(run.input, Log{});
}

TEST_F(Playback, JumpsSilentlyTowardsTheEndAndStopsThere)
{
    Type(U"p4");
    // The 20 ms in Type are too short for the jump to end, so this sees the muting in the middle
    // of it.
    EXPECT_TRUE(run.App().IsMuted());
    // Update 48,000, which is two minutes before the end. The key 9 then goes to 59,500, five
    // seconds before it.
    EXPECT_EQ(FinishJump(), kLength - 12'000);
    Type(U"9");
    EXPECT_EQ(FinishJump(), kLength - 500);
    EXPECT_FALSE(run.App().IsMuted());

    // At 59,500 both later markers, 6000 and 9000, are behind, and playback runs on to the end and
    // stops there.
    Type(U"m");
    run.Wait(1000);
    EXPECT_EQ(run.App().GetUpdateCount(), kLength);
    // 69 is the 'E' recorded at the very last update.
    EXPECT_EQ(run.input, Log{"key 69"});
    EXPECT_EQ(run.Close(), 0);
}

TEST_F(Playback, AJumpWaitsForTheSystemsScreenSaverAndThenGoesOn)
{
    Type(U"p");
    platform.GetScreenSaver().settings = {.enabled = true, .timeoutSeconds = 7};
    // Longer than the timeout of 7 seconds, so the system's screen saver is due before the jump is
    // asked for.
    run.Wait(11'000);
    run.Parts().controls.FastForwardTo(5000);
    run.Wait(2000);
    ASSERT_TRUE(run.Parts().idle.IsScreenSaverActive());
    // The jump is still pending but must not advance while the screen saver is active.
    EXPECT_EQ(run.CountUpdates(1000), 0);

    // Stands for a user who has just touched the machine, which ends the screen saver and lets the
    // jump go on.
    platform.GetScreenSaver().lastInputTick = Ticks();
    EXPECT_EQ(FinishJump(), 5000);
}

TEST_F(Playback, ListsTheMarkersToComeAndJumpsToOne)
{
    Type(U"pl");
    // While a dialog is open, run.Window() gives the dialog's window, so the clicks below go
    // there.
    ASSERT_EQ(run.Window().Options().title, "Marker List");
    run.Window().Click({50, 20});
    run.Wait(50);
    // A single click leaves the list open, and the double click on the same line makes the jump.
    ASSERT_EQ(platform.GetDesktop().WindowCount(), 2u);
    run.Window().DoubleClick({50, 20});
    EXPECT_EQ(FinishJump(), 6000);
    EXPECT_EQ(platform.GetDesktop().WindowCount(), 1u);
    EXPECT_EQ(run.input, Log{});
}

TEST_F(Playback, JumpsToATypedTimeAndRemembersIt)
{
    Type(U"pj");
    ASSERT_EQ(run.Window().Options().title, "Jump To Time");
    Type(U"9:00");
    Press(Key::None, Key::Return);
    // Nine minutes left are 54,000 updates, and the jump stops another 100 before that, at 5900.
    EXPECT_EQ(FinishJump(), kLength - 54'100);
    EXPECT_EQ(platform.GetSettings().Read("SOFTWARE", "DemoJumpTime"), Os::Setting::FromString("9:00"));

    Type(U"j");
    Type(U"1");
    run.Window().Click({200, 50}); // Cancel
    // Cancel drops the typed 1, so the count stays at 5900.
    EXPECT_EQ(FinishJump(), kLength - 54'100);

    Type(U"j");
    Type(U"480");
    run.Window().Click({90, 50}); // Ok
    // A number without a colon counts as seconds: 480 are 48,000 updates, and with the same 100 to
    // spare the jump ends at 11,900.
    EXPECT_EQ(FinishJump(), kLength - 48'100);
}

TEST_F(Playback, ClosingTheMainWindowEndsADialogToo)
{
    // Fetched before the dialog opens, since run.Window() would give the dialog afterwards.
    ScriptedWindow& mainWindow = run.Window();
    Type(U"l");
    mainWindow.RequestClose();
    EXPECT_EQ(run.WaitForExit(500), 0);
}

TEST_F(Playback, DebugKeysSteerTheLoop)
{
    Press(Key::Control, Key::F10);
    // A quarter of the normal speed. The same keys pressed again take it back, which the last
    // count of this test relies on.
    EXPECT_NEAR(run.CountUpdates(1000), 25, 1);
    Press(Key::Control, Key::F10);

    Press(Key::None, Key::F10);
    EXPECT_EQ(run.CountUpdates(200), 0);
    // The first F10 has paused the loop, and a further one lets a single update through. Pressed
    // without the helper, whose wait would let that update pass uncounted.
    run.Window().PressKey(Key::F10);
    EXPECT_EQ(run.CountUpdates(200), 1);
    Press(Key::Shift, Key::F10);
    EXPECT_NEAR(run.CountUpdates(1000), 100, 3);
}

TEST_F(Playback, DebugKeysShowReadoutsAndReports)
{
    const DebugOverlays& overlays = run.Parts().overlays;
    Press(Key::None, Key::F3);
    // No full second has been measured yet, so the rate starts at 0.
    EXPECT_EQ(overlays.GetMainText(), "FPS: 0");
    // Some 25 updates have passed, which leaves about 599.75 seconds, and the fraction is cut off.
    EXPECT_EQ(overlays.GetTimeLeftText(), "00:09:59");
    run.Wait(1100);
    EXPECT_EQ(overlays.GetMainText(), "FPS: 100");
    Press(Key::Shift, Key::F3);
    EXPECT_EQ(overlays.GetMainText(), "0,0");

    // A reference, so it also sees the boxes that open later. Reading with at() makes a box that
    // never opened an exception instead of undefined behaviour.
    const std::vector<Os::MessageBox>& boxes = platform.GetDesktop().boxes;
    Press(Key::None, Key::F8);
    EXPECT_THAT(boxes.at(0).text,
                testing::StartsWith("3D-Mode is Off (3D is Unsupported on this system)\r\n\r\nNum Images: "));
    EXPECT_THAT(boxes.at(0).text, testing::EndsWith("R5G6B5: 0 - 0 KB\r\nPalette8: 0 - 0 KB\r\n"));
    Press(Key::None, Key::F2);
    // The first F2 opens no box, the second shows the results. The count of 2 below confirms that
    // the pair gave one box and that a plain R gave none.
    Press(Key::None, Key::F2);
    EXPECT_EQ(boxes.at(1).title, "Perf Results");
    Press(Key::None, 'R');
    EXPECT_EQ(boxes.size(), 2u);
    Press(Key::Shift, Key::F8);
    EXPECT_EQ(boxes.at(2).text, run.App().Is3DAccelerated() ? "3D-Mode: ON" : "3D-Mode: OFF");
    Press(Key::Alt, 'R'); // there is no changed source file to read, and it says so
    EXPECT_EQ(boxes.size(), 4u);
}

TEST_F(Playback, ScreenshotsAreNumberedOnFromTheHighest)
{
    Press(Key::None, Key::F3);
    Press(Key::None, Key::F11);
    // Leaves a gap after 1, so the next number must follow the highest, 7, and not fill the gap.
    // "imagery9" does not fit the naming and must not push the number to 10.
    Os::CopyFile(DataPath("_screenshots/image1.png"), DataPath("_screenshots/image7.png"));
    Os::WriteFile(DataPath("_screenshots/imagery9.png"), "");
    Press(Key::None, Key::F11);

    GroupStoreInit(DataPath("_screenshots/"));
    const std::unique_ptr<ImageLib::Image> shot = ImageLib::GetPNGImage("image8.png");
    // Undone before the assertion, because a failing ASSERT leaves the test at once and the store
    // would stay set up for the next one.
    GroupStoreReset();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 640);
    EXPECT_EQ(shot->bits.front(), 0xFF0000FFu);
    EXPECT_EQ(shot->bits[469 * 640 + 580], 0xFF000000u); // the corner of the frame-rate readout
}

TEST_F(Playback, TheImageDumpListsEveryImageLargestFirst)
{
    std::vector<uint32_t> pixels(1000 * 1000, 0x80FF0000);
    // Red above and blue below, both half transparent, so that the thumbnail can show that it was
    // scaled and keeps its colours.
    std::fill(pixels.begin() + 500 * 1000, pixels.end(), 0x800000FF);
    MemoryImage large;
    large.SetBits(pixels.data(), 1000, 1000);
    large.m_strPath = "a<b>&c";
    const MemoryImage empty;
    // The dump covers the images that exist at this moment, so both local ones must be alive here.
    Press(Key::Shift, Key::F11);

    const std::string page = Os::ReadFile(DataPath("_dump/imagelist.html")).value();
    const std::string none = "<TD>&nbsp;</TD>\n";
    EXPECT_THAT(page,
                testing::StartsWith("<HTML><BODY BGCOLOR=EEEEFF><CENTER><FONT SIZE=+2><B>Sat Oct 31 21:30:00 2020\n"));
    // 1000 * 1000 pixels of four bytes make 4,000,000. As the largest image it gets number 0000,
    // and the special characters of its path come out escaped.
    EXPECT_THAT(page, HasSubstr("CELLPADDING=4><TR>\n"
                                "<TD><A HREF=img0000.png><IMG SRC=thumb0000.jpg WIDTH=64 HEIGHT=64></A></TD>\n"
                                "<TD ALIGN=RIGHT>1000 x 1000<BR>4,000,000 bytes</TD>\n<TD>mBits<BR>4,000,000</TD>\n"
                                + none + none + none + none + none + "<TD>HasAlpha</TD>\n" + none + none + none + none
                                + "<TD>a&lt;b&gt;&amp;c</TD>\n</TR>\n"));
    // The display has the screen and the cursor's scratch area.
    EXPECT_THAT(page, HasSubstr("<TD>DDSurface<BR>1,228,800</TD>"));
    EXPECT_THAT(page, HasSubstr("0 x 0<BR>0 bytes"));
    // The sum of 4,000,000 for the large image, 1,228,800 for the screen and 16,384 for the
    // scratch area, which is 4096 pixels of four bytes.
    EXPECT_THAT(page, HasSubstr("<TD>Totals</TD>\n<TD>5,245,184</TD>\n<TD>4,000,000</TD>\n"));
    // The large image, the screen and the scratch area. The empty image has a row in the table but
    // no picture.
    EXPECT_EQ(Os::ListFolder(DataPath("_dump"), "*.png").size(), 3u);
    EXPECT_EQ(Os::ListFolder(DataPath("_dump"), "*.jpg").size(), 3u);

    GroupStoreInit(DataPath("_dump/"));
    const std::unique_ptr<ImageLib::Image> thumbnail = ImageLib::GetJPEGImage("thumb0000.jpg");
    GroupStoreReset();
    ASSERT_TRUE(thumbnail);
    // The colours meet at row 32 of 64, so rows 28 and 36 keep clear of the seam. JPEG is lossy,
    // hence a limit of 200 and not an exact value.
    EXPECT_GT(Color::FromArgb(thumbnail->bits.at(28 * 64)).red, 200);
    EXPECT_GT(Color::FromArgb(thumbnail->bits.at(36 * 64)).blue, 200);
}

} // namespace
} // namespace Fw
