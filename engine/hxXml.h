// Reading the elements of the saved game. An absent attribute, like one of a null element, reads as 0, false or "".
#pragma once

#include <string>

class TiXmlElement;
class TiXmlNode;

// Gives the attribute's text, or null.
const char* hxXmlGetIntAttribute(const TiXmlElement* element, const char* name, int* out);
void hxXmlGetBoolAttribute(const TiXmlElement* element, const char* name, bool* out);
void hxXmlGetFloatAttribute(const TiXmlElement* element, const char* name, float* out);
void hxXmlGetStringAttribute(const TiXmlElement* element, const char* name, std::string* out);

// Destroys the first child element of that name; false when there is none.
bool hxXmlRemoveChildElement(TiXmlNode* node, const char* name);

// A new last child, which `parent` owns.
TiXmlElement& hxXmlAddChildElement(TiXmlNode& parent, const char* name);
