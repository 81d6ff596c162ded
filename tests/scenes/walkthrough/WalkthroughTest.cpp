#include "tests/scenes/walkthrough/RoutePlayer.h"

#include "game/GameApp.h"
#include "scenes/SceneTable.h"
#include "scenes/common/Scene.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <map>
#include <span>

namespace Testing {
namespace {

TEST(Walkthrough, EndsAlikeWithTutorialAndSkipsAndByMovesAlone)
{
    EXPECT_EQ(Play(kWithTutorialAndSkips), Play(kByMovesAlone));
}

TEST(Walkthrough, EndsAlikeWithARestartAfterEveryStep)
{
    EXPECT_EQ(Play(kWithRestarts), Play(kByMovesAlone));
}

// The first scenes, as far as the barn.
constexpr std::span<const Stop> kOpening{kRoute, 9};

TEST(Walkthrough, PlaysAsWellFromAGroupFileThatTheProgramMade)
{
    const TempFolder loose;
    std::filesystem::copy(RunPath(""), loose.Path(), std::filesystem::copy_options::recursive);
    loose.Write("group.cfg", "screen\\*.* r\nfonts\\*.* r\nsounds\\*.* r\nmusic\\*.* r\n");
    TestPlayer packer({.scenes = GetSceneTable(), .switches = "-makegroup", .programFolder = loose.Path()});
    packer.Start();
    ASSERT_EQ(packer.Run().WaitForExit(), 0);

    // Nothing but the group file, the texts and the videos, which are played from their own files.
    const TempFolder packed;
    std::filesystem::copy(packer.Platform().Files().Path("newgrp.grp"), packed.Path("data.grp"));
    std::filesystem::copy(loose.Path("loc.xml"), packed.Path("loc.xml"));
    for (const char* video : {"screen/intro1/widgets/intro_video.ogg", "screen/intro2/widgets/intro_video.ogg"}) {
        std::filesystem::create_directories(std::filesystem::path(packed.Path(video)).parent_path());
        std::filesystem::copy(loose.Path(video), packed.Path(video));
    }
    const GameState end = kOpening.back().scene;
    EXPECT_EQ(Play(kByMovesAlone, kOpening, end, packed.Path()), Play(kByMovesAlone, kOpening, end));
}

// Games saved in chapter 1 before the mansion was built, at the easiest difficulty with the tutorial and skips, each
// after a step of the route. Each must open where it was left, as it was left, and play on along the route.
struct SavedGame {
    std::string_view file;
    std::string_view savedAfter;
    GameState scene;
    bool isCloseUpOpen;
    std::vector<std::string> items;
    std::map<GameState, int> progress; // in chapters 1 to 3, where it is not 0
    size_t tasks;
    std::vector<std::pair<std::string, int>> fields; // of the scene left, by the names it saves them under
};

// The progress at the mansion's door: the steps there after the letter count none.
const std::map<GameState, int> kNearTheEnd = {
    {Screen_1_1, 1},   {Screen_1_10H1, 1}, {Screen_1_11, 2},  {Screen_1_12, 1}, {Screen_1_13, 2},
    {Screen_1_1G1, 1}, {Screen_1_2, 1},    {Screen_1_3, 1},   {Screen_1_4, 1},  {Screen_1_4H1, 1},
    {Screen_1_5, 1},   {Screen_1_5G1, 2},  {Screen_1_6H1, 1}, {Screen_1_7, 1},  {Screen_1_7G1, 1}};

const SavedGame kSavedGames[] = {
    {"1_1_hood_open.xml", "UnscrewBattery", Screen_1_1, true, {"inventory_pliers1_11"}, {{Screen_1_1, 1}}, 2},
    {"1_5_bolt_pulled.xml",
     "PullBolt",
     Screen_1_5,
     false,
     {"inventory_symbol_chp1_cnt2", "inventory_mirror_1_01", "inventory_symbol_chp1_cnt1", "inventory_broom1_05"},
     {{Screen_1_1, 1}, {Screen_1_1G1, 1}, {Screen_1_2, 1}, {Screen_1_5, 1}},
     14},
    {"1_11_lamp_lit.xml",
     "SolveLamp",
     Screen_1_11,
     false,
     {"inventory_symbol_chp1_cnt2", "inventory_symbol_chp1_cnt1", "inventory_broom1_05", "inventory_torch1_05_z1",
      "inventory_flowerpot_water1_03"},
     {{Screen_1_1, 1},
      {Screen_1_11, 1},
      {Screen_1_1G1, 1},
      {Screen_1_2, 1},
      {Screen_1_3, 1},
      {Screen_1_4, 1},
      {Screen_1_4H1, 1},
      {Screen_1_5, 1}},
     23},
    {"1_10_amulet_taken.xml",
     "TakeAmulet",
     Screen_1_10,
     false,
     {"inventory_bottle_1_05", "inventory_note1_05g1", "inventory_skull_g1_11", "inventory_wolf1_3_1h1",
      "inventory_skull1_06h1", "inventory_amulet1_10"},
     {{Screen_1_1, 1},
      {Screen_1_11, 2},
      {Screen_1_12, 1},
      {Screen_1_1G1, 1},
      {Screen_1_2, 1},
      {Screen_1_3, 1},
      {Screen_1_4, 1},
      {Screen_1_4H1, 1},
      {Screen_1_5, 1},
      {Screen_1_5G1, 2},
      {Screen_1_6H1, 1},
      {Screen_1_7, 1},
      {Screen_1_7G1, 1}},
     34},
    {"1_8_letter_mended.xml",
     "MendLetter",
     Screen_1_8,
     true,
     {"inventory_skull_g1_11", "inventory_wolf1_3_1h1", "inventory_skull1_06h1", "inventory_amulet1_10",
      "inventory_skull2_1_13"},
     kNearTheEnd,
     37},
    // The last that could be saved then: the door of the mansion, clicked after the skulls, opened onto nothing and the
    // player stayed outside.
    {"1_8_mansion_door.xml", "SolveSkulls", Screen_1_8, false, {"inventory_amulet1_10"}, kNearTheEnd, 39},
};

std::map<GameState, int> ProgressInTheFirstThreeChapters()
{
    std::map<GameState, int> progress;
    for (const SceneFactory& scene : GetSceneTable()) {
        const std::string name = GetStateName(scene.state);
        const bool early = name.starts_with("STATE_SCREEN_1_") || name.starts_with("STATE_SCREEN_2_")
                           || name.starts_with("STATE_SCREEN_3_");
        if (early && ProgressOf(scene.state) != 0)
            progress[scene.state] = ProgressOf(scene.state);
    }
    return progress;
}

// Opens the saved game, checks it is as it was left and plays the two stops of the route after the one it was saved
// after.
void PlayOnFrom(const SavedGame& saved)
{
    SCOPED_TRACE(saved.file);
    Walker player(kWithTutorialAndSkips);
    const std::string profile = player.ProfilePath("Ann.xml");
    std::filesystem::create_directories(std::filesystem::path(profile).parent_path());
    std::filesystem::copy_file(FixturePath("saves/" + std::string(saved.file)), profile);
    player.StartSavedGame();

    EXPECT_EQ(GetCurrentState(), saved.scene);
    EXPECT_EQ(GetDifficulty(), Difficulty::Casual);
    EXPECT_EQ(player.IsCloseUpOpen(), saved.isCloseUpOpen);
    EXPECT_EQ(player.Items(), saved.items);
    EXPECT_EQ(ProgressInTheFirstThreeChapters(), saved.progress);
    EXPECT_EQ(GetApp().GetTasks().size(), saved.tasks);
    for (const auto& [name, value] : saved.fields)
        EXPECT_EQ(FieldOf(saved.scene, name), value) << name;
    const Stop* at = std::ranges::find(kRoute, saved.savedAfter, &Stop::step);
    ASSERT_GE(std::end(kRoute) - at, 3) << "the route has no two stops after " << saved.savedAfter;
    for (const Stop& stop : std::span(at + 1, 2))
        PlayStop(player, stop, kWithRestarts);
}

TEST(Walkthrough, PlaysOnFromGamesSavedInChapterOne)
{
    for (const SavedGame& saved : kSavedGames)
        PlayOnFrom(saved);
}

std::map<GameState, int> With(std::map<GameState, int> progress, const std::map<GameState, int>& more)
{
    for (const auto& [scene, value] : more)
        progress[scene] = value;
    return progress;
}

// Once in the mansion, chapter 1 moves on only at the wolf lock.
const std::map<GameState, int> kInTheMansion = With(kNearTheEnd, {{Screen_2_1, 1}});
// At the book, with the fountain, the cards and the searches of the mansion's first rooms done.
const std::map<GameState, int> kBeforeTheBook = With(kInTheMansion, {{Screen_2_10G1, 2},
                                                                     {Screen_2_1G1, 2},
                                                                     {Screen_2_2G1, 2},
                                                                     {Screen_2_3H1, 1},
                                                                     {Screen_2_4H1, 1},
                                                                     {Screen_2_6H1, 1},
                                                                     {Screen_2_7G2, 2},
                                                                     {Screen_2_8H1, 1}});
// The graveyard's chapter begun: the book, the laser and the third coin done.
const std::map<GameState, int> kInTheGraveyard = With(kBeforeTheBook, {{Screen_1_4G1, 2},
                                                                       {Screen_2_10G2, 3},
                                                                       {Screen_2_14G1, 2},
                                                                       {Screen_2_14H1, 1},
                                                                       {Screen_3_1H1, 1},
                                                                       {Screen_3_5G1, 1}});
const std::map<GameState, int> kPictureMended = With(kInTheGraveyard, {{Screen_2_14G2, 2}});

// Games saved in chapters 2 and 3 before the mirror world was built, the same way as those of chapter 1.
const SavedGame kSavedLater[] = {
    // The eye taken from the altar, whose close-up was opened again.
    {"2_1_altar_open.xml",
     "TakeLeftEye",
     Screen_2_1,
     true,
     {"inventory_amulet1_10", "inventory_eye_l"},
     kInTheMansion,
     41},
    {"2_3_step_won.xml",
     "WinStep",
     Screen_2_3,
     false,
     {"inventory_amulet1_10", "inventory_eye_l", "inventory_clocks1_13z2", "inventory_skull2_06", "inventory_eye_r",
      "inventory_sinker2_03z1", "inventory_skull2_03_z2", "inventory_step_2_03h1"},
     With(kInTheMansion, {{Screen_2_3H1, 1}, {Screen_2_6H1, 1}}),
     45},
    // Six moves into the book's tiles: the board as they left it, with the gap in the second column of the top row.
    {"2_10G2_tiles_half_slid.xml",
     "TakeKeyByMirrorTrap",
     Screen_2_10G2,
     false,
     {"inventory_amulet1_10", "inventory_skull2_06", "inventory_skull2_03_z2", "inventory_puzzle2_04_h1",
      "inventory_rag1_2_01z1", "inventory_skull2_09", "inventory_puzzle2_02", "inventory_key_2_10g2"},
     kBeforeTheBook,
     56,
     {{"m_iZeroX", 1},
      {"m_iZeroY", 0},
      {"m_iXY2Widget00", 18},
      {"m_iXY2Widget01", 34},
      {"m_iXY2Widget02", 36},
      {"m_iXY2Widget03", 51},
      {"m_iXY2Widget10", 0},
      {"m_iXY2Widget11", 19},
      {"m_iXY2Widget12", 20},
      {"m_iXY2Widget13", 52},
      {"m_iXY2Widget20", 67},
      {"m_iXY2Widget21", 50},
      {"m_iXY2Widget22", 66},
      {"m_iXY2Widget23", 68},
      {"m_iXY2Widget30", 49},
      {"m_iXY2Widget31", 65},
      {"m_iXY2Widget32", 35},
      {"m_iXY2Widget33", 33}}},
    // The book's tiles slid home, the book not yet opened.
    {"2_10G2_tiles_slid.xml",
     "SlideBookTiles",
     Screen_2_10G2,
     false,
     {"inventory_amulet1_10", "inventory_skull2_06", "inventory_skull2_03_z2", "inventory_puzzle2_04_h1",
      "inventory_rag1_2_01z1", "inventory_skull2_09", "inventory_puzzle2_02", "inventory_key_2_10g2"},
     With(kBeforeTheBook, {{Screen_2_10G2, 1}}),
     56},
    {"3_5_tombstones_heard.xml",
     "MendTombstonesAndHearThem",
     Screen_3_5,
     false,
     {"inventory_amulet1_10", "inventory_skull2_06", "inventory_skull2_03_z2", "inventory_puzzle2_04_h1",
      "inventory_rag1_2_01z1", "inventory_skull2_09", "inventory_puzzle2_02", "inventory_puzzle2_14_h1",
      "inventory_amulet2", "inventory_skull3_4", "inventory_puzzle2_02_girl"},
     kInTheGraveyard,
     60,
     {{"m_bTrailerPlayed", 1}}},
    // The picture mended and the crypt's door open behind it.
    {"2_14_crypt_door_open.xml",
     "MendPicture",
     Screen_2_14,
     false,
     {"inventory_amulet1_10", "inventory_skull2_06", "inventory_skull2_03_z2", "inventory_rag1_2_01z1",
      "inventory_skull2_09", "inventory_amulet2", "inventory_skull3_4"},
     kPictureMended,
     60,
     {{"m_bDoorOpenPlayed", 1}}},
    {"3_9_crypt_key_turned.xml",
     "TurnCryptKey",
     Screen_3_9,
     true,
     {"inventory_amulet1_10", "inventory_skull2_06", "inventory_skull2_03_z2", "inventory_rag1_2_01z1",
      "inventory_skull2_09", "inventory_amulet2", "inventory_skull3_4"},
     kPictureMended,
     60},
    // The last that could be saved then: the ritual fire lit and the way through the glass taken, into a world
    // behind the mirror that was not yet built. It opens there now, and coming in adds that world's task to the 64.
    {"2_1_ritual_fire_lit.xml",
     "LightRitualFire",
     Screen_4_1,
     false,
     {"inventory_amulet1_10", "inventory_amulet2", "inventory_key3_9g1"},
     With(kPictureMended, {{Screen_2_9G1, 1}, {Screen_3_2H1, 1}, {Screen_3_9G1, 2}, {Screen_3_9H1, 1}}),
     65},
};

TEST(Walkthrough, PlaysOnFromGamesSavedInChaptersTwoAndThree)
{
    for (const SavedGame& saved : kSavedLater)
        PlayOnFrom(saved);
}

// The route sets the two coins of chapter 1 long before the third; here they stay on the lock across a restart.
TEST(Walkthrough, SetsTheTwoCoinsOfThisChapterOnTheWolfLock)
{
    Walker player(kByMovesAlone, Screen_1_4G1,
                  {.items = {"inventory_wolf1_3_1h1", "inventory_wolf2_1_08z1"}, .without = {Screen_1_4}});
    GetSteps().at("SetTwoCoins")(player);
    player.Settle();
    player.Restart();
    EXPECT_EQ(GetCurrentState(), Screen_1_4G1);
    EXPECT_TRUE(FlagOf(Screen_1_4G1, "m_bWolf1Set") && FlagOf(Screen_1_4G1, "m_bWolf2Set"));
    EXPECT_TRUE(player.Items().empty());
    EXPECT_FALSE(player.IsCloseUpOpen());
}

} // namespace
} // namespace Testing
