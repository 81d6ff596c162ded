// The players and their files in the profile folder: "<name>.xml" for the saved game, which also lists the player,
// "<name>.ini" for the settings, and "game.ini" for who played last. Names are UTF-8. Every file is replaced in one
// step, so that a failure or a kill leaves the old one whole.
#pragma once

#include "game/profile/PlayerSettings.h"

#include <optional>
#include <vector>

class TProfiles {
public:
    // Takes up the last player, if there is one.
    explicit TProfiles(std::string folder);

    // A name becomes a file name, so it must not lead out of the folder or onto "game.ini".
    static bool IsValidName(std::string_view name);

    const std::string& GetFolder() const { return m_strFolder; }
    std::vector<std::string> ListPlayers() const;

    // "" until one has been chosen.
    const std::string& GetPlayerName() const { return m_strName; }
    // The name's case does not matter. A player who has no settings yet takes over the current ones.
    void ChoosePlayer(std::string_view name);

    PlayerSettings& Settings() { return m_Settings; }
    // With the player's name and, for a new player, an empty saved game.
    [[nodiscard]] bool WriteSettings() const;

    // The text of the saved game. After a failed write it is what should have been written, so that the game in
    // progress lasts at least as long as the program runs.
    std::string ReadGame() const;
    [[nodiscard]] bool WriteGame(std::string text);
    // Says whether what ReadGame gave could be loaded. A file that was neither loaded nor written by this run is set
    // aside before it is replaced: it may be damaged or of another version, and still worth saving.
    void NoteGameLoaded(bool loaded);

private:
    std::string GetPath(std::string_view extension) const;
    bool SetGameAside() const;

    std::string m_strFolder;
    std::string m_strName;
    PlayerSettings m_Settings;
    bool m_bFileIsOurs = false;
    std::optional<std::string> m_strUnwrittenGame;
};
