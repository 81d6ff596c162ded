// Loads, imports and saves any bytes as a workbook, in both layouts.
#include "engine/loc/LocKit.h"
#include "tests/support/ScriptedPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Testing::ScriptedPlatform platform;
    const std::string path = platform.Files().Write("loc.xml", {reinterpret_cast<const char*>(data), size});
    for (const Workbook::Layout layout : {Workbook::Layout::PerSheet, Workbook::Layout::Blocks}) {
        LocKit kit;
        kit.SetWorkbookLayout(layout);
        kit.Load(path);
        kit.Import(path, 0);
        kit.Save(platform.Files().Path("saved.xml"));
    }
    return 0;
}
