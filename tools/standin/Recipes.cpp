/*
 * Turns a folder of YAML descriptions into a list of recipes: one for the fonts, and one per sound
 * and per screen. Items and tasks are then pulled out of the recipes that declare them and written
 * as widgets into the screens that ask for them. That has to wait until the list is complete, as a
 * screen may gather what a file read later declares.
 */
#include "tools/standin/Recipes.h"

#include "tools/standin/Family.h"
#include "tools/standin/Fonts.h"
#include "tools/standin/Screen.h"
#include "tools/standin/Sound.h"

#include <filesystem>
#include <set>

namespace StandIn {

namespace {

std::set<std::string> DescriptionFiles(const std::string& folder)
{
    // The set sorts the paths, so the recipes come in the same order however the directory is
    // walked.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml")
            files.insert(entry.path());
    }
    return files;
}

Node Extract(Node& map, std::string_view key)
{
    Node value = map[key];
    std::erase_if(map.children, [&](const Node& child) { return child.key == key; });
    return value;
}

// The items or the tasks of all screens.
Node Collect(std::vector<Recipe>& recipes, std::string_view kind)
{
    Node all;
    for (Recipe& recipe : recipes) {
        for (const Node& entry : MembersOf(Extract(recipe.description, kind))) {
            // Several screens may declare the same entry, as long as the dumps agree.
            if (const Node& earlier = all[entry.key]; earlier && earlier.Dump() != entry.Dump())
                entry.Fail("\"" + entry.key + "\" is declared differently at " + earlier.place);
            all.Set(entry.key, entry);
        }
    }
    return all;
}

// A screen with "for items" or "for tasks" gets such a widget for each of them.
void Gather(std::vector<Recipe>& recipes, const std::string& kind)
{
    const Node all = Collect(recipes, kind);
    for (Recipe& recipe : recipes) {
        const Node pattern = Extract(recipe.description, "for " + kind);
        if (!pattern)
            continue;
        Node widgets = recipe.description["widgets"];
        for (const Node& entry : all.children) {
            // Starts from a copy of the pattern, with the entry's text in place of $value. The
            // entry's own keys are set afterwards, so that they take precedence over those of the
            // pattern.
            Node widget = pattern;
            Substitute(widget, "$value", {.kind = Node::Kind::Text, .place = entry.place, .text = entry.text});
            for (const Node& own : entry.children)
                widget.Set(own.key, own);
            widgets.Set(entry.key, widget);
        }
        recipe.description.Set("widgets", widgets);
    }
}

void CheckDistinct(const std::vector<Recipe>& recipes)
{
    std::map<std::string, std::string> places;
    for (const auto& [description, make] : recipes) {
        // Keys are compared as file paths, since two that are spelled differently could still lead
        // to the same file.
        const auto [earlier, isNew] = places.emplace(FilePath(description.key), description.place);
        if (!isNew)
            description.Fail("\"" + description.key + "\" is also described at " + earlier->second);
    }
}

} // namespace

std::vector<Recipe> ReadRecipes(const std::string& descriptionFolder)
{
    std::vector<Recipe> recipes{{{}, [](const Node&) { return MakeFonts(); }}};
    for (const std::string& path : DescriptionFiles(descriptionFolder)) {
        Node file = Node::Load(path);
        std::erase_if(file.children, [](const Node& entry) { return entry.key.starts_with('.'); });
        for (const Node& sound : MembersOf(Extract(file, "audio")))
            recipes.push_back({sound, MakeSound});
        for (const Node& screen : MembersOf(file))
            recipes.push_back({screen, MakeScreen});
    }
    CheckDistinct(recipes);
    Gather(recipes, "items");
    Gather(recipes, "tasks");
    return recipes;
}

} // namespace StandIn
