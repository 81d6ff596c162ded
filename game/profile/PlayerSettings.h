// What a player has chosen in the options, and its form in the player's ".ini" file.
#pragma once

#include <string>
#include <string_view>

struct PlayerSettings {
    // From 0 to 1.
    float musicVolume = 0.5f;
    float soundVolume = 1;
    float ambientVolume = 1;

    bool muteAll = false;
    bool windowed = false;
    bool customCursor = true;

    bool operator==(const PlayerSettings&) const = default;

    // A key that is missing keeps its default.
    static PlayerSettings Parse(std::string_view ini);
    std::string Format() const;
};
