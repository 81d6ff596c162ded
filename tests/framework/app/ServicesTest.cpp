/*
 * Checks what an application offers its widgets and its author: images, dialogs, settings, browser
 * calls and the screen-saver mode. The tests start an application on a scripted platform, call its
 * services directly or through callbacks such as onChar and onStep, and look at what the platform
 * has stored, opened or shown. Tests with pictures must set up the group store before they load,
 * and the fixture resets it afterwards because it is shared by the whole process. The screen-saver
 * tests start with a command-line switch and mostly ask whether an event ends the program.
 */
#include "framework/app/AppParts.h"
#include "framework/graphics/BitMask.h"
#include "framework/graphics/DDImage.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/images/ImageLib.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace Fw {
namespace {

using namespace Testing;
using Id = Os::MessageId;

class Services : public testing::Test {
protected:
    static constexpr uint32_t kRed = 0xFFFF0000;
    static constexpr uint32_t kFaintGreen = 0x4000FF00;

    // Runs even if an ASSERT has left the test early, so no test inherits the folder of another.
    void TearDown() override { GroupStoreReset(); }

    void ProvidePicture()
    {
        // Two pixels: a faint green with alpha 0x40 on the left and an opaque red on the right,
        // which makes it easy to tell which one a mask or a copy has taken.
        ImageLib::WritePNGImage(platform.Files().Path("dots.png"), {2, 1, {kFaintGreen, kRed}});
        GroupStoreInit(platform.Files().Path() + '/');
    }

    std::optional<uint32_t> Stored(const char* name)
    {
        return platform.GetSettings().Read("SOFTWARE\\Studio", name).value_or(Os::Setting{}).AsNumber();
    }

    // The key ends with a backslash, yet Stored reads below "SOFTWARE\\Studio", so the application
    // has to cope with the extra separator.
    static void UseRegistry(TestApp& app) { app.Settings().registryKey = "Studio\\"; }

    ScriptedPlatform platform;
};

TEST_F(Services, LoadsImagesWithTheirMasksAndCopiesParts)
{
    ProvidePicture();
    AppRun run(platform);
    std::unique_ptr<DDImage> image;
    std::unique_ptr<BitMask> mask;
    LoadImageWithMask(run.App(), "dots", image, mask);
    ASSERT_TRUE(image && mask);
    EXPECT_EQ(image->m_strPath, "dots");
    // The faint pixel with alpha 0x40 stays out of the mask, the opaque one is in it.
    EXPECT_FALSE(mask->Test(0, 0));
    EXPECT_TRUE(mask->Test(1, 0));

    image->m_iCelColumns = 2;
    // The part is the right pixel alone, hence red. The number of columns set above must come
    // along unchanged.
    const std::unique_ptr<DDImage> copy = run.App().CreateImageCopy(*image, {1, 0, 1, 1});
    EXPECT_NEAR(Color::FromArgb(copy->GetBits()[0]).red, 255, 1);
    EXPECT_EQ(copy->m_iCelColumns, 2);

    LoadImageWithMask(run.App(), "missing", image, mask);
    // A failed load empties the image, but the mask is still set afterwards.
    EXPECT_TRUE(!image && mask);
    EXPECT_EQ(run.App().GetImage("missing"), nullptr);
}

TEST_F(Services, SharesImagesUntilTheUpdateAfterTheirLastUse)
{
    ProvidePicture();
    AppRun run(platform);
    const auto isNew = [&](const char* name, const char* variant) {
        bool created = false;
        // The returned reference is dropped at the end of this statement, so the image is unused
        // from here on unless somebody else holds it.
        run.App().GetSharedImage(name, variant, &created);
        return created;
    };
    SharedImageRef held = run.App().GetSharedImage("dots", "", nullptr);
    EXPECT_EQ(held.GetImage()->m_iWidth, 2);
    EXPECT_TRUE(isNew("dots", "bold"));
    // Not created again, for two reasons: upper and lower case count as the same, and no update
    // has yet removed the unused image.
    EXPECT_FALSE(isNew("DOTS", "BOLD"));
    run.Wait(50);
    // The updates during the wait have dropped the unused bold variant, while the plain one
    // survives because held still refers to it.
    EXPECT_TRUE(isNew("dots", "bold"));
    EXPECT_FALSE(isNew("dots", ""));

    EXPECT_EQ(run.App().GetSharedImage("!dots", "", nullptr).GetImage()->m_iWidth, 0);
    EXPECT_EQ(run.App().GetSharedImage("missing", "", nullptr).GetImage(), nullptr);
    run.Close();
    // The reference outlives the application's images and must then give null instead of a
    // dangling pointer.
    EXPECT_EQ(held.GetImage(), nullptr);
}

TEST_F(Services, AModalDialogTakesTheInputUntilItIsAnswered)
{
    AppRun run(platform);
    TestApp& app = run.App();
    int result = 0;
    app.onChar = [&](char) {
        // Has the same id as the next dialog, which takes its place. The count of 1 below shows
        // that the two don't stack.
        app.DoDialog(5, true, "Replaced", "", "", DialogButtons::None);
        result = app.DoDialog(5, true, "Leave?", "It is dark outside.", "", DialogButtons::YesNo).WaitForResult();
    };
    run.Window().Type(U"q");
    run.TakeInput();
    ASSERT_EQ(app.GetDialogCount(), 1);
    const TRect panel = app.GetDialog(5)->GetRect();
    // Half of the 640 pixels wide and centred: (640 - 320) / 2 = 160. The height is compared with
    // itself and so left open.
    EXPECT_EQ(panel, (TRect{160, 96, 320, panel.height}));
    EXPECT_FALSE(app.KillDialogId(6));

    run.hooks.clear();
    // Beside the dialog, where a modal one must keep the click from the widgets below.
    run.Window().Click({1, 1});
    const TRect no = app.GetDialog(5)->GetNoButton()->GetRect();
    run.Window().Click({no.x + 5, no.y + 5});
    EXPECT_THAT(run.TakeInput(), testing::Not(testing::Contains("down 1,1 left 1")));
    EXPECT_EQ(result, Dialog::kNoId);
    EXPECT_EQ(run.hooks, (Log{"button 3005", "modal close"}));
    EXPECT_EQ(app.GetDialog(5), nullptr);

    // Closing the window unwinds a wait, and the dialog goes with the application.
    run.Window().Type(U"q");
    run.TakeInput();
    EXPECT_EQ(run.Close(), 0);
    // The wait was never answered, so it must return this value instead of keeping the program
    // from ending.
    EXPECT_EQ(result, Dialog::kNoResult);
}

TEST_F(Services, ADialogKilledInsideItsOwnWaitStillGivesItsResult)
{
    AppRun run(platform);
    TestApp& app = run.App();
    int result = 0;
    app.onChar = [&](char) { result = app.DoDialog(5, true, "Wait", "", "", DialogButtons::None).WaitForResult(); };
    app.onStep = [&] {
        // Runs during the dialog's own wait. The result is set before the kill, and WaitForResult
        // must still return it although the dialog has been removed by then. Steps without a
        // dialog do nothing.
        if (Dialog* dialog = app.GetDialog(5)) {
            dialog->m_iResult = 7;
            app.KillDialogId(5);
        }
    };
    run.Window().Type(U"q");
    run.Wait(100);
    EXPECT_EQ(result, 7);
}

TEST_F(Services, ATabletIsToldWhereTheTextGoes)
{
    platform.GetDesktop().hasScreenKeyboard = true;
    AppRun run(platform);
    run.Wait(50);
    EditWidget field;
    field.ResizeRect({2, 100, 50, 20});
    run.App().GetWidgetManager().AddWidget(field);
    run.App().GetWidgetManager().SetFocus(&field);
    // The platform learns of a caret when an edit field takes the focus, and the caret must vanish
    // again once nothing has it.
    EXPECT_EQ(run.Window().Caret(), (Os::Rect{10, 100, 1, 1}));
    run.App().GetWidgetManager().SetFocus(nullptr);
    EXPECT_EQ(run.Window().Caret(), std::nullopt);
}

TEST_F(Services, SettingsSurviveInTheRegistry)
{
    // Stored as text and not as a number, so it is ignored and the default of 0.85 stays.
    platform.GetSettings().Write("SOFTWARE\\Studio", "SfxVolume", Os::Setting::FromString("10"));
    {
        // The block ends this run before the checks below, because leaving it is what sets
        // InProgress back to 0.
        AppRun run(platform, "", UseRegistry);
        EXPECT_EQ(run.App().GetSfxVolume(), 0.85);
        EXPECT_EQ(Stored("InProgress"), 1u);
        // Volumes are stored as whole percent with the rest cut off: 0.257 becomes 25 and is read
        // back as 0.25.
        run.App().SetMusicVolume(0.257);
        run.App().Mute(false);
        run.Window().Move({30, 40});
        run.Wait(50);
    }
    EXPECT_EQ(Stored("InProgress"), 0u);
    EXPECT_EQ(Stored("MusicVolume"), 25u);

    AppRun run(platform, "", UseRegistry);
    run.Wait(50);
    EXPECT_EQ(run.App().GetMusicVolume(), 0.25);
    EXPECT_TRUE(run.App().IsMuted());
    EXPECT_EQ(run.Window().Position(), (Os::Point{30, 40}));
    EXPECT_FALSE(run.Parts().registry.WasLastRunAborted());
}

TEST_F(Services, RegistryValuesNeedAKeyAndMayLieInSubKeys)
{
    AppRun run(platform);
    TestApp& app = run.App();
    const uint8_t value[] = {1, 2, 3};
    // No registry key has been set yet, so there is no place to write to.
    EXPECT_FALSE(app.RegistryWrite("Sub\\Name", 3, value));

    UseRegistry(app);
    EXPECT_TRUE(app.RegistryWrite("Sub\\Name", 3, value));
    EXPECT_TRUE(platform.GetSettings().Read("SOFTWARE\\Studio\\Sub", "Name"));
    uint32_t type = 0;
    uint8_t buffer[4] = {};
    // Three bytes don't fit into two, and the read fails instead of giving a part. With the whole
    // buffer it returns the length, 3, and leaves the fourth byte alone.
    EXPECT_EQ(app.RegistryRead("Sub\\Name", type, std::span(buffer, 2)), std::nullopt);
    EXPECT_EQ(app.RegistryRead("Sub\\Name", type, buffer), 3u);
    EXPECT_EQ(type, 3u);
    EXPECT_THAT(buffer, testing::ElementsAre(1, 2, 3, 0));

    app.RegistryEraseValue("Sub\\Name");
    EXPECT_EQ(app.RegistryRead("Sub\\Name", type, buffer), std::nullopt);

    // A file where the store's folder should be.
    platform.GetSettings() = Os::SettingsStore(platform.Files().Write("file", "") + "/registry");
    EXPECT_FALSE(app.RegistryWrite("Name", 3, value));
}

TEST_F(Services, AnOpenedUrlSucceedsWhenTheBrowserTakesTheForeground)
{
    AppRun run(platform);
    run.Wait(50);
    EXPECT_TRUE(run.App().OpenURL("http://a.example", true));
    // The first call is still waiting for the browser, so this one succeeds without opening the
    // address a second time.
    EXPECT_TRUE(run.App().OpenURL("http://a.example", true));
    EXPECT_EQ(platform.GetSystem().openedUrls.size(), 1u);
    run.Wait(11'500);
    // Waiting for the browser goes on for more than 11.5 seconds and is given up by 12.5.
    EXPECT_TRUE(run.Parts().urls.IsOpening());
    run.Wait(1000);
    EXPECT_FALSE(run.Parts().urls.IsOpening());

    platform.GetSystem().canOpenUrls = false;
    EXPECT_FALSE(run.App().OpenURL("http://a.example", true));
    EXPECT_FALSE(run.Parts().urls.IsOpening());

    platform.GetSystem().canOpenUrls = true;
    run.App().OpenURL("http://a.example", true);
    // Losing the foreground is taken as the sign that the browser has come up, and the application
    // then ends by itself.
    platform.GetDesktop().LoseFocus();
    EXPECT_EQ(run.WaitForExit(500), 0);
}

class ScreenSaverMode : public testing::Test {
protected:
    static bool HasClosed(AppRun& run) { return run.WaitForExit(300).has_value(); }

    ScriptedPlatform platform;
};

TEST_F(ScreenSaverMode, EndsAtTheFourthMoveToANewPlace)
{
    AppRun run(platform, "-screensaver");
    EXPECT_EQ(run.App().GetCursorNumber(), AppBase::kNoCursor);
    // The places 1, 2 and 3 are three moves, since repeats of 2 don't count. The move to 4 below
    // is the fourth and ends the program.
    for (const int x : {1, 2, 2, 2, 3})
        run.Window().MoveMouse({x, 0});
    run.Window().Post({.id = Id::SystemCommand, .value = int(Os::SystemCommand::Close)});
    EXPECT_FALSE(HasClosed(run));
    EXPECT_EQ(run.input, Log{});

    run.Window().MoveMouse({4, 0});
    EXPECT_TRUE(HasClosed(run));
}

TEST_F(ScreenSaverMode, OnlyAPressCountsWhileTheMonitorPowersDown)
{
    AppRun run(platform, "-screensaver");
    run.Window().Post({.id = Id::SystemCommand, .value = int(Os::SystemCommand::MonitorPower)});
    platform.GetDesktop().LoseFocus();
    // While the monitor powers down, a lost focus doesn't end the program, but a key pressed
    // afterwards does.
    EXPECT_FALSE(HasClosed(run));
    run.Window().KeyDown('A');
    EXPECT_TRUE(HasClosed(run));
}

TEST_F(ScreenSaverMode, AnOldSystemAsksForThePassword)
{
    platform.GetSystem().version = {Os::OsVersion::Family::Windows9x, 4};
    platform.GetSettings().Write("Control Panel\\Desktop", "ScreenSaveUsePassword", Os::Setting::FromNumber(1));
    int attempts = 0;
    // Refuses the first password and accepts the second, so the key press leaves the screen saver
    // running and the mouse button ends it.
    platform.GetScreenSaver().passwordCheck = [&](Os::Window&) { return ++attempts == 2; };

    AppRun run(platform, "-screensaver");
    run.Window().KeyDown('A');
    EXPECT_FALSE(HasClosed(run));
    EXPECT_TRUE(platform.GetScreenSaver().announced);
    run.Window().Press({1, 1});
    EXPECT_TRUE(HasClosed(run));
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(platform.GetScreenSaver().announced);
}

TEST_F(ScreenSaverMode, BoxesGoToAFreshLog)
{
    // The pattern below has to match the whole file, so this line must be gone: the first message
    // starts a new log and the second is added to it.
    platform.Files().Write("ScrError.txt", "from an earlier run\n");
    AppRun run(platform, "-screensaver");
    EXPECT_EQ(run.App().MsgBox("First", "Title"), 1);
    run.App().Popup("Second");
    EXPECT_TRUE(platform.GetDesktop().boxes.empty());
    EXPECT_THAT(Os::ReadFile("ScrError.txt").value(),
                testing::MatchesRegex("First 21:30:00 [0-9]+\nSecond 21:30:00 [0-9]+\n"));
}

} // namespace
} // namespace Fw
