// Parses any bytes as a document, and holds the depth that was foreseen against the one that TinyXML reached.
#include "framework/media/files/XmlDepth.h"
#include "framework/media/files/XmlFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

int DepthBelow(const TiXmlNode& node)
{
    int depth = 0;
    for (const TiXmlElement* child = node.FirstChildElement(); child; child = child->NextSiblingElement())
        depth = std::max(depth, 1 + DepthBelow(*child));
    return depth;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Loading changes line ends, and both are to see the same text.
    std::string text(data, data + size);
    std::replace(text.begin(), text.end(), '\r', '\n');
    text.append(4, '\0');

    TiXmlDocument document;
    const bool parsed = XmlParseText(document, text);
    const int depth = DepthBelow(document);
    const bool tooLow = depth > 0 && !XmlIsNestedDeeperThan(depth - 1, text, TIXML_DEFAULT_ENCODING);
    const bool tooHigh = parsed && XmlIsNestedDeeperThan(depth, text, TIXML_DEFAULT_ENCODING);
    if (tooLow || tooHigh)
        std::abort();
    return 0;
}
