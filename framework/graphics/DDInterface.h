// The display. It owns the draw surface into which each frame is composed, through the screen image, and presents it
// to the window. In 3D mode the screen image draws through the 3D back end instead, whose target is presented.
#pragma once

#include "framework/base/AtomicPoint.h"
#include "framework/base/Numbers.h"
#include "framework/base/TRect.h"
#include "framework/graphics/DisplayHost.h"
#include "framework/graphics/ImageHost.h"
#include "framework/graphics/NativeDisplay.h"
#include "platform/Display.h"
#include "platform/Threads.h"

#include <atomic>
#include <set>

namespace Fw {

class D3DInterface;
class D3DTester;
class DDImage;
class Image;
class SoftwareCursor;
class Surface;

enum class DisplayResult : int {
    Ok = 0,
    Fail = 1,
    CreateFail = 2,
    SurfaceFail = 3,
    ExclusiveFail = 4,
    DisplayChangeFail = 5,
    InvalidColorDepth = 6,
    Fail3D = 7,
};

class DDInterface : public NativeDisplay {
public:
    // `imageHost` is the host of the images that are made for this display.
    explicit DDInterface(DisplayHost& host, ImageHost* imageHost = ImageHost::GetGlobal());
    ~DDInterface() override;

    // Sets up a mode, and may be called again at any time; the screen image is then a new one. The window of the last
    // call need not exist any more. Images must first drop what they hold in the old format (DeleteNativeBuffers).
    DisplayResult Init(Os::Window& window, bool windowed);
    void Cleanup();
    bool IsInitialised() const { return m_bInitialised; }

    // Presents the frame or, in a window, just a part of it. After a 3D error it leaves 3D mode and fails, and the
    // caller initialises again.
    bool Redraw(const TRect* area = nullptr);

    // A change takes effect with the next Init.
    bool Is3D() const { return m_bIs3D; }
    void Set3D(bool is3D) { m_bIs3D = is3D; }

    // Makes a new screen image: over a surface that is not to be read, or over the draw surface.
    void SetVideoOnlyDraw(bool videoOnly);
    DDImage* GetScreenImage() const { return m_pScreenImage.get(); }
    Surface* GetDrawSurface() const { return m_pDrawSurface.get(); }
    // What has been drawn, in either mode, as opaque pixels. Null when there is no screen or it cannot be read.
    std::unique_ptr<MemoryImage> CaptureScreen();

    // The size of the logical screen, and where in the window it is shown.
    int GetWidth() const { return m_DrawSize.width; }
    int GetHeight() const { return m_DrawSize.height; }
    const TRect& GetPresentationRect() const { return m_PresentationRect; }

    int GetRefreshRate() const { return m_iRefreshRate; }          // in Hz, 60 to 100
    int GetRefreshPeriod() const { return 1000 / m_iRefreshRate; } // in milliseconds
    // Both amounts are 0 when the display will not tell.
    Os::VideoMemory GetVideoMemory() const;

    // The software cursor, in the window's coordinates. The last three are for any thread.
    void SetCursorImage(Image* image);
    void SetCursorPos(int x, int y);
    void SetCursorPosForNextFrame(TPoint position) { m_WantedCursorPos.store({position}); }
    TPoint GetDrawnCursorPos() const { return m_DrawnCursorPos.load(); }

    // In the display's format; null when that fails.
    std::unique_ptr<Surface> CreateSurface(int width, int height);
    void AddDDImage(DDImage& image);
    void RemoveDDImage(DDImage& image);

    // True when the call failed; the error text then names it.
    bool CheckResult(Os::GraphicsResult result, std::string_view context);
    const std::string& GetErrorText() const { return m_strError; }
    static std::string DescribeFailure(std::string_view context, Os::GraphicsResult result);
    static std::string ResultToString(DisplayResult result);

    // Held around all work on surfaces that more than one thread may touch, and around the sets of images.
    Os::Lock& GetLock() { return m_Lock; }
    DisplayHost& GetHost() const { return m_Host; }
    ImageHost* GetImageHost() const { return m_pImageHost; }
    D3DInterface& GetD3DInterface() const { return *m_pD3DInterface; }
    // Null until an Init has run the capability test.
    const D3DTester* GetTester() const { return m_pTester.get(); }

private:
    bool Run3DTest();
    DisplayResult OpenWindowed(Os::Window& window, const DisplaySettings& settings,
                               const Os::PixelFormat& desktopFormat);
    DisplayResult OpenFullScreen(Os::Window& window, const DisplaySettings& settings);
    void FitToDesktop(const DisplaySettings& settings);
    bool SetFormat(const Os::PixelFormat& format);
    DisplayResult CreateSurfaces();
    void ReadRefreshRate();

    bool Finish3DScene();
    Os::Device3D* GetScreenDevice() const;
    const Surface* ReadScreen();
    Os::GraphicsResult Present(const Os::Presentation& presentation);
    Os::GraphicsResult PresentWithCursor(bool waitForVSync);
    Os::GraphicsResult PresentPrimary(bool waitForVSync);

    DisplayHost& m_Host;
    ImageHost* m_pImageHost;
    Os::Display& m_Display;
    Os::Lock m_Lock;
    std::set<DDImage*> m_Images;
    std::unique_ptr<D3DInterface> m_pD3DInterface;
    std::unique_ptr<D3DTester> m_pTester;
    std::string m_strError;

    bool m_bInitialised = false;
    bool m_bIs3D = false;
    bool m_bWindowed = true;
    bool m_bVideoOnly = false;
    Os::Size m_DrawSize;
    Os::Size m_DisplaySize; // of the window's client area
    TRect m_PresentationRect;
    std::atomic<int> m_iRefreshRate = 60;

    std::shared_ptr<Surface> m_pDrawSurface;
    std::shared_ptr<Surface> m_pSecondarySurface; // under the screen image in video-only mode
    std::unique_ptr<Surface> m_pPrimarySurface;   // what the window shows; kept only while there is a cursor to move
    std::unique_ptr<DDImage> m_pScreenImage;

    Image* m_pCursorImage = nullptr;
    std::unique_ptr<SoftwareCursor> m_pCursor;
    std::atomic<bool> m_bPresenting = false;
    AtomicPoint m_WantedCursorPos;
    AtomicPoint m_DrawnCursorPos;
};

} // namespace Fw
