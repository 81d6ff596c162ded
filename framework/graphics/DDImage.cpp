// Which copy of the pixels is current, and when the others are made and dropped. Drawing is in DDImageDrawing.cpp.
#include "framework/graphics/DDImage.h"

#include "framework/graphics/DDInterface.h"
#include "framework/graphics/Surface.h"

namespace Fw {

DDImage::DDImage(DDInterface* display)
    : MemoryImage(display ? display->GetImageHost() : ImageHost::GetGlobal())
    , m_pDisplay(display)
{
    // Registration lets the display clear m_pDisplay from its destructor, so an image may outlive
    // its display.
    if (m_pDisplay)
        m_pDisplay->AddDDImage(*this);
}

DDImage::~DDImage()
{
    if (m_pDisplay)
        m_pDisplay->RemoveDDImage(*this);
}

bool DDImage::IsDisplay3D() const
{
    return m_pDisplay && m_pDisplay->Is3D();
}

bool DDImage::Is3DScreen() const
{
    return IsDisplay3D() && m_pSurface && m_pSurface.get() == m_pDisplay->GetDrawSurface();
}

bool DDImage::GenerateDDSurface()
{
    if (m_pSurface)
        return true;
    // The alpha flag may be out of date, so it is worked out afresh before it decides.
    RecalcTransparency();
    if (m_bHasAlpha)
        return false;
    // Set before the display is checked, so that ReapplyModes can make the surface later if this
    // attempt fails.
    m_bWantSurface = true;
    if (!m_pDisplay)
        return false;

    const Os::LockGuard lock(m_pDisplay->GetLock());
    std::unique_ptr<Surface> surface = m_pDisplay->CreateSurface(m_iWidth, m_iHeight);
    if (!surface)
        return false;
    surface->WriteArgb(GetBits(), m_bHasTrans);
    m_pSurface = std::move(surface);
    return true;
}

Surface* DDImage::GetSurface()
{
    GenerateDDSurface();
    return m_pSurface.get();
}

void DDImage::DeleteDDSurface()
{
    if (!m_pSurface)
        return;
    // GetBits is called for its side effect of reading the surface back, and must come before the
    // reset. A palette or a current texture already holds the pixels.
    if (!IsPalettised() && !(m_pTexture && m_pTexture->IsCurrent(*this)))
        GetBits();
    m_pSurface.reset();
}

void DDImage::DeleteNonSurfaceData()
{
    // Without a surface these buffers may be the last copy of the pixels.
    if (!m_pSurface)
        return;
    DropBits();
    DropPalette();
    DropDerivedBuffers();
}

bool DDImage::LockSurface()
{
    if (Is3DScreen() || !GenerateDDSurface())
        return false;
    ++m_iLockCount;
    return true;
}

bool DDImage::UnlockSurface()
{
    if (Is3DScreen())
        return false;
    m_iLockCount = std::max(m_iLockCount - 1, 0);
    return true;
}

void DDImage::SetSurface(std::shared_ptr<Surface> surface)
{
    // The surface must not be null, as its size is read below. It is stored first because
    // DeleteNonSurfaceData does nothing without a surface.
    m_pSurface = std::move(surface);
    DeleteNonSurfaceData();
    m_iWidth = m_pSurface->GetWidth();
    m_iHeight = m_pSurface->GetHeight();
    m_bAdopted = true;
    m_bVideoOnly = false;
}

void DDImage::SetVideoMemory(bool wanted)
{
    if (wanted == m_bVideoMemory)
        return;
    m_bVideoMemory = wanted;
    GetBits();
    DeleteDDSurface();
}

void DDImage::ApplyColorKey()
{
    GenerateDDSurface();
}

void DDImage::Create(int width, int height)
{
    const bool hadTrans = m_bHasTrans;
    const bool hadAlpha = m_bHasAlpha;
    MemoryImage::Create(width, height);
    m_bHasTrans = hadTrans;
    m_bHasAlpha = hadAlpha;
}

uint32_t* DDImage::GetBits()
{
    if (HasBits() || !m_pSurface)
        return MemoryImage::GetBits();
    // These surfaces are not read here, so callers must be ready for null.
    if (m_bVideoOnly || Is3DScreen())
        return nullptr;
    uint32_t* bits = AllocateBits();
    m_pSurface->ReadArgb(bits);
    return bits;
}

void DDImage::MarkBitsChanged()
{
    MemoryImage::MarkBitsChanged();
    // The surface is out of date now, so it goes without being read back.
    m_pSurface.reset();
}

void DDImage::RecalcTransparency()
{
    if (!m_pSurface)
        MemoryImage::RecalcTransparency();
}

bool DDImage::Palletize()
{
    if (!MemoryImage::Palletize())
        return false;
    m_pSurface.reset();
    return true;
}

void DDImage::PurgeBits()
{
    if (m_bAdopted)
        return;
    m_bPurged = true;
    RecalcTransparency();
    // In 3D the surface is given up once its pixels are back in memory, and the base class purges
    // from there. In 2D a wanted surface becomes the one copy, and the base purge is skipped.
    if (IsDisplay3D()) {
        if (m_pSurface)
            GetBits();
        DeleteDDSurface();
    } else if (m_bWantSurface && GenerateDDSurface()) {
        DropBits();
        DropPalette();
        return;
    }
    MemoryImage::PurgeBits();
}

void DDImage::ReapplyModes()
{
    MemoryImage::ReapplyModes();
    if (m_bWantSurface)
        GenerateDDSurface();
}

void DDImage::DeleteNativeBuffers()
{
    if (m_bAdopted)
        return;
    MemoryImage::DeleteNativeBuffers();
    DeleteDDSurface();
}

void DDImage::DeleteAllCaches()
{
    if (m_bAdopted)
        return;
    MemoryImage::DeleteAllCaches();
    DeleteDDSurface();
}

} // namespace Fw
