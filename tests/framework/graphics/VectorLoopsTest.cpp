// Every vector loop against its plain form, reached the way the game reaches it.
#include "framework/graphics/loops/VectorLoops.h"

#include "framework/graphics/ChromaKey.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Surface.h"
#include "framework/graphics/YuvFrame.h"
#include "framework/graphics/swtri/Rasterizer.h"
#include "tests/framework/graphics/TestImage.h"
#include "tests/support/DisplayRig.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace Fw;
using namespace Testing;

namespace {

// The order counts, because Sprite() picks one by casting a number from 0 to 2. Keyed allows only
// the alphas 0 and 255.
enum class Alphas { Opaque, Keyed, Any };

// A test passes a piece of work that draws its random choices from m_Random and returns words.
// That work runs once with the vector loops and once without, and both results must agree bit for
// bit.
class VectorLoopsTest : public testing::Test {
protected:
    static constexpr int kWidth = 72;
    static constexpr int kHeight = 12;

    void SetUp() override
    {
        // Best() hands out None() itself where there is nothing faster. Comparing the two would
        // then compare the plain loops with themselves and prove nothing.
        if (&VectorLoops::Best() == &VectorLoops::None())
            GTEST_SKIP() << "this processor has no vector loops";
        InitTriangleFillTable();
        ASSERT_EQ(m_Rig.Open(), DisplayResult::Ok);
    }

    // The choice of loops outlives the fixture, and the last run may have left the plain ones in
    // force.
    void TearDown() override { VectorLoops::Use(VectorLoops::Best()); }

    // Runs `work` twice on each of many runs of random numbers.
    void ExpectSameEitherWay(const std::function<Words()>& work)
    {
        for (unsigned seed = 1; seed <= 300; ++seed) {
            const auto run = [&](const VectorLoops& loops) {
                VectorLoops::Use(loops);
                // Reseeding gives both runs the same numbers. It also makes it irrelevant which
                // argument of the assertion the compiler evaluates first.
                m_Random.seed(seed);
                return work();
            };
            ASSERT_EQ(run(VectorLoops::Best()), run(VectorLoops::None())) << "seed " << seed;
        }
    }

    // Onto a screen of noise, whose top bytes count as well.
    void ExpectSameOnScreen(const std::function<void(Graphics&)>& draw)
    {
        ExpectSameEitherWay([&] {
            Surface& surface = *m_Rig.Screen().GetSurface();
            // The end is the start of the row below the last, so the comparison takes in whole
            // rows.
            const std::span screen(surface.At<uint32_t>(0, 0), surface.At<uint32_t>(0, kHeight));
            // The noise is drawn afresh in each run, so nothing that the other run left on the
            // screen can leak into this one.
            std::ranges::generate(screen, [&] { return Pixel(Alphas::Any); });

            Graphics g(&m_Rig.Screen());
            g.m_bFastStretch = true;
            g.m_bColorizeImages = Between(0, 1);
            g.m_Color = Color::FromArgb(Pixel(Alphas::Any));
            g.m_DrawMode = DrawMode(Between(0, 1));
            draw(g);
            return Words(screen.begin(), screen.end());
        });
    }

    // Both ends are included: Between(-9, 9) takes a remainder of 19 and adds it to -9. `high`
    // must not be below `low`.
    int Between(int low, int high) { return low + int(m_Random() % (high - low + 1)); }

    // Half of them lie at the thresholds.
    uint8_t Byte()
    {
        // 0 and 255 stand here twice, which doubles their chance among the edges.
        constexpr uint8_t kEdges[] = {0, 0, 1, 8, 9, 128, 239, 240, 241, 254, 255, 255};
        return Between(0, 1) ? kEdges[m_Random() % std::size(kEdges)] : uint8_t(m_Random() >> 8);
    }

    uint32_t Pixel(Alphas alphas)
    {
        const uint32_t alpha = alphas == Alphas::Any ? Byte() : alphas == Alphas::Keyed ? 255 * Between(0, 1) : 255;
        // The language leaves the order of these calls open, so a seed may give other pixels with
        // another compiler.
        return alpha << 24 | Byte() << 16 | Byte() << 8 | Byte();
    }

    // One kind of alpha is chosen for the whole sprite, since the capture is initialised once. If
    // each pixel chose its own, hardly any large sprite would be opaque or keyed throughout.
    std::unique_ptr<DDImage> Sprite()
    {
        const int width = Between(1, kWidth);
        const int height = Between(1, kHeight);
        Words pixels(size_t(width) * height);
        std::ranges::generate(pixels, [&, alphas = Alphas(Between(0, 2))] { return Pixel(alphas); });
        return m_Rig.MakeImage(width, height, pixels);
    }

private:
    // Declared before the rig, so it is built first and outlives it.
    ScriptedPlatform m_Platform;
    DisplayRig m_Rig{kWidth, kHeight};
    std::mt19937 m_Random;
};

TEST_F(VectorLoopsTest, BlitsAtTheirOwnSize)
{
    ExpectSameOnScreen([&](Graphics& g) {
        const auto sprite = Sprite();
        // The size asked for equals the sprite's own, so this stretch scales nothing. The plain
        // draw below then lands on its result.
        g.DrawImageStretched(sprite.get(), Between(-9, 9), Between(-2, 2), sprite->m_iWidth, sprite->m_iHeight);
        g.DrawImage(sprite.get(), Between(-9, 9), Between(-2, 2));
    });
}

TEST_F(VectorLoopsTest, Stretches)
{
    ExpectSameOnScreen([&](Graphics& g) {
        // Destinations of up to 99 by 20 overhang the 72 by 12 screen, so clipping takes part as
        // well as scaling. The temporary sprite lives until the call returns.
        g.DrawImageStretched(Sprite().get(), Between(-9, 9), Between(-2, 2), Between(1, 99), Between(1, 20));
    });
}

TEST_F(VectorLoopsTest, Fills)
{
    ExpectSameOnScreen(
        [&](Graphics& g) { g.FillRect(Between(-9, 9), Between(-2, 2), Between(1, 99), Between(1, 20)); });
}

TEST_F(VectorLoopsTest, TexturedTriangles)
{
    ExpectSameOnScreen([&](Graphics& g) {
        TexTriangle triangle;
        // In tenths: x runs from -30 to 100, y from -8 to 20 and the texture coordinates from -0.2
        // to 1.2.
        for (TexVertex& vertex : triangle) // some of the texture coordinates lie outside it
            vertex = {float(Between(-300, 1000)) / 10, float(Between(-80, 200)) / 10, float(Between(-2, 12)) / 10,
                      float(Between(-2, 12)) / 10};
        g.DrawTrianglesTex(Sprite().get(), {&triangle, 1});
    });
}

TEST_F(VectorLoopsTest, TheScanFindsASingleOddPixelAnywhere)
{
    ExpectSameEitherWay([&] {
        // Lengths from 1 to 40 leave all sorts of remainders after the last full vector.
        Words pixels(Between(1, 40), kWhite);
        // Both picks may hit the same place, and a pick may be opaque, so some runs have one odd
        // pixel or none.
        for (int i = 0; i < 2; ++i)
            pixels[Between(0, int(pixels.size()) - 1)] = Pixel(Alphas::Any);
        const TestImage image(1, pixels);
        return Words{image.m_bHasTrans, image.m_bHasAlpha};
    });
}

TEST_F(VectorLoopsTest, VideoFrames)
{
    ExpectSameEitherWay([&] {
        const int width = 2 * Between(1, 35);
        const int height = Between(1, 6);
        const auto plane = [&](int size) {
            std::vector<uint8_t> bytes(size);
            std::ranges::generate(bytes, [&] { return Byte(); });
            return bytes;
        };
        const auto luma = plane(width * height);
        // Chroma has half the luma's width and half its height rounded up: 5 rows of luma need 3
        // of chroma.
        const auto cb = plane(width / 2 * ((height + 1) / 2));
        const auto cr = plane(int(cb.size()));
        const YuvFrame frame{width, height, {luma.data(), width}, {cb.data(), width / 2}, {cr.data(), width / 2}};

        TestImage image(1, 1, 0);
        // The second number can fall to -0.1, below the range of the first, which runs from 0 to
        // 1.
        ChromaKey key{Color::FromArgb(Pixel(Alphas::Any)), float(Between(0, 10)) / 10, float(Between(-1, 20)) / 10};
        if (Between(0, 2) == 0)
            image.SetBitsFromYUV(frame);
        else
            image.SetBitsFromYUVChromaKey(frame, key);
        return image.Pixels();
    });
}

} // namespace
