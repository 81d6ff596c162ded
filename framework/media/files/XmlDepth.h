// TinyXML parses and destroys elements by recursion, so a text of endless start tags would overflow the stack. This
// finds such a text out beforehand.
#pragma once

#include <tinyxml.h>

#include <string>

// Whether parsing `text` would put more than `limit` elements inside each other. As for TinyXML itself, the text must
// end in enough zeros to complete a UTF-8 sequence.
bool XmlIsNestedDeeperThan(int limit, const std::string& text, TiXmlEncoding encoding);
