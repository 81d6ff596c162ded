/*
 * Loads XML from the file store, a plain file or memory, and prints it back to text. Each way of
 * loading ends in Parse, which unifies line ends, pads the text, refuses nesting that would
 * exhaust the stack and only then runs TinyXML. Failures found here are put into the document by
 * Fail, so a caller reads them like TinyXML's own. Saving prints the whole document in memory
 * before the file is touched.
 */
#include "framework/media/files/XmlFile.h"

#include "framework/base/Environment.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/files/XmlDepth.h"
#include "platform/Files.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxElementDepth = 1000;
// TinyXML steps over a whole UTF-8 sequence without looking for the end of the text inside it.
constexpr size_t kTextPadding = 4;

// TinyXML keeps the first error of a chain and ignores later ones, so an old error has to be
// cleared before this one can be set.
bool Fail(TiXmlDocument& document, int error)
{
    document.ClearError();
    document.SetError(error, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    return false;
}

std::string NormaliseLineEnds(std::span<const uint8_t> bytes)
{
    std::string text;
    text.reserve(bytes.size() + kTextPadding);
    for (uint8_t previous = 0; const uint8_t byte : bytes) {
        // A '\r' is written as '\n' at once, so the '\n' of a "\r\n" pair has to be dropped:
        // "a\r\nb\rc" becomes "a\nb\nc".
        if (byte != '\n' || previous != '\r')
            text += byte == '\r' ? '\n' : char(byte);
        previous = byte;
    }
    return text;
}

bool Parse(TiXmlDocument& document, std::span<const uint8_t> bytes, TiXmlEncoding encoding)
{
    document.Clear();
    if (bytes.empty())
        return Fail(document, TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY);
    std::string text = NormaliseLineEnds(bytes);
    text.append(kTextPadding, '\0');
    if (XmlIsNestedDeeperThan(kMaxElementDepth, text, encoding))
        return Fail(document, TiXmlBase::TIXML_ERROR_PARSING_ELEMENT);
    document.Parse(text.c_str(), nullptr, encoding);
    return !document.Error();
}

} // namespace

bool XmlParseText(TiXmlDocument& document, std::string_view text, TiXmlEncoding encoding)
{
    return Parse(document, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, encoding);
}

// Through a stream in memory, since TiXmlPrinter lays a document out differently and drops its byte order mark.
std::optional<std::string> XmlPrint(const TiXmlDocument& document)
{
    char* data = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&data, &size);
    if (!stream)
        return std::nullopt;
    const bool printed = document.SaveFile(stream);
    const bool closed = std::fclose(stream) == 0;
    // The stream settles data and size only when it is closed, and the buffer must be freed even
    // if printing failed.
    const std::unique_ptr<char, decltype(&std::free)> owner(data, std::free);
    return printed && closed ? std::optional(std::string(data, size)) : std::nullopt;
}

bool XmlLoadFile(TiXmlDocument& document, std::string_view fileName, TiXmlEncoding encoding)
{
    // The name may be the document's own value.
    const std::string name(fileName);
    document.SetValue(name.c_str());
    // A store file that opens settles the result: if it does not parse, the plain file is not
    // tried.
    if (const std::unique_ptr<GroupFile> file = XmlOpenStoreFile(name))
        return XmlLoadFromStoreFile(document, file.get(), encoding);
    if (const auto bytes = Os::ReadFileBytes(name))
        return Parse(document, *bytes, encoding);
    return Fail(document, TiXmlBase::TIXML_ERROR_OPENING_FILE);
}

bool XmlSaveFile(const TiXmlDocument& document, std::string_view fileName)
{
    const std::optional<std::string> text = XmlPrint(document);
    if (!text || !Os::ReplaceFile(fileName, *text))
        return false;
    if (const std::optional<std::string_view> storeName = Fw::StripBaseFolder(fileName))
        GroupStoreFileInfo(*storeName);
    return true;
}

std::unique_ptr<GroupFile> XmlOpenStoreFile(std::string_view path)
{
    return OpenFileRelative(path);
}

bool XmlLoadFromStoreFile(TiXmlDocument& document, GroupFile* file, TiXmlEncoding encoding)
{
    const uint32_t size = GroupFileSize(file);
    const std::span<const uint8_t> bytes = GroupFileReadAll(file);
    // A short read counts as a failure, so that half a document is not parsed as if it were whole.
    if (!file || bytes.size() < size)
        return Fail(document, TiXmlBase::TIXML_ERROR_OPENING_FILE);
    return Parse(document, bytes, encoding);
}
