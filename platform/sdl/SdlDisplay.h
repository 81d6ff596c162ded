// The real display. Frames reach the window through OpenGL where there is any, in 2D mode too, and else through SDL's
// window surface. With GRAVENHOLLOW_NO_3D in the environment it uses no OpenGL at all, so it hands out no 3D device.
#pragma once

#include "platform/sdl/GlImage.h"

namespace Os {

class SdlDesktop;

class SdlDisplay final : public Display {
public:
    explicit SdlDisplay(SdlDesktop& desktop);

    GraphicsResult Start() override;
    GraphicsResult GetDesktopFormat(PixelFormat& format) override;
    GraphicsResult GetFullScreenFormat(int bitsPerPixel, PixelFormat& format) override;
    GraphicsResult Open(Window& window) override;
    void Close() override;
    GraphicsResult Present(const Frame& frame, const Presentation& presentation) override;
    GraphicsResult Present(Device3D& device, const Presentation& presentation) override;
    GraphicsResult GetAdapterIdentity(AdapterIdentity& identity) override;
    GraphicsResult GetVideoMemory(VideoMemory& memory) override;
    GraphicsResult CreateDevice(Size targetSize, const PixelFormat& targetFormat,
                                std::unique_ptr<Device3D>& device) override;

private:
    SDL_Window* FindWindow() const;
    GraphicsResult UploadFrame(const Frame& frame, std::optional<Rect> changed);
    GraphicsResult Show(GlImage& image, SDL_Window* window, const Presentation& presentation);

    SdlDesktop& m_Desktop;
    const SDL_threadID m_iMainThread = SDL_ThreadID();
    bool m_bStarted = false;
    std::unique_ptr<GlContext> m_pGl;

    uint32_t m_iWindowId = 0;          // not a pointer, for the window may go without notice
    std::unique_ptr<GlImage> m_pFrame; // the last one from main memory
    std::optional<bool> m_WaitsForVSync;
};

} // namespace Os
