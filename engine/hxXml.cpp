/*
 * Reads typed attributes from TinyXML elements, and removes or appends child elements. The four
 * getters share one lookup that turns a missing attribute into empty text before it is parsed.
 */
#include "engine/hxXml.h"

#include "framework/base/Strings.h"

#include <tinyxml.h>

namespace {

const char* FindAttribute(const TiXmlElement* element, const char* name)
{
    return element ? element->Attribute(name) : nullptr;
}

std::string_view AttributeText(const TiXmlElement* element, const char* name)
{
    const char* text = FindAttribute(element, name);
    return text ? text : "";
}

} // namespace

const char* hxXmlGetIntAttribute(const TiXmlElement* element, const char* name, int* out)
{
    *out = Fw::ParseInt(AttributeText(element, name));
    // Both a written "0" and an absent attribute leave 0 in *out; the returned pointer tells them
    // apart.
    return FindAttribute(element, name);
}

void hxXmlGetBoolAttribute(const TiXmlElement* element, const char* name, bool* out)
{
    *out = Fw::ParseInt(AttributeText(element, name)) != 0;
}

void hxXmlGetFloatAttribute(const TiXmlElement* element, const char* name, float* out)
{
    *out = float(Fw::ParseDouble(AttributeText(element, name)));
}

void hxXmlGetStringAttribute(const TiXmlElement* element, const char* name, std::string* out)
{
    *out = AttributeText(element, name);
}

bool hxXmlRemoveChildElement(TiXmlNode* node, const char* name)
{
    TiXmlElement* child = node ? node->FirstChildElement(name) : nullptr;
    return child && node->RemoveChild(child);
}

TiXmlElement& hxXmlAddChildElement(TiXmlNode& parent, const char* name)
{
    // LinkEndChild takes over the new element and returns the node it linked, so nobody here
    // deletes it.
    return *parent.LinkEndChild(new TiXmlElement(name))->ToElement();
}
