// Games saved in chapter 1 before the mansion was built still open where they were left, and are written back in
// the same words: each scene of chapter 1 keeps the names and values of its saved fields.
#include "game/Game.h"
#include "scenes/SceneTable.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace Testing {
namespace {

using enum GameState;

std::string ReadText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The opening tag of each chapter-1 scene's own record, with its fields, and the inventory's items.
std::vector<std::string> ChapterOneFields(const std::string& saved)
{
    static const std::regex kRecord(R"(<Screen_1_\w+State version="[^"]*"[^>]*>|<Item [^>]*>)");
    std::vector<std::string> records;
    for (auto match = std::sregex_iterator(saved.begin(), saved.end(), kRecord); match != std::sregex_iterator();
         ++match)
        records.push_back(match->str());
    return records;
}

struct SavedGame {
    std::string_view file;
    GameState scene;
};

void PrintTo(const SavedGame& saved, std::ostream* out)
{
    *out << saved.file;
}

class ChapterOneSave : public testing::TestWithParam<SavedGame> {};

TEST_P(ChapterOneSave, OpensWhereItWasLeftAndIsWrittenBackAlike)
{
    const std::string fixture = ReadText(FixturePath("saves/" + std::string(GetParam().file)));
    TestPlayer player({.scenes = GetSceneTable(), .drawsEveryFrame = false});
    const std::string profile = player.ProfilePath("Ann.xml");
    std::filesystem::create_directories(std::filesystem::path(profile).parent_path());
    std::ofstream(profile) << fixture;

    player.StartSavedGame();
    EXPECT_EQ(GetCurrentState(), GetParam().scene);
    ASSERT_EQ(player.Quit(), 0);
    const std::vector<std::string> before = ChapterOneFields(fixture);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(ChapterOneFields(ReadText(profile)), before);

    player.StartSavedGame();
    EXPECT_EQ(GetCurrentState(), GetParam().scene);
    EXPECT_EQ(player.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ChapterOneSave,
    testing::Values(SavedGame{"1_1_hood_open.xml", Screen_1_1}, SavedGame{"1_5_bolt_pulled.xml", Screen_1_5},
                    SavedGame{"1_11_lamp_lit.xml", Screen_1_11}, SavedGame{"1_10_amulet_taken.xml", Screen_1_10},
                    SavedGame{"1_8_letter_mended.xml", Screen_1_8}, SavedGame{"1_8_mansion_door.xml", Screen_1_8}),
    [](const auto& info) {
        const std::string_view file = info.param.file;
        return std::string(file.substr(0, file.find('.')));
    });

} // namespace
} // namespace Testing
