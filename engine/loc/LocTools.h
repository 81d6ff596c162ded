// The developer tools behind "-export" and "-import". Both rewrite "loc.xml" in the base folder, which the kit must
// have loaded already, with the outcome given. On failure they say why and leave the file as it was.
#pragma once

#include "engine/loc/Workbook.h"

#include <span>
#include <string>

class LocKit;

std::string hxGetWorkbookPath();

// Rebuilds the workbook from the sources and the screens, keeping every translation whose text is still in use.
[[nodiscard]] bool hxRunLocExport(LocKit& kit, Workbook::Outcome loaded, std::span<const std::string> sourceFolders);

// Takes the English column of "loc_eng.xml" into the workbook.
[[nodiscard]] bool hxRunLocImport(LocKit& kit, Workbook::Outcome loaded);
