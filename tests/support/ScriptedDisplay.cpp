/*
 * Keeps the last presented frame as packed bytes in the format it came in, and converts pixels
 * only when a test reads them. Results are looked up in `failures` on each call, and presenting
 * also needs a successful Open first. A 3D present takes the device's frame and then follows the
 * same path as a 2D one.
 */
#include "tests/support/ScriptedDisplay.h"

#include "framework/graphics/SurfaceFormat.h"
#include "tests/support/ScriptedDevice.h"

#include <cstring>

namespace Testing {

using Os::GraphicsResult;

GraphicsResult ScriptedDisplay::ResultOf(DisplayCall call) const
{
    // The lookup does not use the entry up, so a scripted failure repeats until the test removes
    // it.
    const auto failure = failures.find(call);
    return failure == failures.end() ? GraphicsResult::Ok : failure->second;
}

uint32_t ScriptedDisplay::PixelAt(int x, int y) const
{
    const size_t bytes = m_FrameFormat.bitsPerPixel / 8;
    uint32_t pixel = 0;
    // In a 16-bit frame 640 wide, pixel (2, 1) starts at byte (640 + 2) * 2 = 1284, and the upper
    // half of `pixel` stays zero. With no frame yet, at() throws.
    std::memcpy(&pixel, &m_vFrame.at((size_t(y) * m_FrameSize.width + x) * bytes), bytes);
    // The spare byte of this format may hold anything, so it is forced to 0xFF and pictures
    // compare by colour alone.
    return m_FrameFormat == Os::kXrgb8888 ? pixel | 0xFF000000 : Fw::SurfaceFormat::From(m_FrameFormat).Unpack(pixel);
}

Picture ScriptedDisplay::LastFrame() const
{
    Picture picture{m_FrameSize.width, m_FrameSize.height, {}};
    picture.pixels.reserve(size_t(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(PixelAt(x, y));
    }
    return picture;
}

GraphicsResult ScriptedDisplay::GetDesktopFormat(Os::PixelFormat& format)
{
    format = desktopFormat;
    return ResultOf(DisplayCall::GetDesktopFormat);
}

GraphicsResult ScriptedDisplay::GetFullScreenFormat(int bitsPerPixel, Os::PixelFormat& format)
{
    // Any depth but 16 starts from kXrgb8888 and then gets the depth asked for, so 24 yields that
    // format with bitsPerPixel 24.
    format = bitsPerPixel == 16 ? Os::kRgb565 : Os::kXrgb8888;
    format.bitsPerPixel = bitsPerPixel;
    return ResultOf(DisplayCall::GetFullScreenFormat);
}

GraphicsResult ScriptedDisplay::Open(Os::Window& /*window*/)
{
    m_bOpen = ResultOf(DisplayCall::Open) == GraphicsResult::Ok;
    return ResultOf(DisplayCall::Open);
}

GraphicsResult ScriptedDisplay::Present(const Os::Frame& frame, const Os::Presentation& presentation)
{
    // Both early returns come before the stored frame, the count and the wait, so a failed present
    // leaves the last picture as it was.
    if (!m_bOpen)
        return GraphicsResult::NotInitialised;
    if (const GraphicsResult result = ResultOf(DisplayCall::Present); result != GraphicsResult::Ok)
        return result;

    const bool sameKind = frame.size == m_FrameSize && frame.format == m_FrameFormat;
    const Os::Rect whole{0, 0, frame.size.width, frame.size.height};
    // A partial update makes sense only over a frame of the same size and format; otherwise the
    // old bytes lie differently and everything is copied.
    const Os::Rect area = sameKind ? presentation.changed.value_or(whole) : whole;
    const size_t bytes = frame.format.bitsPerPixel / 8;
    m_FrameSize = frame.size;
    m_FrameFormat = frame.format;
    m_vFrame.resize(bytes * whole.width * whole.height);
    for (size_t y = area.y; y < size_t(area.y) + area.height; ++y) {
        // The source steps by its pitch, the copy by the bare row width: at 16 bits and 640 wide,
        // an area at (10, 2) goes from byte 2 * pitch + 20 to byte 2580.
        std::memcpy(m_vFrame.data() + (y * whole.width + area.x) * bytes,
                    static_cast<const uint8_t*>(frame.pixels) + y * frame.pitch + area.x * bytes, area.width * bytes);
    }

    // The new pixels are already in place during the wait, while the count and the record change
    // only after it.
    if (presentation.waitForVSync && waitForBlank)
        waitForBlank();
    ++framesPresented;
    lastPresentation = presentation;
    presentedFrom3D = false;
    return GraphicsResult::Ok;
}

GraphicsResult ScriptedDisplay::Present(Os::Device3D& source, const Os::Presentation& presentation)
{
    const GraphicsResult result = Present(static_cast<ScriptedDevice&>(source).GetFrame(), presentation);
    // Has to follow the inner Present, which sets the flag to false.
    presentedFrom3D = true;
    return result;
}

GraphicsResult ScriptedDisplay::GetAdapterIdentity(Os::AdapterIdentity& identity)
{
    identity = adapter;
    return ResultOf(DisplayCall::GetAdapterIdentity);
}

GraphicsResult ScriptedDisplay::GetVideoMemory(Os::VideoMemory& memory)
{
    memory = videoMemory.value_or(Os::VideoMemory{});
    return videoMemory ? GraphicsResult::Ok : GraphicsResult::Unsupported;
}

GraphicsResult ScriptedDisplay::CreateDevice(Os::Size targetSize, const Os::PixelFormat& targetFormat,
                                             std::unique_ptr<Os::Device3D>& made)
{
    // Without 3D the answer is Unsupported, whatever failure is scripted. A device keeps a
    // reference to this display, so it must not outlive it.
    const GraphicsResult result = offers3D ? ResultOf(DisplayCall::CreateDevice) : GraphicsResult::Unsupported;
    if (result == GraphicsResult::Ok) {
        made = std::make_unique<ScriptedDevice>(*this, targetSize, targetFormat);
        ++devicesCreated;
    }
    return result;
}

} // namespace Testing
