/*
 * Runs the program once, either as a developer tool chosen by a switch or as the game. RunProgram
 * sets up the platform and the process-wide state, splits the command line and tries the packing
 * tools before any text or setting is loaded. The text tools follow once the workbook and language
 * are ready. Otherwise the switches and game.ini become GameOptions, and RunGame turns the way the
 * game ends into an exit code.
 */
#include "game/Program.h"

#include "engine/hxInit.h"
#include "engine/hxUtilities.h"
#include "engine/loc/LocKit.h"
#include "engine/loc/LocTools.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/Environment.h"
#include "framework/base/GameClock.h"
#include "framework/base/Language.h"
#include "framework/base/Strings.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/files/Packers.h"
#include "game/GameApp.h"
#include "game/app/Localisation.h"
#include "game/menu/Menu.h"
#include "game/profile/IniFile.h"
#include "platform/CommandLine.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Platform.h"

#include <cstdlib>

namespace {

constexpr int kLanguageLimit = 18;

// The words of the command line. Those that the entry function does not know are the framework's to judge.
class Switches {
public:
    // Splits at spaces outside quotes and drops the quotes themselves, so -a "b c" gives the words
    // -a and b c. Doubled spaces leave empty words, which match no switch.
    explicit Switches(std::string_view commandLine)
    {
        bool quoted = false;
        for (const char c : Os::ParametersOf(commandLine)) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ' ' && !quoted)
                m_vWords.emplace_back();
            else
                m_vWords.back() += c;
        }
    }

    // An empty suffix means that the word is the name exactly; nullopt, for no match, compares
    // unequal to it.
    bool Has(std::string_view name) const { return GetSuffix(name) == ""; }

    // What directly follows `prefix` in the first word that begins with it.
    std::optional<std::string_view> GetSuffix(std::string_view prefix) const
    {
        // The result points into m_vWords and is valid only as long as this object.
        for (const std::string_view word : m_vWords) {
            if (word.starts_with(prefix))
                return word.substr(prefix.size());
        }
        return std::nullopt;
    }

private:
    // Starts with one empty word, so that back() is valid for the first character.
    std::vector<std::string> m_vWords{""};
};

// The process-wide state that the game runs on, from the clock to the texts.
struct ProgramScope {
    ProgramScope()
    {
        hxStartClock();
        GroupStoreInit(hxGetModuleDir());
    }

    // Also runs after a tool's early return or an exception, so a later run in the same process
    // does not inherit this one's texts, language or paused clock.
    ~ProgramScope()
    {
        Loc.Reset();
        Fw::SetLanguage(Fw::kLanguageEnglish);
        GroupStoreReset();
        Fw::ForgetMissing();
        hxPauseTime(false);
    }
};

int ExitCode(bool succeeded)
{
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

int ReadLanguage(std::string_view ini)
{
    // Keeps the low byte only: 258 becomes 2, while -1 becomes 255, which is over the limit and
    // falls back to English.
    const int language = uint8_t(Fw::ParseInt(FindIniValue(ini, "Language").value_or("")));
    return language < kLanguageLimit ? language : Fw::kLanguageEnglish;
}

bool CheckForData()
{
    // The main menu's layout stands for the data as a whole.
    if (GroupFileFind(TMenu::kLayout.GetFile()) >= 0)
        return true;
    Os::Current().GetDesktop().ShowMessageBox({
        .title = "FATAL ERROR",
        .text = "The game's data was not found in " + Os::ResolvePath(Fw::GetBaseFolder()),
        .icon = Os::BoxIcon::Error,
    });
    return false;
}

int RunGame(const std::string& commandLine, const GameOptions& options)
{
    if (!CheckForData())
        return EXIT_FAILURE;
    try {
        GameApp app(commandLine, options);
        app.InitGame();
        hxInit(&app, options.editorMode);
        app.Start();
        return EXIT_SUCCESS;
    } catch (const Fw::ExitRequest& request) {
        // An exit request thrown anywhere in the game lands here, after app has been destroyed by
        // the unwinding.
        return request.code;
    }
}

} // namespace

int RunProgram(Os::Platform& platform, const std::string& commandLine, SceneTable scenes)
{
    // Declared before the program scope, and so destroyed after it: the platform is still in place
    // during that clean-up.
    const Os::PlatformScope platformScope(platform);
    const ProgramScope programScope;
    const Switches switches(commandLine);
    if (switches.Has("-makegroup"))
        return ExitCode(GroupStoreMakeGroup());
    if (switches.Has("-packscr"))
        return ExitCode(GroupStorePackScreens());

    const Workbook::Outcome workbook = LoadWorkbook();
    const std::string ini = Os::ReadFile(Fw::GetBaseFolder() + "game.ini").value_or("");
    const bool editorMode = switches.Has("-editor");
    Loc.SetEditorMode(editorMode);
    // The editor works in English, whatever game.ini says.
    Fw::SetLanguage(editorMode ? Fw::kLanguageEnglish : ReadLanguage(ini));
    if (switches.Has("-export"))
        return ExitCode(ExportTexts(workbook));
    if (switches.Has("-import"))
        return ExitCode(hxRunLocImport(Loc, workbook));

    const GameOptions options{
        .scenes = scenes,
        .editorMode = editorMode,
        .startScreen = FindStartScreen(Fw::ParseInt(switches.GetSuffix("-screen").value_or(""))),
        .testerName = FindIniValue(ini, "TesterName").value_or(""),
    };
    return RunGame(commandLine, options);
}
