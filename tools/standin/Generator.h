// Brings the stand-in data in a folder up to date with its descriptions.
#pragma once

#include <optional>
#include <string>

namespace StandIn {

struct Outcome {
    // When there is one, the folder holds somebody's own data, and nothing was touched.
    std::optional<std::string> foreignFile;
    size_t recipesMade = 0;
    bool changed = false;
};

// What another `version` of the generator wrote is made again. Mistakes in the descriptions are thrown as a
// DescriptionError, with one line for each, before anything is written.
Outcome Generate(const std::string& descriptionFolder, const std::string& runFolder, std::string_view version);

} // namespace StandIn
