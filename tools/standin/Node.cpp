/*
 * Reads a YAML file into a tree of nodes and hands out their contents as checked values. Load
 * converts the whole file at once, and the readers check a value only when it is asked for. They
 * build on one another, as AsPoint does on Numbers, Number and Text, and a mistake ends in Fail,
 * which puts the node's place before the message.
 */
#include "tools/standin/Node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace StandIn {

namespace {

std::string PlaceOf(const std::string& file, const YAML::Mark& mark)
{
    return file + ':' + std::to_string(mark.line + 1);
}

Node Convert(const YAML::Node& yaml, const std::string& file, const YAML::Mark& mark);

void ConvertEntries(const YAML::Node& yaml, const std::string& file, Node& map)
{
    Node merged;
    for (const auto& entry : yaml) {
        // The place is that of the key, so a value shared through an alias is still reported where
        // it is used.
        Node child = Convert(entry.second, file, entry.first.Mark());
        child.key = entry.first.Scalar();
        if (child.key == "<<")
            merged = std::move(child);
        else if (map[child.key])
            child.Fail("\"" + child.key + "\" is given twice");
        else
            map.children.push_back(std::move(child));
    }
    // Own entries win over merged ones but take their positions: a: 1, b: 2 merged into b: 3, c: 4
    // gives a: 1, b: 3, c: 4.
    if (!merged)
        return;
    for (const Node& own : map.children)
        merged.Set(own.key, own);
    map.children = std::move(merged.children);
}

Node Convert(const YAML::Node& yaml, const std::string& file, const YAML::Mark& mark)
{
    // A key without a value fits none of the branches and stays an empty text, which is not the
    // same as absent.
    Node node{.kind = Node::Kind::Text, .place = PlaceOf(file, mark)};
    if (yaml.IsMap()) {
        node.kind = Node::Kind::Map;
        ConvertEntries(yaml, file, node);
    } else if (yaml.IsSequence()) {
        node.kind = Node::Kind::List;
        for (const auto& item : yaml)
            node.children.push_back(Convert(item, file, item.Mark()));
    } else if (yaml.IsScalar()) {
        node.text = yaml.Scalar();
    }
    return node;
}

} // namespace

Node Node::Load(const std::string& yamlFile)
{
    try {
        return Convert(YAML::LoadFile(yamlFile), yamlFile, {});
    } catch (const YAML::Exception& error) {
        throw DescriptionError(PlaceOf(yamlFile, error.mark) + ": " + error.msg);
    }
}

void Node::Fail(const std::string& message) const
{
    throw DescriptionError(place + ": " + message);
}

const Node& Node::operator[](std::string_view name) const
{
    // Shared by all failed lookups, so that they can be chained: looking inside an absent node
    // gives the absent node again.
    static const Node absent;
    const auto found = std::ranges::find(children, name, &Node::key);
    return found == children.end() ? absent : *found;
}

const Node& Node::Require(std::string_view name) const
{
    const Node& child = (*this)[name];
    // Reported at the map, as the missing child has no place. An empty value passes.
    if (!child)
        Fail("\"" + std::string(name) + "\" is missing");
    return child;
}

// Makes a map of any node, even an absent one. An entry with the same name is replaced where it
// stands, which keeps the order.
void Node::Set(const std::string& name, Node value)
{
    kind = Kind::Map;
    value.key = name;
    if (const auto found = std::ranges::find(children, name, &Node::key); found != children.end())
        *found = std::move(value);
    else
        children.push_back(std::move(value));
}

void Node::AllowOnly(const Words& names) const
{
    for (const Node& entry : Entries()) {
        if (std::ranges::find(names, entry.key) == names.end())
            entry.Fail("\"" + entry.key + "\" means nothing here");
    }
}

std::span<const Node> Node::Entries() const
{
    if (kind == Kind::List || !text.empty())
        Fail("keys with values are expected");
    return children;
}

std::span<const Node> Node::Items() const
{
    if (kind == Kind::Map)
        Fail("a list is expected");
    // The list of one is this very node, so the span is good only as long as the node is. An empty
    // text gives no items.
    return text.empty() ? std::span(children) : std::span(this, 1);
}

const std::string& Node::Text() const
{
    if (kind == Kind::List || kind == Kind::Map)
        Fail("a single value is expected");
    return text;
}

double Node::Number() const
{
    const char* last = Text().data() + text.size();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text has to be a number, so "12px" fails. The last test is for "inf" and "nan",
    // which from_chars accepts.
    if (error != std::errc() || end != last || !std::isfinite(number))
        Fail("\"" + text + "\" is not a number");
    return number;
}

bool Node::Flag() const
{
    // Absent means false, but a key without a value is a mistake.
    if (*this && Text() != "true" && text != "false")
        Fail("true or false is expected");
    return text == "true";
}

std::vector<double> Node::Numbers(size_t count) const
{
    if (kind != Kind::List || children.size() != count)
        Fail("a list of " + std::to_string(count) + " numbers is expected");
    std::vector<double> numbers;
    numbers.reserve(children.size());
    for (const Node& item : children)
        numbers.push_back(item.Number());
    return numbers;
}

Point Node::AsPoint() const
{
    const std::vector<double> numbers = Numbers(2);
    return {numbers[0], numbers[1]};
}

Point Node::AsSize() const
{
    // A single number makes a square: 32 is 32 by 32.
    const Point size = kind == Kind::Text ? Point{Number(), Number()} : AsPoint();
    if (size.x < 1 || size.y < 1)
        Fail("a size is at least 1");
    return size;
}

Rect Node::AsRect() const
{
    const std::vector<double> numbers = Numbers(4);
    if (numbers[2] < 1 || numbers[3] < 1)
        Fail("a size is at least 1");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Node::Dump() const
{
    // A list of 1 and 2 under the key "a" gives "a=(=1()=2())". The brackets keep different
    // nestings apart, and the order of the keys counts.
    std::string dump = key + '=' + text + '(';
    for (const Node& child : children)
        dump += child.Dump();
    return dump + ')';
}

} // namespace StandIn
