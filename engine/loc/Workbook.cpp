/*
 * Reads and writes text rows as spreadsheet XML through TinyXML. The column constants, CellOf and
 * the pair DecodeCell and EncodeCell must agree, or a saved file would not load as it was. The
 * layout is either one worksheet for each sheet, or a single table with titled blocks, where the
 * sheet cell tells the rows apart. The purpose of a read decides how common rows are named and,
 * with separate worksheets, whether cell numbers are heeded. Write groups the rows by sheet and
 * keeps their given order within it.
 */
#include "engine/loc/Workbook.h"

#include "framework/base/CodePages.h"
#include "framework/base/Language.h"
#include "framework/base/Strings.h"
#include "framework/media/files/XmlFile.h"
#include "platform/Files.h"

#include <algorithm>
#include <set>

namespace Workbook {
namespace {

// Columns count from 0. Column n + 1 is language n.
constexpr int kSourceColumn = 0;
// Columns 1 to 16 hold the thirteen languages and three spare translations of LocRow, so this must
// move when either count changes.
constexpr int kSheetColumn = 17;
constexpr int kReferenceColumn = 18;
constexpr int kColumnCount = 19;

constexpr const char* kCommon = "Common";
constexpr const char* kWrappedStyle = "s62";
constexpr const char* kBoldStyle = "s63";
// Translators' workbooks have these spellings.
constexpr const char* kHeadings[] = {"Original (DONT EDIT!!!)",
                                     "ENGLISH",
                                     "RUSSIAN",
                                     "GERMAN",
                                     "FRENCH",
                                     "DUTCH",
                                     "KOREAN",
                                     "JAPANESE",
                                     "SPANISH",
                                     "PORTUGUESE",
                                     "ITALIEN",
                                     "SWEDISCH",
                                     "NORWEGIAN",
                                     "FINNISH"};

// Row may be const or not, so reading and writing share one mapping. Column 2, for example, is
// translations[1]. The column must be 0 to 18, as the default case does no check.
template <class Row>
auto& CellOf(Row& row, int column)
{
    switch (column) {
    case kSourceColumn: return row.source;
    case kSheetColumn: return row.sheet;
    case kReferenceColumn: return row.reference;
    default: return row.translations[column - 1];
    }
}

bool IsUtf8Column(int column)
{
    return Fw::IsWideLanguage(column - 1);
}

bool IsCyrillicColumn(int column)
{
    return column - 1 == Fw::kLanguageRussian;
}

// Reading

std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    // Goes on behind the inserted text, so a replacement that contains the pattern is not replaced
    // again. An empty pattern would never end.
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Spreadsheet programs put in typographic characters that the game's fonts may lack.
std::string DecodeCell(std::string_view text, int column)
{
    if (IsUtf8Column(column))
        return Replaced(std::string(text), "…", "...");
    std::string narrow = hxWideToCodePage(hxUtf8ToWide(text), IsCyrillicColumn(column));
    // The source column keeps its characters, because it is the text that lookups are matched
    // against.
    return column == kSourceColumn ? narrow : Replaced(Replaced(narrow, "\x85", "..."), "\x92", "'");
}

std::string_view TextOf(const TiXmlElement& cell)
{
    const TiXmlElement* data = cell.FirstChildElement("Data");
    return data && data->GetText() ? data->GetText() : "";
}

// A spreadsheet program leaves empty cells out and gives the next one its number, counted from 1.
int64_t ColumnOf(const TiXmlElement& cell, int64_t next)
{
    const char* index = cell.Attribute("ss:Index");
    // Subtracting in 64 bits keeps even the smallest int from overflowing.
    return index ? Fw::ParseInt(index) - int64_t(1) : next;
}

std::string FindSheetCell(const TiXmlElement& row)
{
    int64_t column = 0;
    // The column moves on by one after each cell, unless the next cell brings its own number.
    // After a cell in column 2, one with index 18 is in column 17 and so holds the sheet.
    for (auto* cell = row.FirstChildElement("Cell"); cell; cell = cell->NextSiblingElement("Cell"), ++column) {
        column = ColumnOf(*cell, column);
        if (column == kSheetColumn && cell->FirstChildElement("Data"))
            return hxWideToAnsi(hxUtf8ToWide(TextOf(*cell)));
    }
    return {};
}

LocRow ReadCells(const TiXmlElement& element, bool honourIndex)
{
    LocRow row;
    int64_t column = 0;
    for (auto* cell = element.FirstChildElement("Cell"); cell; cell = cell->NextSiblingElement("Cell"), ++column) {
        // max keeps the column from going back. An index of 0 would give -1, which is no valid
        // place in the row.
        if (honourIndex)
            column = std::max(column, ColumnOf(*cell, column));
        if (column >= kColumnCount)
            break;
        CellOf(row, int(column)) = DecodeCell(TextOf(*cell), int(column));
    }
    return row;
}

// Title rows have no sheet cell, and so give a row without a source text.
LocRow ReadBlockRow(const TiXmlElement& element, Purpose purpose)
{
    const std::string sheet = FindSheetCell(element);
    if (sheet.empty())
        return {};
    LocRow row = ReadCells(element, true);
    // An empty sheet name matches rows of any sheet in the kit, so an imported common text finds
    // its row wherever that stands.
    row.sheet = purpose == Purpose::Import && sheet == kCommon ? "" : sheet;
    return row;
}

// The worksheet's name, in lower case, decides the sheet and overrides the sheet cell. Where the
// name contains "common", loading keeps what the cell says and an import clears it.
LocRow ReadWorksheetRow(const TiXmlElement& element, const TiXmlElement& worksheet, Purpose purpose)
{
    const char* name = worksheet.Attribute("ss:Name");
    const std::string sheet = Fw::StringToLower(name ? name : "");
    LocRow row = ReadCells(element, purpose == Purpose::Import);
    if (!Fw::Contains(sheet, "common"))
        row.sheet = sheet;
    else if (purpose == Purpose::Import)
        row.sheet.clear();
    return row;
}

// Writing

using Attributes = std::initializer_list<std::pair<const char*, const char*>>;

TiXmlElement& Append(TiXmlNode& parent, const char* name, Attributes attributes = {})
{
    // LinkEndChild takes the new element over, so the document frees it and the reference lasts no
    // longer than the document.
    TiXmlElement& element = *parent.LinkEndChild(new TiXmlElement(name))->ToElement();
    for (const auto& [attribute, value] : attributes)
        element.SetAttribute(attribute, value);
    return element;
}

TiXmlElement& AppendCell(TiXmlElement& row, const std::string& text, Attributes attributes = {})
{
    TiXmlElement& cell = Append(row, "Cell", attributes);
    Append(cell, "Data", {{"ss:Type", "String"}}).LinkEndChild(new TiXmlText(text.c_str()));
    return cell;
}

std::string EncodeCell(const std::string& text, int column)
{
    return IsUtf8Column(column) ? text : hxWideToUtf8(hxCodePageToWide(text, IsCyrillicColumn(column)));
}

TiXmlElement& AppendWorkbook(TiXmlDocument& document)
{
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    // TinyXML writes an unknown node's value between angle brackets, so the question marks in it
    // make a processing instruction.
    document.LinkEndChild(new TiXmlUnknown)->SetValue(R"(?mso-application progid="Excel.Sheet"?)");
    TiXmlElement& workbook = Append(document, "Workbook", {{"xmlns", "urn:schemas-microsoft-com:office:spreadsheet"}});
    TiXmlElement& styles = Append(workbook, "Styles");
    Append(Append(styles, "Style", {{"ss:ID", kWrappedStyle}}), "Alignment",
           {{"ss:Vertical", "Bottom"}, {"ss:WrapText", "1"}});
    Append(Append(styles, "Style", {{"ss:ID", kBoldStyle}}), "Font", {{"ss:Bold", "1"}});
    return workbook;
}

TiXmlElement& AppendTable(TiXmlElement& workbook, const std::string& name)
{
    constexpr int kWideColumns = 4;
    const std::string title = EncodeCell(name, kSheetColumn);
    TiXmlElement& table = Append(Append(workbook, "Worksheet", {{"ss:Name", title.c_str()}}), "Table");
    for (int i = 0; i < kWideColumns; ++i)
        Append(table, "Column", {{"ss:Width", "300"}, {"ss:StyleID", kWrappedStyle}});
    TiXmlElement& header = Append(table, "Row");
    // The fourteen headings cover the source and the languages; the spare, sheet and reference
    // columns have none. Read knows this row by its first heading and drops it.
    for (const char* heading : kHeadings)
        AppendCell(header, heading, {{"ss:StyleID", kBoldStyle}});
    return table;
}

void AppendTitleRows(TiXmlElement& table, const std::string& title)
{
    const std::string rule(43, '*');
    // Each title row has a single cell, so it never reaches the sheet column by which a block's
    // rows are recognised.
    for (const std::string& text : {std::string(), rule, EncodeCell(title, kSheetColumn), rule, std::string()})
        AppendCell(Append(table, "Row"), text, {{"ss:StyleID", kBoldStyle}});
}

void AppendSheet(TiXmlElement& table, std::span<const LocRow* const> rows, const std::string& sheet,
                 const std::string& sheetCell)
{
    for (const LocRow* row : rows) {
        if (row->sheet != sheet)
            continue;
        TiXmlElement& element = Append(table, "Row");
        // Every column gets a cell, even an empty one, so a cell's position is its column and no
        // ss:Index is needed.
        for (int column = 0; column < kColumnCount; ++column) {
            TiXmlElement& cell =
                AppendCell(element, EncodeCell(column == kSheetColumn ? sheetCell : CellOf(*row, column), column));
            if (column == kSourceColumn && !row->reference.empty())
                cell.SetAttribute("ss:HRef", EncodeCell(row->reference, kReferenceColumn).c_str());
        }
    }
}

std::string ShownName(const std::string& sheet)
{
    return sheet.empty() ? kCommon : sheet;
}

// The registered sheets that have rows, then the others under their own names.
std::vector<RegisteredSheet> OrderBlocks(std::set<std::string> names, std::span<const RegisteredSheet> registered)
{
    // The set of names is a copy from which extract removes each sheet placed, so one registered
    // twice gives one block and the last loop sees only the rest. Case is ignored in the match,
    // but the block keeps the rows' spelling, since AppendSheet compares exactly: Inventory
    // registered for rows in inventory gives a block named inventory.
    std::vector<RegisteredSheet> blocks;
    for (const RegisteredSheet& sheet : registered) {
        const auto name =
            std::ranges::find_if(names, [&](const std::string& n) { return Fw::EqualsNoCase(n, sheet.name); });
        if (name != names.end())
            blocks.push_back({names.extract(name).value(), sheet.description});
    }
    for (const std::string& name : names)
        blocks.push_back({name, ShownName(name)});
    return blocks;
}

} // namespace

Contents Read(const std::string& path, Layout layout, Purpose purpose)
{
    TiXmlDocument document;
    if (!XmlLoadFile(document, path)) {
        // A file that exists but cannot be opened counts as damaged, not missing, so that an
        // export refuses to replace it.
        const bool missing = document.ErrorId() == TiXmlBase::TIXML_ERROR_OPENING_FILE && !Os::GetFileInfo(path);
        return {missing ? Outcome::Missing : Outcome::Damaged};
    }
    const TiXmlElement* workbook = document.FirstChildElement("Workbook");
    if (!workbook)
        return {Outcome::Damaged};

    Contents contents;
    for (auto* sheet = workbook->FirstChildElement("Worksheet"); sheet;
         sheet = sheet->NextSiblingElement("Worksheet")) {
        const TiXmlElement* table = sheet->FirstChildElement("Table");
        // Rows of the worksheets before this one are still returned, along with the damaged
        // outcome.
        if (!table)
            return {Outcome::Damaged, std::move(contents.rows)};
        for (auto* element = table->FirstChildElement("Row"); element; element = element->NextSiblingElement("Row")) {
            LocRow row = layout == Layout::PerSheet ? ReadWorksheetRow(*element, *sheet, purpose)
                                                    : ReadBlockRow(*element, purpose);
            if (!row.source.empty() && row.source != kHeadings[kSourceColumn])
                contents.rows.push_back(std::move(row));
        }
    }
    return contents;
}

bool Write(const std::string& path, Layout layout, std::span<const LocRow* const> rows,
           std::span<const RegisteredSheet> sheets)
{
    // The names come from the rows, so a registered sheet without rows gets no worksheet or block.
    // The set also sorts them.
    std::set<std::string> names;
    for (const LocRow* row : rows)
        names.insert(row->sheet);

    TiXmlDocument document;
    TiXmlElement& workbook = AppendWorkbook(document);
    if (layout == Layout::PerSheet) {
        for (const std::string& name : names)
            AppendSheet(AppendTable(workbook, ShownName(name)), rows, name, name);
    } else {
        TiXmlElement& table = AppendTable(workbook, "LocKit");
        for (const RegisteredSheet& block : OrderBlocks(std::move(names), sheets)) {
            AppendTitleRows(table, block.description);
            AppendSheet(table, rows, block.name, ShownName(block.name));
        }
    }
    return XmlSaveFile(document, path);
}

} // namespace Workbook
