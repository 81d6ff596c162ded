// The states of the game: one for each screen. Saved games hold the numbers of the scenes. In their names G marks a
// mini-game and H a hidden-object scene; the others are locations.
#pragma once

#include <optional>
#include <string>

enum class GameState {
    None = 0,
    PublisherLogo = 1,
    StudioLogo = 2,
    Intro1 = 3,
    MainMenu = 4,
    Intro2 = 5,

    Screen_1_1 = 10,
    Screen_1_1G1 = 11,
    Screen_1_2 = 12,
    Screen_1_3 = 13,
    Screen_1_4 = 14,
    Screen_1_4G1 = 15,
    Screen_1_4H1 = 16,
    Screen_1_5 = 17,
    Screen_1_5G1 = 18,
    Screen_1_6 = 19,
    Screen_1_6H1 = 20,
    Screen_1_7 = 21,
    Screen_1_7G1 = 22,
    Screen_1_8 = 23,
    Screen_1_8G1 = 24,
    Screen_1_9 = 25,
    Screen_1_10 = 26,
    Screen_1_10H1 = 27,
    Screen_1_11 = 28,
    Screen_1_11G1 = 29,
    Screen_1_12 = 30,
    Screen_1_13 = 31,

    Screen_2_1 = 32,
    Screen_2_1G1 = 33,
    Screen_2_2 = 34,
    Screen_2_2G1 = 35,
    Screen_2_3 = 36,
    Screen_2_3H1 = 37,
    Screen_2_4 = 38,
    Screen_2_4H1 = 39,
    Screen_2_6 = 40,
    Screen_2_6H1 = 41,
    Screen_2_7 = 42,
    Screen_2_7G1 = 43,
    Screen_2_7G2 = 44,
    Screen_2_8 = 45,
    Screen_2_8H1 = 46,
    Screen_2_9 = 47,
    Screen_2_9G1 = 48,
    Screen_2_10 = 49,
    Screen_2_10G1 = 50,
    Screen_2_10G2 = 51,
    Screen_2_12 = 52,
    Screen_2_13 = 53,
    Screen_2_14 = 54,
    Screen_2_14G1 = 55,
    Screen_2_14G2 = 56,
    Screen_2_14H1 = 57,

    Screen_3_1H1 = 58,
    Screen_3_2H1 = 59,
    Screen_3_3 = 60,
    Screen_3_4 = 61,
    Screen_3_5 = 62,
    Screen_3_5G1 = 63,
    Screen_3_9 = 64,
    Screen_3_9H1 = 65,
    Screen_3_9G1 = 66,

    Screen_4_1 = 67,
    Screen_4_2 = 68,
    Screen_4_2G1 = 69,
    Screen_4_3 = 70,
    Screen_4_3H1 = 71,
    Screen_4_4 = 72,
    Screen_4_4G1 = 73,
    Screen_4_4G2 = 74,
    Screen_4_4H1 = 75,
    Screen_4_5 = 76,
    Screen_4_6 = 77,
    Screen_4_6G1 = 78,
    Screen_4_7 = 79,
    Screen_4_8 = 80,
    Screen_4_9 = 81,
    Screen_4_9H1 = 82,
    Screen_4_10 = 83,
    Screen_4_11 = 84,
    Screen_4_11G1 = 85, // has no scene
    Screen_4_12 = 86,
    Screen_4_13 = 87,
    Screen_4_13G1 = 88,
    Screen_4_14 = 89,
    Screen_4_14H1 = 90,
    Screen_4_15 = 91,
    Screen_4_15G1 = 92,
    Screen_4_16 = 93,

    Screen_5_1 = 94,
    Screen_5_1G1 = 95,
    Screen_5_1H1 = 96,
    Screen_5_4 = 97,
    Screen_5_4H1 = 98,
    Screen_5_5 = 99,
    Screen_5_6 = 100,

    Exit = 102,
};

constexpr bool IsSceneState(GameState state)
{
    return state >= GameState::Screen_1_1 && state <= GameState::Screen_5_6 && state != GameState::Screen_4_11G1;
}

// Such as "STATE_MAIN_MENU" or "STATE_SCREEN_4_2G1"; "" for a number that is no state.
std::string GetStateName(GameState state);

// The scene that "-screen" opens for this key.
std::optional<GameState> FindStartScreen(int key);
