/*
 * Two tables pair each key of the file with a member, and Parse and Format both walk them, so what
 * one writes the other finds under the same name. A new setting needs a row here to be stored at
 * all.
 */
#include "game/profile/PlayerSettings.h"

#include "framework/base/Strings.h"
#include "game/profile/IniFile.h"

#include <algorithm>

namespace {

template <class Value>
struct Key {
    const char* name;
    Value PlayerSettings::*field;
};

constexpr Key<float> kVolumes[] = {
    {"Music Volume", &PlayerSettings::musicVolume},
    {"Sound Volume", &PlayerSettings::soundVolume},
    {"Ambient Volume", &PlayerSettings::ambientVolume},
};

constexpr Key<bool> kSwitches[] = {
    {"MuteAll", &PlayerSettings::muteAll},
    {"Windowed", &PlayerSettings::windowed},
    {"CustomCursor", &PlayerSettings::customCursor},
};

} // namespace

PlayerSettings PlayerSettings::Parse(std::string_view ini)
{
    PlayerSettings settings;
    for (const auto& [name, field] : kVolumes) {
        double volume = 0;
        // The default also stays when the text does not convert. Out of range values are pulled
        // in: "1.5" gives 1 and "-2" gives 0.
        if (const auto text = FindIniValue(ini, name); text && Fw::StringToDouble(*text, &volume))
            settings.*field = float(std::clamp(volume, 0.0, 1.0));
    }
    for (const auto& [name, field] : kSwitches) {
        // Any number but 0 switches it on, so "2" reads like "1".
        if (const auto text = FindIniValue(ini, name))
            settings.*field = Fw::ParseInt(*text) != 0;
    }
    return settings;
}

std::string PlayerSettings::Format() const
{
    std::string ini = std::string(kIniHeading) + '\n';
    // Three decimals are kept, so a volume of 0.12345 comes back as 0.123.
    for (const auto& [name, field] : kVolumes)
        ini += Fw::StrFormat("%s=%.3f\n", name, this->*field);
    for (const auto& [name, field] : kSwitches)
        ini += Fw::StrFormat("%s=%d\n", name, this->*field);
    return ini;
}
