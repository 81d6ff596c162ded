// An image's pixels on the 3D device, as a grid of textures, and the three ways of drawing through them.
#pragma once

#include "framework/base/TRect.h"
#include "framework/graphics/ImageTexture.h"
#include "framework/graphics/TexVertex.h"
#include "framework/graphics/d3d/TextureLayout.h"

#include <vector>

struct Matrix3;

namespace Fw {

class D3DInterface;

class TextureData final : public ImageTexture {
public:
    TextureData(D3DInterface& owner, MemoryImage& image);
    ~TextureData() override;

    // Null when the image has not been drawn in 3D.
    static TextureData* Of(const MemoryImage& image);

    // None when there are no usable textures.
    Os::TextureFormat GetFormat() const { return m_Format; }
    int GetMemoryUse() const; // in bytes
    const TextureLayout& GetLayout() const { return m_Layout; }

    bool IsCurrent(const MemoryImage& image) const override;
    bool RecoverBits(const MemoryImage& image, std::span<uint32_t> bits) override;

    bool NeedsRefresh() const;
    // Fills the textures from the image, and makes them anew only when they no longer suit it.
    void CreateTextures();

    void Blt(float x, float y, const TRect& src, uint32_t color);
    void BltTransformed(const Matrix3& matrix, const TRect& src, uint32_t color, const TRect* clip, float x, float y,
                        bool centred);
    void BltTriangles(std::span<const TexTriangle> triangles, uint32_t color, float offsetX, float offsetY);

private:
    struct TexturePiece {
        std::unique_ptr<Os::Texture> texture;
        Os::Size size; // of the texture
        TRect area;    // of the image
    };
    using Quad = std::array<Os::Vertex, 4>;
    using Triangle = std::array<Os::Vertex, 3>;

    std::shared_ptr<const Os::Palette> CreatePalette();
    Os::TextureFormat ChooseDirectFormat() const;
    bool CreatePieces(Os::TextureFormat format);
    void ReleaseTextures();

    const TexturePiece& GetPiece(int column, int row) const { return m_vPieces[row * m_Layout.columns + column]; }
    template <class Draw>
    void ForEachQuad(const TRect& src, float left, float top, uint32_t color, Draw&& draw) const;
    void DrawAcrossPieces(const Triangle& triangle);

    D3DInterface& m_Owner;
    MemoryImage& m_Image;
    TextureLayout m_Layout;
    std::vector<TexturePiece> m_vPieces; // row after row
    std::shared_ptr<const Os::Palette> m_pPalette;
    Os::TextureFormat m_Format = Os::TextureFormat::None;

    // Of the image, when the textures were last filled.
    Os::Size m_Size;
    int m_iChangeCount = 0;
    int m_iFlags = 0;
};

} // namespace Fw
