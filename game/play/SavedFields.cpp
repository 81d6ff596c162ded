/*
 * Converts between XML attributes and plain values. The flag reader builds on the integer reader,
 * and the player's texts go through the name reader and writer with a code page conversion added
 * on the way.
 */
#include "game/play/SavedFields.h"

#include "framework/base/CodePages.h"

namespace Saved {

TiXmlElement& AddManagerElement(TiXmlElement& parent, const char* name)
{
    TiXmlElement& element = hxXmlAddChildElement(parent, name);
    element.SetAttribute("version", 1);
    return element;
}

std::vector<const TiXmlElement*> Children(const TiXmlElement& parent, const char* name)
{
    // These pointers still belong to the document, so they must not be used after it is gone.
    std::vector<const TiXmlElement*> children;
    for (const auto* child = parent.FirstChildElement(name); child; child = child->NextSiblingElement(name))
        children.push_back(child);
    return children;
}

int ReadInt(const TiXmlElement& element, const char* name)
{
    int value = 0;
    hxXmlGetIntAttribute(&element, name, &value);
    return value;
}

bool ReadBool(const TiXmlElement& element, const char* name)
{
    // Any number but 0 counts as true, so both 1 and 2 do.
    return ReadInt(element, name) != 0;
}

std::string ReadName(const TiXmlElement& element, const char* name)
{
    std::string value;
    hxXmlGetStringAttribute(&element, name, &value);
    return value;
}

void WriteName(TiXmlElement& element, const char* name, const std::string& value)
{
    element.SetAttribute(name, value.c_str());
}

std::string ReadText(const TiXmlElement& element, const char* name)
{
    // The conversion mirrors WriteText, which encodes before it stores.
    return hxUtf8ToAnsi(ReadName(element, name));
}

void WriteText(TiXmlElement& element, const char* name, std::string_view text)
{
    WriteName(element, name, hxAnsiToUtf8(text));
}

} // namespace Saved
