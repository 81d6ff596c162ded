// Puts finished frames into a window, and hands out 3D devices. For the main thread only, except where it says
// otherwise.
#pragma once

#include "platform/Geometry.h"
#include "platform/GraphicsResult.h"
#include "platform/PixelFormat.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Os {

class Device3D;
class Window;

// Pixels in main memory.
struct Frame {
    const void* pixels = nullptr;
    int pitch = 0; // in bytes
    Size size;
    PixelFormat format;
};

struct Presentation {
    Rect destination;                 // in the window. The frame is stretched to fit, with black around it
    std::optional<Rect> changed = {}; // when given, only this part of the frame need be shown anew
    bool waitForVSync = false;

    bool operator==(const Presentation&) const = default;
};

struct AdapterIdentity {
    std::array<uint8_t, 16> guid = {}; // changes with the card and with the version of its driver
    std::string driver;                // the path of its file
    std::string description;
};

// In bytes.
struct VideoMemory {
    uint64_t total = 0;
    uint64_t free = 0;
};

class Display {
public:
    virtual ~Display() = default;

    // Comes before everything else, and may be repeated.
    virtual GraphicsResult Start() = 0;

    virtual GraphicsResult GetDesktopFormat(PixelFormat& format) = 0;
    // The format that frames of that depth should have in a full-screen window. The desktop's mode never changes.
    virtual GraphicsResult GetFullScreenFormat(int bitsPerPixel, PixelFormat& format) = 0;

    // Frames go to this window from now on. It may be destroyed before Close.
    virtual GraphicsResult Open(Window& window) = 0;
    virtual void Close() = 0;

    // Another thread may call this too, though not at the same time; a display that cannot serve it refuses.
    virtual GraphicsResult Present(const Frame& frame, const Presentation& presentation) = 0;
    // Shows the target of one of this display's devices.
    virtual GraphicsResult Present(Device3D& device, const Presentation& presentation) = 0;

    virtual GraphicsResult GetAdapterIdentity(AdapterIdentity& identity) = 0;
    virtual GraphicsResult GetVideoMemory(VideoMemory& memory) = 0;

    // A device needs no window and outlives any, but not its display.
    virtual GraphicsResult CreateDevice(Size targetSize, const PixelFormat& targetFormat,
                                        std::unique_ptr<Device3D>& device) = 0;
};

} // namespace Os
