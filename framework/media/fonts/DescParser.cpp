/*
 * Turns description text into commands and values, and keeps the defines. ParseText lets
 * CommandReader cut off one command at a time, ParseLine splits it into words and nested lists
 * through ParseToList, and HandleCommand of the subclass runs it. The handlers then call the
 * conversion methods, which unquote strings and replace names by their defines. Two limits apply:
 * lists go no deeper than kMaxListDepth, and m_iValueBytes, which only grows, stops Dereference
 * once too much has been defined or copied.
 */
#include "framework/media/fonts/DescParser.h"

#include "framework/base/Strings.h"
#include "framework/media/files/GroupFile.h"

#include <algorithm>
#include <utility>

namespace Fw {
namespace {

// Far beyond any real font. Lists are walked by recursion, and each define can double the size of the one before.
constexpr int kMaxListDepth = 64;
constexpr size_t kMaxValueBytes = 256 << 20;

constexpr std::string_view kUnexpectedListStart = "Unexpected List Start";

constexpr bool IsQuote(char c)
{
    return c == '\'' || c == '"';
}

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// The quote that is open after `c`, or 0. Inside one kind of quotes the other kind is an ordinary character.
constexpr char QuoteAfter(char openQuote, char c)
{
    if (openQuote)
        return c == openQuote ? '\0' : openQuote;
    return IsQuote(c) ? c : '\0';
}

// Cuts a file into commands, and drops comments and indentation. It looks at quotes and backslashes only to tell
// which semicolons count; both stay in the text for the tokeniser.
class CommandReader {
public:
    explicit CommandReader(std::string_view text)
        : m_strRest(text)
    {
    }

    bool AtEnd() const { return m_strRest.empty(); }
    int GetCommandLine() const { return m_iCommandLine; }

    std::string ReadCommand()
    {
        std::string command;
        char quote = 0;
        bool escaped = false;
        // A new command begins as if at a line start, so blanks after the last ';' are dropped and
        // a '#' right after it opens a comment.
        m_bAtLineStart = true;
        while (const std::optional<char> c = ReadSignificant()) {
            if (*c == ';' && !quote)
                return command;
            // Blanks before a command are already gone, so this is the line of its first real
            // character: after two line feeds it is 3.
            if (command.empty())
                m_iCommandLine = m_iLineFeeds + 1;
            command += *c;
            if (!escaped)
                quote = QuoteAfter(quote, *c);
            // A backslash counts only inside quotes here, and one that is itself escaped does not
            // escape the next character: in 'a\\' the last quote closes.
            escaped = !escaped && quote && *c == '\\';
        }
        // The last command needs no ';'. Blanks or comments after the final ';' come out as an
        // empty command, which ParseLine accepts.
        return command;
    }

private:
    // Gives the next character that is neither a carriage return, indentation nor part of a
    // comment. It knows nothing of quotes, so blanks and a '#' at the start of a line are treated
    // the same inside a quoted string.
    std::optional<char> ReadSignificant()
    {
        for (bool inComment = false; !AtEnd();) {
            const char c = m_strRest.front();
            m_strRest.remove_prefix(1);
            m_iLineFeeds += c == '\n';
            if (c == '\r' || (m_bAtLineStart && IsBlank(c)))
                continue;
            inComment |= m_bAtLineStart && c == '#';
            m_bAtLineStart = c == '\n';
            if (!inComment)
                return c;
            inComment = !m_bAtLineStart;
        }
        return std::nullopt;
    }

    std::string_view m_strRest;
    int m_iLineFeeds = 0;
    int m_iCommandLine = 0;
    bool m_bAtLineStart = true;
};

// What a value costs: roughly its bytes in memory, and how many lists lie inside each other. A
// word has depth 0, (a, (b)) has 2.
struct Extent {
    size_t bytes = sizeof(DataElement);
    int depth = 0;
};

Extent Measure(const DataElement& value)
{
    Extent extent;
    if (const SingleDataElement* word = value.AsWord()) {
        extent.bytes += word->text.size();
        return extent;
    }
    for (const DataElement& item : value.AsList()->items) {
        const Extent inner = Measure(item);
        extent = {extent.bytes + inner.bytes, std::max(extent.depth, inner.depth)};
    }
    ++extent.depth;
    return extent;
}

std::string UnableToDereference(std::string_view name)
{
    return "Unable to Dereference \"" + std::string(name) + '"';
}

template <class Number>
std::optional<std::vector<Number>> ToNumbers(const std::optional<std::vector<std::string>>& texts,
                                             bool (*convert)(std::string_view, Number*))
{
    if (!texts)
        return std::nullopt;
    std::vector<Number> numbers;
    for (const std::string& text : *texts) {
        if (!convert(text, &numbers.emplace_back()))
            return std::nullopt;
    }
    return numbers;
}

} // namespace

bool DescParser::LoadDescriptor(std::string_view fileName)
{
    m_strError.clear();
    const auto bytes = GroupFileLoad(fileName);
    return bytes && ParseText(std::string(bytes->begin(), bytes->end()));
}

bool DescParser::ParseText(std::string_view text)
{
    bool succeeded = true;
    for (CommandReader reader(text); succeeded && !reader.AtEnd();) {
        m_strCurrentCommand = reader.ReadCommand();
        m_iCurrentLine = reader.GetCommandLine();
        succeeded = ParseLine(m_strCurrentCommand);
    }
    // Emptied so that an error raised outside a load names no command.
    m_strCurrentCommand.clear();
    m_iCurrentLine = 0;
    return succeeded;
}

bool DescParser::ParseLine(std::string_view commandText)
{
    ListDataElement command;
    if (!ParseToList(commandText, command, 0))
        return false;
    if (command.items.empty())
        return true;
    return command.items.front().AsWord() ? HandleCommand(command) : Error("Missing Command");
}

// Reads up to the bracket that closes this list, or to the end of the text at depth 0. Since
// `text` is shared with the recursive call, the caller goes on behind the inner list. Define A
// ('x', 3) gives Define, A and a list of 'x' and 3, with the quotes still on.
bool DescParser::ParseToList(std::string_view& text, ListDataElement& list, int depth)
{
    std::string word;
    const auto endWord = [&] {
        if (!word.empty())
            list.items.emplace_back(SingleDataElement{std::exchange(word, {})});
    };

    char quote = 0;
    for (bool escaped = false; !text.empty();) {
        const char c = text.front();
        text.remove_prefix(1);
        if (!escaped && c == '\\') {
            escaped = true;
        } else if (escaped || quote || IsQuote(c)) {
            // An escaped character neither opens nor closes quotes. Inside quotes, blanks, commas
            // and brackets are part of the word.
            if (!std::exchange(escaped, false))
                quote = QuoteAfter(quote, c);
            word += c;
        } else if (c == ')') {
            endWord();
            return depth > 0 || Error("Unexpected List End");
        } else if (c == '(') {
            // A bracket must not touch the word before it: a(b) is an error, a (b) is not.
            if (!word.empty() || depth == kMaxListDepth)
                return Error(kUnexpectedListStart);
            ListDataElement inner;
            if (!ParseToList(text, inner, depth + 1))
                return false;
            list.items.emplace_back(std::move(inner));
        } else if (IsBlank(c) || c == ',') {
            endWord();
        } else {
            word += c;
        }
    }
    endWord();
    if (quote)
        return Error(quote == '\'' ? "Unterminated Single Quotes" : "Unterminated Double Quotes");
    return depth == 0 || Error("Unterminated List");
}

bool DescParser::Error(std::string_view text)
{
    m_strError = text;
    return false;
}

const DataElement* DescParser::FindDefine(std::string_view name) const
{
    const auto found = m_Defines.find(StringToUpper(name));
    return found == m_Defines.end() ? nullptr : &found->second;
}

void DescParser::SetDefine(std::string_view name, DataElement value)
{
    // Replacing or removing a define gives nothing back: the total limits the work of all loads
    // together, not the memory in use.
    m_iValueBytes += Measure(value).bytes;
    m_Defines.insert_or_assign(StringToUpper(name), std::move(value));
}

void DescParser::RemoveDefine(std::string_view name)
{
    m_Defines.erase(StringToUpper(name));
}

std::optional<DataElement> DescParser::Dereference(std::string_view name, int depth)
{
    const DataElement* value = FindDefine(name);
    const Extent extent = value ? Measure(*value) : Extent{};
    // Counted before the copy is made, so that a value over the limit is not copied. Defines that
    // each hold the one before twice double in size: 20 of them make about a million copies of the
    // first.
    m_iValueBytes += extent.bytes;
    if (!value || m_iValueBytes > kMaxValueBytes)
        Error(UnableToDereference(name));
    else if (depth + extent.depth > kMaxListDepth)
        Error(kUnexpectedListStart);
    else
        return *value;
    return std::nullopt;
}

std::string DescParser::Unquote(std::string_view text)
{
    if (text.empty() || !IsQuote(text.front()))
        return std::string(text);

    std::string result;
    bool afterQuote = false;
    for (const char c : text.substr(1)) {
        if (c != text.front() || afterQuote)
            result += c;
        afterQuote = c == text.front();
    }
    return result;
}

bool DescParser::IsImmediate(std::string_view text)
{
    // The first character alone decides, so a define's name cannot begin with a digit, a sign or a
    // quote.
    return !text.empty() && (IsDigit(text[0]) || text[0] == '-' || text[0] == '+' || IsQuote(text[0]));
}

std::string DescParser::DataToString(const DataElement& value)
{
    if (const SingleDataElement* word = value.AsWord())
        return word->text;

    std::string text = "(";
    const char* separator = "";
    for (const DataElement& item : value.AsList()->items)
        text.append(std::exchange(separator, ", ")).append(DataToString(item));
    return text + ')';
}

std::optional<ListDataElement> DescParser::GetValues(const ListDataElement& source, int depth)
{
    ListDataElement values;
    for (const DataElement& item : source.items) {
        // The tokeniser makes no empty words; an empty one is a '' that an earlier pass has
        // unquoted, and is left out.
        const SingleDataElement* word = item.AsWord();
        if (word && word->text.empty())
            continue;

        std::optional<DataElement> value;
        if (!word)
            value = GetValues(*item.AsList(), depth + 1);
        else if (IsImmediate(word->text))
            value = SingleDataElement{Unquote(word->text)};
        else
            value = Dereference(word->text, depth);
        if (!value)
            return std::nullopt;
        values.items.push_back(std::move(*value));
    }
    return values;
}

std::optional<ListDataElement> DescParser::DataToList(const DataElement& value)
{
    if (const ListDataElement* list = value.AsList())
        return GetValues(*list);
    const std::string& name = value.AsWord()->text;
    // Looked up first because Dereference would raise a message, while this method passes over an
    // unknown name in silence.
    const std::optional<DataElement> define = FindDefine(name) ? Dereference(name) : std::nullopt;
    return define && define->AsList() ? std::optional(*define->AsList()) : std::nullopt;
}

std::optional<std::string> DescParser::DataToUnquotedString(const DataElement& value) const
{
    const SingleDataElement* word = value.AsWord();
    if (const DataElement* define = word ? FindDefine(word->text) : nullptr)
        word = define->AsWord();
    // A define set to a quoted string still has its quotes, so they are dropped here, after the
    // lookup.
    return word ? std::optional(Unquote(word->text)) : std::nullopt;
}

std::optional<std::vector<std::string>> DescParser::DataToStringVector(const DataElement& value)
{
    // DataToList keeps silent about an unknown name, so the message has to come from here.
    if (const SingleDataElement* word = value.AsWord(); word && !FindDefine(word->text))
        Error(UnableToDereference(word->text));
    const std::optional<ListDataElement> list = DataToList(value);
    if (!list)
        return std::nullopt;

    std::vector<std::string> texts;
    for (const DataElement& item : list->items) {
        if (!item.AsWord())
            return std::nullopt;
        texts.push_back(item.AsWord()->text);
    }
    return texts;
}

std::optional<std::vector<int>> DescParser::DataToIntVector(const DataElement& value)
{
    return ToNumbers(DataToStringVector(value), StringToInt);
}

std::optional<std::vector<double>> DescParser::DataToDoubleVector(const DataElement& value)
{
    return ToNumbers(DataToStringVector(value), StringToDouble);
}

} // namespace Fw
