// A value of the description language: a word, or a list of values. Copies are complete.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Fw {

class DataElement;

struct SingleDataElement {
    std::string text; // with its quotes, without its escapes
};

struct ListDataElement {
    std::vector<DataElement> items;
};

class DataElement {
public:
    DataElement(SingleDataElement word)
        : m_Value(std::move(word))
    {
    }
    DataElement(ListDataElement list)
        : m_Value(std::move(list))
    {
    }

    // Exactly one of the two is not null.
    const SingleDataElement* AsWord() const { return std::get_if<SingleDataElement>(&m_Value); }
    const ListDataElement* AsList() const { return std::get_if<ListDataElement>(&m_Value); }

private:
    std::variant<SingleDataElement, ListDataElement> m_Value;
};

} // namespace Fw
