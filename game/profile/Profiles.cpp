/*
 * Keeps one current player, whose name is the stem of every path built here. Choosing a player
 * reads the settings and resets what is known about the saved game. The game then goes through
 * ReadGame, NoteGameLoaded and WriteGame in that order: the note decides whether the first write
 * may replace the file or must set it aside. A game that could not be written stays in memory and
 * takes precedence over the disk.
 */
#include "game/profile/Profiles.h"

#include "framework/base/Strings.h"
#include "game/profile/IniFile.h"
#include "platform/Files.h"

#include <algorithm>

namespace {

constexpr std::string_view kLastPlayerFile = "/game.ini";
constexpr std::string_view kGameExtension = ".xml";
constexpr std::string_view kSettingsExtension = ".ini";
constexpr std::string_view kSetAsideExtension = ".bad";
constexpr size_t kLongestName = 128; // bytes; leaves a file name room for the extensions

// The parameter is unsigned because the bytes of UTF-8 letters would be negative in a signed char
// and count as less than a space.
bool IsForbidden(unsigned char c)
{
    constexpr unsigned char kDelete = 0x7F;
    return c < ' ' || c == kDelete || c == '/' || c == '\\';
}

// Every change of scene saves twice, and waiting for the disk is the dearest part of that.
bool WriteIfChanged(const std::string& path, const std::string& contents)
{
    // A file that cannot be read equals no contents, not even empty ones, so it is written.
    return Os::ReadFile(path) == contents || Os::ReplaceFile(path, contents);
}

} // namespace

TProfiles::TProfiles(std::string folder)
    : m_strFolder(std::move(folder))
{
    const std::string ini = Os::ReadFile(m_strFolder + std::string(kLastPlayerFile)).value_or("");
    // The file may hold anything, so the name is checked before it becomes part of a path. A bad
    // one leaves no player chosen.
    if (const std::string name = FindIniValue(ini, "PlayerName").value_or(""); IsValidName(name))
        ChoosePlayer(name);
}

bool TProfiles::IsValidName(std::string_view name)
{
    return !name.empty() && name.size() <= kLongestName && name == Fw::Trim(name) && !name.starts_with('.')
           && !Fw::Contains(name, "..") && !Fw::EqualsNoCase(name, "game")
           && std::none_of(name.begin(), name.end(), IsForbidden);
}

std::vector<std::string> TProfiles::ListPlayers() const
{
    std::vector<std::string> players;
    for (const Os::FileInfo& file : Os::ListFolder(m_strFolder, "*" + std::string(kGameExtension))) {
        const std::string name = file.name.substr(0, file.name.size() - kGameExtension.size());
        if (!file.isFolder && IsValidName(name))
            players.push_back(name);
    }
    return players;
}

void TProfiles::ChoosePlayer(std::string_view name)
{
    // Choosing the same player again must not drop an unwritten game or forget that the file is
    // ours.
    if (Fw::EqualsNoCase(name, m_strName))
        return;

    m_strName = name;
    // The spelling on disk wins: "anna" becomes "Anna" if "Anna.xml" exists, so that the paths
    // also match where file names are case-sensitive.
    for (const std::string& player : ListPlayers()) {
        if (Fw::EqualsNoCase(player, name))
            m_strName = player;
    }
    if (const auto ini = Os::ReadFile(GetPath(kSettingsExtension)))
        m_Settings = PlayerSettings::Parse(*ini);
    // Both belong to the previous player. If kept, that player's game could be read and saved as
    // the new one's, and the new one's file could be replaced without being set aside.
    m_bFileIsOurs = false;
    m_strUnwrittenGame.reset();
}

bool TProfiles::WriteSettings() const
{
    // Having no player counts as success here, whereas WriteGame then fails and keeps the text.
    if (m_strName.empty())
        return true;

    const std::string game = GetPath(kGameExtension);
    const std::string lastPlayer = std::string(kIniHeading) + "\nPlayerName=" + m_strName + '\n';
    // The chain stops at the first failure. The folder must exist before the files, and "game.ini"
    // comes last, so it names a player only after that player's own files are in place.
    return Os::MakeFolders(m_strFolder) && (Os::FileExists(game) || Os::AppendToFile(game, ""))
           && WriteIfChanged(GetPath(kSettingsExtension), m_Settings.Format())
           && WriteIfChanged(m_strFolder + std::string(kLastPlayerFile), lastPlayer);
}

std::string TProfiles::ReadGame() const
{
    if (m_strUnwrittenGame)
        return *m_strUnwrittenGame;
    return m_strName.empty() ? "" : Os::ReadFile(GetPath(kGameExtension)).value_or("");
}

bool TProfiles::WriteGame(std::string text)
{
    // If the old file cannot be set aside, the write is not tried, and the old game stays where it
    // is.
    if (!m_strName.empty() && Os::MakeFolders(m_strFolder) && (m_bFileIsOurs || SetGameAside())
        && WriteIfChanged(GetPath(kGameExtension), text)) {
        m_bFileIsOurs = true;
        m_strUnwrittenGame.reset();
        return true;
    }
    m_strUnwrittenGame = std::move(text);
    return false;
}

void TProfiles::NoteGameLoaded(bool loaded)
{
    // With an unwritten game, ReadGame gave the text from memory, so its loading says nothing
    // about the file on disk.
    if (!m_strUnwrittenGame)
        m_bFileIsOurs = loaded;
}

std::string TProfiles::GetPath(std::string_view extension) const
{
    return m_strFolder + '/' + m_strName + std::string(extension);
}

bool TProfiles::SetGameAside() const
{
    const std::string game = GetPath(kGameExtension);
    const std::optional<Os::FileInfo> file = Os::GetFileInfo(game);
    // A missing game, or the empty one that WriteSettings creates, holds nothing worth keeping.
    if (!file || file->size == 0)
        return true;

    const std::string first = GetPath(kSetAsideExtension);
    std::string aside = first;
    // Looks for the first free name: "Anna.bad", then "Anna.bad2", "Anna.bad3" and so on, so
    // earlier ones are not overwritten.
    for (int number = 2; Os::GetFileInfo(aside); ++number)
        aside = first + std::to_string(number);
    return Os::RenameFile(game, aside);
}
