// The file in which translators get the texts: an XML spreadsheet with one row for each text and one column for each
// language. The file is UTF-8; in memory each cell is in its language's encoding.
#pragma once

#include "engine/loc/LocRow.h"

#include <span>
#include <string>
#include <vector>

namespace Workbook {

enum class Layout {
    PerSheet = 1, // one worksheet for each sheet
    Blocks = 2,   // one worksheet, in which each sheet is a block of rows under a title
};

struct RegisteredSheet {
    std::string name;
    std::string description;
};

enum class Outcome {
    Complete,
    Missing,
    Damaged, // it exists, but not all of it could be read: saving over it would lose translations
};

// An import gets the rows of the common sheet with an empty sheet name, which matches every sheet.
enum class Purpose { Load, Import };

struct Contents {
    Outcome outcome = Outcome::Complete;
    std::vector<LocRow> rows;
};

Contents Read(const std::string& path, Layout layout, Purpose purpose);
bool Write(const std::string& path, Layout layout, std::span<const LocRow* const> rows,
           std::span<const RegisteredSheet> sheets);

} // namespace Workbook
