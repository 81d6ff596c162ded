#include "framework/graphics/Graphics.h"

#include "framework/graphics/Transform2D.h"
#include "tests/framework/graphics/TestImage.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Fw;
using namespace Testing;

namespace {

// Writes down what a Graphics asks of its destination.
class Recorder : public Image {
public:
    Recorder(int width = 100, int height = 100)
    {
        m_iWidth = width;
        m_iHeight = height;
    }

    Rows Take() { return std::exchange(m_vCalls, {}); }

    bool Is3DScreen() const override { return m_b3D; }
    void FillRect(const TRect& rect, const Color&, DrawMode) override { Note("fill", rect); }
    void DrawLine(double x1, double y1, double x2, double y2, const Color&, DrawMode) override
    {
        Note("line", x1, y1, x2, y2);
    }
    void DrawImage(Image&, int x, int y, const TRect& src, const Color& color, DrawMode) override
    {
        m_LastColor = color;
        Note("blit", x, y, src);
    }
    void DrawImageMirror(Image&, int x, int y, const TRect& src, const Color&, DrawMode) override
    {
        Note("mirror", x, y, src);
    }
    void DrawImageF(Image&, float x, float y, const TRect&, const TRect& clip, const Color&, DrawMode) override
    {
        Note("subpixel", x, y, clip);
    }
    void DrawImageRotated(Image&, float x, float y, const TRect&, const TRect&, const Color&, DrawMode, double,
                          float centreX, float centreY) override
    {
        Note("rotate", x, y, centreX, centreY);
    }
    void DrawImageStretched(Image&, const TRect& dest, const TRect&, const TRect&, const Color&, DrawMode,
                            bool) override
    {
        Note("stretch", dest);
    }
    void DrawImageStretchedMirror(Image&, const TRect& dest, const TRect&, const TRect&, const Color&, DrawMode,
                                  bool) override
    {
        Note("mirrored stretch", dest);
    }
    void DrawImageMatrix(Image&, float x, float y, const Matrix3&, const TRect&, const Color&, DrawMode, const TRect&,
                         bool) override
    {
        Note("matrix", x, y);
    }
    void DrawTrianglesTex(Image&, std::span<const TexTriangle>, const TRect& clip, const Color&, DrawMode, float x,
                          float y, bool) override
    {
        Note("triangles", x, y, clip);
    }

    bool m_b3D = false;
    Color m_LastColor;

private:
    void Note(std::string call, const auto&... arguments)
    {
        ((call += ' ' + testing::PrintToString(arguments)), ...);
        m_vCalls.push_back(call);
    }

    Rows m_vCalls;
};

struct GraphicsTest : testing::Test {
    Recorder screen;
    Recorder sprite{10, 10};
    Graphics g{&screen};
};

TEST_F(GraphicsTest, StatesNestAndCopiesStartWithAnEmptyStack)
{
    g.Translate(1, 2);
    g.PushState();
    g.Translate(10, 10);
    g.ClipRect(0, 0, 200, 5);
    EXPECT_EQ(g.m_ClipRect, (TRect{11, 12, 89, 5}));

    const auto copy = g.Create();
    copy->PopState();
    EXPECT_EQ(copy->m_fTranslationX, 11);

    g.PopState();
    g.PopState();
    EXPECT_EQ(g.m_fTranslationX, 1);
    EXPECT_EQ(g.m_ClipRect, screen.GetRect());
    EXPECT_EQ(Graphics().m_pDestination, &gNullDestImage);
}

TEST_F(GraphicsTest, TranslationTruncatesTowardZero)
{
    g.Translate(0.5f, -0.5f);
    g.FillRect(2, 0, 3, 3);
    EXPECT_EQ(screen.Take(), Rows{"fill (2, 0, 3, 3)"});
}

TEST_F(GraphicsTest, OutlinesAreOnePixelLargerAndClippedSideBySide)
{
    g.DrawRect(0, 0, 4, 3);
    EXPECT_EQ(screen.Take(),
              (Rows{"fill (0, 0, 5, 1)", "fill (0, 3, 5, 1)", "fill (0, 1, 1, 2)", "fill (4, 1, 1, 2)"}));
    g.DrawRect(96, 0, 4, 3);
    EXPECT_EQ(screen.Take(),
              (Rows{"fill (96, 0, 4, 1)", "fill (96, 3, 4, 1)", "fill (96, 1, 1, 2)", "fill (100, 1, 0, 2)"}));

    g.m_Color.alpha = 0;
    g.DrawRect(0, 0, 4, 3);
    g.FillRect(0, 0, 4, 3);
    g.DrawLine(0, 0, 1, 1);
    EXPECT_EQ(screen.Take(), Rows{"line 0 0 1 1"});
}

TEST_F(GraphicsTest, LinesAreCutToTheClipRectangleUpperEndFirst)
{
    g.m_ClipRect = {10, 10, 21, 21};
    g.DrawLine(40, 40, 0, 0);
    g.DrawLine(0, 30, 40, 10);
    g.DrawLine(0, 0, 9, 50);
    g.DrawLine(31, 0, 31, 50);
    g.DrawLine(0, 12, 12, 0);
    EXPECT_EQ(screen.Take(), (Rows{"line 10 10 30 30", "line 30 15 10 25"}));

    double x1 = 12, y1 = 30.9, x2 = 28, y2 = 31;
    ASSERT_TRUE(g.ClipLine(x1, y1, x2, y2));
    EXPECT_EQ(x2, 10);
}

TEST_F(GraphicsTest, BlitsLoseWhatIsClippedAndMirrorsLoseItFromTheOtherSide)
{
    g.DrawImage(&sprite, -3, 96);
    g.DrawImageMirror(&sprite, -3, -1, {1, 0, 8, 10});
    g.DrawImageMirror(&sprite, 95, 0, {1, 0, 8, 10});
    g.DrawImage(&sprite, 100, 0);
    EXPECT_EQ(screen.Take(), (Rows{"blit 0 96 (3, 0, 7, 4)", "mirror 0 0 (1, 1, 5, 9)", "mirror 95 0 (4, 0, 5, 10)"}));
}

TEST_F(GraphicsTest, ImagesAreTintedOnlyWhenColourisedAndNeverBeyondAByte)
{
    g.m_Color = {300, -5, 7, 128};
    g.DrawImage(&sprite, 0, 0);
    EXPECT_EQ(screen.m_LastColor, Color::White);
    g.m_bColorizeImages = true;
    g.DrawImage(&sprite, 0, 0);
    EXPECT_EQ(screen.m_LastColor, Color(255, 0, 7, 128));
}

TEST_F(GraphicsTest, ScaleTurnsBlitsIntoStretchesAboutItsOrigin)
{
    g.m_fScaleX = 2;
    g.m_fScaleY = 0.25f;
    g.m_fScaleOriginY = 50;
    g.DrawImage(&sprite, 3, 3);
    g.DrawImageStretched(&sprite, 3, 3, 5, 5);
    EXPECT_EQ(screen.Take(), (Rows{"stretch (6, 38, 20, 3)", "stretch (3, 3, 5, 5)"}));
}

TEST_F(GraphicsTest, AClipRectangleBeyondTheDestinationIsCutToIt)
{
    g.m_ClipRect = {-50, 0, 1360, 50};
    g.Translate(1, 2);
    g.FillRect(-20, -20, 500, 500);
    g.DrawImageF(&sprite, 0.5f, 0, sprite.GetRect());
    g.DrawTrianglesTex(&sprite, {});
    EXPECT_EQ(screen.Take(),
              (Rows{"fill (0, 0, 100, 50)", "subpixel 1.5 2 (0, 0, 100, 50)", "triangles 1 2 (0, 0, 100, 50)"}));
}

TEST_F(GraphicsTest, NoOperationPassesOnASourceThatCannotBeRead)
{
    const std::pair<Image*, TRect> sources[] = {{nullptr, {0, 0, 5, 5}},   {&sprite, {-1, 0, 5, 5}},
                                                {&sprite, {0, 6, 5, 5}},   {&sprite, {0, 0, 0, 5}},
                                                {&sprite, {5, 5, -3, -3}}, {&sprite, {5, 0, INT32_MAX, 5}}};
    for (const auto& [image, src] : sources) {
        g.DrawImageSrcRect(image, 0, 0, src);
        g.DrawImageMirror(image, 0, 0, src);
        g.DrawImageStretchedSrc(image, {0, 0, 9, 9}, src);
        g.DrawImageMirrorStretched(image, {0, 0, 9, 9}, src, true);
        g.DrawImageF(image, 0, 0, src);
        g.DrawImageRotated(image, 0, 0, 0, 0, src, 1);
        g.DrawImageTransform(image, {}, src, 0, 0);
        g.DrawImageBox(src, {0, 0, 9, 9}, image);
    }
    g.DrawImage(nullptr, 0, 0);
    g.DrawTrianglesTex(nullptr, {});
    EXPECT_EQ(screen.Take(), Rows{});
}

TEST_F(GraphicsTest, ATransformTakesTheCheapestBlitThatCanDrawIt)
{
    const auto draw = [&](auto build) {
        Transform2D transform;
        build(transform);
        transform.Translate(1, 2);
        g.DrawImageTransform(&sprite, transform, sprite.GetRect(), 20, 30);
        return screen.Take().at(0);
    };
    g.Translate(10, 0);
    EXPECT_EQ(draw([](auto&) {}), "subpixel 26.5 27.5 (0, 0, 100, 100)");
    EXPECT_EQ(draw([](auto& t) { t.Translate(2, 1), t.Rotate(30); }), "rotate 28.5 28.5 3 4");
    EXPECT_EQ(draw([](auto& t) { t.Scale(-1, 1); }), "mirror 26 27 (0, 0, 10, 10)");
    EXPECT_EQ(draw([](auto& t) { t.Scale(2, 0.5f); }), "stretch (21, 29, 20, 5)");
    EXPECT_EQ(draw([](auto& t) { t.Scale(-1, 2); }), "mirrored stretch (36, 22, -10, 20)");
    EXPECT_EQ(draw([](auto& t) { t.Scale(2, 2), t.Rotate(30); }), "matrix 30 30");
    screen.m_b3D = true;
    EXPECT_EQ(draw([](auto&) {}), "matrix 30 30");
    EXPECT_TRUE(Graphics(&screen).m_bIs3D);
}

TEST(GraphicsBox, KeepsItsCornersAndCutsTheLastTile)
{
    Words pixels;
    for (uint32_t i = 0; i < 25; ++i)
        pixels.push_back(kBlack | ('a' + i));
    TestImage skin(5, pixels);
    TestImage box(8, 7, kBlack | '.');
    Graphics(&box).DrawImageBoxFull({1, 0, 7, 6}, &skin);

    Rows rows(7);
    for (int i = 0; i < 8 * 7; ++i)
        rows[i / 8] += char(box.Pixels()[i]);
    EXPECT_EQ(rows, (Rows{".abcdbce", ".fghighj", ".klmnlmo", ".pqrsqrt", ".fghighj", ".uvwxvwy", "........"}));
}

TEST(Transform2D, StaysSimpleAsLongAsItCanAndMapsPointsInTheOrderOfTheCalls)
{
    const struct {
        void (*build)(Transform2D&);
        bool matrixMode;
        hxVec2 mapped; // from (1, 2)
    } cases[] = {
        {[](Transform2D& t) { t.Translate(10, 0), t.Rotate(90), t.Translate(0, 1); }, false, {2, -10}},
        {[](Transform2D& t) { t.Rotate(45), t.Rotate(135); }, false, {-1, -2}},
        {[](Transform2D& t) { t.Scale(-1, 1), t.Translate(5, 5); }, false, {4, 7}},
        {[](Transform2D& t) { t.Scale(-1, 1), t.Scale(-1, 1); }, true, {1, 2}},
        {[](Transform2D& t) { t.Scale(1, -1); }, true, {1, -2}},
        {[](Transform2D& t) { t.Scale(2, 3), t.Rotate(90), t.Translate(1, 1); }, true, {7, -1}},
        {[](Transform2D& t) { t.Rotate(90), t.Scale(2, 3); }, true, {4, -3}},
        {[](Transform2D& t) { t.Translate(5, 5), t.Scale(2, 2); }, true, {12, 14}},
        {[](Transform2D& t) { t.Scale(1, -1), t.Reset(); }, false, {1, 2}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        Transform2D transform;
        expected.build(transform);
        EXPECT_EQ(transform.IsMatrixMode(), expected.matrixMode);
        EXPECT_NEAR(transform.GetMatrix().Map(1, 2).x, expected.mapped.x, 1e-5);
        EXPECT_NEAR(transform.GetMatrix().Map(1, 2).y, expected.mapped.y, 1e-5);
    }
}

TEST(AnimInfo, ComputesItsFramesAndDelays)
{
    const auto compute = [](AnimInfo info, int cels, int beginDelay, int endDelay) {
        info.Compute(cels, beginDelay, endDelay);
        return info;
    };
    using enum AnimType;
    EXPECT_EQ(compute({PingPong, 10}, 5, 0, 30),
              (AnimInfo{PingPong, 10, 8, {10, 10, 10, 10, 10, 10, 10, 30}, {0, 1, 2, 3, 4, 3, 2, 1}, 100}));
    EXPECT_EQ(compute({PingPong, 0}, 1, 0, 0), (AnimInfo{PingPong, 1, 1, {}, {}, 1}));
    EXPECT_EQ(compute({PingPong, 3}, 2, 0, 0), (AnimInfo{PingPong, 3, 2, {}, {0, 1}, 6}));
    EXPECT_EQ(compute({Loop, 4, 1, {1, 0, 2, 9}, {2, 2, 0}}, 6, 7, 0),
              (AnimInfo{Loop, 4, 3, {7, 4, 2}, {2, 2, 0}, 13}));
}

} // namespace
