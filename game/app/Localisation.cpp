/*
 * Tells the localisation kit which sheets of texts the game has, loads the workbook, and runs the
 * export of texts over the source folders. LoadWorkbook sets the layout and registers the sheets
 * before it loads, and returns an outcome that ExportTexts later takes as its argument. Both work
 * on the one shared Loc object, so the export sees the sheets that the load registered.
 */
#include "game/app/Localisation.h"

#include "engine/loc/LocKit.h"
#include "engine/loc/LocTools.h"

namespace {

// One row of the table. Both pointers refer to string literals, which live as long as the program,
// so the table can be constexpr and nobody has to free anything.
struct Sheet {
    const char* name;
    const char* description;
};

// In the order in which translators get them.
constexpr Sheet kSheets[] = {
    {"intro1_layout", "Intro before main menu"},
    {"intro2_layout", "Intro after 'Play' button pressed"},
    {"screen_1_1_msg", "Start Screen"},
    {"screen_1_1g1_msg", "Start Screen (Puzzle with Horses)"},
    {"trailer_trailer_1_01", "Start Screen (Puzzle with Horses - Verovi SMS)"},
    {"screen_1_2_msg", "The Barn and Hive screen"},
    {"screen_1_3_msg", "The Mill and Bridge screen"},
    {"screen_1_4_msg", "The Gates and Grave screen"},
    {"screen_1_4h1_msg", "The Gates and Grave screen (Hidden Object screen messages)"},
    {"screen_1_4h1", "The Gates and Grave screen (Hidden Object)"},
    {"screen_1_5_msg", "The Barn Interior screen"},
    {"screen_1_5g1_msg", "The Barn Screen Interior Puzzle"},
    {"trailer_1_11_layout", "The Mill Interior Intro Trailer Layout"},
    {"trailer_trailer_1_11", "The Mill Interior Intro Trailer Texts"},
    {"screen_1_11_msg", "The Mill Interior Screen"},
    {"screen_1_11g1_msg", "The Mill Interior Screen (Lamp Puzzle)"},
    {"screen_1_6_msg", "The Wolf on the Road Screen"},
    {"screen_1_6h1", "The Wolf on the Road (Hidden Object List)"},
    {"screen_1_6h1_msg", "The Wolf on the Road (Hidden Object Messages)"},
    {"trailer_1_11b_layout", "The Mill Interior Intro 2nd Trailer Layout"},
    {"trailer_trailer_1_11b", "The Mill Interior Intro 2nd Trailer Texts"},
    {"screen_1_7_msg", "The Verovi Mansion Gates"},
    {"screen_1_7g1_msg", "The Verovi Mansion Gates (Puzzle)"},
    {"screen_1_12_msg", "The Basement (Animal Change Heads game)"},
    {"screen1_08_layout", "Verovi Mansion Exterior - Verovi Letter"},
    {"screen_1_8_msg", "Verovi Mansion Exterior"},
    {"screen_1_8g1_msg", "Verovi Mansion Exterior (Door Puzzle)"},
    {"screen_1_9_msg", "Verovi Mansion Wall with Ivy"},
    {"screen_1_10h1", "Verovi Mansion Lodge (Hidden Object List)"},
    {"screen_1_10h1_msg", "Verovi Mansion Lodge (Hidden Object Screen)"},
    {"screen_1_13_msg", "Lodge Interior with Guard"},
    {"trailer_1_13_layout", "Lodge Interior with Guard 1st Trailer Layout"},
    {"trailer_trailer_1_13", "Lodge Interior with Guard 1st Trailer Texts"},
    {"trailer_1_13b_layout", "Lodge Interior with Guard 2nd Trailer Layout"},
    {"trailer_trailer_1_13b", "Lodge Interior with Guard 2nd Trailer Texts"},
    {"journal_layout", "Journal"},
    {"inventory", "Inventory"},
};

} // namespace

Workbook::Outcome LoadWorkbook()
{
    Loc.SetWorkbookLayout(Workbook::Layout::Blocks);
    // Registration follows the table from top to bottom, so moving a row changes the order that
    // the kit sees.
    for (const Sheet& sheet : kSheets)
        Loc.RegisterSheet(sheet.name, sheet.description);
    // The outcome goes back unexamined; what to do about a failed load is left to the caller.
    return Loc.Load(hxGetWorkbookPath());
}

bool ExportTexts(Workbook::Outcome loaded)
{
    // SOURCE_DIR must be a string literal, because the compiler joins it to the text beside it: if
    // it were "/src", the first folder would be "/src/game/".
    const std::string folders[] = {SOURCE_DIR "/game/", SOURCE_DIR "/scenes/"};
    return hxRunLocExport(Loc, loaded, folders);
}
