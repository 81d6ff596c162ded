/*
 * Keeps a reference to either a shared entry or a plain image and hands out whichever is set.
 */
#include "framework/media/images/SharedImageRef.h"

#include "framework/graphics/MemoryImage.h"

namespace Fw {

SharedImage::SharedImage() = default;
SharedImage::~SharedImage() = default;

SharedImageRef::SharedImageRef(std::shared_ptr<SharedImage> shared)
    : m_pShared(std::move(shared))
{
}

void SharedImageRef::Assign(const SharedImageRef& other)
{
    *this = SharedImageRef(other.m_pShared);
}

void SharedImageRef::AssignImage(Image* image)
{
    // Dropping the shared entry first keeps the two pointers from being set together, as GetImage
    // would prefer the plain one.
    Release();
    m_pUnshared = image;
}

void SharedImageRef::Release()
{
    *this = {};
}

Image* SharedImageRef::GetImage() const
{
    return m_pUnshared ? m_pUnshared : GetSharedImage();
}

MemoryImage* SharedImageRef::GetSharedImage() const
{
    return m_pShared ? m_pShared->image.get() : nullptr;
}

} // namespace Fw
