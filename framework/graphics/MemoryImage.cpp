// The forms in which a MemoryImage holds its pixels, and the moves between them.
#include "framework/graphics/MemoryImage.h"

#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/Palettiser.h"
#include "framework/graphics/loops/Argb.h"
#include "framework/graphics/loops/VectorLoops.h"

#include <algorithm>

namespace Fw {
namespace {

template <class Element>
void Free(std::vector<Element>& buffer)
{
    // clear() would keep the capacity; assigning a fresh vector gives the memory back.
    buffer = std::vector<Element>();
}

template <class Element>
const Element* DataOrNull(const std::vector<Element>& buffer)
{
    return buffer.empty() ? nullptr : buffer.data();
}

VectorLoops::AlphaKinds FindAlphaKinds(std::span<const uint32_t> pixels)
{
    VectorLoops::AlphaKinds found;
    // The vector loop returns how far it got, and the scalar loop goes on from there until both
    // kinds are found.
    size_t i = VectorLoops::Get().FindAlphaKinds(pixels.data(), int(pixels.size()), found);
    for (; i < pixels.size() && !(found.transparent && found.partial); ++i) {
        const uint32_t alpha = AlphaOf(pixels[i]);
        found.transparent |= alpha == 0;
        found.partial |= alpha != 0 && alpha != 255;
    }
    return found;
}

std::vector<uint32_t> ToNative(std::span<const uint32_t> pixels, const SurfaceFormat& format)
{
    std::vector<uint32_t> native(pixels.size());
    size_t i =
        format.IsLikeArgb() ? VectorLoops::Get().Premultiply(native.data(), pixels.data(), int(pixels.size())) : 0;
    for (; i < pixels.size(); ++i)
        native[i] = (pixels[i] & kAlphaMask) | format.Pack(ScaleRgb(pixels[i], AlphaOf(pixels[i]) + 1));
    return native;
}

// Undoes the premultiplication by alpha + 1. With alpha 127, a channel of 100 becomes 100 * 256 /
// 128 = 200. What rounding lost at low alphas does not come back.
uint32_t FromNative(uint32_t native, const SurfaceFormat& format)
{
    const uint32_t alpha = AlphaOf(native);
    const auto divide = [=](Channel channel) { return ((native & channel.mask) << 8) / (alpha + 1) & channel.mask; };
    return WithAlpha(format.Unpack(format.Sum(divide)), alpha);
}

// Goes through each row from right to left, so that a length is one more than that of its right
// neighbour of the same kind. Kinds 1 1 0 2 2 2 give 2 1 1 3 2 1. Runs stop at the row's end, and
// a longer run reads 255 until fewer remain. A source without pixels gives an empty result.
template <class KindOf>
std::vector<uint8_t> MeasureRuns(const PixelSource& source, int width, int height, KindOf kindOf)
{
    constexpr int kLongestRun = 255;
    if (!source)
        return {};
    std::vector<uint8_t> lengths(size_t(width) * height);
    source.Visit([&](auto pixels) {
        for (int y = 0; y < height; ++y) {
            int length = 0;
            int runKind = 0;
            for (int x = width - 1; x >= 0; --x) {
                const ptrdiff_t offset = source.Offset(x, y);
                const int kind = kindOf(pixels[offset]);
                length = kind == runKind ? std::min(length + 1, kLongestRun) : 1;
                runKind = kind;
                lengths[offset] = uint8_t(length);
            }
        }
    });
    return lengths;
}

} // namespace

MemoryImage::MemoryImage(ImageHost* host)
    : m_pHost(host)
{
    if (m_pHost)
        m_pHost->AddMemoryImage(*this);
}

MemoryImage::MemoryImage(MemoryImage& other)
    : Image(other)
    , m_iChangeCount(other.m_iChangeCount)
    , m_iTextureFlags(other.m_iTextureFlags)
    , m_bForcedMode(other.m_bForcedMode)
    , m_bHasTrans(other.m_bHasTrans)
    , m_bHasAlpha(other.m_bHasAlpha)
    , m_bVolatile(other.m_bVolatile)
    , m_bPurged(other.m_bPurged)
    , m_bWantPalette(other.m_bWantPalette)
    , m_bBitsChanged(other.m_bBitsChanged)
    , m_pHost(other.m_pHost)
    , m_vBits(other.m_vBits)
    , m_vColorTable(other.m_vColorTable)
    , m_vColorIndices(other.m_vColorIndices)
    , m_vNativeAlpha(other.m_vNativeAlpha)
    , m_vRLAlpha(other.m_vRLAlpha)
    , m_vRLAdditive(other.m_vRLAdditive)
{
    // `other` holds its pixels only as native alpha or in a texture. They are rebuilt there and
    // then swapped into the copy, which leaves `other` without plain pixels, as it was.
    if (!HasBits() && !IsPalettised()) {
        other.GetBits();
        m_vBits.swap(other.m_vBits);
    }
    if (m_pHost)
        m_pHost->AddMemoryImage(*this);
}

MemoryImage::~MemoryImage()
{
    if (m_pHost)
        m_pHost->RemoveMemoryImage(*this);
}

void MemoryImage::Create(int width, int height)
{
    DropBits();
    DropPalette();
    m_iWidth = std::max(width, 0);
    m_iHeight = std::max(height, 0);
    m_bHasTrans = true;
    m_bHasAlpha = true;
    // No pixels are allocated yet; GetBits makes them on demand. They come out transparent because
    // this call drops the old native alpha and puts any texture out of date.
    MarkBitsChanged();
}

void MemoryImage::SetBits(const uint32_t* bits, int width, int height, bool commit)
{
    // The source is the image's own buffer, which a change of size would free before the copy.
    // Such a call changes nothing, not even the size.
    if (HasBits() && bits == m_vBits.data())
        return;
    uint32_t* pixels = PrepareForNewPixels(width, height);
    std::copy_n(bits, GetPixelCount(), pixels);
    MarkBitsChanged();
    if (commit)
        RecalcTransparency();
}

uint32_t* MemoryImage::GetBits()
{
    if (HasBits())
        return m_vBits.data();

    const std::span pixels(AllocateBits(), GetPixelCount());
    const NativeDisplay* display = GetDisplay();
    // The palette must be tried before the native alpha, which in a palettised image has a word
    // for each entry and not for each pixel. The change count stays, since the pixels are the same
    // in another form.
    if (IsPalettised()) {
        std::ranges::transform(m_vColorIndices, pixels.begin(), [&](uint8_t index) { return m_vColorTable[index]; });
        DropPalette();
    } else if (HasNativeAlpha() && display) {
        std::ranges::transform(m_vNativeAlpha, pixels.begin(),
                               [&](uint32_t native) { return FromNative(native, display->GetFormat()); });
    } else if (m_pTexture && !m_pTexture->RecoverBits(*this, pixels)) {
        std::ranges::fill(pixels, 0);
    }
    return m_vBits.data();
}

void MemoryImage::MarkBitsChanged()
{
    // The count is only ever compared, so it may wrap.
    m_iChangeCount = int(unsigned(m_iChangeCount) + 1);
    m_bBitsChanged = true;
    // The native alpha may be the only copy of the pixels, so whoever wants to keep them calls
    // GetBits before this.
    DropDerivedBuffers();
}

void MemoryImage::RecalcTransparency()
{
    if (!m_bBitsChanged || m_bForcedMode)
        return;
    // Stands for an image with neither plain pixels nor a palette.
    VectorLoops::AlphaKinds found{.transparent = true};
    if (HasBits())
        found = FindAlphaKinds({m_vBits.data(), GetPixelCount()});
    else if (IsPalettised())
        found = FindAlphaKinds(m_vColorTable);
    m_bHasTrans = found.transparent;
    m_bHasAlpha = found.partial;
    m_bBitsChanged = false;
}

void MemoryImage::SetImageMode(bool hasTrans, bool hasAlpha)
{
    m_bForcedMode = true;
    m_bHasTrans = hasTrans;
    m_bHasAlpha = hasAlpha;
}

void MemoryImage::SetVolatile(bool isVolatile)
{
    m_bVolatile = isVolatile;
}

bool MemoryImage::Palletize()
{
    // The flags are taken from the pixels while they are there. Later they would come from the
    // table, where entries left unused are 0 and read as transparent.
    RecalcTransparency();
    if (IsPalettised())
        return true;
    const uint32_t* bits = GetBits();
    if (!bits)
        return false;

    std::vector<uint8_t> indices(GetPixelCount());
    std::vector<uint32_t> table(kPaletteSize);
    // Success is remembered, so that ReapplyModes tries again only for an image whose colours
    // fitted. On failure the pixels stay as they were.
    m_bWantPalette = PalettiseExact({bits, GetPixelCount()}, indices, std::span(table).first<kPaletteSize>());
    if (!m_bWantPalette)
        return false;
    m_vColorIndices = std::move(indices);
    m_vColorTable = std::move(table);
    DropBits();
    // It has a word for each pixel, but from now on one for each palette entry is expected. The
    // run lengths go by pixel and stay valid.
    Free(m_vNativeAlpha);
    return true;
}

void MemoryImage::PurgeBits()
{
    // Set even if nothing can be given up now, so that ReapplyModes tries again.
    m_bPurged = true;
    const bool textureHoldsPixels = m_pTexture && m_pTexture->IsCurrent(*this);
    if (m_pHost && m_pHost->IsDisplay3D()) {
        if (!textureHoldsPixels)
            return;
    } else {
        const NativeDisplay* display = GetDisplay();
        if (!display || (!HasBits() && !IsPalettised()))
            return;
        // Made before the pixels go, as it is to stand in for them. The palette stays in this
        // case, because its indices are needed to read the native words.
        GetNativeAlpha(*display);
    }
    DropBits();
    if (textureHoldsPixels)
        DropPalette();
}

void MemoryImage::ReapplyModes()
{
    // Palettising comes first: it may call GetBits, which would bring back the pixels that a purge
    // had given up.
    if (m_bWantPalette)
        Palletize();
    if (m_bPurged)
        PurgeBits();
}

void MemoryImage::DeleteDerivedBuffers()
{
    // Must come first, since the native alpha about to be dropped may be all that is left of the
    // pixels.
    EnsurePixels();
    DropDerivedBuffers();
}

void MemoryImage::DeleteNativeBuffers()
{
    // GetBits decodes the native alpha with the display's present format, so this has to run
    // before that format changes.
    EnsurePixels();
    Free(m_vNativeAlpha);
    Free(m_vRLAdditive);
}

void MemoryImage::DeleteTexture()
{
    if (m_pHost)
        m_pHost->RemoveTexture(*this);
}

void MemoryImage::DeleteAllCaches()
{
    // Comes before the texture is dropped, as the pixels may have to be read back from it.
    DeleteDerivedBuffers();
    DeleteTexture();
}

const uint32_t* MemoryImage::GetNativeAlpha(const NativeDisplay& display)
{
    if (!HasNativeAlpha()) {
        RecalcTransparency();
        if (IsPalettised())
            m_vNativeAlpha = ToNative(m_vColorTable, display.GetFormat());
        else if (const uint32_t* bits = GetBits())
            m_vNativeAlpha = ToNative({bits, GetPixelCount()}, display.GetFormat());
    }
    return DataOrNull(m_vNativeAlpha);
}

const uint8_t* MemoryImage::GetRLAlpha()
{
    RecalcTransparency();
    if (!HasRLAlpha()) {
        // The native pixels have the same alphas, and reading them does not undo a purge.
        const bool useNative = HasNativeAlpha() && !IsPalettised();
        const PixelSource source = useNative ? PixelSource{m_vNativeAlpha.data(), nullptr, m_iWidth} : GetPixelSource();
        // The kinds are 0 for alpha 0, 1 for alphas from 1 to 254, and 2 for 255.
        m_vRLAlpha = MeasureRuns(source, m_iWidth, m_iHeight,
                                 [](uint32_t pixel) { return (AlphaOf(pixel) > 0) + (AlphaOf(pixel) == 255); });
    }
    return DataOrNull(m_vRLAlpha);
}

const uint8_t* MemoryImage::GetRLAdditive(const NativeDisplay& display)
{
    if (!HasRLAdditive()) {
        // Black adds nothing to the destination, so an additive blit can skip such a run.
        m_vRLAdditive = MeasureRuns(GetNativeSource(display), m_iWidth, m_iHeight,
                                    [](uint32_t native) { return (native & kRgbMask) != 0; });
    }
    return DataOrNull(m_vRLAdditive);
}

PixelSource MemoryImage::GetPixelSource()
{
    if (IsPalettised())
        return {m_vColorTable.data(), m_vColorIndices.data(), m_iWidth};
    return {GetBits(), nullptr, m_iWidth};
}

PixelSource MemoryImage::GetNativeSource(const NativeDisplay& display)
{
    const uint32_t* native = GetNativeAlpha(display);
    return {native, DataOrNull(m_vColorIndices), m_iWidth};
}

uint32_t* MemoryImage::AllocateBits()
{
    // The extra word also keeps the vector from being empty when the image has no area, so HasBits
    // is true after each allocation.
    m_vBits = std::vector<uint32_t>(GetPixelCount() + 1);
    m_vBits.back() = kGuardWord;
    return m_vBits.data();
}

void MemoryImage::DropBits()
{
    Free(m_vBits);
}

void MemoryImage::DropPalette()
{
    // Asked before the colour table is freed, because IsPalettised goes by that table.
    if (IsPalettised())
        Free(m_vNativeAlpha); // it has a word for each palette entry, not for each pixel
    Free(m_vColorTable);
    Free(m_vColorIndices);
}

void MemoryImage::DropDerivedBuffers()
{
    Free(m_vNativeAlpha);
    Free(m_vRLAlpha);
    Free(m_vRLAdditive);
}

// The pixels to overwrite. Those of the right size are kept; new ones are transparent.
uint32_t* MemoryImage::PrepareForNewPixels(int width, int height)
{
    if (HasBits() && width == m_iWidth && height == m_iHeight)
        return m_vBits.data();
    // For an image without a palette this leaves the native alpha of the old pixels in place, so
    // the caller must still call MarkBitsChanged, as SetBits does.
    DropPalette();
    m_iWidth = std::max(width, 0);
    m_iHeight = std::max(height, 0);
    return AllocateBits();
}

// Sees to it that the pixels do not live in a derived form only.
void MemoryImage::EnsurePixels()
{
    if (!HasBits() && !IsPalettised())
        GetBits();
}

// Null until there is a display with a pixel format.
const NativeDisplay* MemoryImage::GetDisplay() const
{
    const NativeDisplay* display = m_pHost ? m_pHost->GetNativeDisplay() : nullptr;
    return display && display->GetFormat().red.mask != 0 ? display : nullptr;
}

} // namespace Fw
