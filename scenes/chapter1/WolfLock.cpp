/*
 * Describes the lock as a table of cells with their colours at the start and at the goal and the
 * links between them. The constructor hands the start colours and the link test to TokenBoard,
 * which holds the tokens; this class adds no state. A cell's number is its place in the table, and
 * the start, the goal and the names all go by it.
 */
#include "scenes/chapter1/WolfLock.h"

#include <algorithm>
#include <array>

namespace {

struct GraphNode {
    std::string_view name;
    // 0 marks a cell without a chip.
    int startColour;
    int goalColour;
    std::array<std::string_view, 4> sources; // from where a chip may move here
};

// Saved games hold the colours in this order.
constexpr GraphNode kNodes[] = {
    {"Target_empty7", 0, 0, {"fishka1_1", "fishka2_1", "fishka3_1", "fishka4_1"}},

    {"fishka1_1", 1, 4, {"Target_empty7", "fishka1_1191"}},
    {"fishka1_1191", 1, 4, {"fishka1_1", "fishka1_1427"}},
    {"fishka1_1427", 1, 4, {"fishka1_1191", "fishka1_1968", "Target_empty1"}},
    {"fishka1_1968", 1, 4, {"fishka1_1427", "fishka1_1680", "Target_empty1"}},
    {"fishka1_1680", 1, 4, {"fishka1_1968"}},
    {"Target_empty1", 0, 0, {"Target_empty2", "fishka1_1968", "fishka1_1427"}},
    {"Target_empty2", 0, 0, {"Target_empty1"}},

    {"fishka2_1", 4, 1, {"Target_empty7", "fishka2_1473"}},
    {"fishka2_1473", 4, 1, {"fishka2_1", "fishka2_1149"}},
    {"fishka2_1149", 4, 1, {"fishka2_1473", "fishka2_1768", "Target_empty6"}},
    {"fishka2_1768", 4, 1, {"fishka2_1149", "fishka2_1852", "Target_empty6"}},
    {"fishka2_1852", 4, 1, {"fishka2_1768", "fishka1_1191"}}, // the short cut from the first arm has no way back
    {"Target_empty6", 0, 0, {"fishka2_1149", "fishka2_1768", "Target_empty5"}},
    {"Target_empty5", 0, 0, {"Target_empty6"}},

    {"fishka3_1", 2, 3, {"Target_empty7", "fishka3_1625"}},
    {"fishka3_1625", 2, 3, {"fishka3_1", "fishka3_1120", "Target_empty3"}},
    {"fishka3_1120", 2, 3, {"fishka3_1625", "fishka3_1848", "Target_empty3"}},
    {"fishka3_1848", 2, 3, {"fishka3_1120", "fishka3_1996"}},
    {"fishka3_1996", 2, 3, {"fishka3_1848"}},
    {"Target_empty3", 0, 0, {"fishka3_1625", "fishka3_1120"}},

    {"fishka4_1", 3, 2, {"Target_empty7", "fishka4_1463"}},
    {"fishka4_1463", 3, 2, {"fishka4_1", "fishka4_1339", "Target_empty4"}},
    {"fishka4_1339", 3, 2, {"fishka4_1463", "fishka4_188", "Target_empty4"}},
    {"fishka4_188", 3, 2, {"fishka4_1339", "fishka4_1465"}},
    {"fishka4_1465", 3, 2, {"fishka4_188"}},
    {"Target_empty4", 0, 0, {"fishka4_1463", "fishka4_1339"}},
};

// The member pointer picks the column of the table. The start begins 0, 1, 1, 1, 1, 1, 0, 0, 4 and
// the goal 0, 4, 4, 4, 4, 4, 0, 0, 1.
std::vector<int> Arrangement(int GraphNode::*colour)
{
    std::vector<int> colours;
    for (const GraphNode& node : kNodes)
        colours.push_back(node.*colour);
    return colours;
}

// The target's list decides, so a link may run one way: from cell 2 (fishka1_1191) to cell 12
// (fishka2_1852) it holds, from 12 to 2 it does not. A two-way link must be entered in both rows.
bool IsLinked(int from, int to)
{
    return std::ranges::count(kNodes[to].sources, kNodes[from].name) > 0;
}

} // namespace

WolfLock::WolfLock()
    : TokenBoard(Arrangement(&GraphNode::startColour), IsLinked)
{
}

// The cell must be a valid index; kNowhere must not be passed on from FindNode.
std::string_view WolfLock::NameOf(int cell)
{
    return kNodes[cell].name;
}

int WolfLock::FindNode(std::string_view name)
{
    const GraphNode* node = std::ranges::find(kNodes, name, &GraphNode::name);
    return node != std::end(kNodes) ? int(node - kNodes) : kNowhere;
}

bool WolfLock::IsSolved() const
{
    // Chips of one colour are interchangeable, but each cell without a goal chip must be empty
    // too.
    return GetTokens() == Arrangement(&GraphNode::goalColour);
}

void WolfLock::Solve()
{
    Arrange(Arrangement(&GraphNode::goalColour));
}
