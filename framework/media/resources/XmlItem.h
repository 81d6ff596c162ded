// One piece of a document, as XmlReader delivers it.
#pragma once

#include <map>
#include <string>
#include <vector>

struct XmlItem {
    enum class Kind { None, StartTag, EndTag, Text, Instruction, Comment };
    using Attributes = std::map<std::string, std::string, std::less<>>;

    Kind kind = Kind::None;
    std::string path; // the elements that were open before this item, joined by '/'
    std::string text; // the name of a tag, the text itself, or the target word of an instruction
    std::string body; // the rest of an instruction, or the text of a comment
    Attributes attributes;
    std::vector<std::string> attributeOrder; // the names as they stood in the tag, repeats included
};
