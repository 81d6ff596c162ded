/*
 * Turns states into names and start keys into states, using one table that runs parallel to the
 * scene states. A scene's number minus kFirstScene is its row, so GetStateName indexes directly,
 * while FindStartScreen searches the keys and adds the offset back. States outside that range are
 * named by a switch.
 */
#include "game/GameState.h"

#include <iterator>

namespace {

struct SceneName {
    const char* suffix;
    int startKey;
};

// The table spans states 10 to 100, hence 91 rows. The assertion below it catches a missing or
// extra row, but not two rows in the wrong order.
constexpr int kFirstScene = int(GameState::Screen_1_1);
constexpr int kLastScene = int(GameState::Screen_5_6);
// Marks a row that no key opens. FindStartScreen rejects this value, so key 0 cannot select
// 4_11G1.
constexpr int kNoKey = 0;

// In the order of the states. The keys are those of the search for work, except that 1_1G1 and 1_5G1 have no key of
// their own there.
// clang-format off
constexpr SceneName kScenes[] = {
    {"1_1", 101}, {"1_1G1", 1011}, {"1_2", 102}, {"1_3", 103}, {"1_4", 104},
    {"1_4G1", 1042}, {"1_4H1", 1041}, {"1_5", 105}, {"1_5G1", 1051}, {"1_6", 106},
    {"1_6H1", 1061}, {"1_7", 107}, {"1_7G1", 1071}, {"1_8", 108}, {"1_8G1", 1081},
    {"1_9", 109}, {"1_10", 110}, {"1_10H1", 1101}, {"1_11", 111}, {"1_11G1", 1111},
    {"1_12", 112}, {"1_13", 113}, {"2_1", 201}, {"2_1G1", 2011}, {"2_2", 202},
    {"2_2G1", 2021}, {"2_3", 203}, {"2_3H1", 2031}, {"2_4", 204}, {"2_4H1", 2041},
    {"2_6", 206}, {"2_6H1", 2601}, {"2_7", 207}, {"2_7G1", 2071}, {"2_7G2", 2072},
    {"2_8", 208}, {"2_8H1", 2801}, {"2_9", 209}, {"2_9G1", 2091}, {"2_10", 210},
    {"2_10G1", 2101}, {"2_10G2", 2102}, {"2_12", 212}, {"2_13", 213}, {"2_14", 214},
    {"2_14G1", 2142}, {"2_14G2", 2143}, {"2_14H1", 2141}, {"3_1H1", 3011}, {"3_2H1", 3021},
    {"3_3", 303}, {"3_4", 304}, {"3_5", 305}, {"3_5G1", 3051}, {"3_9", 309},
    {"3_9H1", 3091}, {"3_9G1", 3092}, {"4_1", 401}, {"4_2", 402}, {"4_2G1", 4021},
    {"4_3", 403}, {"4_3H1", 4031}, {"4_4", 404}, {"4_4G1", 4041}, {"4_4G2", 4042},
    {"4_4H1", 4043}, {"4_5", 405}, {"4_6", 406}, {"4_6G1", 4061}, {"4_7", 407},
    {"4_8", 408}, {"4_9", 409}, {"4_9H1", 4091}, {"4_10", 410}, {"4_11", 411},
    {"4_11G1", kNoKey}, {"4_12", 412}, {"4_13", 413}, {"4_13G1", 4131}, {"4_14", 414},
    {"4_14H1", 4141}, {"4_15", 415}, {"4_15G1", 4151}, {"4_16", 416}, {"5_1", 501},
    {"5_1G1", 5011}, {"5_1H1", 5012}, {"5_4", 504}, {"5_4H1", 5041}, {"5_5", 505},
    {"5_6", 506},
};
// clang-format on
static_assert(std::size(kScenes) == kLastScene - kFirstScene + 1);

} // namespace

std::string GetStateName(GameState state)
{
    const int number = int(state);
    // Screen_4_2G1 is 69, so row 59 supplies "4_2G1".
    if (number >= kFirstScene && number <= kLastScene)
        return std::string("STATE_SCREEN_") + kScenes[number - kFirstScene].suffix;

    switch (state) {
    case GameState::None: return "STATE_NONE";
    case GameState::PublisherLogo: return "STATE_PUBLISHER_LOGO";
    case GameState::StudioLogo: return "STATE_STUDIO_LOGO";
    case GameState::Intro1: return "STATE_INTRO_1";
    case GameState::MainMenu: return "STATE_MAIN_MENU";
    case GameState::Intro2: return "STATE_INTRO_2";
    case GameState::Exit: return "STATE_EXIT";
    // Reached by the gaps in the numbering, such as 6 to 9 and 101.
    default: return "";
    }
}

std::optional<GameState> FindStartScreen(int key)
{
    for (int number = kFirstScene; number <= kLastScene; ++number) {
        // Key 1042 is found in row 5, counted from 0, which gives state 15, Screen_1_4G1.
        if (key != kNoKey && kScenes[number - kFirstScene].startKey == key)
            return GameState(number);
    }
    return std::nullopt;
}
