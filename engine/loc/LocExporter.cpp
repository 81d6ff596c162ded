/*
 * Collects texts for translation by searching raw source code, layout XML and trailer files, and
 * hands each one with a sheet name to the kit's AddText. Both scans go through Walk, which
 * supplies the real path for reading and a lower-case path from which sheet names are made. Source
 * code is searched with QuoteReader, whose views point into the loaded file. The scans belong
 * between the kit's BeginExport and FinishExport, because the latter erases rows that were not
 * added.
 */
#include "engine/loc/LocExporter.h"

#include "engine/loc/LocKit.h"
#include "framework/base/CodePages.h"
#include "framework/base/Environment.h"
#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/files/XmlFile.h"
#include "platform/Files.h"

#include <algorithm>
#include <functional>

namespace {

constexpr std::string_view kSourceExtension = ".cpp";

// Gets a file's path, and its path below the top folder in lower case.
using FileVisitor = std::function<void(const std::string& path, const std::string& below)>;

// Each level adds one backslash to the lower-case path, so counting them gives the depth. One
// failure ends the whole walk with false, although the files visited until then have been handled.
// Folders whose names begin with a dot are skipped, but such files are not.
bool Walk(const std::string& folder, const FileVisitor& visit, const std::string& below = {})
{
    constexpr int kDeepestFolder = 32; // links can make a tree endless
    if (!Os::CanListFolder(folder) || std::ranges::count(below, '\\') > kDeepestFolder)
        return false;

    for (const Os::FileInfo& entry : Os::ListFolder(folder)) {
        const std::string path = Fw::AddTrailingSlash(folder) + entry.name;
        const std::string name = below + Fw::StringToLower(entry.name);
        if (!entry.isFolder)
            visit(path, name);
        else if (!entry.name.starts_with('.') && !Walk(path, visit, name + '\\'))
            return false;
    }
    return true;
}

// Our sources are UTF-8; anything else is taken to be in code page 1252 already.
std::string ToSourceText(std::string_view bytes)
{
    return Fw::IsValidUtf8(bytes) ? hxWideToAnsi(hxUtf8ToWide(bytes)) : std::string(bytes);
}

// Reads quoted texts from raw source code. Escapes mean nothing to it.
class QuoteReader {
public:
    explicit QuoteReader(std::string_view source)
        : m_Rest(source)
    {
    }

    std::string_view Rest() const { return m_Rest; }

    // Without a match the reader is emptied, so loops that test the result end.
    bool SkipPast(std::string_view pattern)
    {
        const size_t at = m_Rest.find(pattern);
        m_Rest.remove_prefix(at == m_Rest.npos ? m_Rest.size() : at + pattern.size());
        return at != m_Rest.npos;
    }

    // The next quoted text, wherever it opens; "" when there is none.
    std::string_view Next()
    {
        SkipPast("\"");
        // The view is kept from before the search for the closing quote, then cut at that quote:
        // (12, "Cup") gives Cup, and the reader stands at the bracket. A quote that never closes
        // gives an empty text and an empty reader.
        const std::string_view text = m_Rest;
        return SkipPast("\"") ? text.substr(0, text.find('"')) : "";
    }

    // find gives npos, the largest size_t, when it fails. A quote on a last line without a line
    // break therefore counts, and no quote at all gives false.
    bool HasQuoteOnLine() const { return m_Rest.find('"') < m_Rest.find('\n'); }
    std::string_view NextOnLine() { return HasQuoteOnLine() ? Next() : ""; }

private:
    std::string_view m_Rest;
};

// What stands on the line of `rest` before it.
std::string_view LineBefore(std::string_view source, std::string_view rest)
{
    // The second view must be the tail of the first, since only the lengths are used. On the first
    // line rfind gives npos, and npos + 1 is 0, which keeps the whole line.
    const std::string_view before = source.substr(0, source.size() - rest.size());
    return before.substr(before.rfind('\n') + 1);
}

// Null when the widget has no such property, but an empty text when the property is there without
// a value.
const char* PropertyOf(const TiXmlElement& widget, const char* property)
{
    const TiXmlElement* element = widget.FirstChildElement(property);
    const char* value = element ? element->Attribute("value") : nullptr;
    return element && !value ? "" : value;
}

// The widget belongs to the document, which the caller must keep alive while it steps through the
// siblings. Null makes the callers' loops end at once.
const TiXmlElement* LoadFirstWidget(TiXmlDocument& document, const std::string& layoutFile)
{
    const TiXmlElement* root = XmlLoadFile(document, layoutFile) ? document.FirstChildElement("WidgetLayout") : nullptr;
    return root ? root->FirstChildElement("Widget") : nullptr;
}

} // namespace

bool LocExporter::ScanSources(const std::string& folder)
{
    return Walk(folder, [this](const std::string& path, const std::string& below) {
        const std::string_view name = Fw::GetFileNameWithExtension(below);
        if (Fw::Contains(name, kSourceExtension))
            ScanSourceFile(path, std::string(name.substr(0, name.find(kSourceExtension))));
    });
}

bool LocExporter::ScanLayouts(const std::string& screenFolder)
{
    return Walk(screenFolder, [this](const std::string& path, const std::string& below) {
        const std::string_view name = Fw::GetFileNameWithExtension(below);
        if (Fw::Contains(name, ".xml")) {
            // All layouts below one top folder share its sheet: screen_1_1\popup\layout.xml goes
            // to screen_1_1_layout.
            ExportLayoutTexts(path, below.substr(0, below.find('\\')) + "_layout");
        } else if (name == "text") {
            std::string folders = Fw::GetFileDir(below);
            std::ranges::replace(folders, '\\', '_');
            ExportTrailerTexts(path, "trailer_" + folders);
        }
    });
}

void LocExporter::ScanSourceFile(const std::string& path, const std::string& base)
{
    const std::string source = Os::ReadFile(path).value_or("");
    const auto add = [this](std::string_view text, std::string_view sheet, std::string_view reference = {}) {
        m_Kit.AddText(ToSourceText(text), sheet, reference);
    };

    for (const std::string_view call : {"Loc.Get(", "Loc.GetC("}) {
        for (QuoteReader reader(source); reader.SkipPast(call);)
            add(reader.NextOnLine(), "");
    }
    for (QuoteReader reader(source); reader.SkipPast("LOC_GET_HOITEM");) {
        // For AddHiddenObject("cup", LOC_GET_HOITEM("Cup")) the line up to the macro's name yields
        // the widget cup, and the main reader goes on to the text Cup. A macro without
        // AddHiddenObject before it on its line is passed over.
        QuoteReader call(LineBefore(source, reader.Rest()));
        if (!call.SkipPast("AddHiddenObject"))
            continue;
        const std::string_view widget = call.Next();
        add(reader.NextOnLine(), base, widget.empty() ? "" : FindItemImage("screen\\" + base, widget));
    }
    for (QuoteReader reader(source); reader.SkipPast("LOC_GET_STRING");)
        add(reader.NextOnLine(), base + "_msg");
    for (QuoteReader reader(source); reader.SkipPast("LOC_GET_PICITEM");) {
        // The first literal names the widget that has the picture and the second is the text, so
        // the two reads must stay in this order.
        const std::string picture = FindItemImage("screen\\inventory", reader.Next());
        add(reader.NextOnLine(), "inventory", picture);
    }
    for (QuoteReader reader(source); reader.SkipPast("LOC_GET_SCRSTRING");) {
        if (!reader.HasQuoteOnLine())
            continue;
        const std::string_view sheet = reader.Next();
        add(reader.Next(), sheet);
    }
}

std::string LocExporter::FindItemImage(const std::string& folder, std::string_view name)
{
    // Sub-folders are searched before the folder's own layout, and the first match ends the
    // search.
    GroupFindData find{.pattern = folder + "\\*.*"};
    for (bool more = GroupStoreFindFirstDir(&find); more; more = GroupStoreFindNextDir(&find)) {
        if (std::string picture = FindItemImage(folder + '\\' + find.name, name); !picture.empty())
            return picture;
    }

    TiXmlDocument document;
    for (auto* widget = LoadFirstWidget(document, folder + "\\layout.xml"); widget;
         widget = widget->NextSiblingElement("Widget")) {
        const char* image = PropertyOf(*widget, "Image");
        const char* widgetName = widget->Attribute("name");
        // The .jpg is a fallback that is not looked up, so a picture found in neither format still
        // gives a path.
        if (image && name == (widgetName ? widgetName : ""))
            return Fw::GetBaseFolder() + image + (GroupFileFind(std::string(image) + ".png") >= 0 ? ".png" : ".jpg");
    }
    return {};
}

void LocExporter::ExportLayoutTexts(const std::string& path, const std::string& sheet)
{
    TiXmlDocument document;
    for (auto* widget = LoadFirstWidget(document, path); widget; widget = widget->NextSiblingElement("Widget")) {
        if (const char* text = PropertyOf(*widget, "Text"))
            m_Kit.AddText(hxWideToAnsi(hxUtf8ToWide(text)), sheet, "");
    }
}

// The lines come in groups of four, of which the second is a page's text.
void LocExporter::ExportTrailerTexts(const std::string& path, const std::string& sheet)
{
    const std::string file = Os::ReadFile(path).value_or("");
    std::string_view rest = file;
    for (int number = 0; !rest.empty(); ++number) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        if (number % 4 == 1)
            m_Kit.AddText(ToSourceText(rest.substr(0, end)), sheet, "");
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}
