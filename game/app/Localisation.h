// The game's use of the localisation kit: its sheets, and where its texts are found.
#pragma once

#include "engine/loc/Workbook.h"

// Registers the game's sheets and loads the workbook. Needs the file store.
Workbook::Outcome LoadWorkbook();

// "-export". It reads the sources where they lay when the program was built.
[[nodiscard]] bool ExportTexts(Workbook::Outcome loaded);
