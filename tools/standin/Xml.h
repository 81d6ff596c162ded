// The little that it takes to write layouts and animations.
#pragma once

#include <string>

namespace StandIn {

// With the space before it.
inline std::string XmlAttribute(std::string_view name, std::string_view value)
{
    std::string xml = ' ' + std::string(name) + "=\"";
    for (const char letter : value) {
        switch (letter) {
        case '&': xml += "&amp;"; break;
        case '<': xml += "&lt;"; break;
        case '"': xml += "&quot;"; break;
        default: xml += letter;
        }
    }
    return xml + '"';
}

inline std::string XmlFile(const std::string& root, const std::string& content)
{
    return "<?xml version=\"1.0\"?>\n<" + root + " version=\"1\">\n" + content + "</" + root + ">\n";
}

} // namespace StandIn
