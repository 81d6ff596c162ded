// A piece of a description: a text, a list or a map, which remembers the file and line that it came from so that
// whoever finds fault with it can say where.
#pragma once

#include "tools/standin/Geometry.h"

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace StandIn {

struct DescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string_view>;

struct Node {
    // A key without a value is an empty text, which also passes for an empty list or map.
    enum class Kind { Absent, Text, List, Map };

    Kind kind = Kind::Absent;
    std::string place; // "file:line"
    std::string key;   // under which it stands in its map
    std::string text;
    std::vector<Node> children;

    static Node Load(const std::string& yamlFile);

    explicit operator bool() const { return kind != Kind::Absent; }
    [[noreturn]] void Fail(const std::string& message) const;

    // An absent node when there is no such key.
    const Node& operator[](std::string_view name) const;
    const Node& Require(std::string_view name) const;
    void Set(const std::string& name, Node value);
    void AllowOnly(const Words& names) const;

    std::span<const Node> Entries() const;
    // A lone text is a list of one.
    std::span<const Node> Items() const;

    const std::string& Text() const;
    double Number() const;
    double Number(double fallback) const { return *this ? Number() : fallback; }
    int Integer(int fallback = 0) const { return int(Number(fallback)); }
    bool Flag() const;
    std::vector<double> Numbers(size_t count) const;
    Point AsPoint() const;
    Point AsSize() const;
    Rect AsRect() const;

    // The row of a table whose `name` is this text.
    template <class Row, size_t kCount>
    const Row& Choose(const Row (&table)[kCount]) const
    {
        std::string names;
        for (const Row& row : table) {
            if (row.name == Text())
                return row;
            names.append(" ").append(row.name);
        }
        Fail("\"" + text + "\" is none of:" + names);
    }

    // All that it says, without where: equal for descriptions that give the same data.
    std::string Dump() const;
};

// The names of a table's rows, after those given.
template <class Row, size_t kCount>
Words NamesOf(const Row (&table)[kCount], Words names = {})
{
    for (const Row& row : table)
        names.push_back(row.name);
    return names;
}

} // namespace StandIn
