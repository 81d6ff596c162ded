/*
 * Takes the manager from a declaration to loaded resources. Declare writes a resources.xml, reads
 * past the opening tag and lets ParseGroupBody make the records; loading is a separate step, by
 * LoadGroup or by StartLoadGroup and LoadNextResource. The tests then fetch resources by id and
 * compare pixels, widths and animation data, or check the error text and which ids the load hook
 * saw.
 */
#include "framework/media/resources/ResourceManager.h"

#include "framework/base/Strings.h"
#include "framework/media/fonts/ImageFont.h"
#include "framework/media/resources/ResourceRecords.h"
#include "framework/media/resources/XmlReader.h"
#include "tests/support/MediaRig.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

using Pixels = std::vector<uint32_t>;

// Notes the id of each record the load hook is called for, in order and with a space after each.
struct RecordingManager : ResourceManager {
    using ResourceManager::ResourceManager;
    void ResourceLoadedHook(BaseRes& record) override { loaded += record.id + ' '; }

    std::string loaded;
};

class ResourceManagerTest : public testing::Test, public Testing::MediaRig {
protected:
    ResourceManagerTest()
    {
        WriteImage("images/button.png", Testing::PlainImage(4, 2, 0xFF112233));
        WriteImage("images/cel.png", {2, 1, {0xFF000010, 0xFF000020}});
        // The layer needs both tags, so 'a' is 7 wide only in a font that has big and red.
        Write("font.txt", "CreateLayer A; LayerSetCharWidths A ('a') (7); LayerRequireTags A ('big' 'red')");
    }

    bool Declare(const std::string& body, const std::string& group = "main")
    {
        Write("resources.xml", "<Group>\n" + body + "</Group>");
        XmlReader reader;
        XmlItem start;
        return reader.OpenFile("resources.xml") && reader.ReadItem(&start) && manager.ParseGroupBody(reader, group);
    }

    MemoryImage& ImageOf(const std::string& id) { return *manager.GetImageOrThrow(id).GetSharedImage(); }
    Pixels PixelsOf(const std::string& id)
    {
        return {ImageOf(id).GetBits(), ImageOf(id).GetBits() + ImageOf(id).GetPixelCount()};
    }

    RecordingManager manager{*this};
};

TEST_F(ResourceManagerTest, AnImageTakesTheDefaultsAndItsSettings)
{
    // In 3D nobits3d is the setting that counts, so raw has its bits purged and button, with
    // nobits2d, keeps them.
    is3D = true;
    // Without an id, the name is made from the prefix and the path without its extension: IMG_ and
    // button.png give IMG_button.
    ASSERT_TRUE(Declare(R"(<?ignored?><SetDefaults path="images\" idprefix="IMG_"/>
        <Image path="button.png" a4r4g4b4 minsubdivide nobits2d cols="4" anim="PingPong" framedelay="3" enddelay="9"/>
        <Image id="raw" path="cel" nopal nobits3d anim="loop" framemap="1, 0,1" perframedelay="5,,7"></Image>
        <Sound path="click.wav" volume="0.5" pan="-3"/>)"));
    EXPECT_EQ(manager.FindImageRecord("IMG_button")->path, "images/button.png");
    EXPECT_FALSE(manager.FindImageRecord("IMG_button")->purgeBits);
    EXPECT_TRUE(manager.FindImageRecord("IMG_raw")->purgeBits);
    EXPECT_EQ(manager.FindSoundRecord("IMG_click")->volume, 0.5);
    EXPECT_EQ(manager.FindSoundRecord("IMG_click")->pan, -3);

    manager.StartLoadGroup("main");
    ASSERT_TRUE(manager.LoadNextResource() && manager.LoadNextResource());
    const MemoryImage& button = ImageOf("IMG_button");
    EXPECT_TRUE(button.IsPalettised());
    EXPECT_EQ(button.m_iTextureFlags, 5);
    EXPECT_EQ(std::pair(button.m_iCelRows, button.m_iCelColumns), std::pair(1, 4));
    // Four cels back and forth are the frames 0 1 2 3 2 1, so there are six delays, with enddelay
    // in the last.
    EXPECT_EQ(button.m_Animation->perFrameDelays, (std::vector{3, 3, 3, 3, 3, 9}));
    const MemoryImage& raw = ImageOf("IMG_raw");
    EXPECT_FALSE(raw.IsPalettised());
    EXPECT_EQ(raw.m_Animation->frameMap, (std::vector{1, 0, 1}));
    EXPECT_EQ(raw.m_Animation->perFrameDelays, (std::vector{5, 1, 7}));
}

TEST_F(ResourceManagerTest, AlphaComesFromAnImageAGridOrACompanionAlone)
{
    WriteImage("images/mask.png", Testing::PlainImage(4, 2, 0xFFFFFF80));
    WriteImage("images/_glow.png", Testing::PlainImage(1, 1, 0xFF000040));
    // The grid divides 4 by 2 pixels into two rows and two columns of 2 by 1, the size of cel.png,
    // so its two alphas repeat in each cell. The entry shared has the path of masked and no
    // variant, so it gets the same image and its own alpha setting plays no part.
    ASSERT_TRUE(Declare(R"(<SetDefaults path="images"/>
        <Image id="masked" path="button" alphaimage="mask"/>
        <Image id="grid" path="button" variant="grid" alphagrid="cel" rows="2" cols="2"/>
        <Image id="shared" path="button" alphagrid="never looked at"/>
        <Image path="glow" alphacolor="FF8000"/>)"));
    ASSERT_TRUE(manager.LoadGroup("main")) << manager.ErrorText();

    constexpr uint32_t a = 0x10112233;
    constexpr uint32_t b = 0x20112233;
    EXPECT_EQ(PixelsOf("masked"), Pixels(8, 0x80112233));
    EXPECT_EQ(PixelsOf("grid"), (Pixels{a, b, a, b, a, b, a, b}));
    EXPECT_EQ(&ImageOf("shared"), &ImageOf("masked"));
    EXPECT_EQ(PixelsOf("glow"), Pixels{0x40FF8000});
    // This is shared by all of ImageLib, so the colour given for glow must not stay in it.
    EXPECT_EQ(ImageLib::alphaOnlyColor, ImageLib::kDefaultAlphaOnlyColor);
}

TEST_F(ResourceManagerTest, LoadsEveryKindOfFont)
{
    Write("widths.txt", "1 2 a 3");
    ASSERT_TRUE(Declare(R"(<Font id="row" path="widths.txt" image="images/button"/>)", "base"));
    ASSERT_TRUE(Declare(R"(<Font id="half" path="font.txt" tags="big"/>
        <Font id="whole" path="!ref:half" tags=" ,red"/>
        <Font id="copy" path="!ref:row"/>
        <Font id="system" path="!sys:DejaVu Sans" size="12" bold shadow/>)"));
    ASSERT_TRUE(manager.LoadGroup("base") && manager.LoadGroup("main")) << manager.ErrorText();

    EXPECT_EQ(manager.GetFontOrThrow("half")->CharWidth('a'), 0);
    EXPECT_EQ(manager.GetFontOrThrow("whole")->CharWidth('a'), 7);
    EXPECT_GT(manager.GetFontOrThrow("system")->CharWidth('a'), 0);

    // Scaling reads the picture, which the copy must have kept alive.
    manager.DeleteGroup("base");
    auto& copy = dynamic_cast<ImageFont&>(*manager.GetFontOrThrow("copy"));
    copy.SetScale(2);
    // The width 3 stands beside a in the file, so case does not matter, and the scale of 2 makes
    // it 6.
    EXPECT_EQ(copy.CharWidth('A'), 6);
}

TEST_F(ResourceManagerTest, AMistakeInADeclarationNamesLineAndFile)
{
    // The paths a and x/a.wav both yield the id a, so the second sound clashes with the first
    // although the paths differ.
    const std::pair<const char*, std::string> cases[] = {
        {R"(<Image id="a"/>)", "No path specified."},
        {R"(<Sound path="a"/><Sound path="x/a.wav"/>)", "Resource already defined."},
        {R"(<Image path="b" anim="bounce"/>)", "Invalid animation type."},
        {R"(<Font path="!sys:Tahoma" size="0"/>)", "SysFont needs point size"},
        {R"(<Music path="c"/>)", "Invalid Section 'Music'"},
        {R"(<Image path="d"><Image path="e"/></Image>)", "Unexpected element found."},
        {"some words", "Element Not Expected 'some words'"},
        {R"(<Image path="f">)", "End 'Group' Doesn't Match Start 'Image'"},
    };
    for (const auto& [body, error] : cases) {
        manager.StartLoadGroup("none");
        EXPECT_FALSE(Declare(body));
        EXPECT_EQ(manager.ErrorText(), error + " on Line 2 in File 'resources.xml'");
    }
}

TEST_F(ResourceManagerTest, AFailedLoadStopsTheGroup)
{
    const std::string mismatch = "AlphaImage size mismatch between images/button and images/cel";
    // The variants keep these rows from sharing one image of button, which would pass by the alpha
    // setting. Zero rows must be reported as a mismatch, and !ref:5 finds nothing because font 5
    // has failed to load.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Image id="1" path="none"/>)", "Failed to load image: none"},
        {R"(<Image id="2" variant="2" path="images/button" alphaimage="none"/>)", "Failed to load image: none"},
        {R"(<Image id="3" variant="3" path="images/button" alphaimage="images/cel"/>)", mismatch},
        {R"(<Image id="4" variant="4" path="images/button" alphagrid="images/cel" rows="0"/>)", "Grid" + mismatch},
        {R"(<Sound path="click"/>)", "Failed to load sound: click"},
        {R"(<Font id="5" path="none"/>)", "Failed to load font: none"},
        {R"(<Font id="6" path="widths" image="none"/>)", "Failed to load image: none"},
        {R"(<Font id="7" path="!ref:5"/>)", "Ref font not found: 5"},
    };
    for (int number = 0; const auto& [element, error] : cases) {
        const std::string group = "group" + std::to_string(++number);
        // Each group ends with an image that could be loaded, so an empty record of loads at the
        // end proves that nothing went on past the failure.
        ASSERT_TRUE(Declare(element + StrFormat(R"(<Image path="images/cel" id="%d after"/>)", number), group));
        EXPECT_FALSE(manager.LoadGroup(group) || manager.LoadNextResource() || manager.IsGroupLoaded(group));
        EXPECT_EQ(manager.ErrorText(), error);
    }
    EXPECT_EQ(manager.loaded, "");
}

TEST_F(ResourceManagerTest, GroupsLoadOnceAndCanBeDroppedAndRedefined)
{
    ASSERT_TRUE(
        Declare(R"(<Image id="a" path="images/button"/><Sound id="own" path="!program"/><Font path="font.txt"/>)"));
    EXPECT_TRUE(manager.LoadGroup("main") && manager.LoadGroup("main") && manager.IsGroupLoaded("main"));
    // The second LoadGroup adds nothing, and own, which the program is to supply, does not reach
    // the hook.
    EXPECT_EQ(manager.loaded, "a font ");

    EXPECT_THROW(manager.GetSoundOrThrow("own"), ResourceManagerException);
    manager.SetAllowProgramImages(true);
    EXPECT_EQ(manager.GetSoundOrThrow("own"), -1);

    manager.StartLoadGroup("main");
    manager.DeleteGroup("");
    EXPECT_FALSE(manager.IsGroupLoaded("main"));
    EXPECT_THROW(manager.GetImageOrThrow("a"), ResourceManagerException);
    EXPECT_THROW(manager.GetFontOrThrow("unknown"), ResourceManagerException);
    EXPECT_EQ(manager.ErrorText(), "Image resource not found: a");

    manager.SetAllowRedefinition(true);
    // The new definition is in patch, but loading main brings it in: the width is cel's 2, not
    // button's 4.
    ASSERT_TRUE(Declare(R"(<Image id="a" path="images/cel"/>)", "patch"));
    ASSERT_TRUE(manager.LoadGroup("main"));
    EXPECT_EQ(ImageOf("a").m_iWidth, 2);
}

} // namespace
} // namespace Fw
