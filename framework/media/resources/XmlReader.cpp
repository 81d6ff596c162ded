/*
 * Splits an XML text into items, one for each call of ReadItem. OpenFile and OpenText take in the
 * whole document and reset everything but the comments setting; the read methods then consume it
 * character by character from one shared position. The path of open elements grows with a start
 * tag and shrinks with an end tag, which is how the two are matched. An error text, once set,
 * makes every later ReadItem return false, so callers need HasFailed to tell it from a normal end.
 */
#include "framework/media/resources/XmlReader.h"

#include "framework/base/CodePages.h"
#include "framework/base/Strings.h"
#include "framework/media/files/GroupFile.h"

#include <algorithm>
#include <utility>

namespace {

using Kind = XmlItem::Kind;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char16_t kReplacementCharacter = 0xFFFD;
// Every item carries a copy of the path, so endless nesting would take endless time.
constexpr size_t kMaxPathLength = 16384;

constexpr const char* kIllegalCharacter = "Illegal Character";
constexpr const char* kUnexpectedTag = "Unexpected '<'";

// Sorts the characters between the brackets of a tag into its name and its attributes.
class TagSplitter {
public:
    const std::string& GetName() const { return m_vWords.front(); }
    bool IsQuoted() const { return m_bQuoted; }

    // After the tag name, the words alternate between attribute names and values, so an even count
    // means that a name is being filled. For <a b c="1"> they become a, b, an empty value, c and
    // 1.
    void Add(char c)
    {
        if (!m_bQuoted && Fw::IsSpace(c)) {
            m_bAfterSpace = m_bWordBegun;
            return;
        }
        m_bEndsInSlash = !m_bQuoted && c == '/';
        if (!m_bQuoted && c == '=' && IsInAttributeName()) {
            m_vWords.emplace_back();
            m_bAfterSpace = m_bWordBegun = false;
            return;
        }
        // A new word while a name still waits for its '=' means that the name has no value: the
        // resize by two adds the empty value and the next name.
        if (std::exchange(m_bAfterSpace, false))
            m_vWords.resize(m_vWords.size() + (IsInAttributeName() ? 2 : 1));
        m_bWordBegun = true;
        if (c == '"')
            m_bQuoted = !m_bQuoted;
        else
            m_vWords.back() += c;
    }

    // True for an empty-element tag.
    bool Finish(XmlItem& item)
    {
        // The closing slash was stored with the last word. In <a b="x"/> it is cut from the value,
        // and in <a /> it leaves an empty attribute name, which the loop below skips.
        if (m_bEndsInSlash)
            m_vWords.back().pop_back();
        if (IsInAttributeName())
            m_vWords.emplace_back();
        item.text = GetName();
        for (size_t i = 1; i < m_vWords.size(); i += 2) {
            // Decoding waits until the words are split, so an escaped quote cannot end a value.
            if (!m_vWords[i].empty())
                XmlReader::AddAttribute(&item, Fw::XMLDecodeString(m_vWords[i]), Fw::XMLDecodeString(m_vWords[i + 1]));
        }
        return m_bEndsInSlash;
    }

private:
    bool IsInAttributeName() const { return m_vWords.size() % 2 == 0; }

    std::vector<std::string> m_vWords{""}; // the name, then each attribute's name and value
    bool m_bWordBegun = false;
    bool m_bAfterSpace = false;
    bool m_bQuoted = false;
    bool m_bEndsInSlash = false;
};

} // namespace

bool XmlReader::OpenFile(std::string_view fileName)
{
    const auto bytes = GroupFileLoad(fileName);
    // A file that cannot be loaded is opened as empty text, which drops the old document. ReadItem
    // then sees a normal end, so only the result here tells of the failure.
    OpenText(bytes ? std::string(bytes->begin(), bytes->end()) : "", fileName);
    return bytes.has_value();
}

void XmlReader::OpenText(std::string_view text, std::string_view fileName)
{
    XmlReader fresh;
    fresh.m_bAllowComments = m_bAllowComments;
    fresh.m_strFileName = fileName;
    fresh.m_iLine = 1;
    if (text.starts_with(kByteOrderMark)) {
        const std::u16string wide = hxUtf8ToWide(text.substr(kByteOrderMark.size()));
        // The text is cut here, but the error is raised only when reading reaches the cut, so the
        // items before it are still delivered.
        const size_t illegal = wide.find(kReplacementCharacter);
        fresh.m_strText = hxWideToAnsi(wide.substr(0, illegal));
        fresh.m_bCutAtIllegalBytes = illegal != wide.npos || text.find('\0') != text.npos;
    } else {
        fresh.m_strText = text;
    }
    *this = std::move(fresh);
}

bool XmlReader::AddAttribute(XmlItem* item, const std::string& name, const std::string& value)
{
    if (name != "/")
        item->attributeOrder.push_back(name);
    return item->attributes.insert_or_assign(name, value).second;
}

bool XmlReader::ReadItem(XmlItem* item)
{
    // The path is copied before the item is read, so that of a start tag lacks its own element
    // while that of an end tag includes it.
    do {
        *item = {.path = m_strPath};
        if (HasFailed() || !ReadAnyItem(*item))
            return false;
    } while (item->kind == Kind::Comment && !m_bAllowComments);
    item->text = Fw::XMLDecodeString(item->text);
    return true;
}

bool XmlReader::Fail(std::string text)
{
    m_strError = std::move(text);
    return false;
}

bool XmlReader::NextIs(char c) const
{
    return m_iPosition < m_strText.size() && m_strText[m_iPosition] == c;
}

char XmlReader::Take()
{
    m_iLine += NextIs('\n');
    return m_strText[m_iPosition++];
}

std::optional<char> XmlReader::ReadCharOfItem()
{
    if (m_iPosition < m_strText.size())
        return Take();
    Fail(m_bCutAtIllegalBytes ? kIllegalCharacter : "Unexpected End of File");
    return std::nullopt;
}

std::optional<char> XmlReader::ReadMarkupChar(bool quoted)
{
    const std::optional<char> c = ReadCharOfItem();
    // The cast keeps bytes above 127 from comparing as negative where char is signed, which would
    // refuse them as control characters.
    if (!c || quoted || uint8_t(*c) > ' ' || Fw::IsSpace(*c))
        return c;
    Fail(kIllegalCharacter);
    return std::nullopt;
}

bool XmlReader::ReadAnyItem(XmlItem& item)
{
    if (m_PendingEndTag) {
        item.kind = Kind::EndTag;
        item.text = *std::exchange(m_PendingEndTag, std::nullopt);
        return CloseElement(item);
    }

    while (m_iPosition < m_strText.size() && Fw::IsSpace(m_strText[m_iPosition]))
        Take();
    if (m_iPosition == m_strText.size())
        return m_bCutAtIllegalBytes && Fail(kIllegalCharacter);
    if (!NextIs('<'))
        return ReadText(item);

    Take();
    item.kind = NextIs('?') ? Kind::Instruction : NextIs('/') ? Kind::EndTag : Kind::StartTag;
    if (item.kind != Kind::StartTag)
        Take();
    return item.kind == Kind::Instruction ? ReadInstruction(item) : ReadTag(item);
}

bool XmlReader::ReadText(XmlItem& item)
{
    item.kind = Kind::Text;
    // Runs of spaces outside quotes shrink to one, and trailing ones are dropped. Quotes stay in
    // the text and shield '<', '>' and spaces. The end of the document is an error here, so text
    // must be followed by a tag.
    for (bool quoted = false, afterSpace = false; quoted || !NextIs('<');) {
        const std::optional<char> c = ReadMarkupChar(quoted);
        if (!c)
            return false;
        if (!quoted && c == '>')
            return Fail("Unexpected '>'");
        const bool wasAfterSpace = std::exchange(afterSpace, !quoted && Fw::IsSpace(*c));
        if (!afterSpace)
            item.text.append(wasAfterSpace ? " " : "") += *c;
        quoted ^= c == '"';
    }
    return true;
}

bool XmlReader::ReadTag(XmlItem& item)
{
    TagSplitter tag;
    while (const std::optional<char> c = ReadMarkupChar(tag.IsQuoted())) {
        if (!tag.IsQuoted() && c == '<')
            return Fail(kUnexpectedTag);
        if (!tag.IsQuoted() && c == '>') {
            const bool isEmpty = tag.Finish(item);
            return item.kind == Kind::EndTag ? CloseElement(item) : OpenElement(item, isEmpty);
        }
        // Quotes and brackets have no meaning in the rest of a comment, so it bypasses the
        // splitter and is taken raw.
        if (!tag.IsQuoted() && Fw::IsSpace(*c) && tag.GetName().starts_with("!--")) {
            item.kind = Kind::Comment;
            item.text = tag.GetName();
            return ReadUntil("-->", item.body);
        }
        tag.Add(*c);
    }
    return false;
}

bool XmlReader::ReadUntil(std::string_view end, std::string& text)
{
    while (!text.ends_with(end)) {
        const std::optional<char> c = ReadCharOfItem();
        if (!c)
            return false;
        text += *c;
    }
    text.resize(text.size() - end.size());
    return true;
}

bool XmlReader::ReadInstruction(XmlItem& item)
{
    if (!ReadUntil("?>", item.text))
        return false;
    const auto space = std::find_if(item.text.begin(), item.text.end(), Fw::IsSpace);
    // The body keeps its leading space, and is copied before the erase invalidates the iterators.
    item.body.assign(space, item.text.end());
    item.text.erase(space, item.text.end());
    return true;
}

bool XmlReader::OpenElement(const XmlItem& item, bool isEmpty)
{
    m_strPath.append(m_strPath.empty() ? "" : "/").append(item.text);
    // <a/> gives a start tag now and the matching end tag on the next read.
    if (isEmpty)
        m_PendingEndTag = item.text;
    return m_strPath.size() <= kMaxPathLength || Fail(kUnexpectedTag);
}

bool XmlReader::CloseElement(const XmlItem& item)
{
    if (m_strPath.empty())
        return Fail("Unexpected End");
    // With the path a/b the open name is b, and a remains. For a single name rfind gives npos, and
    // npos + 1 wraps to 0, so the whole path is compared.
    const size_t slash = m_strPath.rfind('/');
    const std::string open = m_strPath.substr(slash + 1);
    if (open != item.text)
        return Fail("End '" + item.text + "' Doesn't Match Start '" + open + "'");
    m_strPath.resize(slash == m_strPath.npos ? 0 : slash);
    return true;
}
