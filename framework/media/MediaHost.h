// What fonts and resources need of the application, which lies above them.
#pragma once

#include "framework/media/images/SharedImageRef.h"

#include <memory>
#include <string_view>

namespace Fw {

class MemoryImage;

class MediaHost {
public:
    static constexpr int kStandardPixelsPerInch = 96;

    virtual ~MediaHost() = default;

    // Shows the text in a modal box.
    virtual void Popup(std::string_view text) = 0;

    // The one image that everybody gets for this name and variant; the reference is empty if it cannot be loaded.
    // `created`, if given, tells whether this very call loaded it.
    virtual SharedImageRef GetSharedImage(std::string_view fileName, std::string_view variant, bool* created) = 0;
    // An image for the caller alone, or null.
    virtual std::unique_ptr<MemoryImage> GetUnsharedImage(std::string_view fileName) = 0;

    virtual bool Is3DAccelerated() const = 0;
    virtual int GetPixelsPerInch() const { return kStandardPixelsPerInch; }
};

} // namespace Fw
