// The reader of the description language, in which fonts are written. A file is a row of commands that end in ';',
// and a command is a row of values: words, quoted strings and lists in brackets. A line that begins with '#' is a
// comment. The parser knows no command; it hands each to its subclass, and keeps the values that those define.
#pragma once

#include "framework/media/fonts/DataElement.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fw {

class DescParser {
public:
    virtual ~DescParser() = default;

    // Runs the commands of a file of the store, or of a text, up to the first that fails.
    bool LoadDescriptor(std::string_view fileName);
    bool ParseText(std::string_view text);
    bool ParseLine(std::string_view commandText);

    // Names are compared without regard to case. Null if there is no such define.
    const DataElement* FindDefine(std::string_view name) const;
    const std::string& GetErrorText() const { return m_strError; }

    // Drops the enclosing quotes; a doubled quote inside stands for one.
    static std::string Unquote(std::string_view text);
    // A number or a quoted string, as opposed to the name of a define.
    static bool IsImmediate(std::string_view text);
    static std::string DataToString(const DataElement& value);

protected:
    // Every message passes through here. Always false, so that it can be returned.
    virtual bool Error(std::string_view text);
    // The first item is the command word.
    virtual bool HandleCommand(const ListDataElement& command) = 0;

    // Where the command being run begins, from 1, and its text; 0 and empty outside a load.
    int GetCurrentLine() const { return m_iCurrentLine; }
    const std::string& GetCurrentCommand() const { return m_strCurrentCommand; }

    void SetDefine(std::string_view name, DataElement value);
    void RemoveDefine(std::string_view name);
    // A copy of the value of a define, to be put inside `depth` lists.
    std::optional<DataElement> Dereference(std::string_view name, int depth = 0);

    // Conversions for the handlers. They raise a message only for a name that cannot be dereferenced.
    // GetValues copies a list with its strings unquoted and its names replaced by their values.
    std::optional<ListDataElement> GetValues(const ListDataElement& source, int depth = 1);
    std::optional<ListDataElement> DataToList(const DataElement& value);
    std::optional<std::string> DataToUnquotedString(const DataElement& value) const;
    std::optional<std::vector<std::string>> DataToStringVector(const DataElement& value);
    std::optional<std::vector<int>> DataToIntVector(const DataElement& value);
    std::optional<std::vector<double>> DataToDoubleVector(const DataElement& value);

private:
    // Takes the values of one list, which lies inside `depth` others, off the front of `text`.
    bool ParseToList(std::string_view& text, ListDataElement& list, int depth);

    std::string m_strError;
    int m_iCurrentLine = 0;
    std::string m_strCurrentCommand;
    std::map<std::string, DataElement> m_Defines; // by upper-cased name
    size_t m_iValueBytes = 0;                     // of all values defined or copied so far
};

} // namespace Fw
