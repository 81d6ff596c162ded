/*
 * Opens a display in a new window and plays the application for it, answering from public fields
 * and noting what it is told in others. Images enter and leave a set through the ImageHost calls,
 * and Open walks that set to carry them over a change of mode.
 */
#include "tests/support/DisplayRig.h"

#include "framework/graphics/D3DInterface.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"

namespace Testing {

DisplayRig::DisplayRig(int width, int height)
    : settings{.width = width, .height = height, .clientWidth = width, .clientHeight = height}
{
}

// Cleans up while every member is still alive, since the display may call back into this host.
DisplayRig::~DisplayRig()
{
    m_Display.Cleanup();
}

Fw::DisplayResult DisplayRig::Open(bool is3D, bool windowed)
{
    // Destroys the old window first. The assignment alone would open the new one while the old
    // still existed.
    m_pWindow.reset();
    m_pWindow = Os::Current().GetDesktop().OpenWindow(
        {.title = "Display test", .clientSize = {settings.clientWidth, settings.clientHeight}, .fullScreen = !windowed},
        *this);
    if (!m_pWindow)
        return Fw::DisplayResult::Fail;
    m_pWindow->Show();

    m_Display.Set3D(is3D);
    // Native buffers go before Init, and modes are reapplied only if it succeeds. After a failure
    // the images stay registered, ready for the next Open.
    for (Fw::MemoryImage* image : m_Images)
        image->DeleteNativeBuffers();
    const Fw::DisplayResult result = m_Display.Init(*m_pWindow, windowed);
    if (result == Fw::DisplayResult::Ok) {
        for (Fw::MemoryImage* image : m_Images)
            image->ReapplyModes();
    }
    return result;
}

Picture DisplayRig::Capture()
{
    const std::unique_ptr<Fw::MemoryImage> image = m_Display.CaptureScreen();
    if (!image)
        return {};
    return {image->m_iWidth, image->m_iHeight, {image->GetBits(), image->GetBits() + image->GetPixelCount()}};
}

std::unique_ptr<Fw::DDImage> DisplayRig::MakeImage(int width, int height, std::span<const uint32_t> pixels)
{
    auto image = std::make_unique<Fw::DDImage>(&m_Display);
    image->SetBits(pixels.data(), width, height);
    return image;
}

std::unique_ptr<Fw::DDImage> DisplayRig::MakeImage(int width, int height, uint32_t color)
{
    // The temporary vector lives until the call returns, long enough for the span over it.
    return MakeImage(width, height, std::vector<uint32_t>(size_t(width) * height, color));
}

void DisplayRig::DemoSyncString(std::string& text)
{
    // Playback takes the oldest entry. With none left, at(0) throws before pop_front could run on
    // an empty deque.
    if (!settings.playingBack)
        return recording.push_back(text);
    text = recording.at(0);
    recording.pop_front();
}

void DisplayRig::DemoSyncBool(bool& flag)
{
    // Flags share the queue with strings, so playback must ask for both in the order in which they
    // were recorded. Text other than "true" reads as false.
    std::string text = flag ? "true" : "false";
    DemoSyncString(text);
    flag = text == "true";
}

void DisplayRig::RegistryWriteString(std::string_view name, std::string_view text)
{
    registry[std::string(name)] = text;
}

void DisplayRig::RemoveMemoryImage(Fw::MemoryImage& image)
{
    m_Images.erase(&image);
    RemoveTexture(image);
}

void DisplayRig::RemoveTexture(Fw::MemoryImage& image)
{
    m_Display.GetD3DInterface().RemoveMemoryImage(image);
}

} // namespace Testing
