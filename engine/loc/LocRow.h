// One text of the game in all its languages: a row of the workbook.
#pragma once

#include <array>
#include <string>

struct LocRow {
    // Languages 0 to 12 have a column. Three spare columns follow, which only have to survive loading and saving.
    static constexpr int kLanguageCount = 13;
    static constexpr int kSpareCount = 3;

    std::string source; // the English text as the sources or layouts have it; the key of every lookup
    std::array<std::string, kLanguageCount + kSpareCount> translations; // each in its language's encoding
    std::string sheet;                                                  // empty for the common sheet
    std::string reference; // the picture of the item that the text names, for the translators
    bool found = false;    // by the export that is under way
};
