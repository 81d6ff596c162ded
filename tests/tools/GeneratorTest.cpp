#include "tools/standin/Generator.h"

#include "framework/base/Language.h"
#include "framework/media/fonts/ImageFont.h"
#include "tests/support/MediaRig.h"
#include "tests/support/TempFolder.h"
#include "tools/standin/Fonts.h"
#include "tools/standin/Node.h"
#include "tools/standin/Recipes.h"
#include "tools/standin/RunFolder.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

namespace StandIn {

namespace {

namespace fs = std::filesystem;

constexpr const char* kAttic = R"(
Attic:
  title: The attic
  backdrop: {setting: room, hue: 30}
  pictures:
    view: {size: [64, 32], backdrop: {setting: forest}}
  widgets:
    chest: {target: 🧰 Chest}
    key: {pickable: 🗝️ Key, on: chest}
    film: {video: view, seconds: 0.5, rect: [0, 0, 64, 32]}
  animations:
    open: {frames: 8, brings: key, takes: chest}
)";
constexpr const char* kCellar = "Cellar: {widgets: {rat: {object: 🐀 Rat}}}\n";
constexpr const char* kCreak = "audio: {sounds/creak: {seconds: 0.2, air: 400, bells: [60]}}\n";

class GeneratorTest : public testing::Test {
protected:
    // The leak check cannot follow the pointers in these libraries' caches.
    static void TearDownTestSuite()
    {
        // Cairo goes first, because its font caches hold fontconfig objects that must be released
        // before FcFini().
        cairo_debug_reset_static_data();
        FcFini();
    }

    void Describe(const std::string& name, const std::string& text) { m_Descriptions.Write(name + ".yaml", text); }
    Outcome Run(const char* version = "1") { return Generate(m_Descriptions.Path(), m_Run.Path(), version); }
    fs::path InRun(const std::string& path) const { return fs::path(m_Run.Path()) / path; }

    // The screens' files, without the fonts or the disk.
    Files Make() const
    {
        Files files;
        for (const Recipe& recipe : ReadRecipes(m_Descriptions.Path())) {
            // Recipes that come from no description, such as the fonts, are passed over here.
            if (recipe.description)
                files.merge(recipe.make(recipe.description));
        }
        return files;
    }

    Files Written() const
    {
        Files files;
        // Paths are kept relative to the run folder, in the form that the expectations and
        // Outcome::foreignFile use.
        for (const auto& entry : fs::recursive_directory_iterator(m_Run.Path())) {
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(m_Run.Path())] = ReadWholeFile(entry);
        }
        return files;
    }

    Testing::TempFolder m_Descriptions;
    Testing::TempFolder m_Run;
};

using Properties = std::map<std::string, std::string>;

// The children of the root by their "name", each with the "value" of its own children by element or by "frame".
std::map<std::string, Properties> Parse(const std::string& xml)
{
    // A key of frame 8 in the track "chest|Left" ends up as parts["chest|Left"]["8"], and a
    // widget's Top as parts["chest"]["Top"]. A part without children gets no entry, so an
    // animation's TotalRange, which has no name either, is left out.
    TiXmlDocument document;
    document.Parse(xml.c_str());
    std::map<std::string, Properties> parts;
    for (auto* part = document.RootElement()->FirstChildElement(); part; part = part->NextSiblingElement()) {
        for (auto* child = part->FirstChildElement(); child; child = child->NextSiblingElement()) {
            const char* frame = child->Attribute("frame");
            parts[part->Attribute("name")][frame ? frame : child->Value()] = child->Attribute("value");
        }
    }
    return parts;
}

Rect RectOf(const Properties& widget)
{
    // at() throws if the widget lacks one of the four properties, so a missing one fails the test
    // instead of counting as zero.
    const auto number = [&](const char* name) { return std::stod(widget.at(name)); };
    return {number("Left"), number("Top"), number("Width"), number("Height")};
}

TEST_F(GeneratorTest, GivesTheSameBytesEachTime)
{
    Describe("all", std::string(kAttic) + kCellar + kCreak);
    Run();
    const Files first = Written();
    for (const char* file : {"screen/attic/layout_backdrop.jpg", "screen/attic/widgets/film.ogg", "sounds/creak.ogg",
                             "screen/attic/widgets/chest.png", "fonts/lang1/text.txt"})
        EXPECT_TRUE(first.contains(file)) << file;

    // With the first run's files still there, the second would find nothing to make and the
    // comparison would prove nothing. Video and sound can only match because OggPages gives its
    // streams a fixed serial number.
    fs::remove_all(m_Run.Path());
    Run();
    EXPECT_TRUE(Written() == first);
}

TEST_F(GeneratorTest, MakesOnlyWhatChangedAndLeavesNothingStale)
{
    Describe("attic", kAttic);
    Describe("cellar", kCellar);
    // The first run into an empty folder makes all recipes, so its count serves as the measure for
    // the version change below.
    const size_t all = Run().recipesMade;
    // The content stays the same while the line numbers shift, so the places kept for error
    // messages must not count as a change.
    Describe("attic", std::string("# A comment moves every line.\n") + kAttic);
    EXPECT_FALSE(Run().changed);

    Describe("cellar", "Cellar: {widgets: {bat: {object: 🦇 Bat}}}");
    EXPECT_EQ(Run().recipesMade, 1u);
    EXPECT_TRUE(fs::exists(InRun("screen/cellar/widgets/bat.png")));
    EXPECT_FALSE(fs::exists(InRun("screen/cellar/widgets/rat.png")));

    // A recipe is made again when one of its files has gone, even though its description is the
    // same.
    fs::remove(InRun("screen/attic/open.xml"));
    EXPECT_EQ(Run().recipesMade, 1u);
    EXPECT_TRUE(fs::exists(InRun("screen/attic/open.xml")));
    // A new version alone makes everything again, as the generator itself may now draw
    // differently.
    EXPECT_EQ(Run("2").recipesMade, all);

    Describe("cellar", "");
    // The version stays at "2", so the change can only come from the emptied description, whose
    // folder has to disappear with it.
    EXPECT_TRUE(Run("2").changed);
    EXPECT_FALSE(fs::exists(InRun("screen/cellar")));
}

TEST_F(GeneratorTest, LeavesSomebodysOwnDataAlone)
{
    // Without overGenerated the file lies alone in the run folder. With it, the file joins
    // generated data: the layout replaces one that the generator wrote, and door.ogg is an extra
    // file among its folders.
    const struct {
        bool overGenerated;
        const char* file;
    } cases[] = {
        {false, "Screen/MainMenu/layout.xml"},
        {false, "loc.xml"},
        {true, "screen/cellar/layout.xml"},
        {true, "sounds/door.ogg"},
    };
    for (const auto& [overGenerated, file] : cases) {
        SCOPED_TRACE(file);
        fs::remove_all(m_Run.Path());
        Describe("all", kCellar);
        if (overGenerated)
            Run();
        m_Run.Write(file, "mine");
        const Files before = Written();

        // The new description would have the cellar removed and a sound added, so a run that did
        // not stop at the foreign file would show up in the comparison.
        Describe("all", kCreak);
        EXPECT_EQ(Run().foreignFile, file);
        EXPECT_TRUE(Written() == before);
    }
}

TEST_F(GeneratorTest, ReportsAMistakeWithItsFileAndLine)
{
    // Each goes on line 4.
    const std::pair<const char*, const char*> cases[] = {
        {"    lid: {target: Lid]", "illegal flow end"},
        {"    lid: {target: Lid, colour: red}", "\"colour\" means nothing here"},
        {"    lid: {at: [1, 2]}", "needs one role"},
        {"    lid: {target: Lid, at: [1, two]}", "\"two\" is not a number"},
        {"    lid: {target: Lid, shape: blob}", "\"blob\" is none of: box disc"},
        {"    lid: {target: ⨀}", "the emoji font has no"},
        {"    lid: {target: Lid, on: trunk}", "there is no widget \"trunk\""},
        {"    lid: {target: Lid, on: lid}", "depends on itself"},
        {"    lid: {target: Lid, at: [320, 320]}", "\"lid\" overlaps \"box\""},
        {"    lid: {target: Lid, at: [320, 700]}", "lies under the bar"},
        {"    lid: {target: Lid, size: 900}", "no room left"},
        {"    lid{1..3}: {target: Lid, each: {color: [red]}}", "has 3 members"},
        {"    note: {label: far too many words for this box, rect: [0, 0, 90, 24]}", "needs a height"},
        {"  layouts: {zoom: {widgets: {box: {target: Box}}}}", "the name \"box\" is taken"},
        {"  layouts: {zoom: {frame: medium, widgets: {lid: {target: Lid, z: 5}}}}", "under its close-up's backdrop"},
        {"  animations: {open: {takes: trunk}}", "there is no widget \"trunk\""},
        {"  animations: {open: {frames: 5, tracks: {box|Left: {9: 0}}}}", "ends at frame 5"},
        {"ATTIC:", "also described at"},
    };
    for (const auto& [line, complaint] : cases) {
        SCOPED_TRACE(line);
        Describe("attic", std::string("Attic:\n  widgets:\n    box: {target: Box, at: [300, 300]}\n") + line + '\n');
        try {
            Make();
            // Reached only if Make() threw nothing. Exceptions other than DescriptionError are not
            // caught here and fail the test too.
            ADD_FAILURE() << "accepted";
        } catch (const DescriptionError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("/attic.yaml:4: "), message.npos) << message;
            EXPECT_NE(message.find(complaint), message.npos) << message;
        }
    }
}

TEST_F(GeneratorTest, WritesNothingWhileThereIsAMistake)
{
    // The cellar is correct, yet it must not be written either: a mistake in one description holds
    // back the files of the others.
    Describe("cellar", kCellar);
    Describe("attic", "Attic: {widgets: {lid: {}}}");
    EXPECT_THROW(Run(), DescriptionError);
    EXPECT_TRUE(Written().empty());
}

TEST_F(GeneratorTest, PlacesThingsApartAndWithinReach)
{
    Describe("attic", R"(
Attic:
  widgets:
    thing{1..24}: {object: 🧸 Toy}
    way_{back,left}: {exit: Away, way: $1}
    table: {target: Table, rect: [400, 300, 200, 120]}
  layouts:
    zoom: {frame: small, widgets: {"screw{1..6}": {target: 🔩 Screw}}}
)");
    const Files files = Make();
    // The first layout counts 24 things, 2 ways and the table, which makes 27; the close-up counts
    // its 6 screws.
    const std::tuple<const char*, Rect, size_t> layouts[] = {
        {"screen/attic/layout.xml", {0, 0, 1024, 630}, 27},
        {"screen/attic/zoom/layout.xml", {315, 134, 404, 404}, 6},
    };
    for (const auto& [file, area, count] : layouts) {
        std::vector<Rect> earlier;
        for (const auto& [name, widget] : Parse(files.at(file))) {
            // Widgets that ignore clicks, such as a backdrop, may lie under others and are not
            // counted.
            if (widget.at("IgnoreMouseClicks") == "1")
                continue;
            const Rect rect = RectOf(widget);
            // The union contains the area, so its diagonal stays the same length only if the
            // widget adds nothing outside.
            EXPECT_EQ(area.Union(rect).Size().Length(), area.Size().Length()) << name << " sticks out";
            // Comparing with the earlier widgets is enough, as each pair then meets once.
            EXPECT_TRUE(std::ranges::none_of(earlier, [&](const Rect& other) { return other.Overlaps(rect); })) << name;
            earlier.push_back(rect);
        }
        EXPECT_EQ(earlier.size(), count);
    }
}

TEST_F(GeneratorTest, LaysFamiliesOutAndStacksWhatCoversThem)
{
    Describe("board", R"(
Board:
  widgets:
    cell{1..2}_{a,b}:
      piece:
      size: 40
      grid: {at: [100, 200], pitch: [50, 60], columns: 2}
      OnClickCallback: $2$1_$#_$side
      each: {$side: [n, e, s, w]}
    blocker: {zone: , covers: "cell{1..2}_{a,b}"}
)");
    auto widgets = Parse(Make().at("screen/board/layout.xml"));
    // The family runs cell1_a, cell1_b, cell2_a, cell2_b. For cell2_a, $2 is "a", $1 is "2", $#
    // counts from one and gives 3, and $side takes the third value, "s".
    EXPECT_EQ(widgets["cell2_a"]["OnClickCallback"], "a2_3_s");
    // With two columns the third member begins the second row, so its centre is (100, 260). Half
    // its size of 40 comes off each: Left is 80 and Top is 240.
    EXPECT_EQ(widgets["cell2_a"]["Left"], "80");
    EXPECT_EQ(widgets["cell2_a"]["Top"], "240");
    // The blocker spans the family: the second column's centre at 150 plus 20 gives 170, and the
    // first row's centre at 200 less 20 gives 180.
    EXPECT_EQ(RectOf(widgets["blocker"]).Right(), 170);
    EXPECT_EQ(RectOf(widgets["blocker"]).y, 180);
    EXPECT_GT(std::stoi(widgets["blocker"]["zOrder"]), std::stoi(widgets["cell2_a"]["zOrder"]));
}

// A saved game applies frame 0 of an animation that never played.
TEST_F(GeneratorTest, EffectsChangeNothingBeforeTheyPlay)
{
    Describe("attic", kAttic);
    const Files files = Make();
    auto widgets = Parse(files.at("screen/attic/layout.xml"));
    auto tracks = Parse(files.at("screen/attic/open.xml"));

    // The layout itself must park the key above the screen, since no track does so before the
    // animation plays.
    EXPECT_LT(RectOf(widgets["key"]).Bottom(), 0);
    // The key lies on the chest, so its only Top key, at frame 1, brings it to the chest's Top.
    EXPECT_EQ(tracks["key|Top"], (Properties{{"1", widgets["chest"]["Top"]}}));
    // Frame 8 is the last one. By then the chest's right edge must lie left of even the widest
    // scene.
    EXPECT_LT(std::stod(tracks["chest|Left"].at("8")), kWidestScene.x - RectOf(widgets["chest"]).width);
    for (const auto& [name, keys] : tracks)
        EXPECT_FALSE(keys.contains("0")) << name;
}

TEST_F(GeneratorTest, GathersTheItemsOfAllScenes)
{
    Describe("a", "Attic: {items: {inventory_key: 🗝️, inventory_coin: {shape: disc}}}");
    Describe("b", "Cellar: {items: {inventory_key: 🗝️}}");
    Describe("inventory", "inventory: {for items: {zone: $value, rect: [0, 0, 60, 56], z: 160}}");
    const Files files = Make();
    // Both scenes name inventory_key with the same picture, so it counts once and two zones
    // remain, not three.
    EXPECT_EQ(Parse(files.at("screen/inventory/layout.xml")).size(), 2u);
    EXPECT_NE(files.at("screen/inventory/widgets/inventory_key.png"),
              files.at("screen/inventory/widgets/inventory_coin.png"));

    // The same name with a different picture is a contradiction, so it is refused and neither
    // picture wins.
    Describe("b", "Cellar: {items: {inventory_key: 🔑}}");
    EXPECT_THROW(Make(), DescriptionError);
}

// Korean and Japanese texts are UTF-8 and drawn as 16-bit characters; the others are bytes of their code page.
TEST_F(GeneratorTest, EveryLanguageFindsTheLettersOfItsTexts)
{
    Testing::MediaRig rig;
    for (const auto& [path, bytes] : MakeFonts())
        rig.Write(path, bytes);
    const auto width = [&](int language, std::string_view text) {
        Fw::SetLanguage(language);
        return Fw::ImageFont(rig, "fonts\\text.txt").StringWidth(text);
    };
    // In Windows-1252 these bytes are the ellipsis, euro sign, apostrophe, long dash and é, the
    // same characters that the UTF-8 text below spells out.
    const int western = width(Fw::kLanguageEnglish, "\x85\x80\x92\x97\xE9");
    // Shows that the first four characters add width; otherwise the comparison below could hold
    // with all of them missing.
    EXPECT_GT(western, width(Fw::kLanguageEnglish, "\xE9"));
    for (const int language : {Fw::kLanguageKorean, Fw::kLanguageJapanese})
        EXPECT_EQ(width(language, "…€’—é"), western) << language;
    // The language is global state that outlives the test.
    Fw::SetLanguage(Fw::kLanguageEnglish);
}

} // namespace

} // namespace StandIn
