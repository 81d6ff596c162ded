// The number of the language in use. It is kept this low because it decides the font folder and the encoding of
// every narrow text; the localisation kit sets it.
#pragma once

namespace Fw {

// The languages that the code treats specially. The workbook has columns for 0 to 12.
inline constexpr int kLanguageEnglish = 0;
inline constexpr int kLanguageRussian = 1;
inline constexpr int kLanguageKorean = 5;
inline constexpr int kLanguageJapanese = 6;

int GetLanguage();
void SetLanguage(int language);

// Korean and Japanese texts are UTF-8 in memory and drawn as 16-bit characters; all others have one byte a character.
constexpr bool IsWideLanguage(int language)
{
    return language == kLanguageKorean || language == kLanguageJapanese;
}
inline bool IsWideLanguage()
{
    return IsWideLanguage(GetLanguage());
}

} // namespace Fw
