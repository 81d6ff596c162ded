// Case-blind names. Only ASCII letters fold, whatever the locale, since names are bytes of no known code page.
#pragma once

#include <algorithm>
#include <string_view>

namespace Os {

constexpr unsigned char FoldCase(char c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

constexpr bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

// Names that differ only in case are ordered by their bytes.
constexpr bool NameComesFirst(std::string_view a, std::string_view b)
{
    if (SameName(a, b))
        return a < b;
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return FoldCase(x) < FoldCase(y); });
}

} // namespace Os
