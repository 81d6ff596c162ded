/*
 * Runs the descriptor parser on short texts and compares what reaches HandleCommand with an
 * expected record. Recorder turns the commands into one string, so a single comparison covers
 * their splitting, their values and their line numbers. Error texts are wrapped in two good
 * commands to show where reading stops.
 */
#include "framework/media/fonts/DescParser.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

// Writes each command down, behind the number of its line.
class Recorder : public DescParser {
public:
    std::string record;

protected:
    bool HandleCommand(const ListDataElement& command) override
    {
        record += std::to_string(GetCurrentLine()) + DataToString(command);
        return true;
    }
};

TEST(DescParserTest, CutsATextIntoCommandsAndValues)
{
    // A # opens a remark at the start of a line or of a command, but behind a value it is a value
    // itself, as in "c # d". Inside quotes that span lines, indents and remark lines are dropped
    // too.
    const std::pair<const char*, const char*> cases[] = {
        {"a;b", "1(a)1(b)"},
        {"a ; ; b;", "1(a)1(b)"},
        {"\r\n\n  a\n\tb;\nc", "3(a, b)5(c)"},
        {"# it's; a remark\na\n   # another\nb; # a third\nc # d", "2(a, b)5(c, #, d)"},
        {"a (1,2 3) (b (c))(d)e", "1(a, (1, 2, 3), (b, (c)), (d), e)"},
        {"a 'b;c (d' \"it's; so\"", "1(a, 'b;c (d', \"it's; so\")"},
        {"a 'two\n   lines\n# remark\n'", "1(a, 'two\nlines\n')"},
        {R"(x\;y)", "1(x)1(y)"},
        {R"(a 'it\'s;' '\\';b)", R"(1(a, 'it's;', '\')1(b))"},
        {R"(a b\ c \( '\";')", R"(1(a, b c, (, '";'))"},
        {"a '\x92'", "1(a, '\x92')"},
    };
    for (const auto& [text, commands] : cases) {
        Recorder parser;
        EXPECT_TRUE(parser.ParseText(text)) << text;
        EXPECT_EQ(parser.record, commands) << text;
    }
}

TEST(DescParserTest, ASyntaxErrorStopsTheReading)
{
    // The million brackets fail as an unexpected start, not as an unterminated list: depth is
    // refused before the end of the text is reached.
    const std::pair<std::string, const char*> cases[] = {
        {"a(b)", "Unexpected List Start"},
        {"a)", "Unexpected List End"},
        {"a (b", "Unterminated List"},
        {"a ('b)", "Unterminated Single Quotes"},
        {"a \"b", "Unterminated Double Quotes"},
        {"(a) b", "Missing Command"},
        {"a " + std::string(1'000'000, '('), "Unexpected List Start"},
    };
    for (const auto& [text, error] : cases) {
        Recorder parser;
        EXPECT_FALSE(parser.ParseText("first;" + text + ";last"));
        EXPECT_EQ(parser.GetErrorText(), error) << text.substr(0, 10);
        // The command before the error has been carried out, the one after it has not.
        EXPECT_EQ(parser.record, "1(first)");
    }
}

TEST(DescParserTest, UnquoteTakesADoubledQuoteForOne)
{
    // A lone quote of the enclosing kind vanishes, so 'it's' gives its; the other kind of quote
    // stays.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "abc"},    {"''", ""},           {"'''", "'"}, {"'it''s'", "it's"},
        {"'it's'", "its"}, {"\"it's\"", "it's"}, {"", ""},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(DescParser::Unquote(text), plain) << text;
}

} // namespace
} // namespace Fw
