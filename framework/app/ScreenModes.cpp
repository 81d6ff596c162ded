/*
 * Builds the window and the display on it, and moves between window and full screen and between 3D
 * and plain drawing. MakeWindow and Switch rebuild the window, while Set3D works on the one that
 * is there. InitDisplay takes the screen image away from the widgets, so each success has to be
 * followed by ProcessImageFlags and AttachScreenImage. When the mode itself is at fault, a force
 * flag is set before the other mode is asked for, so that a second failure ends the program
 * instead of going round in circles.
 */
#include "framework/app/ScreenModes.h"

#include "framework/app/AppParts.h"
#include "framework/graphics/D3DTester.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"

#include <utility>

namespace Fw {

ScreenModes::ScreenModes(AppBase& app)
    : m_App(app)
{
}

// Defined here because the header only declares DDInterface, and unique_ptr needs the whole type
// to delete it.
ScreenModes::~ScreenModes() = default;

void ScreenModes::DeleteDisplay()
{
    m_pDisplay.reset();
}

void ScreenModes::MakeWindow()
{
    AppParts& parts = m_App.Parts();
    // The lock lasts to the end of the method, so it covers the whole change from the old window
    // to the new one.
    const auto serviceLock = parts.soundService.Lock();
    if (parts.window.Get()) {
        parts.soundEngine.ReleaseDevice();
        parts.window.Close();
        m_App.GetWidgetManager().SetScreenImage(nullptr);
    }

    // The display outlives a change of window and is made just once until DeleteDisplay. It has to
    // exist before the window opens, because Fail reads its error text. The cast is needed since
    // DisplayHost is a private base, which make_unique could not convert to.
    if (!m_pDisplay)
        m_pDisplay = std::make_unique<DDInterface>(static_cast<DisplayHost&>(*this), &parts.images);
    const AppSettings& settings = m_App.Settings();
    const bool windowed = settings.windowed || parts.player.IsPlaying();
    if (!parts.window.Open(settings, windowed, Os::IconId(m_App.GetAppIcon()), parts.windowProcedure))
        Fail(DisplayResult::CreateFail);

    const DisplayResult result = InitDisplay();
    // Comes before the result is looked at, so a fresh test erases the value even when the display
    // failed.
    if (m_pDisplay->GetTester() && m_pDisplay->GetTester()->IsResultFresh())
        m_App.RegistryEraseValue("Is3D");
    if (result != DisplayResult::Ok)
        FallBack(result);

    parts.activity.OnNewWindow(parts.window.Get()->IsActive());
    parts.idle.TellSystem();
    m_App.ProcessImageFlags();
    AttachScreenImage();
    parts.window.Get()->SetTimer(uint32_t(settings.frameTime));
}

// Returns only with a working display.
void ScreenModes::FallBack(DisplayResult result)
{
    // The window is asked, not the settings: during a playback it can be windowed while
    // settings.windowed is false.
    const bool windowed = m_App.Parts().window.IsPhysicallyWindowed();
    const bool modeRefused = result == DisplayResult::ExclusiveFail || result == DisplayResult::DisplayChangeFail;

    if (windowed && result == DisplayResult::InvalidColorDepth) {
        // A playback gets a window whatever is asked for, so it has no other mode to try.
        if (m_bForceWindowed || m_App.Parts().player.IsPlaying()) {
            ComplainOfColourDepth();
            m_App.DoExit(1);
        }
        ForceFullScreen();
    } else if (!windowed && modeRefused) {
        // Full screen was itself forced because a window was impossible, so no mode is left.
        if (m_bForceFullScreen)
            Fail(result);
        // Set before the switch, so that a wrong colour depth in the window ends the program
        // instead of forcing full screen.
        m_bForceWindowed = true;
        m_App.SwitchScreenModeWindowed(true);
    } else if (m_pDisplay->Is3D()) {
        Set3D(false, true);
    } else {
        Fail(result);
    }
}

DisplayResult ScreenModes::InitDisplay()
{
    m_App.PreDisplayInitHook();
    m_App.ReleaseImageBits();
    m_App.GetWidgetManager().SetScreenImage(nullptr); // it is about to be replaced
    const MainWindow& window = m_App.Parts().window;
    const DisplayResult result = m_pDisplay->Init(*window.Get(), window.IsPhysicallyWindowed());
    UpdateSyncRefreshRate();
    if (result != DisplayResult::Ok)
        return result;

    const int width = m_pDisplay->GetWidth();
    const int height = m_pDisplay->GetHeight();
    // Centres the display on the logical screen. With 1024 logical and 1280 display pixels across,
    // x is (1024 - 1280) / 2 = -128, so the application's own area still starts at 0 and the
    // widgets gain 128 on either side.
    m_App.GetWidgetManager().Resize({(m_App.GetWidth() - width) / 2, (m_App.GetHeight() - height) / 2, width, height},
                                    m_pDisplay->GetPresentationRect());
    m_App.PostDisplayInitHook();
    return result;
}

void ScreenModes::UpdateSyncRefreshRate()
{
    AppParts& parts = m_App.Parts();
    const int rate = m_pDisplay->GetRefreshRate();
    parts.loop.SetSyncRefreshRate(rate);
    parts.recorder.Record({.type = DemoRecord::Type::VideoMode, .flag = m_App.Settings().windowed, .value = rate});
}

void ScreenModes::Switch(bool windowed, bool is3D, bool force)
{
    // Once full screen is forced, a wish for a window turns into one for full screen.
    windowed = windowed && !m_bForceFullScreen;
    if (windowed == m_App.Settings().windowed && !force)
        return Set3D(is3D, true);

    // No new start of the display here, as InitDisplay runs anyway for the new window.
    Set3D(is3D, false);
    m_App.Settings().windowed = windowed;
    m_App.MakeWindow();

    AppParts& parts = m_App.Parts();
    parts.window.Show();
    if (!parts.urls.IsOpening()) // or we would take the foreground from the browser
        parts.window.Activate();
}

void ScreenModes::Set3D(bool is3D, bool reinit)
{
    if (!m_pDisplay || m_pDisplay->Is3D() == is3D)
        return;
    m_pDisplay->Set3D(is3D);
    if (!reinit)
        return;

    const DisplayResult result = InitDisplay();
    if (result != DisplayResult::Ok) {
        // Without 3D there is nothing simpler to try. A failure with 3D comes back here with is3D
        // false, so the recursion is at most one deep.
        if (!is3D)
            Fail(result);
        return Set3D(false, true);
    }
    m_App.ProcessImageFlags();
    AttachScreenImage();
}

void ScreenModes::SetAlphaDisabled(bool disabled)
{
    // Without a display the exchange is not reached, so the flag keeps its value and the same
    // request can still take effect later.
    if (!m_pDisplay || std::exchange(m_bAlphaDisabled, disabled) == disabled)
        return;
    m_pDisplay->SetVideoOnlyDraw(disabled);
    AttachScreenImage();
}

void ScreenModes::RecoverDisplay()
{
    m_App.GetWidgetManager().SetScreenImage(nullptr);

    const AppSettings& settings = m_App.Settings();
    Os::Desktop& desktop = Os::Current().GetDesktop();
    const Os::Rect workArea = desktop.WorkArea();
    // The frame counts for the height. With a work area 738 high and a frame of 34, a height of
    // 704 or more fills the desktop.
    const bool fillsDesktop =
        settings.width >= workArea.width || settings.height >= workArea.height - desktop.FrameSize().height;
    if (settings.windowed && fillsDesktop) {
        if (!m_bForceWindowed)
            return ForceFullScreen();
        ComplainOfColourDepth();
        return m_App.Shutdown();
    }

    // After any other failure the next frame tries again.
    const DisplayResult result = InitDisplay();
    if (result == DisplayResult::Ok) {
        m_App.ProcessImageFlags();
        AttachScreenImage();
    } else if (result == DisplayResult::Fail3D) {
        Set3D(false, true);
    } else if (result == DisplayResult::InvalidColorDepth && settings.windowed && m_App.IsActive()) {
        ForceFullScreen();
    }
}

void ScreenModes::ForceFullScreen()
{
    // Set first, because Switch reads it and FallBack must not return to a window if full screen
    // is refused.
    m_bForceFullScreen = true;
    m_App.SwitchScreenModeWindowed(false);
}

void ScreenModes::AttachScreenImage()
{
    WidgetManager& widgets = m_App.GetWidgetManager();
    widgets.SetScreenImage(m_pDisplay->GetScreenImage());
    widgets.MarkAllDirty();
}

void ScreenModes::ComplainOfColourDepth()
{
    m_App.Popup(m_App.GetString("PLEASE_SET_COLOR_DEPTH", "Please set your desktop color depth to 16 bit."));
}

// Needs m_pDisplay for the error text, and relies on DoExit not to return.
void ScreenModes::Fail(DisplayResult result)
{
    m_App.Popup(m_App.GetString("FAILED_INIT_DIRECTDRAW", "Failed to initialize DirectDraw: ")
                + DDInterface::ResultToString(result) + " " + m_pDisplay->GetErrorText());
    m_App.DoExit(1);
}

DisplaySettings ScreenModes::GetDisplaySettings() const
{
    const AppSettings& settings = m_App.Settings();
    const AppParts& parts = m_App.Parts();
    return {.width = settings.width,
            .height = settings.height,
            .clientWidth = parts.window.GetClientSize().width,
            .clientHeight = parts.window.GetClientSize().height,
            .fullScreenBits = settings.fullScreenBits,
            .fullScreenAtDesktopSize = settings.fullScreenAtDesktopSize,
            .aspectFit = settings.aspectFit,
            .pageFlipAllowed = settings.pageFlipAllowed,
            .waitForVSync = settings.waitForVSync,
            .softVSyncWait = settings.softVSyncWait,
            .auto3D = settings.auto3D,
            .test3D = settings.test3D,
            .minVideoMemory3D = settings.minVideoMemory3D,
            .recommendedVideoMemory3D = settings.recommendedVideoMemory3D,
            .registryKey = settings.registryKey,
            .popupOpen = parts.popups.IsOpen(),
            .playingBack = parts.player.IsPlaying()};
}

bool ScreenModes::IsPhysicallyMinimised() const
{
    return m_App.Parts().window.IsPhysicallyMinimised();
}

void ScreenModes::SetVSyncBroken()
{
    m_App.Parts().loop.GetVSyncTest().SetBroken();
}

void ScreenModes::Test3DDoneHook()
{
    m_App.Test3DDoneHook();
}

void ScreenModes::DemoSyncString(std::string& text)
{
    m_App.DemoSyncString(text);
}

void ScreenModes::DemoSyncBool(bool& flag)
{
    m_App.DemoSyncBool(flag);
}

void ScreenModes::RegistryWriteString(std::string_view name, std::string_view text)
{
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    m_App.RegistryWrite(name, uint32_t(Os::SettingType::String), bytes);
}

} // namespace Fw
