// Reads a simple XML item by item, for the resource manager: no document type, no CDATA, and only double quotes
// round values. It checks that end tags match, and stops at the first error.
#pragma once

#include "framework/media/resources/XmlItem.h"

#include <optional>
#include <string>
#include <string_view>

class XmlReader {
public:
    // A document is UTF-8 if it begins with a byte order mark, else ANSI. Items are always ANSI.
    bool OpenFile(std::string_view fileName);
    void OpenText(std::string_view text, std::string_view fileName = {});

    // Comments are skipped unless this is set.
    void SetAllowComments(bool allow) { m_bAllowComments = allow; }

    // False at the end of the document, and on an error.
    bool ReadItem(XmlItem* item);

    // False when it replaced an earlier value.
    static bool AddAttribute(XmlItem* item, const std::string& name, const std::string& value);

    bool HasFailed() const { return !m_strError.empty(); }
    const std::string& GetErrorText() const { return m_strError; }
    int GetLineNumber() const { return m_iLine; }
    const std::string& GetFileName() const { return m_strFileName; }

private:
    bool Fail(std::string text);
    bool NextIs(char c) const;
    char Take();
    // These give nothing at the end of the text, which inside an item is an error.
    std::optional<char> ReadCharOfItem();
    std::optional<char> ReadMarkupChar(bool quoted);

    bool ReadAnyItem(XmlItem& item);
    bool ReadText(XmlItem& item);
    bool ReadTag(XmlItem& item);
    bool ReadUntil(std::string_view end, std::string& text);
    bool ReadInstruction(XmlItem& item);
    bool OpenElement(const XmlItem& item, bool isEmpty);
    bool CloseElement(const XmlItem& item);

    std::string m_strFileName;
    std::string m_strText;
    bool m_bCutAtIllegalBytes = false;
    size_t m_iPosition = 0;
    int m_iLine = 0;
    std::string m_strPath;
    std::optional<std::string> m_PendingEndTag; // after an empty-element tag
    std::string m_strError;
    bool m_bAllowComments = false;
};
