// A scene's objects in the saved game. Each kind of record lists its attributes once, for writing and for reading.
#include "game/play/SavedFields.h"
#include "game/play/SceneObjects.h"

#include <concepts>

namespace {

// Takes the same calls as Reader, so that one Transfer per kind of record serves both directions.
struct Writer {
    TiXmlElement& element;

    void operator()(const char* name, const std::string& value) const { Saved::WriteName(element, name, value); }
    // Stored as the number 1 or 0, which ReadBool turns back into a flag.
    void operator()(const char* name, bool value) const { element.SetAttribute(name, value); }
    void operator()(const char* name, CursorKind value) const { element.SetAttribute(name, int(value)); }
    void Text(const char* name, const std::string& text) const { Saved::WriteText(element, name, text); }
};

// Overwrites the field even when the attribute is absent, so a missing "bVisible" gives false
// although the record itself starts with true.
struct Reader {
    const TiXmlElement& element;

    void operator()(const char* name, std::string& value) const { value = Saved::ReadName(element, name); }
    void operator()(const char* name, bool& value) const { value = Saved::ReadBool(element, name); }
    void operator()(const char* name, CursorKind& value) const
    {
        // Only numbers from 0 up to that of Hand are cast. A stored -1, for instance, becomes the
        // arrow instead of a value outside the enumeration.
        const int number = Saved::ReadInt(element, name);
        value = number >= 0 && number <= int(CursorKind::Hand) ? CursorKind(number) : CursorKind::Arrow;
    }
    void Text(const char* name, std::string& text) const { text = Saved::ReadText(element, name); }
};

// The record, with or without const.
template <class T, class Record>
concept Some = std::same_as<const T, const Record>;

// The record is const when a Writer is passed and mutable when a Reader is, and the concept admits
// both while still telling the record types apart. The flight is not among these fields:
// WriteHiddenObject and ReadHiddenObject deal with it.
void Transfer(const auto& field, Some<HiddenInstance> auto& instance)
{
    field("Widget", instance.widget);
    field("InventoryWidget", instance.inventoryWidget);
    field("bAccesible", instance.accessible); // Saved games spell it this way.
    field("bVisible", instance.visible);
    field("bFound", instance.found);
    field("bHasDependency", instance.hasDependency);
    field("bHandCursor", instance.handCursor);
}

void Transfer(const auto& field, Some<TargetObject> auto& target)
{
    field("Widget", target.widget);
    field("Cursor", target.cursor);
}

// An entry of the hide list is a bare string, so it gets an element with this single attribute.
void Transfer(const auto& field, Some<std::string> auto& hiddenWidget)
{
    field("Widget", hiddenWidget);
}

void Transfer(const auto& field, Some<StencilObject> auto& stencil)
{
    field("InventoryWidget", stencil.inventoryWidget);
    field("Widget", stencil.widget);
}

// `hinted` is not transferred, so a record that is read back has its default of true.
void Transfer(const auto& field, Some<PickableObject> auto& pickable)
{
    field("widgetName", pickable.widget);
    field("invWidgetName", pickable.inventoryWidget);
    field.Text("invName", pickable.displayName);
    field("particleName", pickable.particle);
    field("bVisible", pickable.visible);
    field("bHidden", pickable.hidden);
}

void Transfer(const auto& field, Some<UsableObject> auto& usable)
{
    field("widgetName", usable.widget);
    field("onWidgetName", usable.target);
    field("bVisible", usable.visible);
    field("bHidden", usable.hidden);
    field("bTargetHidden", usable.targetHidden);
    field("cursor_kind", usable.cursor);
}

void Transfer(const auto& field, Some<TaskObject> auto& task)
{
    field("widgetName", task.widget);
    field("taskItemName", task.task);
    field("bVisible", task.visible);
    field("bHidden", task.hidden);
}

// Pairs each element name with its list, so that Write and Read cannot differ in them. The visitor
// has to be generic, as the lists hold different types. Hidden objects are left out because their
// elements are nested.
void ForEachPlainList(Some<SceneObjects> auto& objects, const auto& visit)
{
    visit("TargetObject", objects.targets);
    visit("HideObject", objects.hideList);
    visit("StencilObject", objects.stencils);
    visit("PickableObject", objects.pickables);
    visit("UsableObject", objects.usables);
    visit("TaskObject", objects.tasks);
}

void WriteHiddenObject(TiXmlElement& element, const HiddenObject& object)
{
    // Reading goes by the "SubObject" children and not by this number.
    element.SetAttribute("count", int(object.instances.size()));
    Saved::WriteText(element, "displayName", object.displayName);
    element.SetAttribute("sortOrder", object.sortOrder);
    for (const HiddenInstance& instance : object.instances) {
        TiXmlElement& child = hxXmlAddChildElement(element, "SubObject");
        Transfer(Writer{child}, instance);
        if (instance.flight)
            instance.flight->Write(child);
    }
}

// Rebuilds the object through AddInstance, so the name groups the instances again and the limit
// holds: a 51st child would be dropped. An element without children creates no object.
void ReadHiddenObject(const TiXmlElement& element, SceneObjects& objects)
{
    for (const TiXmlElement* child : Saved::Children(element, "SubObject")) {
        HiddenInstance instance;
        Transfer(Reader{*child}, instance);
        // The flight needs the widget's name, so this has to follow Transfer. An instance already
        // found gets no flight, whatever the element holds.
        if (FlightToBar flight(instance.widget); !instance.found && flight.Read(*child))
            instance.flight = flight;
        objects.AddInstance(Saved::ReadText(element, "displayName"), Saved::ReadInt(element, "sortOrder"), instance);
    }
}

} // namespace

void SceneObjects::Write(TiXmlElement& parent) const
{
    for (const HiddenObject& object : hiddenObjects)
        WriteHiddenObject(hxXmlAddChildElement(parent, "HiddenObject"), object);
    // Records are appended in list order and Children returns them in document order, so the order
    // of registration survives saving and loading.
    ForEachPlainList(*this, [&](const char* name, const auto& records) {
        for (const auto& record : records)
            Transfer(Writer{hxXmlAddChildElement(parent, name)}, record);
    });
}

SceneObjects SceneObjects::Read(const TiXmlElement& parent)
{
    SceneObjects objects;
    for (const TiXmlElement* element : Saved::Children(parent, "HiddenObject"))
        ReadHiddenObject(*element, objects);
    // Each record is created with its defaults in the list and then filled in place, so a field
    // that Transfer does not name keeps its default.
    ForEachPlainList(objects, [&](const char* name, auto& records) {
        for (const TiXmlElement* element : Saved::Children(parent, name))
            Transfer(Reader{*element}, records.emplace_back());
    });
    return objects;
}
