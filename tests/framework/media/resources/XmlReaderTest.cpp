/*
 * Runs the reader over short texts and compares a one-line trace of what came out. Trace reads
 * items until ReadItem returns false and, if the reader has failed, ends with the error and its
 * line. The cases thus fix the paths, the decoding and the order of items as well as the errors.
 */
#include "framework/media/resources/XmlReader.h"

#include <gtest/gtest.h>

namespace {

// Each item as a letter for its kind, its path and its contents; at last the error, if any, and its line.
std::string Trace(std::string_view text, bool allowComments = false)
{
    XmlReader reader;
    reader.SetAllowComments(allowComments);
    reader.OpenText(text);
    std::string trace;
    for (XmlItem item; reader.ReadItem(&item);) {
        trace += "-SETIC"[int(item.kind)] + item.path + '[' + item.text + (item.body.empty() ? "" : '|' + item.body);
        // attributeOrder repeats a name given twice while attributes holds one value, so x shows
        // its last value in both places.
        for (const std::string& name : item.attributeOrder)
            trace += ' ' + name + '=' + item.attributes.at(name);
        trace += "] ";
    }
    return reader.HasFailed() ? trace + reader.GetErrorText() + " @" + std::to_string(reader.GetLineNumber()) : trace;
}

TEST(XmlReaderTest, DeliversItems)
{
    // A start item carries the path of its parents and an end item also its own name, so b gives
    // Sa[b] and Ea/b[b]. The byte 0xE9 passes as it is, but after the UTF-8 mark C3 A9 is joined
    // into it.
    const std::pair<const char*, const char*> cases[] = {
        {"<a><b x=\"1\"/></a>\n", "S[a] Sa[b x=1] Ea/b[b] Ea[a] "},
        {"<a/><b /><c x=1/><d flag/>", "S[a] Ea[a] S[b] Eb[b] S[c x=1] Ec[c] S[d flag=] Ed[d] "},
        {"<a x = \"1 < 2\" flag y=\"\" x=\"&lt;3\">", "S[a x=<3 flag= y= x=<3] "},
        {"<a path=\"art/\"></a >", "S[a path=art/] Ea[a] "},
        {"<a>  two \n  words &amp; \"<  >\" </a>", "S[a] Ta[two words & \"<  >\"] Ea[a] "},
        {"<?xml v=\"1?><?bare?>", "I[xml| v=\"1] I[bare] "},
        {"<!-- \"<skipped> --><!--tight-->", "S[!--tight--] "},
        {"<a x=\"\xE9\">", "S[a x=\xE9] "},
        {"\xEF\xBB\xBF<a x=\"\xC3\xA9\">", "S[a x=\xE9] "},
    };
    for (const auto& [text, trace] : cases)
        EXPECT_EQ(Trace(text), trace) << text;
    EXPECT_EQ(Trace("<!-- a -> b -->", true), "C[!--|a -> b ] ");
}

TEST(XmlReaderTest, StopsAtTheFirstError)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<a>\n\n</b><c>", "S[a] End 'b' Doesn't Match Start 'a' @3"},
        {"</a>", "Unexpected End @1"},
        {"<a <b>", "Unexpected '<' @1"},
        {"text >", "Unexpected '>' @1"},
        {"<a \x01>", "Illegal Character @1"},
        {"\xEF\xBB\xBF<a>\xFF<b>", "S[a] Illegal Character @1"},
        {"<a x=\">", "Unexpected End of File @1"},
        {"<!-- open\n", "Unexpected End of File @2"},
        {"text", "Unexpected End of File @1"},
    };
    for (const auto& [text, trace] : cases)
        EXPECT_EQ(Trace(text), trace) << text;
}

} // namespace
