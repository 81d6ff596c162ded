/*
 * Puts frames into an SDL window, through OpenGL if Start could make a context and through SDL's
 * window surface if not. Open picks the window, and each Present looks it up again by its id. A
 * frame in main memory passes through UploadFrame into m_pFrame and on to Show, while a device's
 * target goes to Show directly.
 */
#include "platform/sdl/SdlDisplay.h"

#include "platform/sdl/GlDevice.h"
#include "platform/sdl/SdlDesktop.h"
#include "platform/sdl/SdlWindow.h"

namespace Os {

namespace {

GraphicsResult CopyToWindowSurface(const Frame& frame, SDL_Window* window, const Rect& destination)
{
    const auto& [bits, redMask, greenMask, blueMask] = frame.format;
    // Wraps the frame's pixels without copying them; the blit only reads them, which makes the
    // const_cast harmless. An alpha mask of 0 makes the source opaque.
    const SdlPointer<SDL_Surface> source(SDL_CreateRGBSurfaceFrom(const_cast<void*>(frame.pixels), frame.size.width,
                                                                  frame.size.height, bits, frame.pitch, redMask,
                                                                  greenMask, blueMask, 0));
    // The window owns this surface and a resize invalidates it, so it is neither freed nor kept.
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!source || !target)
        return GraphicsResult::Failed;

    // Bars beside the picture would otherwise keep what was there before. A destination that fills
    // the window needs no clearing.
    if (destination != Rect{0, 0, target->w, target->h})
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_Rect area{destination.x, destination.y, destination.width, destination.height};
    const bool shown =
        SDL_BlitScaled(source.get(), nullptr, target, &area) == 0 && SDL_UpdateWindowSurface(window) == 0;
    return shown ? GraphicsResult::Ok : GraphicsResult::Failed;
}

} // namespace

SdlDisplay::SdlDisplay(SdlDesktop& desktop)
    : m_Desktop(desktop)
{
}

GraphicsResult SdlDisplay::Start()
{
    if (!m_Desktop.StartVideo())
        return GraphicsResult::Unsupported;
    if (!m_bStarted)
        m_pGl = GlContext::Create();
    // Set even when no context could be made, so that a failed attempt is not repeated. Ok is
    // still right, since the window surface takes over.
    m_bStarted = true;
    return GraphicsResult::Ok;
}

// Presenting converts, so any desktop that is not a 16-bit one can be served with 32 bits.
GraphicsResult SdlDisplay::GetDesktopFormat(PixelFormat& format)
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return GraphicsResult::Failed;
    if (mode.format == SDL_PIXELFORMAT_RGB565)
        format = kRgb565;
    else if (mode.format == SDL_PIXELFORMAT_RGB555)
        format = kRgb555;
    else
        format = kXrgb8888;
    return GraphicsResult::Ok;
}

GraphicsResult SdlDisplay::GetFullScreenFormat(int bitsPerPixel, PixelFormat& format)
{
    if (bitsPerPixel != 16 && bitsPerPixel != 32)
        return GraphicsResult::Unsupported;
    format = bitsPerPixel == 16 ? kRgb565 : kXrgb8888;
    return GraphicsResult::Ok;
}

GraphicsResult SdlDisplay::Open(Window& window)
{
    // Clears the window id first, so after a failed Open, Present answers NotInitialised.
    Close();
    SDL_Window* handle = SdlWindow::From(window).Handle();
    if (m_pGl && !m_pGl->BindTo(handle))
        return GraphicsResult::Failed;
    m_iWindowId = SDL_GetWindowID(handle);
    return GraphicsResult::Ok;
}

void SdlDisplay::Close()
{
    m_iWindowId = 0;
    m_pFrame.reset();
    // Empty differs from both true and false, so the next Show sets the swap interval anew.
    m_WaitsForVSync.reset();
}

// Null once it has gone, and for any thread but the main one.
SDL_Window* SdlDisplay::FindWindow() const
{
    return SDL_ThreadID() == m_iMainThread && m_iWindowId != 0 ? SDL_GetWindowFromID(m_iWindowId) : nullptr;
}

GraphicsResult SdlDisplay::Present(const Frame& frame, const Presentation& presentation)
{
    SDL_Window* window = FindWindow();
    if (!window)
        return GraphicsResult::NotInitialised;
    // This way copies the whole frame each time and uses neither the changed area nor the wish for
    // vertical sync.
    if (!m_pGl)
        return CopyToWindowSurface(frame, window, presentation.destination);
    const GraphicsResult uploaded = UploadFrame(frame, presentation.changed);
    return uploaded == GraphicsResult::Ok ? Show(*m_pFrame, window, presentation) : uploaded;
}

GraphicsResult SdlDisplay::Present(Device3D& device, const Presentation& presentation)
{
    SDL_Window* window = FindWindow();
    if (!window)
        return GraphicsResult::NotInitialised;
    // Frees the texture of an earlier frame from main memory. The next such frame makes a new one
    // and is uploaded whole.
    m_pFrame.reset();
    return Show(static_cast<GlDevice&>(device).GetTarget(), window, presentation);
}

GraphicsResult SdlDisplay::UploadFrame(const Frame& frame, std::optional<Rect> changed)
{
    const std::optional<GlFormat> format = GlFormat::Of(frame.format);
    if (!format)
        return GraphicsResult::Unsupported;
    if (!m_pFrame || m_pFrame->GetSize() != frame.size || m_pFrame->GetFormat() != *format) {
        m_pFrame = std::make_unique<GlImage>(*m_pGl, frame.size, *format);
        // A new image holds only zeros, so the changed part alone would leave the rest black.
        changed.reset();
    }
    const Rect area = changed.value_or(Rect{0, 0, frame.size.width, frame.size.height});
    // Bytes from the frame's first pixel to the area's corner: at (10, 5), with a pitch of 2560
    // and 4 bytes a pixel, 5 * 2560 + 10 * 4 = 12840.
    const ptrdiff_t corner = ptrdiff_t(area.y) * frame.pitch + ptrdiff_t(area.x) * format->bytes;
    m_pFrame->Upload(area, static_cast<const uint8_t*>(frame.pixels) + corner, frame.pitch);
    return m_pGl->TakeError();
}

GraphicsResult SdlDisplay::Show(GlImage& image, SDL_Window* window, const Presentation& presentation)
{
    if (!m_pGl->BindTo(window))
        return GraphicsResult::Failed;
    // Many desktops refuse to choose, which is no reason not to show the frame.
    if (m_WaitsForVSync != presentation.waitForVSync)
        SDL_GL_SetSwapInterval(presentation.waitForVSync);
    // Remembered even after a refusal, so the desktop is not asked again for every frame.
    m_WaitsForVSync = presentation.waitForVSync;

    int height = 0;
    // In pixels, which on a scaled display can differ from the window's own size. GlImage needs it
    // to turn y round.
    SDL_GL_GetDrawableSize(window, nullptr, &height);
    image.Show(presentation.destination, height);
    SDL_GL_SwapWindow(window);
    return m_pGl->TakeError();
}

GraphicsResult SdlDisplay::GetAdapterIdentity(AdapterIdentity& identity)
{
    // Possible even after Start returned Ok, which does not promise OpenGL.
    if (!m_pGl)
        return GraphicsResult::Unsupported;
    identity = m_pGl->GetIdentity();
    return GraphicsResult::Ok;
}

GraphicsResult SdlDisplay::GetVideoMemory(VideoMemory& memory)
{
    return m_pGl ? m_pGl->GetVideoMemory(memory) : GraphicsResult::Unsupported;
}

GraphicsResult SdlDisplay::CreateDevice(Size targetSize, const PixelFormat& targetFormat,
                                        std::unique_ptr<Device3D>& device)
{
    if (!m_pGl)
        return GraphicsResult::Unsupported;
    return GlDevice::Create(*m_pGl, targetSize, targetFormat, device);
}

} // namespace Os
