/*
 * Checks the text kit from lookup to tools: finding a translation by text and sheet, the encodings
 * and layouts of the workbook file, the export that collects texts from sources and layouts, and
 * the import of English texts. The kit is one global object, so the fixture resets it and sets
 * German before a test. A test writes a workbook into the platform's folder, loads it with Start
 * as the program would, and after saving starts again, so that it checks what reached the disk.
 */
#include "engine/loc/LocKit.h"

#include "engine/loc/LocTools.h"
#include "framework/base/Language.h"
#include "framework/base/Random.h"
#include "framework/base/Strings.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/files/XmlFile.h"
#include "platform/Files.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Workbook::Outcome;

// Languages are positions in a row's translations, where 0 is English.
constexpr int kGerman = 2;
constexpr int kFrench = 3;

// A row as a spreadsheet program saves it, with the empty cells left out.
std::string Row(const std::string& source, const std::string& sheet,
                const std::map<int, std::string>& translations = {})
{
    // Column 1 holds the source and column 18 the sheet. A translation goes to its language plus
    // 2, German to column 4, which leaves 16 languages for columns 2 to 17.
    const auto cell = [](int index, const std::string& text) {
        return Fw::StrFormat("<Cell ss:Index=\"%d\"><Data>%s</Data></Cell>", index, text.c_str());
    };
    std::string row = "<Row>" + cell(1, source);
    for (const auto& [language, text] : translations)
        row += cell(language + 2, text);
    return row + cell(18, sheet) + "</Row>";
}

std::string Book(const std::string& rows)
{
    return "<?xml version=\"1.0\"?><Workbook><Worksheet><Table>" + rows + "</Table></Worksheet></Workbook>";
}

struct Localisation : testing::Test {
    Localisation()
    {
        Loc.Reset();
        Fw::SetLanguage(kGerman);
    }

    void Write(std::string_view name, std::string_view text) { platform.Files().Write(name, text); }
    // A workbook that does not exist reads as empty text.
    std::string SavedWorkbook() const { return Os::ReadFile(platform.Files().Path("loc.xml")).value_or(""); }

    // What a start of the program does.
    Outcome Start(Workbook::Layout layout = Workbook::Layout::Blocks)
    {
        GroupStoreInit(platform.ProgramFolder());
        // The reset drops what is in memory, so rows found after the load can only come from the
        // workbook.
        Loc.Reset();
        Loc.SetWorkbookLayout(layout);
        return Loc.Load(hxGetWorkbookPath());
    }

    void StartWith(const std::string& rows)
    {
        Write("loc.xml", Book(rows));
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(Start(), Outcome::Complete);
    }

    bool Export()
    {
        const std::string sources[] = {platform.Files().Path("Sources")};
        // Start runs before the export and hands it the outcome of the load, by which the tool
        // decides whether it may save.
        return hxRunLocExport(Loc, Start(), sources);
    }

    Testing::ScriptedPlatform platform;
};

TEST_F(Localisation, ATextComesFromItsOwnSheetElseFromAny)
{
    StartWith(Row("Key", "ab_msg", {{kGerman, "Taste"}}) + Row("Key", "attic", {{kGerman, "Schl\u00FCssel"}})
              + Row("Open the door!", "hall_msg", {{kGerman, "Auf"}}) + Row("Rope", "inventory"));

    // The sheet comes from the file name without folder, extension, dots and capitals, here "ab",
    // and messages add "_msg".
    EXPECT_STREQ(Loc.GetMsgString("scenes/A.b.cpp", "Key"), "Taste");
    EXPECT_STREQ(Loc.GetItemString(".\\Attic.cpp", "Key"), "Schl\xFCssel");
    EXPECT_EQ(Loc.Get("Key"), "Taste");
    // The row has no German text, so its source comes back, in the workbook's spelling and not the
    // caller's.
    EXPECT_STREQ(Loc.GetInventoryString("rope"), "Rope");
    EXPECT_FALSE(Fw::Contains(platform.GetSystem().debugText, "Missing"));

    // The attic has no such message, so the one from the hall serves. Case, spacing and
    // punctuation do not matter for the match, but the miss is still reported, with the key as it
    // was asked.
    EXPECT_STREQ(Loc.GetMsgString("Attic.cpp", "open  the DOOR"), "Auf");
    EXPECT_TRUE(platform.GetSystem().debugText.ends_with("Missing text: attic_msg: open  the DOOR\n"));
    // These are pointers, so the comparison asks for the caller's own string back. "Key" belongs
    // here too: other sheets have it, but the inventory does not.
    for (const char* key : {"Key", "Open the doors", ""})
        EXPECT_EQ(Loc.GetInventoryString(key), key);
}

TEST_F(Localisation, TheSourceTextStandsInWhereNoTranslationApplies)
{
    StartWith(Row("Key", "attic", {{0, "A key"}, {kGerman, "Taste"}}) + Row("...", "attic", {{0, "Hm"}}));
    // French and 13 have no text in this row, and 16 and 17 lie beyond the sixteen columns. All
    // give the source, not the English "A key".
    for (const int language : {kFrench, 13, 16, 17}) {
        Fw::SetLanguage(language);
        EXPECT_STREQ(Loc.GetText("Key", "attic"), "Key") << language;
    }

    Fw::SetLanguage(Fw::kLanguageEnglish);
    // A key without a letter or digit can still be found.
    EXPECT_STREQ(Loc.GetText("...", "attic"), "Hm");
    // Text in another code page that is in no row passes through byte for byte.
    EXPECT_STREQ(Loc.GetText("\xC4\xEE\xEC", "attic"), "\xC4\xEE\xEC");

    Loc.SetEditorMode(true);
    // In editor mode a row of the sheet asked for shows its source, while one borrowed from
    // another sheet shows its English text.
    EXPECT_STREQ(Loc.GetText("Key", "attic"), "Key");
    EXPECT_STREQ(Loc.GetText("Key", "cellar"), "A key");
}

TEST_F(Localisation, TheMacrosTurnTheirLiteralsIntoTheGamesCodePage)
{
    // No workbook is loaded here, so the conversion must not depend on finding a row.
    EXPECT_STREQ(LOC_GET_STRING("It’s dark — very"), "It\x92s dark \x97 very");
    // The macro takes its sheet from the name of the source file it stands in. The wrong row comes
    // first, so a lookup that ignored the sheet would find it.
    StartWith(Row("Dark", "a", {{kGerman, "Wrong"}}) + Row("Dark", "lockittest_msg", {{kGerman, "Dunkel"}}));
    EXPECT_STREQ(LOC_GET_STRING("Dark"), "Dunkel");
}

TEST_F(Localisation, TheIndexAnswersAsAScanOfTheRowsWould)
{
    // Few letters and short texts make many rows that match the same key and differ only in case
    // or punctuation, which is where an index could pick another row than a scan.
    const auto randomText = [](std::string_view alphabet, int length) {
        std::string text;
        while (length-- > 0)
            text += alphabet[Fw::Rand() % alphabet.size()];
        return text;
    };
    std::vector<LocRow> rows(500);
    std::string book;
    for (LocRow& row : rows) {
        row = {.source = randomText("aAb-.!", 3),
               .translations = {std::to_string(book.size())},
               .sheet = randomText("xyz", 1)};
        book += Row(row.source, row.sheet, {{0, row.translations[0]}});
    }
    StartWith(book);
    // The kit keeps its rows sorted by source, and equal ones in the order of the file. The scan
    // needs the same order to meet the same first match.
    std::ranges::stable_sort(rows, {}, &LocRow::source);

    for (int i = 0; i < 500; ++i) {
        const std::string key = randomText("aBb-. ", 3);
        // Every other round leaves the sheet empty, which means any sheet. No row is on sheet "w",
        // so some searches must find nothing.
        const std::string sheet = randomText("xyzw", i % 2);
        const auto scanned = std::ranges::find_if(rows, [&](const LocRow& row) {
            return LocKit::KeysMatch(row.source, key) && (sheet.empty() || row.sheet == sheet);
        });
        const LocRow* found = Loc.FindRow(key, sheet);
        EXPECT_EQ(found ? found->translations[0] : "", scanned != rows.end() ? scanned->translations[0] : "") << key;
    }
}

TEST_F(Localisation, EachColumnHasItsEncodingThroughBothLayouts)
{
    // The last row is written by hand: cells without an index follow on from the one before, so
    // "ru" lands in column 3, language 1. An index far beyond the table must be ignored and not
    // allocated.
    StartWith(
        Row("It’s…", "Attic", {{1, "Дом…"}, {kFrench, "C’est…"}, {5, "한’…"}, {14, "spare"}})
        + Row("Original (DONT EDIT!!!)", "Attic")
        + "<Row><Cell><Data>Far</Data></Cell><Cell/><Cell><Data>ru</Data></Cell><Cell ss:Index=\"18\"><Data>a</Data></Cell>"
          "<Cell ss:Index=\"2000000000\"><Data>x</Data></Cell></Row>");
    // The heading of a block is not taken for a text.
    EXPECT_FALSE(Loc.FindRow("Original (DONT EDIT!!!)", ""));

    for (const auto& [layout, sheet] :
         {std::pair{Workbook::Layout::Blocks, "Attic"}, {Workbook::Layout::PerSheet, "attic"}}) {
        // Each round saves in one layout and reads it back; the second begins with what the first
        // has written, so the texts go through both. The sheet keeps its capital in blocks and
        // loses it as a worksheet name.
        Loc.SetWorkbookLayout(layout);
        ASSERT_TRUE(Loc.Save(hxGetWorkbookPath()));
        ASSERT_EQ(Start(layout), Outcome::Complete);

        const LocRow* row = Loc.FindRow("Its", sheet);
        ASSERT_TRUE(row);
        // The source keeps its typographic signs as single bytes, Russian turns into its own code
        // page, and French gets plain quotes. Column 5 stays UTF-8 and keeps its quote, though its
        // ellipsis becomes three dots.
        EXPECT_EQ(row->source, "It\x92s\x85");
        EXPECT_EQ(row->translations[1], "\xC4\xEE\xEC...");
        EXPECT_EQ(row->translations[kFrench], "C'est...");
        EXPECT_EQ(row->translations[5], "한’...");
        EXPECT_EQ(row->translations[14], "spare");
        EXPECT_EQ(Loc.FindRow("Far", "a")->translations[1], "ru");
    }
}

TEST_F(Localisation, RegisteredSheetsComeFirstUnderTheirDescriptions)
{
    Start();
    Loc.RegisterSheet("menu", "The menu");
    Loc.RegisterSheet("journal", "Has no rows");
    Loc.AddText("One", "attic", "");
    Loc.AddText("Two", "", "");
    // "Menu" joins the sheet registered as "menu".
    Loc.AddText("Three", "Menu", "key.png");
    ASSERT_TRUE(Loc.Save(hxGetWorkbookPath()));

    TiXmlDocument document;
    ASSERT_TRUE(XmlLoadFile(document, hxGetWorkbookPath()));
    std::string firstColumn;
    auto* row =
        document.RootElement()->FirstChildElement("Worksheet")->FirstChildElement("Table")->FirstChildElement("Row");
    for (; row; row = row->NextSiblingElement()) {
        const TiXmlElement* cell = row->FirstChildElement();
        // Rows that begin with a star are skipped, and "@" marks a text whose cell links to its
        // picture.
        if (const char* text = cell->FirstChildElement()->GetText(); text && *text != '*')
            firstColumn += std::string(text) + (cell->Attribute("ss:HRef") ? "@|" : "|");
    }
    // Registered sheets lead, Common takes the texts without a sheet, and the rest follow. The
    // journal has no rows and gets no heading.
    EXPECT_EQ(firstColumn, "Original (DONT EDIT!!!)|The menu|Three@|Common|Two|attic|One|");
}

TEST_F(Localisation, TheExportFindsEveryFormAndKeepsTranslationsInUse)
{
    // The first row matches the source's "It is locked!" loosely, so it must survive with its
    // spelling and translation. The second is used nowhere and must go.
    Write("loc.xml", Book(Row("it is LOCKED", "attic_msg", {{kGerman, "Zu"}}) + Row("Unused", "attic_msg")));
    // The capital extension has to count as a source. An item counts inside AddHiddenObject, as
    // either argument, and the last call, cut off by the end of the file, must be ignored.
    Write("Sources/Deep/Attic.CPP", R"cpp(
        Remark(LOC_GET_STRING("It is locked!"), LOC_GET_STRING("It’s dark"));
        Show(Loc.Get(variable));
        Show(Loc.GetC("Anywhere"), LOC_GET_SCRSTRING("Journal", "Page"));
        AddHiddenObject("bat", LOC_GET_HOITEM("Bat"));
        AddHiddenObject(LOC_GET_HOITEM("Owl"), "owl");
        Other(LOC_GET_HOITEM("Not an object"));
        Give(LOC_GET_PICITEM("inventory_key", "Key"));
        LOC_GET_STRING("never closed)cpp");
    Write("Sources/.hidden/Old.cpp", "LOC_GET_STRING(\"Hidden\")");
    Write("Sources/Attic.h", "LOC_GET_STRING(\"Header\")");
    // The sheet is named after the folder below Screen, not the deeper Zoom, and the text is
    // trimmed.
    Write("Screen/Attic/Zoom/layout.xml",
          R"(<WidgetLayout><Widget name="bat"><Image value="bat"/><Text value=" Café "/></Widget></WidgetLayout>)");
    Write("Screen/Inventory/layout.xml",
          R"(<WidgetLayout><Widget name="inventory_key"><Image value="key"/></Widget></WidgetLayout>)");
    // This picture exists, so the key refers to a .png. None exists for the bat, whose reference
    // falls back to .jpg.
    Write("key.png", "");
    Write("Screen/Tale/B/Text", "1\r\nFirst\r\n" + std::string(2000, 'x') + "\r\n4\r\n5\r\nLast");
    ASSERT_TRUE(Export());
    ASSERT_EQ(Start(), Outcome::Complete);

    const std::string base = platform.ProgramFolder() + '\\';
    const std::tuple<const char*, const char*, std::string> expected[] = {
        {"it is LOCKED", "attic_msg", ""},
        {"It\x92s dark", "attic_msg", ""},
        {"Anywhere", "Common", ""},
        {"Page", "Journal", ""},
        {"Bat", "attic", base + "bat.jpg"},
        {"Owl", "attic", ""},
        {"Key", "inventory", base + "key.png"},
        {"Caf\xE9", "attic_layout", ""},
        {"First", "trailer_tale_b", ""},
        {"Last", "trailer_tale_b", ""},
    };
    for (const auto& [text, sheet, reference] : expected) {
        const LocRow* row = Loc.FindRow(text, sheet);
        ASSERT_TRUE(row) << text;
        // FindRow matches loosely, so the exact source is compared as well.
        EXPECT_EQ(row->source, text);
        EXPECT_EQ(row->reference, reference);
    }
    EXPECT_STREQ(Loc.GetC("It is locked"), "Zu");
    for (const char* text : {"Unused", "Not an object", "never closed", "Hidden", "Header", "4"})
        EXPECT_FALSE(Loc.FindRow(text, "")) << text;
}

TEST_F(Localisation, TheToolsNeverSaveOverTranslationsThatTheyCouldLose)
{
    const auto expectRefusal = [&](const std::string& workbook, const std::function<bool()>& tool, const char* reason) {
        Write("loc.xml", workbook);
        // Clears the message of the previous case, which could otherwise pass for this one's.
        platform.GetSystem().errorText.clear();
        EXPECT_FALSE(tool());
        EXPECT_TRUE(Fw::Contains(platform.GetSystem().errorText, reason)) << platform.GetSystem().errorText;
        // Refusing is not enough: the workbook must be unchanged to the last byte.
        EXPECT_EQ(SavedWorkbook(), workbook);
    };
    const auto exportTool = [&] { return Export(); };
    const auto importTool = [&] { return hxRunLocImport(Loc, Start()); };
    const std::string good = Book(Row("Key", "a", {{kGerman, "Taste"}}));

    // The missing pieces are supplied one at a time, so each refusal names the next one.
    expectRefusal(good, exportTool, "Cannot list the sources");
    Write("Sources/a.cpp", "");
    expectRefusal(good, exportTool, "Cannot list the layouts");
    Write("screen/a.txt", "");
    expectRefusal(good, importTool, "loc_eng.xml");
    Write("loc_eng.xml", good);
    // Nothing at all, a file cut short, a wrong root and a worksheet without its table: each could
    // hide translations that a save would wipe out.
    for (const char* damaged : {"", "<Workbook><Worksheet", "<Other/>", "<Workbook><Worksheet/></Workbook>"}) {
        expectRefusal(damaged, exportTool, "Cannot read all of");
        expectRefusal(damaged, importTool, "Cannot read all of");
    }

    Os::RemoveFile("loc.xml");
    // No workbook at all, unlike a damaged one, holds nothing to lose, so the export may begin
    // afresh.
    EXPECT_TRUE(Export());
}

TEST_F(Localisation, TheImportChangesOnlyTheEnglishColumnOfEqualTexts)
{
    const std::map<int, std::string> old = {{0, "old"}, {kGerman, "alt"}};
    Write("loc.xml", Book(Row("Key", "a", old) + Row("Key", "b", old) + Row("Key", "c", old) + Row("Rope", "a", old)
                          + Row("Lamp", "a", old) + Row("Door", "a", old)));
    // The rows try a matching sheet, a text that differs in case and sign, the Common sheet, an
    // empty English text and a text the workbook lacks.
    Write("loc_eng.xml",
          Book(Row("Key", "b", {{0, "new"}, {kGerman, "neu"}}) + Row("rope!", "a", {{0, "loose"}})
               + Row("Lamp", "Common", {{0, "any"}}) + Row("Door", "a") + Row("Unknown", "a", {{0, "x"}})));
    ASSERT_TRUE(hxRunLocImport(Loc, Start()));
    Start();

    // The "Key" of sheet b reaches b and also c, but not a, which stands before it. "rope!" would
    // do for a lookup, but the import wants equal texts. Lamp is taken from Common, and the empty
    // English of Door clears the old one.
    const char* expected[][3] = {{"Key", "a", "old"},  {"Key", "b", "new"},  {"Key", "c", "new"},
                                 {"Rope", "a", "old"}, {"Lamp", "a", "any"}, {"Door", "a", ""}};
    for (const auto& [text, sheet, english] : expected) {
        EXPECT_EQ(Loc.FindRow(text, sheet)->translations[0], english) << text << " " << sheet;
        // The "neu" in the imported file must not reach the German column.
        EXPECT_EQ(Loc.FindRow(text, sheet)->translations[kGerman], "alt");
    }
    EXPECT_FALSE(Loc.FindRow("Unknown", ""));
}

} // namespace
