/*
 * Turns layout files into widgets and widgets into layout files. Load and LoadParticleCopy each
 * pass Read a function for the root element; Read opens the document, checks the root and turns
 * the outcome into a Result. The function walks the widget elements, finds or creates a widget
 * through the manager, and lets ReadState apply what the element holds. Widgets obtained from
 * Create collect in m_vCreated, so GetCreatedWidgets is to be asked after a load. Save is static
 * and shares only the tags with the reading side.
 */
#include "engine/layout/hxLayoutFile.h"

#include "engine/hxXml.h"
#include "engine/widgets/hxParticleSource.h"
#include "engine/widgets/hxScreen.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/Strings.h"
#include "framework/media/files/XmlFile.h"

namespace {

constexpr const char* kRootTag = "WidgetLayout";
constexpr const char* kWidgetTag = "Widget";
constexpr std::string_view kRawDataTag = "ZZZRAWData";

bool HasNameAndClass(const TiXmlElement& element)
{
    return element.Attribute("name") && element.Attribute("class");
}

bool IsOfClass(const TiXmlElement& element, std::string_view className)
{
    const char* text = element.Attribute("class");
    return text && text == className;
}

// Stops at the first element that fails.
template <class ReadElement>
bool ReadEachWidget(const TiXmlElement& root, ReadElement read)
{
    for (auto* element = root.FirstChildElement(kWidgetTag); element;
         element = element->NextSiblingElement(kWidgetTag)) {
        if (!read(*element))
            return false;
    }
    return true;
}

// An absent attribute leaves the flag as it was, whereas hxXmlGetBoolAttribute alone would reset
// it to false.
void ReadFlagIfPresent(const TiXmlElement& element, const char* name, bool& flag)
{
    if (element.Attribute(name))
        hxXmlGetBoolAttribute(&element, name, &flag);
}

void WriteValue(TiXmlElement& parent, const char* tag, const std::string& value)
{
    hxXmlAddChildElement(parent, tag).SetAttribute("value", value.c_str());
}

} // namespace

hxLayoutFile::hxLayoutFile(hxLayoutManager& manager, std::string_view file)
    : m_Manager(manager)
    , m_strFile(file)
{
}

template <class ReadRoot>
hxLayoutFile::Result hxLayoutFile::Read(ReadRoot readRoot)
{
    TiXmlDocument document;
    const TiXmlElement* root = XmlLoadFile(document, m_strFile) ? document.FirstChildElement(kRootTag) : nullptr;
    if (root && root->Attribute("version") && readRoot(*root))
        return Result::Loaded;

    Fw::ReportMissing("layout", m_strFile);
    // Without the right root tag no widget has been touched yet. A root that lacks "version", or a
    // widget element that fails, counts as malformed, and the manager then clears the layout.
    return root ? Result::Malformed : Result::Unreadable;
}

hxLayoutFile::Result hxLayoutFile::Load(bool applyScreenProperties)
{
    // The screen's element is read in both passes. The second time the widget already exists, so
    // its values are merely applied again.
    const auto readAny = [&](const TiXmlElement& element) { return ReadWidgetElement(element, applyScreenProperties); };
    const auto readScreen = [&](const TiXmlElement& element) {
        return !IsOfClass(element, hxScreen::kClassName) || readAny(element);
    };
    // The screen comes first wherever it stands, because it is the parent of all that name no other.
    return Read(
        [&](const TiXmlElement& root) { return ReadEachWidget(root, readScreen) && ReadEachWidget(root, readAny); });
}

hxLayoutFile::Result hxLayoutFile::LoadParticleCopy(const std::string& prefix)
{
    int count = 0;
    const auto readSource = [&](const TiXmlElement& element) {
        if (!HasNameAndClass(element))
            return false;
        const char* name = element.Attribute("name");
        // Returning true skips the element and lets the walk go on; false would make the whole
        // file malformed.
        if (!IsOfClass(element, hxParticleSource::kClassName) || Fw::EqualsNoCase(name, hxScreen::kName))
            return true;
        // With the prefix "PARTICLE_1_", a first source called "Tail" becomes "PARTICLE_1_1_Tail".
        // The count keeps sources of the same name apart.
        hxWidget* source = Create(element, prefix + std::to_string(++count) + '_' + name, {});
        return source && ReadState(element, *source, Apply::PropertiesOnly);
    };
    return Read([&](const TiXmlElement& root) { return ReadEachWidget(root, readSource); });
}

hxLayoutGroup hxLayoutFile::GetCreatedWidgets() const
{
    // A widget that appears under the pointer runs its callback at once, and that may delete others.
    hxLayoutGroup group = m_vCreated;
    std::erase_if(group, [](const hxWidget* widget) { return widget->IsDeleted(); });
    return group;
}

bool hxLayoutFile::ReadWidgetElement(const TiXmlElement& element, bool applyScreenProperties)
{
    if (!HasNameAndClass(element))
        return false;
    const std::string_view name = element.Attribute("name");
    // A widget that already exists is only updated. It does not enter m_vCreated, so unloading
    // this file later leaves it in place.
    hxWidget* widget = m_Manager.TryFindWidget(name);
    if (!widget)
        widget = Create(element, name, m_strFile);

    const bool spared = !applyScreenProperties && name == hxScreen::kName;
    return widget && ReadState(element, *widget, spared ? Apply::RawDataOnly : Apply::Everything);
}

hxWidget* hxLayoutFile::Create(const TiXmlElement& element, std::string_view name, std::string_view layoutFile)
{
    const char* parentName = element.Attribute("parent");
    // The parent has to exist by now. A name that is not found gives null, and CreateWidget then
    // puts the widget under the screen.
    hxWidget* parent = parentName ? m_Manager.TryFindWidget(parentName) : nullptr;
    hxWidget* widget = m_Manager.CreateWidget(element.Attribute("class"), name, parent, layoutFile);
    if (widget)
        m_vCreated.push_back(widget);
    return widget;
}

bool hxLayoutFile::ReadState(const TiXmlElement& element, hxWidget& widget, Apply apply)
{
    ReadFlagIfPresent(element, "editorHidden", widget.m_Editor.hidden);
    ReadFlagIfPresent(element, "editorFrozen", widget.m_Editor.frozen);

    // Children are applied one by one in file order, so when one has no "value", those before it
    // have already changed the widget.
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string_view tag = child->Value();
        const char* value = child->Attribute("value");
        if (!value)
            return false;
        if (!Fw::Contains(tag, kRawDataTag)) {
            if (apply != Apply::RawDataOnly)
                widget.SetPropertyByName(tag, value);
        } else if (apply != Apply::PropertiesOnly) {
            // The digits after the tag are the item's index: "ZZZRAWData12" sets item 12.
            widget.SetRawData(Fw::ParseInt(tag.substr(kRawDataTag.size())), value);
        }
    }
    return true;
}

// Writes all registered widgets in name order, whichever file they came from.
bool hxLayoutFile::Save(const hxLayoutManager& manager, std::string_view file)
{
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    TiXmlElement& root = hxXmlAddChildElement(document, kRootTag);
    root.SetAttribute("version", 1);
    for (hxWidget* widget : manager.GetWidgets())
        WriteWidgetElement(hxXmlAddChildElement(root, kWidgetTag), *widget);
    return XmlSaveFile(document, file);
}

void hxLayoutFile::WriteWidgetElement(TiXmlElement& element, hxWidget& widget)
{
    element.SetAttribute("class", widget.GetClassName().c_str());
    element.SetAttribute("name", widget.GetName().c_str());
    // The flags are written as 1 or 0, which ReadFlagIfPresent reads back.
    element.SetAttribute("editorHidden", widget.m_Editor.hidden);
    element.SetAttribute("editorFrozen", widget.m_Editor.frozen);
    if (const hxWidget* parent = widget.GetParent())
        element.SetAttribute("parent", parent->GetName().c_str());

    for (int index = 0; index < widget.GetPropertyCount(); ++index)
        WriteValue(element, widget.GetPropertyName(index), widget.GetProperty(index));
    // The joined tag is a temporary that lives until WriteValue returns, which is long enough
    // because TinyXML copies the name.
    for (int item = 0; item < widget.GetRawDataCount(); ++item)
        WriteValue(element, (std::string(kRawDataTag) + std::to_string(item)).c_str(), widget.GetRawData(item));
}
