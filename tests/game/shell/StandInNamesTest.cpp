// The game finds widgets by name among all layouts that are loaded, so a scene that reused a name of the bar or of a
// window would have the game take one widget for the other. The generator sees one screen at a time; this sees them
// all.
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <map>
#include <set>

namespace Testing {
namespace {

namespace fs = std::filesystem;

// What lies over every scene, or may.
const std::set<std::string> kShell{
    "coulisse", "credits", "cursor",    "fastmenu",      "gamemenu3", "hintwindow", "inventory",
    "journal",  "loading", "map",       "minizoomframe", "options",   "particles",  "sceneryobjectsfound",
    "tutorial", "yesno",   "zoomframe", "zoomframe2"};
// Before the first scene.
const std::set<std::string> kMenus{"difficulty", "intro1", "intro2", "login", "logo1", "logo2", "mainmenu"};

// By the folder below "screen", the names in all its layouts.
std::map<std::string, std::set<std::string>> ReadNames()
{
    std::map<std::string, std::set<std::string>> names;
    const fs::path screen = RunPath("screen");
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(screen)) {
        TiXmlDocument layout;
        if (file.path().extension() != ".xml" || !layout.LoadFile(file.path().c_str())
            || layout.RootElement()->ValueStr() != "WidgetLayout")
            continue;
        const std::string folder = *file.path().lexically_relative(screen).begin();
        for (const TiXmlElement* widget = layout.RootElement()->FirstChildElement("Widget"); widget;
             widget = widget->NextSiblingElement("Widget")) {
            if (widget->Attribute("name") != std::string("Screen"))
                names[folder].insert(widget->Attribute("name"));
        }
    }
    return names;
}

TEST(StandInData, NoScreenReusesTheNameOfAWidgetOfTheShell)
{
    const auto names = ReadNames();
    std::map<std::string, std::string> shell;
    for (const std::string& folder : kShell) {
        ASSERT_TRUE(names.contains(folder)) << folder;
        for (const std::string& name : names.at(folder)) {
            const auto [earlier, isNew] = shell.emplace(name, folder);
            EXPECT_TRUE(isNew) << name << " is in " << folder << " and " << earlier->second;
        }
    }
    for (const auto& [folder, inScreen] : names) {
        if (kShell.contains(folder) || kMenus.contains(folder))
            continue;
        for (const std::string& name : inScreen) {
            if (const auto found = shell.find(name); found != shell.end())
                ADD_FAILURE() << folder << " reuses " << name << " of " << found->second;
        }
    }
}

} // namespace
} // namespace Testing
