/*
 * Converts text between UTF-8, UTF-16 and the single-byte code pages, both there and back and with
 * input that cannot be converted.
 */
#include "framework/base/CodePages.h"

#include "framework/base/Language.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePages, EveryByteStringSurvivesTheWayThroughASavedGame)
{
    std::string bytes;
    // Zero is left out because it ends a text, as the "a\0b" case further down shows.
    for (int byte = 1; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_TRUE(Fw::IsValidUtf8(hxAnsiToUtf8(bytes)));
    EXPECT_EQ(hxUtf8ToAnsi(hxAnsiToUtf8(bytes)), bytes);
    EXPECT_EQ(hxWideToCodePage(hxCodePageToWide(bytes, true), true), bytes);
}

TEST(CodePages, ACharacterThatThePageLacksBecomesAQuestionMark)
{
    // The second argument picks the Cyrillic page; the other page has none of these letters.
    EXPECT_EQ(hxWideToCodePage(u"Дом", true), "\xC4\xEE\xEC");
    EXPECT_EQ(hxWideToCodePage(u"Дом", false), "???");
    // The bat lies beyond 16 bits and takes two UTF-16 units, so it turns into two question marks.
    EXPECT_EQ(hxUtf8ToAnsi("’€🦇"), "\x92\x80??");
}

TEST(CodePages, BrokenUtf8GivesReplacementsAndLosesNothingElse)
{
    // A sequence that is cut short gives one replacement and keeps the letter after it. An encoded
    // surrogate such as ED A0 80 gives one for each of its bytes.
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"한🦇é", u"한🦇é"},
        {"\xED\x95"
         "a",
         u"\uFFFDa"},
        {"a\xED", u"a\uFFFD"},
        {"\x92s", u"\uFFFDs"},
        {"\xC0\x80", u"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {{"a\0b", 3}, u"a"},
    };
    for (const auto& [utf8, wide] : cases)
        EXPECT_EQ(hxUtf8ToWide(utf8), wide);
    EXPECT_EQ(hxWideToUtf8(u"한🦇é"), "한🦇é");
    EXPECT_EQ(hxWideToUtf8(std::u16string(1, 0xD800)), "\uFFFD");
}

TEST(CodePages, KoreanTextsStayUtf8)
{
    Fw::SetLanguage(Fw::kLanguageKorean);
    EXPECT_EQ(hxUtf8ToAnsi("한"), "한");
    EXPECT_EQ(hxAnsiToUtf8("한"), "한");
    // The language holds for the whole program, so it must not stay Korean for later tests.
    Fw::SetLanguage(Fw::kLanguageEnglish);
    EXPECT_EQ(hxUtf8ToAnsi("한"), "?");
}

} // namespace
