/*
 * Holds the language number that the whole program shares, English until set.
 */
#include "framework/base/Language.h"

namespace Fw {
namespace {

int gLanguage = kLanguageEnglish;

} // namespace

int GetLanguage()
{
    return gLanguage;
}

void SetLanguage(int language)
{
    gLanguage = language;
}

} // namespace Fw
