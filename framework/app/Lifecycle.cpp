/*
 * Takes the application from start to end: SetUp creates the managers, Init readies settings,
 * window and sound, Run surrounds the main loop, and TearDown destroys what is left. Shutdown is
 * separate because it can come in the middle of a step, from a message or from another thread. It
 * therefore stops and hides things but leaves the managers in place for code that is still
 * running. The shutdown flags and the primary thread's id are what tie these stages together.
 */
#include "framework/app/Lifecycle.h"

#include "framework/app/AppParts.h"
#include "framework/app/CommandLine.h"
#include "framework/app/Ticks.h"
#include "framework/app/WindowPlacement.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/Environment.h"
#include "framework/base/MTRand.h"
#include "framework/base/Paths.h"
#include "framework/base/Random.h"
#include "framework/base/Strings.h"
#include "framework/media/files/PakInterface.h"
#include "framework/media/images/ImageLib.h"
#include "framework/media/resources/ResourceManager.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/System.h"

namespace Fw {

Lifecycle::Lifecycle(AppBase& app)
    : m_App(app)
    , m_iTimeLoaded(Ticks())
{
}

void Lifecycle::SetUp()
{
    Os::System& system = Os::Current().GetSystem();
    system.InstallCrashHandler();
    ImageLib::LoadJ2KCodec();

    AppSettings& settings = m_App.Settings();
    settings.productVersion = m_App.GetProductVersion(system.ExecutablePath());
    settings.changeDirTarget = GetFileDir(system.ExecutablePath());
    settings.tabletPC = Os::Current().GetDesktop().HasScreenKeyboard();
    settings.pageFlipAllowed = !settings.tabletPC;

    AppParts& parts = m_App.Parts();
    // Set before the managers are built, so that an image created from then on finds its host.
    ImageHost::SetGlobal(&parts.images);
    parts.widgets = std::make_unique<WidgetManager>(m_App);
    parts.resources = std::make_unique<ResourceManager>(m_App);
}

void Lifecycle::Init()
{
    // Until this is set the id is 0, and Shutdown then runs on whichever thread calls it.
    m_iPrimaryThread = Os::Current().GetThreads().CurrentId();
    if (m_bShutdown)
        return;

    RequireMediaSupport();
    m_App.BeforeRegistryHook();
    m_App.ReadFromRegistry();
    ChooseAppDataFolder();
    // Runs after the registry has been read, so the command line has the last word on a setting
    // that both change.
    if (!m_bCommandLineParsed)
        m_App.ParseCommandLine();

    AppSettings& settings = m_App.Settings();
    Os::Desktop& desktop = Os::Current().GetDesktop();
    if (settings.aspectFit)
        settings.width = ChooseLogicalWidth(settings, desktop.ScreenSize());
    if (settings.screenSaverMode)
        settings.onlyOneCopy = false;
    EnterWorkingFolder();
    if (!desktop.ClaimSingleInstance(settings.productName))
        m_App.NotifyOtherInstance();

    // Must come before the seeding, which takes its seed from the recording, and before the
    // window, whose opening replays the video mode.
    if (m_App.Parts().player.IsPlaying())
        LoadRecording();
    SeedGenerators();
    OpenWindow();
    StartSound();
    if (settings.screenSaverMode)
        m_App.SetCursorNumber(AppBase::kNoCursor);
    m_App.InitHook();
    m_bInitialised = true;
}

void Lifecycle::RequireMediaSupport()
{
    if (Os::Current().GetSystem().HasMediaSupport())
        return;

    Os::Current().GetDesktop().ShowMessageBox(
        {.title = m_App.GetString("YOU_NEED_DIRECTX", "You need DirectX"),
         .text = m_App.GetString("APP_REQUIRES_DIRECTX", "This application requires DirectX to run.  "
                                                         "You can get DirectX at http://www.microsoft.com/directx"),
         .icon = Os::BoxIcon::Error});
    m_App.DoExit(1);
}

void Lifecycle::ChooseAppDataFolder()
{
    if (!IsVistaOrLater())
        return;

    AppSettings& settings = m_App.Settings();
    SetAppDataFolder(RemoveTrailingSlash(Os::Current().GetSystem().DataFolder()) + '\\' + settings.companyName + '\\'
                     + settings.productName + '\\');
    settings.demoFileName = InAppDataFolder(settings.demoFileName);
}

void Lifecycle::EnterWorkingFolder()
{
    const std::string& folder = m_App.Settings().changeDirTarget;
    // A hook that returns true replaces the change of folder. The pak file below has a relative
    // name, so it has to wait until the folder is settled.
    if (!m_App.ChangeDirHook(folder))
        Os::SetWorkingFolder(folder);
    gPakInterface.AddPakFile("main.pak"); // there need not be one
}

void Lifecycle::LoadRecording()
{
    std::string error;
    if (m_App.Parts().player.ReadDemoFile(error))
        return;
    m_App.Settings().demoMode = DemoMode::Off;
    m_App.Popup(error);
    m_App.DoExit(1);
}

void Lifecycle::SeedGenerators()
{
    const Player& player = m_App.Parts().player;
    // A playback needs the same random numbers as the recorded run. Both generators get the one
    // seed, which is also kept in the member.
    m_iRandomSeed = player.IsPlaying() ? player.GetFile().randomSeed : Ticks();
    MTRand::Global().SRand(m_iRandomSeed);
    SeedRand(m_iRandomSeed);
}

void Lifecycle::OpenWindow()
{
    m_App.PreWindowHook();
    const TRect screen{0, 0, m_App.GetWidth(), m_App.GetHeight()};
    // The widget tree gets its logical size before there is a window, so that making the window
    // finds it laid out.
    m_App.GetWidgetManager().Resize(screen, screen);
    m_App.MakeWindow();
    m_App.Parts().player.ReplayVideoMode();
    m_App.Parts().window.Activate();
}

void Lifecycle::StartSound()
{
    m_App.GetSoundEngine().Startup();
    const Volumes& volumes = m_App.Parts().volumes;
    m_App.SetSfxVolume(volumes.sfx);
    m_App.SetMusicVolume(volumes.music);
}

void Lifecycle::Run()
{
    // Init may already have led to a shutdown, and then nothing must be started.
    if (m_bShutdown)
        return;

    AppParts& parts = m_App.Parts();
    parts.cursorThread.Start();
    if (m_App.Settings().autoStartLoadingThread)
        parts.loader.Start();
    parts.window.Show();
    parts.window.Activate();

    const uint32_t start = Ticks();
    // Without this first tick, the first timer message would measure its gap from 0 and could pass
    // for a stall.
    parts.input.StartTimer(start);
    m_bRunning = true;
    m_App.MainLoop();
    // Widgets handed over for deletion in the last step may still be waiting, and no further step
    // will come to free them.
    m_App.ProcessSafeDeleteList();
    m_bRunning = false;
    // The loading thread must have ended before the closing hook runs and the settings are
    // written.
    parts.loader.Wait();

    ReportStatistics(Ticks() - start);
    m_App.OnMainLoopEnded();
    m_App.WriteToRegistry();
}

void Lifecycle::ReportStatistics(uint32_t milliseconds) const
{
    const AppParts& parts = m_App.Parts();
    const Presenter::Statistics drawing = parts.presenter.GetStatistics();
    OutputDebug("Seconds       = %g\r\n", double(milliseconds) / kMillisecondsPerSecond);
    OutputDebug("Sleep Count   = %d\r\n", parts.loop.GetSleepCount());
    OutputDebug("Update Count  = %d\r\n", parts.loop.GetUpdateCount());
    OutputDebug("Draw Count    = %d\r\n", drawing.drawCount);
    OutputDebug("Draw Time     = %d\r\n", drawing.drawTime);
    OutputDebug("Screen Blt    = %d\r\n", drawing.lastPresentTime);
    // Measured against busy time, not the whole run: 600 draws in 3,000 milliseconds give 200. The
    // product is 64 bits wide because 3 million draws times 1,000 would overflow an int, and the
    // test on busy prevents a division by zero.
    if (const int busy = drawing.drawTime + drawing.lastPresentTime; busy > 0)
        OutputDebug("Avg FPS       = %d\r\n", int(int64_t(drawing.drawCount) * kMillisecondsPerSecond / busy));
}

void Lifecycle::Shutdown()
{
    // Another thread only leaves a request. FrameLoop::Process finds it and calls Shutdown again
    // from the thread that runs the loop.
    if (m_iPrimaryThread != 0 && m_iPrimaryThread != Os::Current().GetThreads().CurrentId()) {
        m_bShutdownRequested = true;
        return;
    }
    // The exchange lets one call through. A second one, be it from the hook below or from
    // TearDown, returns here.
    if (m_bShutdown.exchange(true))
        return;

    AppParts& parts = m_App.Parts();
    m_App.ShutdownHook();
    if (parts.player.IsPlaying())
        parts.controls.RestoreVolumes();
    parts.cursorThread.Stop();
    parts.window.Hide(); // which also gives the desktop back after full screen
    // Settings that were never loaded are not written, or defaults could replace the stored ones.
    if (parts.registry.WereSettingsLoaded())
        m_App.WriteToRegistry();
    ImageLib::FreeJ2KCodec();
}

void Lifecycle::TearDown()
{
    AppParts& parts = m_App.Parts();
    // Has no effect if the shutdown has already run. Some of its steps are repeated below, so
    // those calls must bear being made twice.
    Shutdown();
    Quit();
    parts.cursorThread.Stop();
    parts.loader.Wait();

    // Needs the widget manager, from which it removes each dialog, so it comes before that manager
    // is reset.
    parts.dialogs.DeleteAll();
    parts.loop.ProcessSafeDeleteList();
    parts.widgets.reset();
    parts.resources.reset();
    parts.overlays.Release();
    parts.sharedImages.DeleteAll();
    // The display goes after the owners of images, since removing an image also asks the display
    // to drop its texture.
    parts.modes.DeleteDisplay();
    ImageHost::SetGlobal(nullptr);
    ImageLib::FreeJ2KCodec();
    parts.window.Close();

    parts.recorder.WriteDemoFile();
    Os::Current().GetDesktop().ReleaseSingleInstance();
    SetAppDataFolder("");

    parts.soundService.Stop();
    for (MusicChannel& channel : parts.musicChannels)
        channel.Release();
    parts.soundEngine.Shutdown();
}

void Lifecycle::HideAndSilence()
{
    m_App.SetMusicVolume(0);
    m_App.Parts().window.Hide();
    // Once silenced, the input dispatcher ignores timer and mouse messages and no longer applies
    // activation.
    m_bSilenced = true;
    m_App.EnforceCursor();
}

uint32_t Lifecycle::GetAge() const
{
    // As a 32-bit count of milliseconds, the age starts again from 0 after about 49.7 days.
    return Ticks() - m_iTimeLoaded;
}

std::string Lifecycle::DescribeProgram() const
{
    const AppSettings& settings = m_App.Settings();
    // The value under Time Loaded is the age as a duration, not a time of day.
    return StrFormat("Product: %s\r\nVersion: %s\r\nTime Loaded: %s\r\nFullscreen: %s\r\nPrimary ThreadId: %X\r\n",
                     settings.productName.c_str(), settings.productVersion.c_str(), FormatDuration(GetAge()).c_str(),
                     settings.windowed ? "No" : "Yes", m_iPrimaryThread.load());
}

} // namespace Fw
