// A run of drawing calls with any coordinates, clip, scale and colour, between images of every kind and on displays of
// every format. None may read or write outside an image.
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Transform2D.h"
#include "framework/graphics/swtri/Rasterizer.h"
#include "tests/support/DisplayRig.h"
#include "tests/support/ScriptedPlatform.h"

#include <bit>
#include <cstdlib>

namespace {

using Fw::Graphics;

// Mostly numbers near the images, which reach the pixel loops, and now and then any number at all. Past its end the
// input reads as zeros.
class Input {
public:
    explicit Input(std::span<const uint8_t> bytes)
        : m_Bytes(bytes)
    {
    }

    bool IsEmpty() const { return m_Bytes.empty(); }

    uint8_t Byte()
    {
        if (IsEmpty())
            return 0;
        const uint8_t byte = m_Bytes.front();
        m_Bytes = m_Bytes.subspan(1);
        return byte;
    }

    uint32_t Word()
    {
        // The first byte read ends up highest: 12 34 56 78 in hex becomes 0x12345678. If the input
        // ends midway, the low bytes are zero.
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word = word << 8 | Byte();
        return word;
    }

    bool Flag() { return Byte() & 1; }
    // Gives -8 to 39, which reaches past both edges of images that start at most 24 wide.
    int Small() { return Byte() % 48 - 8; }
    int Int() { return IsWild() ? int(Word()) : Small(); }
    // Ordinary values run from -9.6 to 41.4 in steps of 0.2. Wild ones are raw bits, so infinities
    // and NaN occur too.
    float Float() { return IsWild() ? std::bit_cast<float>(Word()) : float(Byte() - 48) / 5; }
    // Ordinary factors run from -1.2 to 5.175, with zero and mirroring included.
    float Factor() { return Float() / 8; }
    // Braces evaluate from left to right, so the same input gives the same rectangle under every
    // compiler.
    TRect Rect() { return {Int(), Int(), Int(), Int()}; }
    TexVertex Vertex() { return {Float(), Float(), Factor(), Factor(), Flag() ? Word() : 0}; }

    std::string Text()
    {
        // At most 31 bytes of any value, so zeros and broken UTF-8 are included.
        std::string text(Byte() % 32, ' ');
        for (char& c : text)
            c = char(Byte());
        return text;
    }

    template <class Choices>
    auto& OneOf(Choices& choices)
    {
        // Takes one byte even when the choice is forced. Once the input has run out, it picks the
        // first entry.
        return choices[Byte() % std::size(choices)];
    }

private:
    // True for 16 of the 256 byte values. An exhausted input reads as zero and is never wild.
    bool IsWild() { return Byte() >= 240; }

    std::span<const uint8_t> m_Bytes;
};

class BlockFont final : public Fw::Font {
public:
    int StringWidth(std::string_view text) override { return 3 * int(text.size()); }
    std::unique_ptr<Font> Duplicate() const override { return std::make_unique<BlockFont>(); }
    void DrawString(Graphics& g, int x, int y, std::string_view text, const Color&, const TRect&) override
    {
        // The colour and the rectangle passed in are ignored; the bar is drawn with whatever state
        // g has.
        g.FillRect(x, y, StringWidth(text), 2);
    }
};

// Lives for one pass of the main loop. The rectangles also serve as loose numbers: DrawLine takes
// the width and height of dest as its second end point.
struct Call {
    Input& in;
    Graphics& g;
    Fw::MemoryImage* image;
    TRect src;
    TRect dest;
};

Transform2D ReadTransform(Input& in)
{
    Transform2D transform;
    // Up to three steps are applied in the order read, as translating and then rotating differs
    // from the reverse.
    for (int steps = in.Byte() % 4; steps > 0; --steps) {
        const hxVec2 values{in.Float(), in.Float()};
        switch (in.Byte() % 3) {
        case 0: transform.Translate(values.x, values.y); break;
        case 1: transform.Rotate(values.x * 9); break;
        default: transform.Scale(values.x / 4, values.y / 4);
        }
    }
    return transform;
}

// Changes add up, because one Graphics serves the whole input and later calls draw under the state
// left here.
void ChangeState(Input& in, Fw::GraphicsState& state)
{
    switch (in.Byte() % 7) {
    case 0: state.m_ClipRect = in.Rect(); break;
    // In an assignment the right side is evaluated first, so the value's bytes come before the
    // flag that picks the field.
    case 1: (in.Flag() ? state.m_fTranslationX : state.m_fTranslationY) = in.Float(); break;
    case 2: (in.Flag() ? state.m_fScaleX : state.m_fScaleY) = in.Factor(); break;
    case 3: (in.Flag() ? state.m_fScaleOriginX : state.m_fScaleOriginY) = in.Float(); break;
    case 4:
        state.m_Color = in.Flag() ? Color::FromArgb(in.Word()) : Color{in.Int(), in.Int(), in.Int(), in.Int()};
        break;
    case 5: state.m_DrawMode = Fw::DrawMode(in.Byte() % 3); break;
    default:
        state.m_bColorizeImages = in.Flag();
        state.m_bFastStretch = in.Flag();
        state.m_bLinearBlend = in.Flag();
    }
}

void ChangeImage(Input& in, Fw::MemoryImage& image)
{
    switch (in.Byte() % 6) {
    case 0: image.Palletize(); break;
    case 1: image.PurgeBits(); break;
    case 2: image.DeleteAllCaches(); break;
    case 3: image.SetVolatile(in.Flag()); break;
    // A set flag flips the current transparency setting, a clear one keeps it.
    case 4: image.SetImageMode(image.m_bHasTrans != in.Flag(), false); break;
    // The new width runs from 0 to 19, so an empty image is among the cases.
    default: image.Create(in.Byte() % 20, image.m_iHeight);
    }
}

// The byte read is taken modulo the length of this table, so adding, removing or moving an entry
// changes what saved inputs do.
constexpr void (*kCalls[])(const Call&) = {
    [](const Call& c) { ChangeState(c.in, c.g); },
    [](const Call& c) { ChangeImage(c.in, *c.image); },
    [](const Call& c) { c.g.ClipRect(c.dest); },
    [](const Call& c) { c.g.FillRect(c.dest); },
    [](const Call& c) { c.g.DrawRect(c.dest.x, c.dest.y, c.dest.width, c.dest.height); },
    [](const Call& c) { c.g.DrawLine(c.dest.x, c.dest.y, c.dest.width, c.dest.height); },
    [](const Call& c) {
        // DrawLineAA is called on the destination itself, so the line goes through ClipLine first
        // and is dropped when that returns false.
        double ends[] = {c.in.Float(), c.in.Float(), c.in.Float(), c.in.Float()};
        if (c.g.ClipLine(ends[0], ends[1], ends[2], ends[3]))
            c.g.m_pDestination->DrawLineAA(ends[0], ends[1], ends[2], ends[3], Color::FromArgb(c.in.Word()),
                                           c.g.m_DrawMode);
    },
    [](const Call& c) { c.g.DrawImageSrcRect(c.image, c.dest.x, c.dest.y, c.src); },
    [](const Call& c) { c.g.DrawImageMirror(c.image, c.dest.x, c.dest.y, c.src); },
    [](const Call& c) { c.g.DrawImageMirrorStretched(c.image, c.dest, c.src, c.in.Flag()); },
    [](const Call& c) {
        // Read into an array first, because the order in which a call evaluates its arguments is
        // unspecified and would decide which bytes become which argument.
        const float v[] = {c.in.Float(), c.in.Float(), c.in.Float(), c.in.Float(), c.in.Factor()};
        c.g.DrawImageRotated(c.image, v[0], v[1], v[2], v[3], c.src, v[4]);
    },
    [](const Call& c) {
        // A separate statement, so that the place is always read before the transform.
        const hxVec2 place{c.in.Float(), c.in.Float()};
        c.g.DrawImageTransform(c.image, ReadTransform(c.in), c.src, place.x, place.y);
    },
    [](const Call& c) {
        const TexTriangle triangle{c.in.Vertex(), c.in.Vertex(), c.in.Vertex()};
        c.g.DrawTrianglesTex(c.image, {&triangle, 1});
    },
    // A box takes as long as it has tiles, seen or not, so its size stays small.
    [](const Call& c) {
        c.g.DrawImageBox(c.src, {c.dest.x, c.dest.y, c.in.Small(), c.in.Small()}, c.image);
    },
    [](const Call& c) { c.g.WriteWordWrapped(c.in.Text(), c.dest, c.src.x, Fw::Justification(c.src.y)); },
};

std::unique_ptr<Fw::MemoryImage> ReadImage(Input& in, Testing::DisplayRig& rig)
{
    auto image = in.Flag() ? std::make_unique<Fw::DDImage>(&rig.Display()) : std::make_unique<Fw::MemoryImage>(&rig);
    const int width = 1 + in.Byte() % 24;
    const int height = 1 + in.Byte() % 12;
    const uint32_t colors[] = {in.Word(), in.Word(), in.Word()};
    // Half of the images get a full top byte in every pixel, the others keep the one that the
    // input gave.
    const uint32_t setBits = in.Flag() ? 0xFF000000 : 0;
    std::vector<uint32_t> pixels(size_t(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = colors[i / 2 % 3] | setBits;
    image->SetBits(pixels.data(), width, height);
    return image;
}

// The sanitizer cannot see a write to the word after the last pixel.
void CheckGuardWord(Fw::MemoryImage& image)
{
    // The guard word sits at the index just past the last pixel; an image that holds no bits has
    // none to check.
    if (image.HasBits() && image.GetBits()[image.GetPixelCount()] != Fw::MemoryImage::kGuardWord)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr Os::PixelFormat kFormats[] = {
        Os::kXrgb8888, Os::kRgb565, Os::kRgb555, {32, 0xFF, 0xFF00, 0xFF0000}, {16, 0x1F, 0x7E0, 0xF800}};
    // Static, so it carries over from one input to the next; the settings below are therefore
    // assigned on each run.
    static Testing::ScriptedPlatform platform;
    Fw::InitTriangleFillTable();

    Input in({data, size});
    platform.GetDisplay().desktopFormat = in.OneOf(kFormats);
    Testing::DisplayRig rig(24, 16); // rows without padding, in which a stray write could hide
    // Now and then in 3D, with textures so small that the images are cut into pieces.
    platform.GetDisplay().offers3D = true;
    platform.GetDisplay().caps.maxTextureSize = {8, 4};
    // One first byte in eight opens in 3D. The byte is only peeked at, the same one that has
    // already chosen the format: 224 % 5 = 4 picks the last.
    if (rig.Open(size > 0 && data[0] >= 224) != Fw::DisplayResult::Ok)
        std::abort();
    const std::unique_ptr<Fw::MemoryImage> images[] = {ReadImage(in, rig), ReadImage(in, rig), ReadImage(in, rig)};
    // The third image serves only as a source. The other two can be source and destination of the
    // same call.
    Fw::Image* const destinations[] = {&rig.Screen(), images[0].get(), images[1].get()};

    BlockFont font;
    Graphics g(&rig.Screen());
    g.m_pFont = &font;
    // Each pass takes at least the byte that picks the destination, so the loop ends.
    while (!in.IsEmpty()) {
        g.m_pDestination = in.OneOf(destinations);
        Fw::MemoryImage* image = in.OneOf(images).get();
        const Call call{in, g, image, in.Flag() ? in.Rect() : image->GetRect(), in.Rect()};
        in.OneOf(kCalls)(call);
        // Checking all three after every call pins a stray write to the call that made it.
        for (const auto& each : images)
            CheckGuardWord(*each);
    }
    return 0;
}
