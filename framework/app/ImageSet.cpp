/*
 * Registers images under one lock and passes questions about the display on to the application.
 * The set holds plain pointers and owns none of the images.
 */
#include "framework/app/ImageSet.h"

#include "framework/AppBase.h"
#include "framework/graphics/D3DInterface.h"
#include "framework/graphics/DDInterface.h"
#include "framework/graphics/MemoryImage.h"

namespace Fw {

ImageSet::ImageSet(AppBase& app)
    : m_App(app)
{
}

Os::Lock& ImageSet::GetLock()
{
    DDInterface* display = m_App.GetDisplay();
    return display ? display->GetLock() : m_LockWithoutDisplay;
}

void ImageSet::ForEach(void (MemoryImage::*operation)())
{
    // Held for the whole loop, so other threads cannot change the set meanwhile. The operation
    // must not remove its own image, which would invalidate the iterator.
    const Os::LockGuard guard(GetLock());
    for (MemoryImage* image : m_Images)
        (image->*operation)();
}

std::vector<MemoryImage*> ImageSet::GetImages()
{
    const Os::LockGuard guard(GetLock());
    // The lock ends with the return, so the caller must see to it that the images outlive its use
    // of the pointers.
    return {m_Images.begin(), m_Images.end()};
}

void ImageSet::AddMemoryImage(MemoryImage& image)
{
    const Os::LockGuard guard(GetLock());
    m_Images.insert(&image);
}

void ImageSet::RemoveMemoryImage(MemoryImage& image)
{
    const Os::LockGuard guard(GetLock());
    m_Images.erase(&image);
    RemoveTexture(image);
}

void ImageSet::RemoveTexture(MemoryImage& image)
{
    if (DDInterface* display = m_App.GetDisplay())
        display->GetD3DInterface().RemoveMemoryImage(image);
}

NativeDisplay* ImageSet::GetNativeDisplay()
{
    return m_App.GetDisplay();
}

bool ImageSet::IsDisplay3D()
{
    return m_App.Is3DAccelerated();
}

} // namespace Fw
