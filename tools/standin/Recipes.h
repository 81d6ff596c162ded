// Reads all descriptions, and cuts them into pieces of work that do not depend on each other.
#pragma once

#include "tools/standin/Files.h"
#include "tools/standin/Node.h"

namespace StandIn {

// The same description always gives the same files.
struct Recipe {
    Node description;
    Files (*make)(const Node&);
};

std::vector<Recipe> ReadRecipes(const std::string& descriptionFolder);

} // namespace StandIn
