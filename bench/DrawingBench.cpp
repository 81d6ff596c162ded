// What the game draws in 2D mode, through Fw::Graphics onto a 32-bit screen, beside the same pixels drawn by the
// usual libraries.
#include "bench/Figures.h"
#include "framework/graphics/ChromaKey.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Surface.h"
#include "framework/graphics/Transform2D.h"
#include "framework/graphics/YuvFrame.h"
#include "framework/graphics/swtri/Rasterizer.h"
#include "tests/support/DisplayRig.h"
#include "tests/support/ScriptedPlatform.h"

#include <SDL_surface.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <random>

namespace {

// The screen, the background and the veil share this size, so one offset of 0, 0 lines them up
// pixel for pixel in the full-screen benchmarks.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Must stay below both screen dimensions, because sprite places are taken modulo the difference: x
// runs from 0 to 895, so a sprite's last column is at most 1022.
constexpr int kSpriteSize = 128;
constexpr int kSpriteCount = 100;
constexpr Color kTint{200, 150, 100, 180};
constexpr float kDegrees = 3;

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;
using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A screen and the pictures to draw on it. The yardsticks work on the very same memory.
class Stage {
public:
    // The rig is opened before any picture is made or drawn with it. The generator keeps its
    // default seed, so each Stage gets the same pictures and places, and benchmarks that are
    // compared work on equal data.
    Stage()
    {
        Fw::InitTriangleFillTable();
        m_Rig.Open();
        background = Noise(kWidth, kHeight, 0xFF000000);
        veil = Noise(kWidth, kHeight, 0);
        sprite = Noise(kSpriteSize, kSpriteSize, 0);
        for (int i = 0; i < kSpriteCount; ++i)
            spritePlaces.push_back(
                {int(m_Random() % (kWidth - kSpriteSize)), int(m_Random() % (kHeight - kSpriteSize))});
        // Puts an opaque picture on the screen, so that the blending benchmarks start over known
        // contents.
        Draw(*background);
    }

    Fw::Graphics Context()
    {
        Fw::Graphics g(&m_Rig.Screen());
        g.m_bFastStretch = true;
        return g;
    }

    // As a bitmap widget does it: a stretch to the picture's own size.
    void Draw(Fw::Image& image, TPoint place = {}, const Color& color = Color::White,
              Fw::DrawMode mode = Fw::DrawMode::Normal)
    {
        // A fresh context for each draw keeps the colour and mode of one draw from leaking into
        // the next.
        Fw::Graphics g = Context();
        g.m_bColorizeImages = true;
        g.m_Color = color;
        g.m_DrawMode = mode;
        g.DrawImageStretched(&image, place.x, place.y, image.m_iWidth, image.m_iHeight);
    }

    // The yardsticks step from this first pixel through rows that follow each other without gaps,
    // width * 4 bytes apart.
    uint32_t* ScreenPixels() { return PixelsOf(m_Rig.Screen()); }
    static uint32_t* PixelsOf(Fw::DDImage& opaque) { return opaque.GetSurface()->At<uint32_t>(0, 0); }

    PixmanImage PixmanScreen() { return PixmanOpaque(m_Rig.Screen()); }
    static PixmanImage PixmanOpaque(Fw::DDImage& image) { return Pixman(PIXMAN_x8r8g8b8, image, PixelsOf(image)); }
    // Pixman's OVER expects colours already multiplied by alpha, hence the native alpha data
    // instead of the picture's plain bits. The cast is there because pixman takes a writable
    // pointer even for an image that is merely read as a source. The memory belongs to the
    // picture, which must outlive the returned handle.
    PixmanImage PixmanPremultiplied(Fw::DDImage& image)
    {
        return Pixman(PIXMAN_a8r8g8b8, image, const_cast<uint32_t*>(image.GetNativeAlpha(m_Rig.Display())));
    }

private:
    // Pixman neither copies nor frees pixels that it is given, so releasing the handle leaves the
    // picture intact. The last argument is the row stride in bytes, 1024 * 4 = 4096 for the
    // screen.
    static PixmanImage Pixman(pixman_format_code_t format, const Fw::Image& size, uint32_t* pixels)
    {
        return {pixman_image_create_bits(format, size.m_iWidth, size.m_iHeight, pixels, size.m_iWidth * 4),
                pixman_image_unref};
    }

    // The generator fills all 32 bits, so with setBits 0 the alpha is random too. With 0xFF000000
    // a value such as 0x12345678 becomes 0xFF345678, which is opaque.
    std::unique_ptr<Fw::DDImage> Noise(int width, int height, uint32_t setBits)
    {
        std::vector<uint32_t> pixels(size_t(width) * height);
        for (uint32_t& pixel : pixels)
            pixel = uint32_t(m_Random()) | setBits;
        return m_Rig.MakeImage(width, height, pixels);
    }

    // Members are destroyed in reverse order, so the pictures below go before the rig that made
    // them, and the rig before the platform.
    Testing::ScriptedPlatform m_Platform;
    Testing::DisplayRig m_Rig{kWidth, kHeight};
    std::mt19937 m_Random;

public:
    std::unique_ptr<Fw::DDImage> background;
    std::unique_ptr<Fw::DDImage> veil; // as large as the screen, with random alpha
    std::unique_ptr<Fw::DDImage> sprite;
    std::vector<TPoint> spritePlaces;
};

// Runs the work once untimed, then times it. ClobberMemory makes the compiler treat memory as read
// after each pass, so writes to the screen can't be dropped as unused.
template <class Work>
void Repeat(benchmark::State& state, Work work)
{
    work(); // the first draw of a picture also converts it
    for (auto _ : state) {
        work();
        benchmark::ClobberMemory();
    }
}

// The source offset is 0, 0, so the source's top left corner lands at to.x, to.y. Without a
// rectangle the whole screen is covered.
void Composite(pixman_op_t operation, const PixmanImage& source, const PixmanImage& screen,
               const TRect& to = {0, 0, kWidth, kHeight})
{
    pixman_image_composite32(operation, source.get(), nullptr, screen.get(), 0, 0, 0, 0, to.x, to.y, to.width,
                             to.height);
}

void Copy(benchmark::State& state)
{
    Stage stage;
    Repeat(state, [&] { stage.Draw(*stage.background); });
}
BENCHMARK(Copy);

// The lower bound for a full-screen copy: one block of 1024 * 768 * 4 = 3,145,728 bytes, which
// relies on both pictures having rows without padding.
void CopyByMemcpy(benchmark::State& state)
{
    Stage stage;
    Repeat(state, [&] {
        std::memcpy(stage.ScreenPixels(), Stage::PixelsOf(*stage.background), sizeof(uint32_t) * kWidth * kHeight);
    });
}
BENCHMARK(CopyByMemcpy);

// The screen isn't restored between passes, so each pass blends onto the result of the one before.
// The pixman and SDL versions do the same.
void Veil(benchmark::State& state, Color color, Fw::DrawMode mode)
{
    Stage stage;
    Repeat(state, [&] { stage.Draw(*stage.veil, {}, color, mode); });
}
BENCHMARK_CAPTURE(Veil, plain, Color::White, Fw::DrawMode::Normal);
BENCHMARK_CAPTURE(Veil, tinted, kTint, Fw::DrawMode::Normal);
BENCHMARK_CAPTURE(Veil, additive, Color::White, Fw::DrawMode::Additive);

void VeilByPixman(benchmark::State& state)
{
    // Declared before the pixman handles, so that it is destroyed after them; they point into its
    // memory.
    Stage stage;
    const PixmanImage screen = stage.PixmanScreen();
    const PixmanImage veil = stage.PixmanPremultiplied(*stage.veil);
    Repeat(state, [&] { Composite(PIXMAN_OP_OVER, veil, screen); });
}
BENCHMARK(VeilByPixman);

// SDL blends with plain alpha, so this one reads the veil's own bits and not the premultiplied
// ones. The tint is split in two: red, green and blue go into the colour modulation, alpha into
// the alpha modulation.
void VeilBySdl(benchmark::State& state, Color color, SDL_BlendMode mode)
{
    // SDL borrows the pixels as pixman does: freeing the surface doesn't free them. The screen's
    // format has no alpha channel, so its top byte is ignored.
    const auto wrap = [](uint32_t* pixels, uint32_t format) {
        return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, kWidth, kHeight, 32, kWidth * 4, format),
                          SDL_FreeSurface);
    };
    Stage stage;
    const SdlSurface screen = wrap(stage.ScreenPixels(), SDL_PIXELFORMAT_XRGB8888);
    const SdlSurface veil = wrap(stage.veil->GetBits(), SDL_PIXELFORMAT_ARGB8888);
    // Blend mode and modulation belong to the source surface in SDL, so they are set once on the
    // veil and hold for every blit.
    SDL_SetSurfaceBlendMode(veil.get(), mode);
    SDL_SetSurfaceColorMod(veil.get(), Uint8(color.red), Uint8(color.green), Uint8(color.blue));
    SDL_SetSurfaceAlphaMod(veil.get(), Uint8(color.alpha));
    Repeat(state, [&] { SDL_BlitSurface(veil.get(), nullptr, screen.get(), nullptr); });
}
BENCHMARK_CAPTURE(VeilBySdl, tinted, kTint, SDL_BLENDMODE_BLEND);
BENCHMARK_CAPTURE(VeilBySdl, additive, Color::White, SDL_BLENDMODE_ADD);

// Turns the veil by 3 degrees with its middle at 512, 384, the centre of the screen. Corners that
// leave the screen have to be clipped.
void Rotated(benchmark::State& state)
{
    Stage stage;
    Transform2D transform;
    transform.Scale(1, 1); // with a scale, as a widget has one, the rotation goes through the matrix
    transform.Rotate(kDegrees);
    Repeat(state, [&] {
        stage.Context().DrawImageTransform(stage.veil.get(), transform, stage.veil->GetRect(), kWidth / 2, kHeight / 2);
    });
}
BENCHMARK(Rotated);

void RotatedByPixman(benchmark::State& state)
{
    // Pixman's transform leads from a screen pixel back to the source pixel, so the angle is
    // negated. The steps must keep this order: move the centre to the origin, turn, move back.
    // Otherwise the veil would turn about its corner.
    Matrix3 toSource;
    toSource.Translate(-kWidth / 2, -kHeight / 2);
    toSource.Rotate(-kDegrees * hxPi / 180);
    toSource.Translate(kWidth / 2, kHeight / 2);
    pixman_transform_t transform;
    // Index 5, for example, is row 1, column 2. Pixman wants its matrix in 16.16 fixed point.
    for (int i = 0; i < 9; ++i)
        transform.matrix[i / 3][i % 3] = pixman_double_to_fixed(toSource.m[i / 3][i % 3]);

    Stage stage;
    const PixmanImage screen = stage.PixmanScreen();
    const PixmanImage veil = stage.PixmanPremultiplied(*stage.veil);
    pixman_image_set_transform(veil.get(), &transform);
    // Nearest takes one source pixel for each screen pixel, without smoothing. Screen pixels that
    // map outside the veil read as transparent and stay unchanged.
    pixman_image_set_filter(veil.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
    Repeat(state, [&] { Composite(PIXMAN_OP_OVER, veil, screen); });
}
BENCHMARK(RotatedByPixman);

// The background covers the whole screen first, so every pass starts from the same picture. The
// 100 sprites then blend 1,638,400 pixels, about twice the area of the screen.
void Frame(benchmark::State& state)
{
    Stage stage;
    Repeat(state, [&] {
        stage.Draw(*stage.background);
        for (const TPoint place : stage.spritePlaces)
            stage.Draw(*stage.sprite, place);
    });
}
BENCHMARK(Frame);

void FrameByPixman(benchmark::State& state)
{
    Stage stage;
    const PixmanImage screen = stage.PixmanScreen();
    const PixmanImage background = Stage::PixmanOpaque(*stage.background);
    const PixmanImage sprite = stage.PixmanPremultiplied(*stage.sprite);
    Repeat(state, [&] {
        // SRC overwrites the screen and ignores what was there, where OVER would blend.
        Composite(PIXMAN_OP_SRC, background, screen);
        for (const TPoint place : stage.spritePlaces)
            Composite(PIXMAN_OP_OVER, sprite, screen, {place.x, place.y, kSpriteSize, kSpriteSize});
    });
}
BENCHMARK(FrameByPixman);

// Fills the screen with a translucent colour. One context serves all passes, since its colour
// stays the same.
void Fade(benchmark::State& state)
{
    Stage stage;
    Fw::Graphics g = stage.Context();
    g.m_Color = kTint;
    Repeat(state, [&] { g.FillRect(0, 0, kWidth, kHeight); });
}
BENCHMARK(Fade);

// From decoded planes to the screen.
void VideoFrame(benchmark::State& state, bool keyed)
{
    Stage stage;
    // Any bytes will do as planes, so all three share the veil's memory, one byte apart. Even a
    // full-size plane with the largest offset ends at byte 786,434 of 3,145,728.
    const auto* noise = reinterpret_cast<const uint8_t*>(stage.veil->GetBits());
    const Fw::YuvFrame frame{kWidth, kHeight, {noise, kWidth}, {noise + 1, kWidth}, {noise + 2, kWidth}};
    ChromaKey key{{0, 255, 0}, 0.5f, 1};
    Fw::DDImage& image = *stage.background;
    image.SetImageMode(keyed, false);
    // Conversion and drawing are timed together. New bits arrive in every pass, so the draw can't
    // profit from work done on the previous frame.
    Repeat(state, [&] {
        if (keyed)
            image.SetBitsFromYUVChromaKey(frame, key);
        else
            image.SetBitsFromYUV(frame);
        stage.Draw(image);
    });
}
BENCHMARK_CAPTURE(VideoFrame, plain, false);
BENCHMARK_CAPTURE(VideoFrame, keyed, true);

// Building this array registers the figures before main runs. The texts must equal the names the
// library reports: a captured benchmark is called function/case, as in Veil/plain. Fade and
// VideoFrame have no yardstick and appear just in the library's own table.
const Bench::Ratio kFigures[] = {
    {"copy", "Copy", "CopyByMemcpy"},
    {"blend", "Veil/plain", "VeilByPixman"},
    {"tinted", "Veil/tinted", "VeilBySdl/tinted"},
    {"additive", "Veil/additive", "VeilBySdl/additive"},
    {"rotated", "Rotated", "RotatedByPixman"},
    {"frame", "Frame", "FrameByPixman"},
};

} // namespace
