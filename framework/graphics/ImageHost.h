// What a memory image needs of the application: a place in its set of images, and the display that they are shown on.
// Images also work without a host; they then have no display to give their pixels up to.
#pragma once

namespace Fw {

class MemoryImage;
class NativeDisplay;

class ImageHost {
public:
    // The host of images that are made without naming one. Null while there is no application.
    static ImageHost* GetGlobal() { return s_pGlobal; }
    static void SetGlobal(ImageHost* host) { s_pGlobal = host; }

    virtual void AddMemoryImage(MemoryImage& image) = 0;
    // Also drops the image's texture.
    virtual void RemoveMemoryImage(MemoryImage& image) = 0;
    // Lets the 3D back end, if there is one, drop the image's texture.
    virtual void RemoveTexture(MemoryImage& image) = 0;

    // Null before the window exists.
    virtual NativeDisplay* GetNativeDisplay() = 0;
    virtual bool IsDisplay3D() = 0;

protected:
    ~ImageHost() = default;

private:
    static inline ImageHost* s_pGlobal = nullptr;
};

} // namespace Fw
