// The localisation kit. Sources keep their English texts inline and ask the kit for the current language's version,
// which it has from the workbook "loc.xml". Rows are grouped into sheets, so that one English text can be translated
// differently in different places. A text without a row or a translation stands for itself.
#pragma once

#include "engine/loc/LocRow.h"
#include "engine/loc/Workbook.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The export finds a text only by these macros, so write each one as a single literal, without escapes, on the line
// of its macro, in the .cpp file whose sheet it belongs to. The result stays valid while the game runs.
#define LOC_GET_STRING(text) Loc.GetMsgString(__FILE__, hxSourceText(text))
#define LOC_GET_HOITEM(text) Loc.GetItemString(__FILE__, hxSourceText(text))
#define LOC_GET_PICITEM(key, text) Loc.GetInventoryString(hxSourceText(text))
#define LOC_GET_SCRSTRING(sheet, text) Loc.GetText(hxSourceText(text), sheet)

// A literal of our UTF-8 sources in code page 1252, with static storage.
const char* hxSourceText(const char* literal);

class LocKit {
public:
    LocKit() = default;
    LocKit(const LocKit&) = delete;
    LocKit& operator=(LocKit&&) = default;

    // Forgets all rows, sheets and settings. The language number is kept by Fw::SetLanguage.
    void Reset() { *this = LocKit(); }

    // Under the layout editor, lookups give the source texts.
    void SetEditorMode(bool editorMode) { m_bEditorMode = editorMode; }
    void SetWorkbookLayout(Workbook::Layout layout) { m_Layout = layout; }
    // Registered sheets come first in the saved workbook, in this order and under their descriptions.
    void RegisterSheet(std::string sheet, std::string description);

    // Lookups. A result points into a row, or is `key` itself.
    std::string Get(const std::string& key) const { return GetC(key.c_str()); }
    const char* GetC(const char* key) const;
    // Looks in the sheet, then in all.
    const char* GetText(const char* key, std::string_view sheet) const;
    const char* GetMsgString(std::string_view sourceFile, const char* key) const;
    const char* GetItemString(std::string_view sourceFile, const char* key) const;
    const char* GetInventoryString(const char* key) const;

    // The first row, in order of source texts, that matches the key. The empty sheet name means any sheet.
    const LocRow* FindRow(std::string_view key, std::string_view sheet) const;
    // Only ASCII letters (in either case), digits, '_' and '-' count, so that mending the punctuation of a text does
    // not lose its translations. Texts with none of these must be equal.
    static bool KeysMatch(std::string_view a, std::string_view b);

    // Adds the workbook's rows, as far as they can be read.
    Workbook::Outcome Load(const std::string& path);
    bool Save(const std::string& path) const;
    // Takes one language's column of another workbook into the rows that exist.
    Workbook::Outcome Import(const std::string& path, int language);

    // An export: every text in use is added between these two, and rows that no text matched are erased.
    void BeginExport();
    void AddText(std::string_view text, std::string_view sheet, std::string_view reference);
    void FinishExport();

private:
    using Rows = std::multimap<std::string, LocRow>; // by source text; equal ones in the order they came

    void Insert(LocRow row);
    void AddToIndex(Rows::iterator row);
    const Rows::iterator* FindRowIterator(std::string_view key, std::string_view sheet) const;
    const char* TextOf(const LocRow* row, const char* key) const;
    void ExpectRow(const char* key, std::string_view sheet) const;

    Rows m_Rows;
    std::unordered_map<std::string, std::vector<Rows::iterator>> m_Index; // the rows of each loose key, in row order
    std::vector<Workbook::RegisteredSheet> m_vRegisteredSheets;
    Workbook::Layout m_Layout = Workbook::Layout::PerSheet;
    bool m_bEditorMode = false;
};

extern LocKit Loc;
