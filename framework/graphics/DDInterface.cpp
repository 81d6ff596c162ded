/*
 * Opens the display in a window or full screen, owns the surfaces behind the screen image, and
 * presents finished frames. Init closes whatever was open, settles sizes and pixel format, makes
 * the draw surface and then starts the 3D device; until it succeeds, Redraw presents nothing. A
 * frame comes from the 3D device or, without one, from the surface under the screen image. With a
 * cursor image set, it is first copied to a window-sized surface, so that SetCursorPos can move
 * the cursor between frames. One lock guards this state, and failed calls leave their text in
 * m_strError.
 */
#include "framework/graphics/DDInterface.h"

#include "framework/base/Diagnostics.h"
#include "framework/base/DirectXError.h"
#include "framework/graphics/D3DInterface.h"
#include "framework/graphics/D3DTester.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/SoftwareCursor.h"
#include "framework/graphics/Surface.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"

namespace Fw {

namespace {

constexpr int kMinRefreshRate = 60;
constexpr int kMaxRefreshRate = 100;

void ReportSize(const char* what, Os::Size size, Ratio aspect)
{
    OutputDebug("%-20s %4d x %4d [%2d:%2d]\n", what, size.width, size.height, aspect.numerator, aspect.denominator);
}

Ratio AspectOf(Os::Size size)
{
    return IntGcd(size.width, size.height);
}

Os::Rect ToOsRect(const TRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

Os::Frame ToFrame(const Surface& surface)
{
    return {surface.GetPixels(),
            surface.GetPitch(),
            {surface.GetWidth(), surface.GetHeight()},
            surface.GetFormat().ToPixelFormat()};
}

} // namespace

DDInterface::DDInterface(DisplayHost& host, ImageHost* imageHost)
    : m_Host(host)
    , m_pImageHost(imageHost)
    , m_Display(Os::Current().GetDisplay())
    , m_pD3DInterface(std::make_unique<D3DInterface>(*this))
{
}

DDInterface::~DDInterface()
{
    // Cleanup frees the screen image, which takes itself off the list. Images still listed are not
    // owned here and live on, so their pointer is cleared; otherwise their destructors would call
    // a display that is gone.
    Cleanup();
    for (DDImage* image : m_Images)
        image->m_pDisplay = nullptr;
}

DisplayResult DDInterface::Init(Os::Window& window, bool windowed)
{
    const Os::LockGuard lock(m_Lock);
    // Cleanup takes the lock again while it is held, so m_Lock has to be recursive.
    Cleanup();
    m_strError.clear();

    Os::PixelFormat desktopFormat;
    if (CheckResult(m_Display.Start(), "DirectDrawCreateEx")
        || CheckResult(m_Display.GetDesktopFormat(desktopFormat), "QueryrInterface IID_IDirectDraw"))
        return DisplayResult::CreateFail;
    if (Run3DTest() && m_pTester->IsResultFresh())
        m_Host.Test3DDoneHook();

    const DisplaySettings settings = m_Host.GetDisplaySettings();
    m_bWindowed = windowed;
    m_DrawSize = {settings.width, settings.height};
    ReportSize("Application requests", m_DrawSize, AspectOf(m_DrawSize));

    DisplayResult result = windowed ? OpenWindowed(window, settings, desktopFormat) : OpenFullScreen(window, settings);
    if (result == DisplayResult::Ok)
        result = CreateSurfaces();
    if (result != DisplayResult::Ok)
        return result;
    ReadRefreshRate();

    // The device starts after the surfaces exist. m_bInitialised is set last, so after a failure
    // at any step Redraw refuses to present.
    if (m_bIs3D && !m_pD3DInterface->InitFromDisplay()) {
        m_strError = "3D init error: " + m_pD3DInterface->GetErrorText();
        return DisplayResult::Fail3D;
    }
    m_bInitialised = true;
    return DisplayResult::Ok;
}

bool DDInterface::Run3DTest()
{
    const DisplaySettings settings = m_Host.GetDisplaySettings();
    // The tester is kept, so the test runs at most once in the life of this object and later calls
    // return false.
    if (m_pTester || !(settings.auto3D || settings.test3D))
        return false;
    m_pTester = std::make_unique<D3DTester>(m_Host, m_Display);
    m_pTester->RunTest();
    // Whatever the verdict: only a device that really fails leads to 2D.
    if (settings.auto3D)
        m_bIs3D = true;
    return true;
}

DisplayResult DDInterface::OpenWindowed(Os::Window& window, const DisplaySettings& settings,
                                        const Os::PixelFormat& desktopFormat)
{
    m_DisplaySize = {settings.clientWidth, settings.clientHeight};
    m_PresentationRect = {0, 0, m_DisplaySize.width, m_DisplaySize.height};
    ReportSize("Window is", m_DisplaySize, AspectOf(m_DrawSize));

    if (!SetFormat(desktopFormat))
        return DisplayResult::InvalidColorDepth;
    if (CheckResult(m_Display.Open(window), "CreateSurface Windowed Primary"))
        return DisplayResult::SurfaceFail;
    return DisplayResult::Ok;
}

DisplayResult DDInterface::OpenFullScreen(Os::Window& window, const DisplaySettings& settings)
{
    m_DisplaySize = Os::Current().GetDesktop().ScreenSize();
    ReportSize("Desktop is", m_DisplaySize, AspectOf(m_DisplaySize));
    FitToDesktop(settings);
    ReportSize("Display is", m_DisplaySize, AspectOf(m_DisplaySize));

    Os::PixelFormat format;
    if (CheckResult(m_Display.Open(window), "SetCooperativeLevel FullScreen"))
        return DisplayResult::ExclusiveFail;
    if (CheckResult(m_Display.GetFullScreenFormat(settings.fullScreenBits, format), "SetDisplayMode FullScreen"))
        return DisplayResult::DisplayChangeFail;
    if (!SetFormat(format)) {
        // Called just to record the error text; its answer is known.
        CheckResult(Os::GraphicsResult::Unsupported, "CreateSurface FullScreen Primary");
        return DisplayResult::SurfaceFail;
    }
    return DisplayResult::Ok;
}

// The logical screen gets the desktop's full height. It either fills the width too, or keeps its shape in the middle.
void DDInterface::FitToDesktop(const DisplaySettings& settings)
{
    const auto [width, height] = m_DisplaySize;
    m_PresentationRect = {0, 0, width, height};
    // Either height may be a divisor below.
    if (height <= 0 || m_DrawSize.height <= 0)
        return;
    // On a 1920 by 1080 desktop, an 800 by 600 request gets a width of 800 * 1080 / 600 = 1440,
    // starting at x (1920 - 1440) / 2 = 240.
    if (!settings.fullScreenAtDesktopSize) {
        m_PresentationRect.width = m_DrawSize.width * height / m_DrawSize.height;
        m_PresentationRect.x = (width - m_PresentationRect.width) / 2;
    } else if (!settings.aspectFit) {
        // Here the draw size changes, not the rectangle: 600 * 1920 / 1080 gives a width of 1066,
        // rounded down. If aspectFit is set too, both stay as they are and the rectangle covers
        // the desktop.
        m_DrawSize.width = m_DrawSize.height * width / height;
    }
}

bool DDInterface::SetFormat(const Os::PixelFormat& format)
{
    // A refused format leaves m_Format as it was.
    if (!SurfaceFormat::From(format).IsDrawable())
        return false;
    m_Format = SurfaceFormat::From(format);
    return true;
}

DisplayResult DDInterface::CreateSurfaces()
{
    m_pDrawSurface = CreateSurface(m_DrawSize.width, m_DrawSize.height);
    if (!m_pDrawSurface) {
        CheckResult(Os::GraphicsResult::InvalidArgument,
                    m_bWindowed ? "CreateSurface Windowed DrawSurface" : "CreateSurface FullScreen DrawSurface");
        return DisplayResult::SurfaceFail;
    }
    const bool atDesktopAspect = !m_bWindowed && m_Host.GetDisplaySettings().fullScreenAtDesktopSize;
    ReportSize("Draw buffer is", m_DrawSize, AspectOf(atDesktopAspect ? m_DisplaySize : m_DrawSize));

    m_pCursor = std::make_unique<SoftwareCursor>(*this, m_PresentationRect);
    // Makes the screen image for the new draw surface, keeping the mode chosen before Init.
    SetVideoOnlyDraw(m_bVideoOnly);
    return DisplayResult::Ok;
}

void DDInterface::ReadRefreshRate()
{
    const int reported = Os::Current().GetDesktop().RefreshRate();
    // A rate out of range is clamped and the host is told: 59 becomes 60 and 144 becomes 100,
    // while 75 passes unchanged.
    m_iRefreshRate = std::clamp(reported, kMinRefreshRate, kMaxRefreshRate);
    if (m_iRefreshRate != reported)
        m_Host.SetVSyncBroken();
}

void DDInterface::Cleanup()
{
    const Os::LockGuard lock(m_Lock);
    // Users of the display go before it: the 3D device first, then the cursor and the screen
    // image, then the surfaces, and the display itself last. The cursor image pointer is kept for
    // the next Init.
    m_bInitialised = false;
    m_pD3DInterface->Cleanup();
    m_pCursor.reset();
    m_pScreenImage.reset();
    m_pDrawSurface.reset();
    m_pSecondarySurface.reset();
    m_pPrimarySurface.reset();
    m_Display.Close();
}

void DDInterface::SetVideoOnlyDraw(bool videoOnly)
{
    const Os::LockGuard lock(m_Lock);
    m_bVideoOnly = videoOnly;
    // Before Init there is no draw surface, so the wish is just stored; CreateSurfaces applies it.
    if (!m_pDrawSurface)
        return;
    if (videoOnly && !m_pSecondarySurface)
        m_pSecondarySurface = CreateSurface(m_DrawSize.width, m_DrawSize.height);

    // The old screen image is destroyed here, so pointers to it do not survive a call.
    m_pScreenImage = std::make_unique<DDImage>(this);
    m_pScreenImage->SetSurface(videoOnly ? m_pSecondarySurface : m_pDrawSurface);
    // Set after SetSurface, which clears m_bVideoOnly. m_bVideoMemory is written directly because
    // SetVideoMemory would give up the surface just adopted.
    m_pScreenImage->m_bVideoOnly = videoOnly;
    m_pScreenImage->m_bVideoMemory = videoOnly;
    m_pScreenImage->SetImageMode(false, false);
}

bool DDInterface::Redraw(const TRect* area)
{
    const Os::LockGuard lock(m_Lock);
    // When 3D has just failed, this frame is given up, and the next Redraw goes the 2D way.
    if (!m_bInitialised || (m_bIs3D && !Finish3DScene()))
        return false;

    // A flip always waits for the vertical blank. In a window the main loop may sleep instead.
    const DisplaySettings settings = m_Host.GetDisplaySettings();
    const bool flip = !m_bWindowed && settings.pageFlipAllowed && !settings.popupOpen;
    Os::Presentation presentation{.destination = ToOsRect(m_PresentationRect),
                                  .waitForVSync =
                                      m_bWindowed ? settings.waitForVSync && !settings.softVSyncWait : flip};
    if (area && m_bWindowed)
        presentation.changed = ToOsRect(area->Intersection(m_pDrawSurface->GetRect()));

    // While this is set, SetCursorPos stores the position and returns, instead of waiting for the
    // lock through a vertical blank.
    m_bPresenting = true;
    // One position is fixed for the frame; moves arriving meanwhile wait for the next.
    m_DrawnCursorPos = m_WantedCursorPos.load();
    const Os::GraphicsResult result =
        m_pCursorImage ? PresentWithCursor(presentation.waitForVSync) : Present(presentation);
    m_bPresenting = false;
    return !CheckResult(result,
                        m_bWindowed ? "Redraw Windowed" : (flip ? "Redraw FullScreen Flip" : "Redraw FullScreen Blt"));
}

bool DDInterface::Finish3DScene()
{
    m_pD3DInterface->Flush();
    if (m_pD3DInterface->GetErrorText().empty())
        return true;
    OutputDebug("Leaving 3D mode: %s\n", m_pD3DInterface->GetErrorText().c_str());
    // Cleared so that the old error does not count against a later return to 3D.
    m_pD3DInterface->ClearErrorText();
    m_bIs3D = false;
    return false;
}

// Null when the frame is not on a device.
Os::Device3D* DDInterface::GetScreenDevice() const
{
    return m_bIs3D && !m_bVideoOnly ? m_pD3DInterface->GetDevice() : nullptr;
}

// The surface under the screen image, brought up to date. Null when that fails.
const Surface* DDInterface::ReadScreen()
{
    Surface* screen = m_bVideoOnly ? m_pSecondarySurface.get() : m_pDrawSurface.get();
    Os::Device3D* device = GetScreenDevice();
    if (device && device->ReadTarget(screen->GetPixels(), screen->GetPitch()) != Os::GraphicsResult::Ok)
        return nullptr;
    return screen;
}

Os::GraphicsResult DDInterface::Present(const Os::Presentation& presentation)
{
    if (Os::Device3D* device = GetScreenDevice())
        return m_Display.Present(*device, presentation);
    // Without a device ReadScreen has no read that can fail, so its result is not tested.
    return m_Display.Present(ToFrame(*ReadScreen()), presentation);
}

// The cursor goes onto a copy of the frame, at the window's size, where it can move until the next frame comes.
Os::GraphicsResult DDInterface::PresentWithCursor(bool waitForVSync)
{
    if (!m_pPrimarySurface)
        m_pPrimarySurface = CreateSurface(m_DisplaySize.width, m_DisplaySize.height);
    const Surface* screen = ReadScreen();
    if (!screen || !m_pPrimarySurface)
        return Os::GraphicsResult::Failed;
    // Scales the frame to its place in the window, so PresentPrimary can show the result at its
    // own size.
    m_pPrimarySurface->Blit(m_PresentationRect, *screen, screen->GetRect());
    m_pCursor->DrawCursor(*m_pPrimarySurface, *m_pCursorImage, m_DrawnCursorPos.load());
    return PresentPrimary(waitForVSync);
}

Os::GraphicsResult DDInterface::PresentPrimary(bool waitForVSync)
{
    return m_Display.Present(ToFrame(*m_pPrimarySurface),
                             {.destination = ToOsRect(m_pPrimarySurface->GetRect()), .waitForVSync = waitForVSync});
}

void DDInterface::SetCursorImage(Image* image)
{
    const Os::LockGuard lock(m_Lock);
    m_pCursorImage = image;
    // SetCursorPos uses the cursor image whenever the primary surface exists, so the surface must
    // go when the image does. The image is not owned, and has to stay alive until it is replaced.
    if (!image)
        m_pPrimarySurface.reset();
}

void DDInterface::SetCursorPos(int x, int y)
{
    const AlignedPoint position{{x, y}};
    // Stored before the lock is taken, so that a Redraw in progress does not hold it up.
    m_WantedCursorPos = position;
    if (m_bPresenting)
        return;

    const Os::LockGuard lock(m_Lock);
    m_DrawnCursorPos = position;
    if (m_pPrimarySurface) {
        m_pCursor->MoveCursor(*m_pPrimarySurface, *m_pCursorImage, position);
        PresentPrimary(false); // when this is refused, the next frame shows the move
    }
}

std::unique_ptr<MemoryImage> DDInterface::CaptureScreen()
{
    const Os::LockGuard lock(m_Lock);
    const Surface* screen = m_pDrawSurface ? ReadScreen() : nullptr;
    if (!screen)
        return nullptr;
    auto image = std::make_unique<MemoryImage>(m_pImageHost);
    image->Create(screen->GetWidth(), screen->GetHeight());
    // The picture comes from the surface under the screen image, not from the primary one, so the
    // cursor is not in it.
    screen->ReadArgb(image->GetBits());
    image->MarkBitsChanged();
    return image;
}

Os::VideoMemory DDInterface::GetVideoMemory() const
{
    Os::VideoMemory memory;
    return m_Display.GetVideoMemory(memory) == Os::GraphicsResult::Ok ? memory : Os::VideoMemory{};
}

std::unique_ptr<Surface> DDInterface::CreateSurface(int width, int height)
{
    const Os::LockGuard lock(m_Lock);
    // This is a global, so with several displays the last surface made decides it.
    gDisplayRGBOrder = m_Format.IsRgbOrder();
    return Surface::Create(width, height, m_Format);
}

void DDInterface::AddDDImage(DDImage& image)
{
    const Os::LockGuard lock(m_Lock);
    m_Images.insert(&image);
}

void DDInterface::RemoveDDImage(DDImage& image)
{
    const Os::LockGuard lock(m_Lock);
    m_Images.erase(&image);
}

bool DDInterface::CheckResult(Os::GraphicsResult result, std::string_view context)
{
    if (result == Os::GraphicsResult::Ok)
        return false;
    // Success leaves the text alone, so the last failure stays readable until Init clears it.
    m_strError = DescribeFailure(context, result);
    return true;
}

std::string DDInterface::DescribeFailure(std::string_view context, Os::GraphicsResult result)
{
    return std::string(context) + ": " + GetDirectXErrorString(uint32_t(result));
}

std::string DDInterface::ResultToString(DisplayResult result)
{
    // Fail3D has no name of its own.
    static constexpr const char* kNames[] = {
        "RESULT_OK",
        "RESULT_FAIL",
        "RESULT_DD_CREATE_FAIL",
        "RESULT_SURFACE_FAIL",
        "RESULT_EXCLUSIVE_FAIL",
        "RESULT_DISPCHANGE_FAIL",
        "RESULT_INVALID_COLORDEPTH",
    };
    // The names are indexed by the enum's value, so their order must follow it. Fail3D and other
    // values beyond the table give RESULT_UNKNOWN.
    return size_t(result) < std::size(kNames) ? kNames[size_t(result)] : "RESULT_UNKNOWN";
}

} // namespace Fw
