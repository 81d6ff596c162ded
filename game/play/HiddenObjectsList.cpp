/*
 * Keeps the objects to be found as items in memory and draws them into the numbered text widgets
 * of one of two layouts. An item's index in the vector decides its line, so the order of adding is
 * the order on screen; the sort order is only stored and saved here. Adding an item or marking it
 * found redraws that item alone, while clearing, loading or switching the layout redraws
 * everything. A changed dependency is not drawn until the next Refresh.
 */
#include "game/play/HiddenObjectsList.h"

#include "engine/loc/LocKit.h"
#include "engine/widgets/hxTextLabel.h"
#include "framework/base/Strings.h"
#include "game/play/FindRecord.h"
#include "game/play/SavedFields.h"
#include "game/stage/WidgetRef.h"

namespace {

constexpr const char* kElement = "HiddenObjectsList";

// An object of this name stands for the differences between two pictures, and gets a sentence instead of a line.
constexpr std::string_view kDifferences = "#difference";

constexpr const char* kNormalColor = "0xFFFFFFFF";
constexpr const char* kDependentColor = "0xfff1e916";
constexpr const char* kFoundColor = "0x50FFFFFF";

struct Lines {
    const char* prefix;
    int count;

    TWidgetRef operator[](size_t index) const { return index < size_t(count) ? Widget(prefix, int(index) + 1) : nullptr; }

    void Blank(bool shown) const
    {
        for (int line = 0; line < count; ++line)
            (*this)[line].SetText("").SetClickable(false).Show(shown);
    }
};

constexpr Lines kLongLayout{"HOList_Item", 12};
constexpr Lines kBLayout{"HOList_BItem", 9};

// The number is put in by hand, because a translation is not to be trusted as a format.
std::string DescribeDifferences(int count)
{
    std::string text = LOC_GET_STRING("Find %d differences in the pictures");
    // For 3 the untranslated text becomes "Find 3 differences in the pictures". A text without the
    // placeholder is returned as it is.
    if (const size_t place = text.find("%d"); place != std::string::npos)
        text.replace(place, 2, std::to_string(count));
    return text;
}

} // namespace

void THiddenObjectsList::AddItem(std::string_view name, int sortOrder, int count, bool hasDependency)
{
    // The long layout sets the limit whichever layout is in use; items beyond the twelfth are
    // dropped.
    if (std::ssize(m_vItems) >= kLongLayout.count)
        return;
    m_vItems.push_back({.displayName = std::string(name),
                        .sortOrder = sortOrder,
                        .count = count,
                        .hasDependency = hasDependency});
    DrawItem(m_vItems.size() - 1);
}

void THiddenObjectsList::MarkFound(std::string_view name, int foundCount)
{
    if (Item* item = FindRecord(m_vItems, &Item::displayName, name)) {
        item->foundCount = foundCount;
        DrawItem(item - m_vItems.data());
    }
}

void THiddenObjectsList::Clear()
{
    m_vItems.clear();
    Refresh();
}

void THiddenObjectsList::SetBLayout(bool bLayout)
{
    m_bBLayout = bLayout;
    Refresh();
}

void THiddenObjectsList::SetItemDependency(std::string_view name, bool hasDependency)
{
    for (Item& item : m_vItems) {
        if (item.displayName == name)
            item.hasDependency = hasDependency;
    }
}

void THiddenObjectsList::Refresh()
{
    // Both sets are blanked, so that the lines of the layout not in use disappear and no old text
    // is left where the list has become shorter.
    kLongLayout.Blank(!m_bBLayout);
    kBLayout.Blank(m_bBLayout);
    for (size_t index = 0; index < m_vItems.size(); ++index)
        DrawItem(index);
}

void THiddenObjectsList::DrawItem(size_t index) const
{
    const Item& item = m_vItems[index];
    // The sentence gives the total, not what has been found. The item still holds its index, so
    // its line goes unused and those after it do not move up.
    if (item.displayName == kDifferences && item.count > 1) {
        Widget("gamemenu_centraltext").SetText(DescribeDifferences(item.count));
        return;
    }

    // Found outranks dependent: with 2 of 3 found the line keeps its unfound colour, at 3 it gets
    // the found one and is struck out.
    const bool allFound = item.foundCount == item.count;
    const char* unfoundColor = item.hasDependency ? kDependentColor : kNormalColor;
    const TWidgetRef line = (m_bBLayout ? kBLayout : kLongLayout)[index];
    line.SetText(GetLineText(item)).Set("Color", allFound ? kFoundColor : unfoundColor).SetInt("StrikeOut", allFound);
    // The cast gives null for a missing line as well as for a widget of another class, so neither
    // is fitted.
    if (auto* label = dynamic_cast<hxTextLabel*>(line.Get()))
        label->FitTextToWidth(1);
}

std::string THiddenObjectsList::GetLineText(const Item& item) const
{
    if (item.displayName.starts_with('*'))
        return {};
    if (item.count <= 1 || m_bNamesOnly)
        return item.displayName;
    // With one of three found, an item named Cup reads "Cup(1/3)".
    return item.displayName + Fw::StrFormat("(%d/%d)", item.foundCount, item.count);
}

void THiddenObjectsList::WriteState(TiXmlElement& parent) const
{
    TiXmlElement& element = Saved::AddManagerElement(parent, kElement);
    element.SetAttribute("usedCount", int(m_vItems.size()));
    for (const Item& item : m_vItems) {
        TiXmlElement& child = hxXmlAddChildElement(element, "Item");
        Saved::WriteText(child, "displayName", item.displayName);
        child.SetAttribute("sortOrder", item.sortOrder);
        child.SetAttribute("count", item.count);
        child.SetAttribute("numFound", item.foundCount);
        child.SetAttribute("m_bHasDependency", item.hasDependency);
    }
}

void THiddenObjectsList::ReadState(const TiXmlElement& parent)
{
    if (const TiXmlElement* element = parent.FirstChildElement(kElement)) {
        // The saved count is capped at 12, and children beyond it are ignored: a usedCount of 5
        // with 8 children reads 5.
        const int usedCount = std::min(Saved::ReadInt(*element, "usedCount"), kLongLayout.count);
        m_vItems.clear();
        for (const TiXmlElement* child : Saved::Children(*element, "Item")) {
            if (std::ssize(m_vItems) >= usedCount)
                break;
            m_vItems.push_back({.displayName = Saved::ReadText(*child, "displayName"),
                                .sortOrder = Saved::ReadInt(*child, "sortOrder"),
                                .count = Saved::ReadInt(*child, "count"),
                                .foundCount = Saved::ReadInt(*child, "numFound"),
                                .hasDependency = Saved::ReadBool(*child, "m_bHasDependency")});
        }
    }
    // In any case, since the bar has just been loaded afresh.
    Refresh();
}
