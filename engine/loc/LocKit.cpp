/*
 * Answers text lookups for the game and keeps the workbook's rows for the developer tools. Rows
 * live in a multimap ordered by source text, and m_Index leads from a loosened form of that text
 * to iterators into it, so the two must change together. Lookups pass through FindRowIterator and
 * then pick a translation or the source text. An export marks rows through BeginExport, AddText
 * and FinishExport, in that order.
 */
#include "engine/loc/LocKit.h"

#include "framework/base/CodePages.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/Language.h"
#include "framework/base/Paths.h"
#include "framework/base/Strings.h"

#include <algorithm>

LocKit Loc;

namespace {

constexpr std::string_view kInventorySheet = "inventory";

// "Good Morning!" and "good morning" both become goodmorning, and so find the same row.
std::string LooseKey(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    for (const char c : text) {
        if (Fw::IsLetter(c) || Fw::IsDigit(c) || c == '_' || c == '-')
            key += Fw::ToLower(c);
    }
    // Otherwise a Russian or Korean text on a label would match "...", and be replaced by it.
    return key.empty() ? std::string(text) : key;
}

// "screen_1_1" for "scenes/Screen_1_1.cpp".
std::string SheetOfSource(std::string_view sourceFile)
{
    const std::string_view name = Fw::GetFileNameWithExtension(sourceFile);
    const size_t dot = name.rfind('.');
    std::string base = Fw::StringToLower(name.substr(0, dot == name.npos ? 0 : dot));
    std::erase(base, '.');
    return base;
}

// The pointer lasts only as long as the row's text is unchanged. A language number outside 0 to
// 12, or an empty translation, gives the source text.
const char* Translate(const LocRow& row)
{
    const int language = Fw::GetLanguage();
    const bool translated = language >= 0 && language < LocRow::kLanguageCount && !row.translations[language].empty();
    return (translated ? row.translations[language] : row.source).c_str();
}

} // namespace

const char* hxSourceText(const char* literal)
{
    const std::string_view text = literal;
    // ASCII is the same in UTF-8 and code page 1252, so such a literal needs no stored copy.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; }))
        return literal;
    // Entries of a std::map stay in place as it grows, so pointers handed out earlier remain
    // valid.
    static std::map<std::string, std::string> converted;
    return converted.try_emplace(literal, hxWideToAnsi(hxUtf8ToWide(text))).first->second.c_str();
}

void LocKit::RegisterSheet(std::string sheet, std::string description)
{
    m_vRegisteredSheets.push_back({std::move(sheet), std::move(description)});
}

const char* LocKit::GetC(const char* key) const
{
    return TextOf(FindRow(key, ""), key);
}

const char* LocKit::GetText(const char* key, std::string_view sheet) const
{
    if (const LocRow* own = FindRow(key, sheet))
        return TextOf(own, key);
    const LocRow* other = FindRow(key, "");
    return other ? Translate(*other) : key; // translated even under the editor
}

const char* LocKit::GetMsgString(std::string_view sourceFile, const char* key) const
{
    const std::string sheet = SheetOfSource(sourceFile) + "_msg";
    // This only reports a row missing from its own sheet; GetText may still find the text in
    // another one.
    ExpectRow(key, sheet);
    return GetText(key, sheet);
}

const char* LocKit::GetItemString(std::string_view sourceFile, const char* key) const
{
    const std::string sheet = SheetOfSource(sourceFile);
    ExpectRow(key, sheet);
    return GetText(key, sheet);
}

const char* LocKit::GetInventoryString(const char* key) const
{
    ExpectRow(key, kInventorySheet);
    // No other sheet is tried here, unlike in GetItemString.
    return TextOf(FindRow(key, kInventorySheet), key);
}

const LocRow* LocKit::FindRow(std::string_view key, std::string_view sheet) const
{
    const Rows::iterator* row = FindRowIterator(key, sheet);
    return row ? &(*row)->second : nullptr;
}

bool LocKit::KeysMatch(std::string_view a, std::string_view b)
{
    return LooseKey(a) == LooseKey(b);
}

Workbook::Outcome LocKit::Load(const std::string& path)
{
    Workbook::Contents contents = Workbook::Read(path, m_Layout, Workbook::Purpose::Load);
    for (LocRow& row : contents.rows)
        Insert(std::move(row));
    return contents.outcome;
}

bool LocKit::Save(const std::string& path) const
{
    std::vector<const LocRow*> rows;
    rows.reserve(m_Rows.size());
    for (const auto& [source, row] : m_Rows)
        rows.push_back(&row);
    return Workbook::Write(path, m_Layout, rows, m_vRegisteredSheets);
}

Workbook::Outcome LocKit::Import(const std::string& path, int language)
{
    const Workbook::Contents contents = Workbook::Read(path, m_Layout, Workbook::Purpose::Import);
    for (const LocRow& imported : contents.rows) {
        // A text that the kit lacks is passed over. Equal source texts stand side by side in the
        // multimap, so stepping on from the first match reaches the later ones.
        const Rows::iterator* first = FindRowIterator(imported.source, imported.sheet);
        if (!first)
            continue;
        // Later rows of the very same text get the translation too, whatever their sheet.
        for (auto row = *first; row != m_Rows.end() && row->first == imported.source; ++row)
            row->second.translations.at(language) = imported.translations.at(language);
    }
    return contents.outcome;
}

void LocKit::BeginExport()
{
    for (auto& [source, row] : m_Rows)
        row.found = false;
}

void LocKit::AddText(std::string_view text, std::string_view sheet, std::string_view reference)
{
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // For a line of spaces find_last_not_of gives npos, and npos + 1 is 0, so everything is erased
    // and the text is dropped below.
    line.erase(line.find_last_not_of(' ') + 1);
    line.erase(0, line.find_first_not_of(' '));
    if (line.empty())
        return;

    // A row that already matches is reused, and its translations with it. Insert returns nothing,
    // so the row is looked up again afterwards.
    if (!FindRow(line, sheet))
        Insert({.source = line, .sheet = std::string(sheet)});
    LocRow& row = (*FindRowIterator(line, sheet))->second;
    row.sheet = sheet;
    row.reference = reference;
    row.found = true;
}

void LocKit::FinishExport()
{
    std::erase_if(m_Rows, [](const auto& entry) { return !entry.second.found; });
    // The index still holds iterators to the erased rows, so it has to be rebuilt from nothing
    // before the next lookup.
    m_Index.clear();
    for (auto row = m_Rows.begin(); row != m_Rows.end(); ++row)
        AddToIndex(row);
}

void LocKit::Insert(LocRow row)
{
    // Copied first, because the row is moved away in the next statement and the key must hold the
    // same text.
    std::string source = row.source;
    AddToIndex(m_Rows.emplace(std::move(source), std::move(row)));
}

void LocKit::AddToIndex(Rows::iterator row)
{
    std::vector<Rows::iterator>& matches = m_Index[LooseKey(row->first)];
    const auto inRowOrder = [](Rows::iterator a, Rows::iterator b) { return a->first < b->first; };
    // upper_bound puts a row behind those with an equal source text, which is where the multimap
    // puts it too, so both keep the same order.
    matches.insert(std::upper_bound(matches.begin(), matches.end(), row, inRowOrder), row);
}

// The result points into a vector of the index, so it is good only until a row is inserted or the
// index is rebuilt.
auto LocKit::FindRowIterator(std::string_view key, std::string_view sheet) const -> const Rows::iterator*
{
    const auto matches = m_Index.find(LooseKey(key));
    if (matches == m_Index.end())
        return nullptr;
    for (const Rows::iterator& row : matches->second) {
        if (sheet.empty() || row->second.sheet == sheet)
            return &row;
    }
    return nullptr;
}

const char* LocKit::TextOf(const LocRow* row, const char* key) const
{
    if (!row)
        return key;
    return m_bEditorMode ? row->source.c_str() : Translate(*row);
}

// A text of the sources that its sheet lacks was written in a way that the export cannot see, or the workbook is old.
void LocKit::ExpectRow(const char* key, std::string_view sheet) const
{
    // With no rows loaded every lookup would be reported, so an empty kit stays silent.
    if (!m_Rows.empty() && *key != '\0' && !FindRow(key, sheet))
        Fw::ReportMissing("text", std::string(sheet) + ": " + key);
}
