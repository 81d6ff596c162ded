// Loading and saving XML documents. Always use these: TinyXML's own functions know nothing of the file store, and
// its way of saving destroys the old file before the new one is safe.
#pragma once

#include <tinyxml.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct GroupFile;

// Tries the file store, then the plain file. On failure the document's error says why.
bool XmlLoadFile(TiXmlDocument& document, std::string_view fileName, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);

// Replaces the file in one step, or leaves it as it was and returns false. A file below the base folder is in the
// store afterwards.
bool XmlSaveFile(const TiXmlDocument& document, std::string_view fileName);

// The same in memory, for a caller that handles the file itself.
bool XmlParseText(TiXmlDocument& document, std::string_view text, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);
std::optional<std::string> XmlPrint(const TiXmlDocument& document);

// The two steps of loading from the store.
std::unique_ptr<GroupFile> XmlOpenStoreFile(std::string_view path);
bool XmlLoadFromStoreFile(TiXmlDocument& document, GroupFile* file, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);
