/*
 * Tests picture decoding, writing and lookup by name. Bytes come from fixtures, from the Gif
 * builder or from the rig's WriteImage, go to a file and come back through GetImage, LoadImage or
 * a reader for one format. Where a picture was drawn by a formula, Distance compares the pixels
 * with that formula, within a tolerance for lossy formats. Damaged input must end as a null image
 * or as one of full size.
 */
#include "framework/media/images/ImageLib.h"

#include "framework/base/Color.h"
#include "platform/Files.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FullDisk.h"
#include "tests/support/MediaRig.h"

#include <gtest/gtest.h>

namespace ImageLib {
namespace {

using Testing::LittleEndian;
using Testing::PlainImage;
using Pixels = std::vector<uint32_t>;

// The formulas that fixtures/images/make.sh draws.
using Pattern = Color (*)(int x, int y);
constexpr Pattern kTranslucent = [](int x, int y) { return Color(x * 16, y * 16, (x + y) * 8, 255 - x * 8); };
constexpr Pattern kColour = [](int x, int y) { return Color(x * 16, y * 16, (x + y) * 8); };
constexpr Pattern kCutOut = [](int x, int y) { return x == y ? Color(0, 0, 0, 0) : kColour(x, y); };
constexpr Pattern kGrey = [](int x, int) { return Color(x * 17, x * 17, x * 17); };
constexpr Pattern kNoise = [](int x, int y) { return Color((x * x + y * y * y + x * y) % 61 * 4, 0, 0); };

// The greatest difference in any channel that shows.
int Distance(const Image& image, Pattern pattern)
{
    int distance = 0;
    for (size_t i = 0; i < image.bits.size(); ++i) {
        const Color actual = Color::FromArgb(image.bits[i]);
        const Color wanted = pattern(int(i % image.width), int(i / image.width));
        for (const auto channel : {&Color::alpha, &Color::red, &Color::green, &Color::blue}) {
            if (wanted.alpha != 0 || channel == &Color::alpha)
                distance = std::max(distance, std::abs(actual.*channel - wanted.*channel));
        }
    }
    return distance;
}

// The colours 0xFF000001 to 0xFF000004 as a global table, and one row of `width` pixels.
std::string Gif(int width, const std::vector<int>& threeBitCodes, const std::string& blocks = "", char rootBits = 2)
{
    // GIF codes fill each byte from its lowest bit, so {4, 0, 6} becomes 4 + (6 << 6) = 0x184. 64
    // bits hold at most 21 codes.
    uint64_t bits = 0;
    for (size_t i = 0; i < threeBitCodes.size(); ++i)
        bits |= uint64_t(threeBitCodes[i]) << 3 * i;
    // The screen size is left at 0 by 0, so the picture's size must come from its own descriptor.
    // 0x81 announces a global table of four colours.
    std::string gif = "GIF89a" + LittleEndian(0, 4) + LittleEndian(0x81, 3);
    for (int blue = 1; blue <= 4; ++blue)
        gif += LittleEndian(blue << 16, 3);
    // Three codes take (9 + 7) / 8 = 2 bytes. Writing the codes one byte wider than that adds a
    // zero, which is the empty block that ends the data.
    const size_t size = (threeBitCodes.size() * 3 + 7) / 8;
    return gif + blocks + ',' + LittleEndian(0, 4) + LittleEndian(width, 2) + LittleEndian(1, 3) + rootBits + char(size)
           + LittleEndian(bits, size + 1);
}

class ImageLibTest : public testing::Test, public Testing::MediaRig {
protected:
    ImageLibTest() { LoadJ2KCodec(); }

    static std::string Fixture(const std::string& name)
    {
        return Os::ReadFile(Testing::FixturePath("images/" + name)).value();
    }

    std::unique_ptr<Image> Decode(const std::string& name, const std::string& bytes)
    {
        // The false leaves companion pictures out, so the result depends on these bytes alone.
        Write(name, bytes);
        return GetImage(name, false);
    }

    static uint32_t FirstPixel(std::string_view name)
    {
        const auto image = LoadImage(name);
        return image ? image->bits.front() : 0;
    }
};

TEST_F(ImageLibTest, DecodesWhatOtherProgramsWrote)
{
    const std::tuple<const char*, Pattern, int> cases[] = {
        {"translucent.png", kTranslucent, 0},
        {"translucent-interlaced.png", kTranslucent, 0},
        {"translucent-16bit.png", kTranslucent, 0},
        {"colour.png", kColour, 0},
        {"cutout.png", kCutOut, 0},
        {"grey-4bit.png", kGrey, 0},
        {"translucent.tga", kTranslucent, 0},
        {"colour.jpg", kColour, 4},
        {"colour-progressive.jpg", kColour, 4},
        {"grey.jpg", kGrey, 2},
        {"colour.gif", kColour, 0},
        {"colour-interlaced.gif", kColour, 0},
        {"colour-animated.gif", kColour, 0},
        {"cutout.gif", kCutOut, 0},
        {"noise.gif", kNoise, 0},
        {"colour.j2k", kColour, 0},
        {"colour-16bit.jp2", kColour, 0},
        {"colour-with-alpha.jp2", kColour, 0},
        {"colour-subsampled.j2k", kColour, 16},
        {"grey.jp2", kGrey, 0},
    };
    for (const auto& [name, pattern, tolerance] : cases) {
        const auto image = Decode(name, Fixture(name));
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(std::pair(image->width, image->height), pattern == kNoise ? std::pair(96, 96) : std::pair(16, 12));
        EXPECT_LE(Distance(*image, pattern), tolerance) << name;
    }
}

TEST_F(ImageLibTest, RefusesWhatItCannotRead)
{
    for (const char* name : {"refused-24bit.tga", "refused-bottom-up.tga", "refused-cmyk.jpg"})
        EXPECT_EQ(Decode(name, Fixture(name)), nullptr) << name;
    for (const char* name : {"a.tga", "a.jpg", "a.png", "a.gif", "a.j2k"}) {
        EXPECT_EQ(Decode(name, ""), nullptr) << name;
        EXPECT_EQ(Decode(name, "This is a text, and long enough to be taken for a header."), nullptr) << name;
    }
    EXPECT_EQ(Decode("a.jpeg", Fixture("colour.jpg")), nullptr);

    EXPECT_NE(Decode("misnamed.jp2", Fixture("colour.j2k")), nullptr);
    FreeJ2KCodec();
    EXPECT_EQ(GetJ2KImage("misnamed.jp2"), nullptr);
}

TEST_F(ImageLibTest, AHeaderCannotAskForAbsurdAmountsOfMemory)
{
    std::string jpeg = Fixture("colour.jpg");
    // After the marker come two bytes of length and one of precision; the next four are height and
    // width. 0xF0F0 is 61680, which makes some 3.8 thousand million pixels.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0");
    EXPECT_EQ(Decode("a.jpg", jpeg), nullptr);
    EXPECT_EQ(Decode("a.tga", Fixture("translucent.tga").replace(12, 4, "\xFF\xFF\xFF\xFF")), nullptr);
    // The height sits at offset 32: 13 bytes of header, 12 of colours, the comma, four of position
    // and two of width.
    EXPECT_EQ(Decode("a.gif", Gif(0xFFFF, {4, 0}).replace(32, 2, "\xFF\xFF")), nullptr);
}

TEST_F(ImageLibTest, AFileCutAnywhereDecodesInPartOrNotAtAll)
{
    const std::pair<const char*, bool> cases[] = {{"colour.png", false}, {"colour.j2k", false},
                                                  {"grey.jp2", false},   {"colour.jpg", true},
                                                  {"colour.gif", true},  {"translucent.tga", true}};
    for (const auto& [name, decodesWithoutItsEnd] : cases) {
        const std::string bytes = Fixture(name);
        for (size_t size = 1; size < bytes.size(); size += 3) {
            if (const auto image = Decode(name, bytes.substr(0, size))) {
                EXPECT_EQ(image->bits.size(), 16U * 12U) << name << ' ' << size;
            }
        }
        EXPECT_EQ(Decode(name, bytes.substr(0, bytes.size() - 13)) != nullptr, decodesWithoutItsEnd) << name;
    }
    // The last write of this name was 13 bytes short, so the final pixel was lost and must read as
    // 0.
    EXPECT_EQ(GetTGAImage("translucent.tga")->bits.back(), 0U);
}

TEST_F(ImageLibTest, GifCodesAndBlocksAtTheirLimits)
{
    constexpr int kClear = 4;
    constexpr int kEnd = 5;
    constexpr uint32_t a = 0xFF000001;
    constexpr uint32_t b = 0xFF000002;
    // In a full block the lowest bit of the first byte turns transparency on and the fourth byte
    // names the index, here 1. The one-byte block has the flag but no index, so b must stay
    // visible.
    const auto control = [](const std::string& data) { return "!\xF9" + LittleEndian(data.size(), 1) + data + '\0'; };
    // After code 0, entry 6 is still being made and stands for a followed by its own first colour,
    // a again. Hence clear, 0, 6 gives three a, while 7 names nothing yet and ends the picture.
    const std::tuple<const char*, std::string, Pixels> cases[] = {
        {"a code for the entry being made", Gif(3, {kClear, 0, 6}), {a, a, a}},
        {"a string beyond the last pixel", Gif(2, {kClear, 0, 6}), {a, a}},
        {"a code beyond that entry", Gif(3, {kClear, 0, 7, 1}), {a, 0, 0}},
        {"a code before any entry", Gif(2, {kClear, 6, 1}), {0, 0}},
        {"an early end", Gif(3, {kClear, 1, kEnd, 0}), {b, 0, 0}},
        {"transparency", Gif(2, {kClear, 0, 1}, "stray" + control("\1--\1")), {a, 0}},
        {"a short control block", Gif(2, {kClear, 0, 1}, control("\1")), {a, b}},
    };
    for (const auto& [what, bytes, pixels] : cases)
        EXPECT_EQ(Decode("a.gif", bytes)->bits, pixels) << what;

    // The flag byte at offset 34 announces a local table of two colours, put in at 35. Index 1 is
    // "def", or 0x646566; index 2 lies beyond the table and gives 0.
    const std::string withLocalTable = Gif(3, {kClear, 1, 2, kEnd}).replace(34, 1, "\x80").insert(35, "abcdef");
    EXPECT_EQ(Decode("a.gif", withLocalTable)->bits, (Pixels{0xFF646566, 0, 0}));
    // Twelve root bits would need codes of 13 bits, and GIF stops at 12.
    EXPECT_EQ(Decode("a.gif", Gif(1, {0}, "", 12)), nullptr);
    EXPECT_EQ(Decode("a.gif", Gif(1, {0}, ";")), nullptr);
    EXPECT_EQ(Decode("a.gif", Gif(0, {0})), nullptr);
}

TEST_F(ImageLibTest, AGifThatGoesOnPastAFullTableEndsThere)
{
    // Codes of zero bits are index 0 at every code width. Each but the first makes an entry, and 4090 are free.
    std::string gif = Gif(5000, {}).substr(0, 36);
    // The first 36 bytes end with the root bits, so the data blocks are joined on here: 40 * 255
    // bytes are 81600 bits, more than 5000 codes of 12 bits need.
    for (int block = 0; block < 40; ++block)
        gif += '\xFF' + std::string(255, '\0');

    // One pixel for the first code and 4090 for the entries make 4091; the rest stay 0.
    Pixels pixels(4091, 0xFF000001);
    pixels.resize(5000);
    EXPECT_EQ(Decode("a.gif", gif)->bits, pixels);
}

TEST_F(ImageLibTest, ACompanionSuppliesTheAlphaFromItsBlue)
{
    const Image picture = PlainImage(2, 2, 0x77112233);
    const Image mask = PlainImage(2, 2, 0xFF010240);
    for (const char* name : {"art.v2/before.png", "art.v2/after.png", "art.v2/odd.png"})
        WriteImage(name, picture);
    for (const char* name : {"art.v2/_before.png", "art.v2/after_.png", "art.v2/_alone.png"})
        WriteImage(name, mask);
    // It has four pixels like the picture, but as 4 by 1, so a comparison of pixel counts alone
    // would accept it.
    WriteImage("art.v2/_odd.png", PlainImage(4, 1, 0xFF010240));

    EXPECT_EQ(FirstPixel("art.v2\\before.PNG"), 0x40112233U);
    EXPECT_EQ(FirstPixel(Path("art.v2\\before")), 0x40112233U);
    EXPECT_EQ(GetImage("art.v2\\before", false)->bits, picture.bits);
    EXPECT_EQ(FirstPixel("art.v2\\after"), 0x40112233U);
    EXPECT_EQ(FirstPixel("art.v2\\after.png"), 0x77112233U);
    EXPECT_EQ(FirstPixel("art.v2\\odd"), 0x77112233U);
    EXPECT_EQ(FirstPixel("art.v2\\alone.png"), 0x40FFFFFFU);
    EXPECT_EQ(LoadImage("art.v2\\missing"), nullptr);
}

TEST_F(ImageLibTest, WithoutAnExtensionTheFirstFormatThatDecodesWins)
{
    // The files appear from the lowest rank to the highest, and each good one must win over those
    // already there.
    Write("a.jp2", Fixture("grey.jp2"));
    EXPECT_EQ(Distance(*LoadImage("a"), kGrey), 0);
    Write("a.gif", Fixture("cutout.gif"));
    EXPECT_EQ(Distance(*LoadImage("a"), kCutOut), 0);
    Write("a.png", Fixture("colour.png"));
    Write("a.jpg", "damaged");
    EXPECT_EQ(Distance(*LoadImage("a"), kColour), 0);
    Write("a.tga", Fixture("translucent.tga"));
    EXPECT_EQ(Distance(*LoadImage("a"), kTranslucent), 0);
}

TEST_F(ImageLibTest, WritersKeepThePixelsAndReportFailure)
{
    const auto image = Decode("source.tga", Fixture("translucent.tga"));
    EXPECT_TRUE(WritePNGImage("a.png", *image));
    EXPECT_TRUE(WriteJPEGImage("a.jpg", *image, 96));
    Scan();
    EXPECT_EQ(GetPNGImage("a.png")->bits, image->bits);
    // JPEG has no alpha, so the result is held to the opaque pattern with the same colours.
    EXPECT_LE(Distance(*GetJPEGImage("a.jpg"), kColour), 16);

    EXPECT_FALSE(WritePNGImage("no\\a.png", *image));
    EXPECT_FALSE(WritePNGImage("b.png", Image()));
    EXPECT_FALSE(WriteJPEGImage("b.jpg", Image(), 90));
    EXPECT_FALSE(Testing::WithFullDisk(50, [&] { return WritePNGImage("b.png", *image); }));
    EXPECT_FALSE(Testing::WithFullDisk(50, [&] { return WriteJPEGImage("b.jpg", *image, 90); }));
}

} // namespace
} // namespace ImageLib
