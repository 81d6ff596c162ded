/*
 * Loads font descriptors from text and checks the layers, defines and error pop-ups that result.
 * Load writes a file that first makes the layer Main with an image, appends the test's commands,
 * and reads it into a new FontData; Reported then cuts the pop-ups down to their messages. A
 * mistake does not make Load fail: it shows in IsInitialized and in the pop-ups. The last test
 * takes the other way in, an image with a file of widths.
 */
#include "framework/media/fonts/FontData.h"

#include "framework/graphics/MemoryImage.h"
#include "tests/support/MediaRig.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

class FontDataTest : public testing::Test, public Testing::MediaRig {
protected:
    using Messages = std::vector<std::string>;

    // The bounds cases depend on this size of 20 by 10.
    FontDataTest() { WriteImage("fonts/strip.png", Testing::PlainImage(20, 10, 0xFFFFFFFF)); }

    // After a layer "Main" with an image has been made.
    FontData& Load(const std::string& commands)
    {
        Write("fonts/en/font.txt", "CreateLayer Main; LayerSetImage Main '../strip';\n" + commands);
        popups.clear();
        // A new object is needed for each load, since one that has been loaded refuses a second
        // time.
        EXPECT_TRUE(data.emplace().Load(*this, "fonts\\en\\font.txt"));
        return *data;
    }

    // The pop-ups without file, line and command.
    Messages Reported() const
    {
        Messages messages;
        for (const std::string& popup : popups) {
            // The message stands between the end of the first line, which names the file, and " on
            // Line".
            const size_t start = popup.find('\n') + 1;
            messages.push_back(popup.substr(start, popup.find(" on Line") - start));
        }
        return messages;
    }

    std::string Defined(const char* name) { return DescParser::DataToString(*data->FindDefine(name)); }

    std::optional<FontData> data;
};

TEST_F(FontDataTest, APopUpNamesFileLineAndCommand)
{
    Load("\nLayerSetAscent\n  # remark\n  Main tall; CreateLayer Never;");

    EXPECT_EQ(popups,
              Messages{"Font Descriptor Error in fonts\\en\\font.txt\r\nInvalid Paramater Type on Line 3:\r\n\r\n"
                       "LayerSetAscent\nMain tall"});
    EXPECT_FALSE(data->IsInitialized());
    EXPECT_EQ(data->GetLayers().size(), 1U);
}

TEST_F(FontDataTest, EachMistakeHasItsMessages)
{
    const std::string type = "Invalid Paramater Type";
    const std::string bounds = "Image rectangle out of bounds";
    // One mistake can give two messages, as the general one may follow the precise one. In the
    // bounds cases 11 + 10 = 21 passes the width of 20, a width of -1 is negative, and 5 +
    // 2147483647 would overflow an int if simply added. The malformed second rectangle (0) goes
    // unreported because the first one already failed.
    const std::pair<const char*, Messages> cases[] = {
        {"Paint Main", {"Unknown Command"}},
        {"LayerSetAscent Nowhere", {"Invalid Number of Parameters"}},
        {"CreateLayer A B", {"Invalid Number of Parameters"}},
        {"LayerSetAscent Nowhere 1", {"Undefined Layer", type}},
        {"LayerSetAscent (Main) 1", {type}},
        {"Define Size 12; LayerSetHeight Main Size", {type}},
        {"Define 12 x", {type}},
        {"Define 'name' x", {type}},
        {"Define A (1); Define A (a)", {"Unable to Dereference \"a\""}},
        {"LayerRequireTags Main 'bold'", {"Unable to Dereference \"'bold'\"", type}},
        {"LayerSetCharWidths Main (A) (1)", {"Unable to Dereference \"A\"", type}},
        {"LayerSetCharWidths Main (('a')) (1)", {type}},
        {"LayerSetCharWidths Main ('a' 'b') (1)", {"List Size Mismatch"}},
        {"LayerSetDrawMode Main 2", {type}},
        {"LayerSetOffset Main (1 2 3)", {type}},
        {"LayerSetColorAdd Main (1 1 1)", {type}},
        {"LayerSetCharOffsets Main (0x41) ((1 2))", {type}},
        {"LayerSetCharOrders Main ('ab') (1)", {type}},
        {"LayerSetKerningPairs Main ('a') (1)", {type}},
        {"SetCharMap ('a') ('bc')", {type}},
        {"LayerSetImage Main 'nowhere'", {"Failed to Load Image"}},
        {"CreateLayer Bare; LayerSetImageMap Bare ('a') ((0 0 1 1))", {"Layer image not set"}},
        {"LayerSetImageMap Main ('a') ((0 0 1))", {type}},
        {"LayerSetImageMap Main ('a' 'b') ((11 0 10 10) (0))", {bounds}},
        {"LayerSetImageMap Main ('a') ((5 0 -1 10))", {bounds}},
        {"LayerSetImageMap Main ('a') ((5 0 2147483647 10))", {bounds}},
    };
    for (const auto& [commands, messages] : cases) {
        EXPECT_FALSE(Load(commands).IsInitialized()) << commands;
        EXPECT_EQ(Reported(), messages) << commands;
    }
}

TEST_F(FontDataTest, ASecondLayerOfOneNameIsReportedButKept)
{
    // Layer names ignore case. The second layer is added at the back, but the name keeps meaning
    // the first, which therefore gets the ascent of 12.
    const FontData& font = Load("CreateLayer main; layersetascent MAIN 12");

    EXPECT_TRUE(font.IsInitialized());
    EXPECT_EQ(Reported(), Messages{"Layer Already Exists"});
    EXPECT_EQ(font.GetLayers().front().ascent, 12);
    EXPECT_EQ(font.GetLayers().back().ascent, 0);
    EXPECT_FALSE(data->Load(*this, "fonts\\en\\font.txt"));
}

TEST_F(FontDataTest, DefinesAreResolvedWhenTheyAreMade)
{
    // Bar holds Foo's value from the moment it was defined, so the later Foo does not change it.
    // In Row the widths 3, 4 and 5 replace the 99 and move each cell on: x is 0, then 3, then 7.
    Load("Define Foo (1 2); Define Bar (foo 3 'x'); Define Copy Bar; Define Foo 'word';"
         "CreateHorzSpanRectList Row (0 10 99 20) (3 4 5)");

    EXPECT_EQ(Defined("copy"), "((1, 2), 3, x)");
    EXPECT_EQ(Defined("FOO"), "'word'");
    EXPECT_EQ(Defined("Row"), "((0, 10, 3, 20), (3, 10, 4, 20), (7, 10, 5, 20))");
}

TEST_F(FontDataTest, DefinesCanNeitherNestNorDoubleWithoutEnd)
{
    std::string nesting = "Define A (1);";
    std::string doubling = "Define A ('" + std::string(100'000, 'x') + "');";
    // Each round adds two levels of nesting to one text and makes the value in the other four
    // times as long. Forty rounds would give 80 levels, and 100,000 characters times 4 to the
    // power of 40, so both must be refused on the way.
    for (int i = 0; i < 40; ++i) {
        nesting += "Define B (A); Define A (B);";
        doubling += "Define B (A A); Define A (B B);";
    }
    EXPECT_FALSE(Load(nesting).IsInitialized());
    EXPECT_EQ(Reported(), Messages{"Unexpected List Start"});
    EXPECT_FALSE(Load(doubling).IsInitialized());
    EXPECT_TRUE(Reported().at(0).starts_with("Unable to Dereference"));
}

TEST_F(FontDataTest, CommandsFillTheLayerAndACopyLacksThe16BitCharacters)
{
    // The four characters are given as a letter, two codes and an escaped quote. Widths, offsets
    // and rectangles are matched to them by position.
    const FontData& font = Load(R"(
        Define Chars ('A' 0x42 0x3042 '\'');
        LayerSetCharWidths Main Chars (1 2 3 4);
        LayerSetCharOffsets Main ('B') ((1 7));
        LayerSetImageMap Main Chars ((10 0 10 10) (0 0 1 5) (1 0 2 9) (0 0 0 0));
        LayerSetKerningPairs Main ('AB') (200);
        LayerSetColorMult Main 0xFF8000;
        LayerSetColorAdd Main (1 0.5 0 -1);
        CreateLayerFrom Copy Main;
        LayerSetColorMult Copy 0x80FF0000)");
    ASSERT_EQ(popups, Messages{});

    const FontLayer& main = font.GetLayers().front();
    const FontLayer& copy = font.GetLayers().back();
    EXPECT_TRUE(main.image.GetSharedImage()->IsPalettised());
    EXPECT_EQ(main.characters.Find(0x3042)->imageRect, (TRect{1, 0, 2, 9}));
    // A colour of six hex digits gets full alpha.
    EXPECT_EQ(main.colorMult, Color(255, 128, 0, 255));
    EXPECT_EQ(copy.image.GetImage(), main.image.GetImage());
    // The copy keeps its 8-bit characters but not 0x3042, which the source layer still has.
    EXPECT_EQ(copy.characters.Find(0x3042), nullptr);
    EXPECT_EQ(copy.characters.narrow['B'].width, 2);
    EXPECT_EQ(copy.characters.narrow['\''].width, 4);
    // Kerning is kept in a signed byte, so 200 becomes 200 - 256 = -56.
    EXPECT_EQ(copy.characters.narrow['A'].GetKerning('B'), -56);
    // The lowest edge counts: 'B' is 5 high and sits 7 down, which gives 12, more than the 10 of
    // 'A'.
    EXPECT_EQ(copy.defaultHeight, 12);
    EXPECT_EQ(copy.colorMult, Color(255, 0, 0, 128));
    // Fractions are multiplied by 255 and cut, so 0.5 gives 127. An added colour may be negative.
    EXPECT_EQ(copy.colorAdd, Color(255, 127, 0, -255));
}

TEST_F(FontDataTest, AWidthsFileLaysTheCharactersSideBySideUpToABadNumber)
{
    const auto image = GetUnsharedImage("fonts\\strip");
    // The widths file does not exist yet, so loading fails.
    EXPECT_FALSE(FontData().LoadFromImageAndWidths(*image, "widths.txt"));

    for (const char* ending : {"x -1 y 2", "x y 2", "x"}) {
        // The first two numbers are the width of the space and the ascent. Pairs of character and
        // width follow, with or without a gap, and '1' is a character here. The widths 4, 5 and 6
        // put 0x92 at x = 15.
        platform.Files().Write("widths.txt", std::string("3 8\r\nA 4\nb5\n1 6\n\x92 2\n") + ending);
        ASSERT_TRUE(data.emplace().LoadFromImageAndWidths(*image, "widths.txt"));

        const FontLayer& layer = data->GetLayers().front();
        EXPECT_EQ(layer.ascent, 8);
        EXPECT_EQ(layer.characters.narrow[' '].width, 3);
        EXPECT_EQ(layer.characters.narrow[0x92].imageRect, (TRect{15, 0, 2, 10}));
        // A negative or missing number ends the reading without failing the load, so neither x nor
        // y gets a width.
        EXPECT_EQ(layer.characters.narrow['x'].width + layer.characters.narrow['y'].width, 0);
        // A letter without a picture is mapped to its other case; 'b' has one and stays.
        EXPECT_EQ(data->MapChar('a'), 'A');
        EXPECT_EQ(data->MapChar('B'), 'b');
        EXPECT_EQ(data->MapChar('b'), 'b');
    }
}

} // namespace
} // namespace Fw
