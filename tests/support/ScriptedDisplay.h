// A display with no screen: a test sets its answers and looks at the last frame. It offers no 3D unless told to, so a
// program on it runs in 2D mode.
#pragma once

#include "platform/Device3D.h"
#include "platform/Display.h"

#include <functional>
#include <map>
#include <vector>

namespace Testing {

class ScriptedDevice;

// The calls that a test can make fail.
enum class DisplayCall {
    Start,
    GetDesktopFormat,
    GetFullScreenFormat,
    Open,
    Present,
    GetAdapterIdentity,
    CreateDevice,
    GetCaps,
    CreateTexture,
    CreatePalette,
    Upload,
    ReadTexture,
    BeginScene,
    EndScene,
    Draw,
    Clear,
    ReadTarget,
};

// Opaque pixels, 0xFFRRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels.at(size_t(y) * size_t(width) + size_t(x)); }
    bool operator==(const Picture&) const = default;
};

class ScriptedDisplay final : public Os::Display {
public:
    // The answers.
    Os::PixelFormat desktopFormat = Os::kXrgb8888;
    Os::AdapterIdentity adapter = {.guid = {1}, .driver = "", .description = "Scripted Radeon"};
    std::optional<Os::VideoMemory> videoMemory; // the query fails when absent
    std::map<DisplayCall, Os::GraphicsResult> failures;

    bool offers3D = false;
    Os::DeviceCaps caps = {.minTextureSize = {1, 1},
                           .maxTextureSize = {2048, 2048},
                           .textureFormats = int(Os::TextureFormat::A8R8G8B8) | int(Os::TextureFormat::A4R4G4B4)};
    // Faults of a bad card.
    std::optional<Os::Blend> brokenBlend; // draws nothing
    float pixelOffset = 0;                // added to every x

    // Is called for each frame that waits for the vertical blank. Without it such a frame is shown at once.
    std::function<void()> waitForBlank;

    // The record.
    int framesPresented = 0;
    int devicesCreated = 0;
    bool presentedFrom3D = false;
    Os::Presentation lastPresentation;
    ScriptedDevice* device = nullptr; // the newest, while it lives

    // At the size of the frame, not of the window. Empty before the first.
    Picture LastFrame() const;
    // One pixel of it, without the cost of converting them all.
    uint32_t PixelAt(int x, int y) const;

    void Fail(DisplayCall call) { failures[call] = Os::GraphicsResult::Failed; }
    Os::GraphicsResult ResultOf(DisplayCall call) const;

    Os::GraphicsResult Start() override { return ResultOf(DisplayCall::Start); }
    Os::GraphicsResult GetDesktopFormat(Os::PixelFormat& format) override;
    Os::GraphicsResult GetFullScreenFormat(int bitsPerPixel, Os::PixelFormat& format) override;
    Os::GraphicsResult Open(Os::Window& window) override;
    void Close() override { m_bOpen = false; }
    Os::GraphicsResult Present(const Os::Frame& frame, const Os::Presentation& presentation) override;
    Os::GraphicsResult Present(Os::Device3D& source, const Os::Presentation& presentation) override;
    Os::GraphicsResult GetAdapterIdentity(Os::AdapterIdentity& identity) override;
    Os::GraphicsResult GetVideoMemory(Os::VideoMemory& memory) override;
    Os::GraphicsResult CreateDevice(Os::Size targetSize, const Os::PixelFormat& targetFormat,
                                    std::unique_ptr<Os::Device3D>& made) override;

private:
    bool m_bOpen = false;
    Os::Size m_FrameSize;
    Os::PixelFormat m_FrameFormat;
    std::vector<uint8_t> m_vFrame; // as it came, without gaps between the rows
};

} // namespace Testing
