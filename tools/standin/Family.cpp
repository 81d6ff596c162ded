/*
 * Writes families of names out and gives each member its own copy of the family's entry. For each
 * key of a map, MembersOf takes the names and the choices made at their braces from SpellingsOf,
 * fills the choices in with Substitute, and lets ApplyEachAndLet add the values that the entry
 * itself defines. NamesIn needs the names alone. Texts made on the way keep the place they came
 * from, so that mistakes are reported there.
 */
#include "tools/standin/Family.h"

#include <algorithm>

namespace StandIn {

namespace {

struct Spelling {
    std::string name;
    std::vector<std::string> choices; // one for each pair of braces
};

Node TextAt(const Node& where, std::string text)
{
    return {.kind = Node::Kind::Text, .place = where.place, .text = std::move(text)};
}

// What stands between the braces: "3..7" or "a,b,c".
std::vector<std::string> ChoicesIn(const std::string& inside, const Node& where)
{
    std::vector<std::string> choices;
    // Both ends count, and a range may run down: "5..3" gives 5, 4, 3. Leading zeros are lost.
    if (const size_t dots = inside.find(".."); dots != inside.npos) {
        const int first = TextAt(where, inside.substr(0, dots)).Integer();
        const int last = TextAt(where, inside.substr(dots + 2)).Integer();
        for (int step = 0; step <= std::abs(last - first); ++step)
            choices.push_back(std::to_string(first < last ? first + step : first - step));
        return choices;
    }
    // With <= an empty last choice still counts: "a," gives "a" and "", and empty braces give one
    // empty choice.
    for (size_t start = 0; start <= inside.size(); start += choices.back().size() + 1)
        choices.push_back(inside.substr(start, inside.find(',', start) - start));
    return choices;
}

// Settles the first pair of braces and leaves the rest to a call for each choice, so the last pair
// changes fastest: "a{1,2}{x,y}" gives a1x, a1y, a2x, a2y.
void SpellOut(const Spelling& pattern, const Node& where, std::vector<Spelling>& spellings)
{
    const size_t open = pattern.name.find('{');
    if (open == std::string::npos)
        return spellings.push_back(pattern);
    const size_t close = pattern.name.find('}', open);
    if (close == std::string::npos)
        where.Fail("a brace of \"" + pattern.name + "\" is not closed");

    for (const std::string& choice : ChoicesIn(pattern.name.substr(open + 1, close - open - 1), where)) {
        Spelling chosen = pattern;
        chosen.name.replace(open, close - open + 1, choice);
        chosen.choices.push_back(choice);
        SpellOut(chosen, where, spellings);
    }
}

std::vector<Spelling> SpellingsOf(const std::string& pattern, const Node& where)
{
    std::vector<Spelling> spellings;
    SpellOut({pattern, {}}, where, spellings);
    return spellings;
}

void ReplaceAll(std::string& text, const std::string& variable, const Node& value)
{
    // The search goes on behind the inserted value, or one that contains the variable would never
    // end. Text() fails for a list or map, which cannot stand inside a longer text.
    for (size_t at = 0; (at = text.find(variable, at)) != text.npos; at += value.text.size())
        text.replace(at, variable.size(), value.Text());
}

void ApplyEachAndLet(Member& member)
{
    // A copy, which outlives the removal of both blocks below. What `each` holds for this member
    // replaces a value of the same name from `let`.
    Node values = member["let"];
    for (const Node& column : member["each"].Entries()) {
        if (column.Items().size() != size_t(member.count))
            column.Fail("the family has " + std::to_string(member.count) + " members, and each needs one value");
        values.Set(column.key, column.Items()[member.index]);
    }
    std::erase_if(member.children, [](const Node& child) { return child.key == "each" || child.key == "let"; });

    // "$colour" comes before "$col", which would spoil it.
    std::ranges::stable_sort(values.children, std::greater(), [](const Node& value) { return value.key.size(); });
    for (const Node& value : values.Entries()) {
        if (value.key.starts_with('$'))
            Substitute(member, value.key, value);
        else
            member.Set(value.key, value);
    }
}

} // namespace

std::vector<Member> MembersOf(const Node& map)
{
    std::vector<Member> members;
    for (const Node& entry : map.Entries()) {
        const std::vector<Spelling> spellings = SpellingsOf(entry.key, entry);
        int index = 0;
        for (const auto& [name, choices] : spellings) {
            // The second member of "cell{4..6}" has index 1, "$1" as 5 and "$#" as 2, since index
            // has moved on by then.
            Member member{entry, index++, int(spellings.size())};
            member.key = name;
            for (size_t i = 0; i < choices.size(); ++i)
                Substitute(member, '$' + std::to_string(i + 1), TextAt(entry, choices[i]));
            if (!choices.empty())
                Substitute(member, "$#", TextAt(entry, std::to_string(index)));
            ApplyEachAndLet(member);
            members.push_back(std::move(member));
        }
    }
    return members;
}

std::vector<Node> NamesIn(const Node& names)
{
    std::vector<Node> texts;
    for (const Node& item : names.Items()) {
        for (const Spelling& spelling : SpellingsOf(item.Text(), item))
            texts.push_back(TextAt(item, spelling.name));
    }
    return texts;
}

void Substitute(Node& node, const std::string& variable, const Node& value)
{
    ReplaceAll(node.key, variable, value);
    // A text that is nothing but the variable turns into the value, even a list or map, and keeps
    // only its own key.
    if (node.text == variable) {
        node = {value.kind, value.place, node.key, value.text, value.children};
        return;
    }
    ReplaceAll(node.text, variable, value);
    for (Node& child : node.children)
        Substitute(child, variable, value);
}

} // namespace StandIn
