// Names with braces, such as "cell{1..27}", and the variables that tell the members of such a family apart.
#pragma once

#include "tools/standin/Node.h"

namespace StandIn {

struct Member : Node {
    int index = 0;
    int count = 1;
};

// The entries of a map, with every family written out and its variables filled in.
std::vector<Member> MembersOf(const Node& map);

// The names that a name or a list of names stands for, each as a text.
std::vector<Node> NamesIn(const Node& names);

// Fills a variable in, at any depth, keys included.
void Substitute(Node& node, const std::string& variable, const Node& value);

} // namespace StandIn
