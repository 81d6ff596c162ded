#include "framework/media/files/XmlDepth.h"

#include <algorithm>
#include <memory>

namespace {

// Walks a text without recursion. Counting brackets would not do, since quotes, comments, character references and
// broken UTF-8 can all hide them; so each piece is stepped over by the library's own parser for it. The base class is
// only there to reach those.
class DepthProbe : private TiXmlDocument {
public:
    explicit DepthProbe(TiXmlEncoding encoding)
        : m_Encoding(encoding)
    {
    }

    bool Exceeds(int limit, const char* text)
    {
        while (m_iDeepest <= limit && SkipToContent(text))
            text = SkipPiece(text);
        return m_iDeepest > limit;
    }

private:
    bool SkipToContent(const char*& text) const
    {
        text = SkipWhiteSpace(text, m_Encoding);
        return text && *text;
    }

    // Like TinyXML's parsers, these give what follows, or null where parsing ends.
    const char* SkipPiece(const char* text)
    {
        if (*text != '<')
            return m_iDepth > 0 ? TiXmlText("").Parse(text, nullptr, m_Encoding) : nullptr;
        if (text[1] == '/' && m_iDepth > 0) {
            --m_iDepth;
            return TiXmlUnknown().Parse(text, nullptr, m_Encoding);
        }

        const std::unique_ptr<TiXmlNode> node(Identify(text, m_Encoding));
        if (node->ToElement())
            return SkipStartTag(text);
        text = node->Parse(text, nullptr, m_Encoding);
        if (node->ToDeclaration() && m_iDepth == 0 && m_Encoding == TIXML_ENCODING_UNKNOWN)
            AdoptEncoding(node->ToDeclaration()->Encoding());
        return text;
    }

    const char* SkipStartTag(const char* text)
    {
        m_iDeepest = std::max(m_iDeepest, m_iDepth + 1);
        std::string name;
        text = ReadName(SkipWhiteSpace(text + 1, m_Encoding), &name, m_Encoding);
        while (SkipToContent(text)) {
            if (*text == '/')
                return text[1] == '>' ? text + 2 : nullptr;
            if (*text == '>') {
                ++m_iDepth;
                return text + 1;
            }
            text = TiXmlAttribute().Parse(text, nullptr, m_Encoding);
        }
        return nullptr;
    }

    void AdoptEncoding(const char* name)
    {
        const auto is = [name](const char* known) { return StringEqual(name, known, true, TIXML_ENCODING_UNKNOWN); };
        m_Encoding = !*name || is("UTF-8") || is("UTF8") ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY;
    }

    TiXmlEncoding m_Encoding;
    int m_iDepth = 0;
    int m_iDeepest = 0;
};

} // namespace

bool XmlIsNestedDeeperThan(int limit, const std::string& text, TiXmlEncoding encoding)
{
    // This spares most files the walk.
    if (std::count(text.begin(), text.end(), '<') <= limit)
        return false;
    if (encoding == TIXML_ENCODING_UNKNOWN && text.starts_with("\xEF\xBB\xBF"))
        encoding = TIXML_ENCODING_UTF8;
    return DepthProbe(encoding).Exceeds(limit, text.c_str());
}
