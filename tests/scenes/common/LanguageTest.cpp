/*
 * Runs the game on a temporary copy of its data, with the language switched in game.ini and one
 * Russian text put into loc.xml, and checks that the hint window holds that text in the code page,
 * not in UTF-8.
 */
#include "framework/base/CodePages.h"
#include "game/play/HintWindow.h"
#include "game/play/Play.h"
#include "platform/Files.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ScenePlayer.h"
#include "tests/support/TempFolder.h"

#include <filesystem>

namespace Testing {
namespace {

// The game's own workbook, in which a translator has filled in the Russian of one text.
std::string Translate(std::string workbook, std::string_view source, std::string_view russian)
{
    constexpr std::string_view kEmptyCell = "<Data ss:Type=\"String\"></Data>";
    const size_t row = workbook.find(source);
    const size_t english = row == std::string::npos ? row : workbook.find(kEmptyCell, row);
    // The first empty cell after the source text is passed over and the second is filled. A failed
    // search is handed on as npos, because npos + 1 wraps to 0 and would search from the top.
    const size_t cell = english == std::string::npos ? english : workbook.find(kEmptyCell, english + 1);
    if (cell == std::string::npos)
        throw std::runtime_error("the workbook lacks the text");
    return workbook.replace(cell, kEmptyCell.size(), "<Data ss:Type=\"String\">" + std::string(russian) + "</Data>");
}

TEST(Language, ARussianWorkbookSpeaksInItsOwnCodePage)
{
    const TempFolder data;
    std::filesystem::copy(RunPath(""), data.Path(), std::filesystem::copy_options::recursive);
    data.Write("game.ini", "[Game]\nLanguage=1\n");
    const std::string_view russian = "Это дорога обратно в город. Сначала надо найти Джейсона...";
    // The search runs over the raw XML, so the apostrophe is written as its entity.
    data.Write("loc.xml", Translate(Os::ReadFile(data.Path("loc.xml")).value(),
                                    "That&apos;s the way back to the city. I need to find Jayson first...", russian));

    ScenePlayer player(Screen_1_1, {.programFolder = data.Path()});
    player.Do({"YN_No", "target_noway"});
    EXPECT_EQ(GetHintWindow().GetText(), hxWideToCodePage(hxUtf8ToWide(russian), true));
}

} // namespace
} // namespace Testing
