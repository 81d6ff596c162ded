// The attributes of the saved game as values. An absent one reads as 0, false or "".
#pragma once

#include "engine/hxXml.h"

#include <string_view>
#include <tinyxml.h>
#include <vector>

namespace Saved {

// A manager's own element, with its version.
TiXmlElement& AddManagerElement(TiXmlElement& parent, const char* name);
std::vector<const TiXmlElement*> Children(const TiXmlElement& parent, const char* name);

int ReadInt(const TiXmlElement& element, const char* name);
bool ReadBool(const TiXmlElement& element, const char* name);

// A name of a widget or an action.
std::string ReadName(const TiXmlElement& element, const char* name);
void WriteName(TiXmlElement& element, const char* name, const std::string& value);

// A text for the player, which is in a code page in memory and UTF-8 in the file.
std::string ReadText(const TiXmlElement& element, const char* name);
void WriteText(TiXmlElement& element, const char* name, std::string_view text);

} // namespace Saved
