// Every memory image that is alive, so that all of them can be told of a change of display. For any thread.
#pragma once

#include "framework/graphics/ImageHost.h"
#include "platform/Threads.h"

#include <set>
#include <vector>

namespace Fw {

class AppBase;

class ImageSet final : public ImageHost {
public:
    explicit ImageSet(AppBase& app);

    void ForEach(void (MemoryImage::*operation)());
    std::vector<MemoryImage*> GetImages();

    // The display's lock, once there is a display. With a second lock for images, work on surfaces would take the
    // two in either order.
    Os::Lock& GetLock();

    void AddMemoryImage(MemoryImage& image) override;
    void RemoveMemoryImage(MemoryImage& image) override;
    void RemoveTexture(MemoryImage& image) override;
    NativeDisplay* GetNativeDisplay() override;
    bool IsDisplay3D() override;

private:
    AppBase& m_App;
    Os::Lock m_LockWithoutDisplay;
    std::set<MemoryImage*> m_Images;
};

} // namespace Fw
