/*
 * Runs the two developer jobs on the workbook: each checks how it was loaded, changes the rows in
 * the kit, and saves only when the steps before have succeeded. A refusal can leave the kit's rows
 * half changed, so the kit must not be saved after it.
 */
#include "engine/loc/LocTools.h"

#include "engine/loc/LocExporter.h"
#include "engine/loc/LocKit.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/Environment.h"
#include "framework/base/Language.h"

namespace {

bool Refuse(const char* reason, const std::string& path)
{
    Fw::OutputError("%s %s. The workbook was not changed.", reason, path.c_str());
    return false;
}

bool SaveWorkbook(const LocKit& kit)
{
    return kit.Save(hxGetWorkbookPath()) || Refuse("Cannot write", hxGetWorkbookPath());
}

} // namespace

std::string hxGetWorkbookPath()
{
    return Fw::GetBaseFolder() + "loc.xml";
}

bool hxRunLocExport(LocKit& kit, Workbook::Outcome loaded, std::span<const std::string> sourceFolders)
{
    // A missing workbook is accepted, since the export can build a new one. A damaged one is not,
    // because rows that were not read would be lost from the saved file.
    if (loaded == Workbook::Outcome::Damaged)
        return Refuse("Cannot read all of", hxGetWorkbookPath());

    LocExporter exporter(kit);
    kit.BeginExport();
    for (const std::string& folder : sourceFolders) {
        if (!exporter.ScanSources(folder))
            return Refuse("Cannot list the sources in", folder);
    }
    const std::string screens = Fw::GetBaseFolder() + "screen\\";
    if (!exporter.ScanLayouts(screens))
        return Refuse("Cannot list the layouts in", screens);
    kit.FinishExport();
    return SaveWorkbook(kit);
}

bool hxRunLocImport(LocKit& kit, Workbook::Outcome loaded)
{
    // An import only fills rows that exist, so a missing workbook is refused as well.
    if (loaded != Workbook::Outcome::Complete)
        return Refuse("Cannot read all of", hxGetWorkbookPath());

    const std::string english = Fw::GetBaseFolder() + "loc_eng.xml";
    if (kit.Import(english, Fw::kLanguageEnglish) != Workbook::Outcome::Complete)
        return Refuse("Cannot read all of", english);
    return SaveWorkbook(kit);
}
