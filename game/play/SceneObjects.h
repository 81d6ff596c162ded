// What a scene has registered for the player to find, click, take and carry. Records know their widgets by name only,
// because they outlive the layout and go into the saved game.
#pragma once

#include "game/CursorKind.h"
#include "game/play/FlightToBar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TiXmlElement;

// One widget of a hidden object.
struct HiddenInstance {
    std::string widget;
    std::string inventoryWidget; // the item that finding it gives, if any
    bool accessible = true;
    bool visible = true;
    bool found = false;
    bool hasDependency = false;
    bool handCursor = false;
    std::optional<FlightToBar> flight = {}; // on its way to the list, where it will count as found

    bool IsTaken() const { return found || flight; }
};

// One entry of the objects list.
struct HiddenObject {
    static constexpr size_t kMaxInstances = 50;

    std::string displayName;
    int sortOrder = 0;
    std::vector<HiddenInstance> instances = {};

    int GetFoundCount() const;
    bool HasDependency() const;
    // An object whose name begins with '*' is not listed, not hinted at and not needed to finish.
    bool IsOptional() const { return displayName.starts_with('*'); }
};

struct TargetObject {
    std::string widget;
    CursorKind cursor = CursorKind::Arrow;
};

// A widget that shows only while the cursor holds a certain item.
struct StencilObject {
    std::string widget;
    std::string inventoryWidget;
};

// A thing that a click moves into the inventory.
struct PickableObject {
    std::string widget;
    std::string inventoryWidget;
    std::string displayName;
    std::string particle; // its sparkle, if it has one
    bool visible = true;  // until it is taken
    bool hidden = false;  // for now, as in a close-up that is closed
    bool hinted = true;   // not saved

    bool IsPresent() const { return visible && !hidden; }
};

// A thing that the cursor carries onto a target of the same scene.
struct UsableObject {
    std::string widget;
    std::string target;
    CursorKind cursor = CursorKind::Hand;
    bool visible = true; // until it is used
    bool hidden = false;
    bool targetHidden = false;

    bool IsPresent() const { return visible && !hidden; }
};

// A thing that a click turns into a task of the journal.
struct TaskObject {
    std::string widget;
    std::string task;
    bool visible = true;
    bool hidden = false;

    bool IsPresent() const { return visible && !hidden; }
};

// Every list is in the order of registration, which is the order in which hints are given.
struct SceneObjects {
    struct InstancePlace {
        HiddenObject* object = nullptr;
        HiddenInstance* instance = nullptr;

        explicit operator bool() const { return instance != nullptr; }
    };

    std::vector<HiddenObject> hiddenObjects;
    std::vector<TargetObject> targets;
    std::vector<std::string> hideList;
    std::vector<StencilObject> stencils;
    std::vector<PickableObject> pickables;
    std::vector<UsableObject> usables;
    std::vector<TaskObject> tasks;

    // To the object of that name, which its first instance creates. Null when the object is full.
    HiddenInstance* AddInstance(std::string_view displayName, int sortOrder, HiddenInstance instance);
    InstancePlace FindInstance(std::string_view widget);
    const HiddenInstance* FindInstance(std::string_view widget) const;
    // False for a scene without hidden objects.
    bool AreAllFound() const;

    // As children of the "HiddenObjectGame" element. A flight that is read back has yet to be resumed.
    void Write(TiXmlElement& parent) const;
    static SceneObjects Read(const TiXmlElement& parent);
};
