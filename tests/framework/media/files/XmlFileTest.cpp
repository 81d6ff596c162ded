/*
 * Loads, saves and parses XML through TinyXML documents, with files inside and outside the store.
 * The first tests follow a name through the store: packed, replaced by a saved file, or left as it
 * was after a failed save. The later ones feed the parser damaged, deeply nested and cut texts,
 * where a refusal must come with the right error. The last two check line ends and a byte-exact
 * round trip.
 */
#include "framework/media/files/XmlFile.h"

#include "framework/media/files/GroupFile.h"
#include "platform/Files.h"
#include "tests/support/FullDisk.h"
#include "tests/support/MediaRig.h"

#include <gtest/gtest.h>

namespace {

class XmlFileTest : public testing::Test, public Testing::MediaRig {
protected:
    // The name of the root element, or the error.
    std::string Load(std::string_view name)
    {
        return XmlLoadFile(document, name) ? document.RootElement()->Value() : document.ErrorDesc();
    }

    // Being static, it can be called from a lambda without captures, which is how the full-disk
    // test uses it.
    static bool Save(std::string_view name, const std::string& root)
    {
        TiXmlDocument saved;
        saved.InsertEndChild(TiXmlElement(root.c_str()));
        return XmlSaveFile(saved, name);
    }

    static std::string Repeat(std::string_view piece, int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += piece;
        return text;
    }

    TiXmlDocument document;
};

TEST_F(XmlFileTest, APackedDocumentLoadsAndASavedOneTakesItsPlace)
{
    WriteGroup("data.grp", {{"SCREEN\\LAYOUT.XML", "<packed/>"}});
    Scan();
    EXPECT_EQ(Load("screen\\layout.xml"), "packed");
    EXPECT_STREQ(document.Value(), "screen\\layout.xml");
    // A full path into the base folder reaches the same packed member as the short name, whatever
    // the case of its letters.
    EXPECT_EQ(Load(Path("Screen\\Layout.xml")), "packed");

    Os::MakeFolders("screen");
    // The saved text is longer than the packed one, so a size kept from the group would cut it.
    EXPECT_TRUE(Save(Path("screen/layout.xml"), "savedAndLonger"));
    EXPECT_EQ(Load("screen\\layout.xml"), "savedAndLonger");
}

TEST_F(XmlFileTest, FilesOutsideTheStoreArePlainFiles)
{
    // A path as long as the base folder's, so that merely cutting it would give a name of the store.
    const Testing::TempFolder profile;
    Write("save.xml", "<inStore/>");
    EXPECT_TRUE(Save(profile.Path("save.xml"), "inProfile"));
    // Outside the store, too, a backslash and other letter case still lead to save.xml.
    EXPECT_EQ(Load(profile.Path() + "\\SAVE.xml"), "inProfile");
    EXPECT_EQ(Load("save.xml"), "inStore");

    platform.Files().Write("late/new.xml", "<late/>");
    EXPECT_EQ(Load("LATE\\new.xml"), "late");
    EXPECT_EQ(Load("/x"), "Failed to open file");
}

TEST_F(XmlFileTest, AFailedSaveKeepsTheOldFile)
{
    Write("save.xml", "<old/>");
    EXPECT_FALSE(Testing::WithFullDisk(100, [] { return Save("save.xml", std::string(500, 'x')); }));
    EXPECT_EQ(Load("save.xml"), "old");
    // The one file is the old save.xml, so the failed save left no partial file beside it.
    EXPECT_EQ(Os::ListFolder("").size(), 1U);

    EXPECT_FALSE(Save("no\\folder.xml", "root"));
    // A failed save must not leave the name behind in the store.
    EXPECT_EQ(GroupFileFind("no\\folder.xml"), -1);
}

TEST_F(XmlFileTest, BadDocumentsSayWhy)
{
    // In the last two cases the text ends right after the first byte of a UTF-8 sequence: 0xF0
    // announces four bytes, 0xEF three.
    const std::pair<std::string, int> cases[] = {
        {"", TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY},
        {"<a><b></a>", TiXmlBase::TIXML_ERROR_READING_END_TAG},
        {"\xEF\xBB\xBF<a>\xF0", TiXmlBase::TIXML_ERROR_READING_ELEMENT_VALUE},
        {"\xEF\xBB\xBF<a>\xEF", TiXmlBase::TIXML_ERROR_READING_ELEMENT_VALUE},
    };
    for (const auto& [text, error] : cases) {
        Write("bad.xml", text);
        EXPECT_FALSE(XmlLoadFile(document, "bad.xml"));
        EXPECT_EQ(document.ErrorId(), error) << text.substr(0, 20);
    }
    EXPECT_FALSE(XmlLoadFile(document, "missing.xml"));
    EXPECT_EQ(document.ErrorId(), TiXmlBase::TIXML_ERROR_OPENING_FILE);
}

TEST_F(XmlFileTest, EndlessNestingIsRefusedHoweverItIsDisguised)
{
    // In the last two, a broken UTF-8 sequence and a character reference swallow the end tag.
    for (const char* level : {"<a>", "<a x='/>'>", "<a>/>", "<a><!--</a>-->", "<a>\xF0</a>", "<a>&#x</a>x41;"}) {
        for (const char* head : {"\xEF\xBB\xBF", "<?xml version='1.0'?>"}) {
            // TinyXML parses nested elements by recursion, so 100,000 levels would use up the
            // stack if nothing stopped them. The variants hide the depth behind things that look
            // like an end: a "/>" in an attribute or in the text, or an end tag inside a comment.
            EXPECT_FALSE(XmlParseText(document, head + Repeat(level, 100'000))) << level;
            EXPECT_EQ(document.ErrorId(), TiXmlBase::TIXML_ERROR_PARSING_ELEMENT) << level;
        }
    }
}

TEST_F(XmlFileTest, ALongFlatDocumentIsNotTakenForADeepOne)
{
    // These are 2000 siblings, not levels. The opening tags in an attribute, a comment and a CDATA
    // section must not count. Without a byte order mark, 0xE9 is a single character and must not
    // swallow the end tag after it.
    for (const char* item : {"<b/>", "<b x='<c>'></b>", "<!--<b>-->", "<![CDATA[<b>]]>", "<b>caf\xE9</b>"})
        EXPECT_TRUE(XmlParseText(document, "<a>" + Repeat(item, 2000) + "</a>")) << item;
}

TEST_F(XmlFileTest, ADocumentCutAnywhereNeverPassesForAWholeOne)
{
    const std::string whole = "\xEF\xBB\xBF<?xml version=\"1.0\"?><a x=\"\xEF\xBC\x81&#x41;\"><!--c--><b/>"
                              "\xF0\x9F\x95\xAF&amp;<c><![CDATA[d]]></c></a>";
    ASSERT_TRUE(XmlParseText(document, whole));
    // A cut behind the declaration may parse, but then there is no root element. Success together
    // with a root is what must not happen.
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(XmlParseText(document, whole.substr(0, size)) && document.RootElement()) << size;
}

TEST_F(XmlFileTest, EveryKindOfLineEndBecomesALineFeed)
{
    // A pair of CR and LF gives one line feed and a lone CR gives one, but LF followed by CR gives
    // two.
    Write("lines.xml", "<a text=\"1\r\n2\r3\n\r4\"/>");
    ASSERT_EQ(Load("lines.xml"), "a");
    EXPECT_STREQ(document.RootElement()->Attribute("text"), "1\n2\n3\n\n4");
}

TEST_F(XmlFileTest, AWorkbookKeepsItsByteOrderMarkAndItsTexts)
{
    // The text has the layout that saving produces, with four spaces of indent, so the copy can be
    // compared byte for byte. The entity is decoded on loading and must be written as an entity
    // again.
    const std::string workbook = "\xEF\xBB\xBF<a>\n    <b>\xE3\x81\x82 &amp; c</b>\n</a>\n";
    Write("loc.xml", workbook);
    ASSERT_EQ(Load("loc.xml"), "a");
    EXPECT_TRUE(XmlSaveFile(document, "copy.xml"));
    EXPECT_EQ(Served("copy.xml"), workbook);
}

} // namespace
