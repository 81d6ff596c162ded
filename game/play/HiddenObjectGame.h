// The base of every scene. A scene registers the widgets of its layout by name as targets, hidden objects, pickables
// and so on; this class hooks them up, turns clicks on them into the virtual operations below, finds hints among them
// and saves them. A name that matches no record, or no widget, changes nothing.
#pragma once

#include "framework/base/TPoint.h"
#include "game/play/HintMakerInterface.h"
#include "game/play/InventoryListener.h"
#include "game/play/MissClicks.h"
#include "game/play/ObjectCallbacks.h"
#include "game/play/SceneObjects.h"

class TGameCursor;
class THiddenObjectsListInterface;
class THintInterface;
class TInventoryInterface;

// The keys of the scenes that a search for work has already asked.
using VisitedScenes = std::vector<int>;

struct HiddenObjectOptions {
    int sortOrder = 0;
    std::string_view inventoryWidget = {}; // the item that finding it gives
    bool accessible = true;
    bool visible = true;
    bool found = false;
    bool hasDependency = false; // the list marks it as needing an action first
    bool handCursor = false;
};

struct PickableOptions {
    std::string_view particle = {};
    bool visible = true;
    bool hidden = false;
};

struct UsableOptions {
    bool visible = true;
    CursorKind cursor = CursorKind::Hand; // over the object; its target always shows CursorKind::Action
    bool hidden = false;
    bool targetHidden = false;
};

struct TaskOptions {
    bool visible = true;
    bool hidden = false;
};

// What ClearObjects removes besides the hidden objects.
struct ClearOptions {
    bool targets = false;
    bool hideList = false;
    bool stencils = false;
};

struct TransitionOptions {
    std::string_view zoomTo = {}; // a widget
    bool force = false;           // even if a fade-out is under way, whose end action is then dropped
};

class THiddenObjectGame : public THintMakerInterface, public TInventoryListener {
public:
    THiddenObjectGame();
    ~THiddenObjectGame() override;

    // The scene's progress, in steps of its own. Other scenes read it.
    int m_iCurState = 0;

    // Entering. The four managers must be set before anything is registered.

    void SetObjectsList(THiddenObjectsListInterface& list) { m_pList = &list; }
    void SetInventory(TInventoryInterface& inventory);
    void SetCursor(TGameCursor& cursor) { m_pCursor = &cursor; }
    void SetHintManager(THintInterface& hints);
    void SetListFlyoutPoint(int x, int y) { m_ListFlyoutPoint = {x, y}; }
    void SetInventoryFlyoutPoint(int x, int y) { m_InventoryFlyoutPoint = {x, y}; }
    // Also undoes the zoom of a transition. Pickables, usables and task objects always stay.
    void ClearObjects(ClearOptions also = {});

    // Targets

    // A name that is registered keeps its cursor kind: remove the target first to change it.
    void AddTargetObject(std::string_view widget, CursorKind cursor);
    void RemoveTargetObject(std::string_view widget);
    bool HasTargetObject(std::string_view widget) const;

    // Hidden objects. Widgets added under one display name are the instances of one object.

    void AddHiddenObject(std::string_view displayName, std::string_view widget, HiddenObjectOptions options = {});
    // Drops objects at random until `count` remain.
    void PickRandomObjects(int count);
    void FillObjectsList();
    void ShowHiddenObject(std::string_view widget);
    void HideHiddenObject(std::string_view widget);
    void HideAllHiddenObjects();
    void SetHiddenObjectAccessible(std::string_view widget);
    void SetHiddenObjectInaccessible(std::string_view widget);
    void SetHiddenObjectDependency(std::string_view widget, bool hasDependency);
    // Counts an instance as found at once, without a flight.
    void FindHiddenObjectInstance(std::string_view displayName, int index = 0);
    bool IsHiddenObjectFound(std::string_view widget) const;
    // Found, or flying to the list: after the base's OnWidgetClick, whether the click took it.
    bool IsHiddenObjectTaken(std::string_view widget) const;
    int GetFoundCount(std::string_view displayName) const;
    bool IsAnyObjectFlying() const;

    // Pickable objects

    void AddPickableObject(std::string_view widget, std::string_view inventoryWidget, std::string_view displayName,
                           PickableOptions options = {});
    void ShowPickableObject(std::string_view widget);
    void HidePickableObject(std::string_view widget);
    void EnablePickableHint(std::string_view widget);
    void DisablePickableHint(std::string_view widget);
    // As a click would, but also while the cursor holds something.
    void PickPickableObject(std::string_view widget);

    // Usable objects, all named by the widget that is carried

    void AddUsableObject(std::string_view widget, std::string_view target, UsableOptions options = {});
    // Its target goes too. The widget stays as it looks.
    void RemoveUsableObject(std::string_view widget, bool dropHeld = true);
    void ShowUsableTarget(std::string_view widget);
    void HideUsableTarget(std::string_view widget);

    // Task objects and stencils

    void AddTaskObject(std::string_view widget, std::string_view task, TaskOptions options = {});
    void AddStencilObject(std::string_view widget, std::string_view inventoryWidget);

    const SceneObjects& GetObjects() const { return m_Objects; }

    // Playing

    // Shows, hides and hooks the widgets as their records say.
    void UpdateWidgetStates();
    // Sets the cursor kind for whatever lies under the pointer.
    void UpdateCursorKind();
    void ResetCursorKind();
    void Update();
    // For every press, in game coordinates. True when the click penalty swallows it.
    bool CheckMissClicks(int x, int y);
    // Fades out, and then runs `onFadedOut`.
    void PlayTransition(hxAction onFadedOut, TransitionOptions options = {});

    // Hints. Each points at the first object of its kind that is worth it, and tells whether there was one.

    bool HintHiddenObject();
    bool HintPickableObject();
    bool HintUsableObject();
    // The widget at which HintPickableObject would point, or null.
    hxWidget* FindHintPickableObject();
    // Whether the player can get on in this scene, or in one that it leads to and that was not yet visited.
    virtual bool HasSomethingToDo(VisitedScenes& visited) = 0;
    void OnHintCharged() override;

    // The saved game. With `sceneOnly` just the progress is read, and no widget or manager is touched.

    void WriteState(TiXmlElement& parent) const;
    // The saved records replace all that were registered.
    void ReadState(const TiXmlElement& parent, bool sceneOnly);

    void OnInventoryItemClick(hxWidget& item) override;

protected:
    // What a scene overrides. A record is a copy, so a handler may add and remove objects before it calls the base.

    virtual void OnTargetClick(hxWidget& /*target*/) {}
    virtual void OnTargetMouseEnter(hxWidget& target);
    virtual void OnTargetMouseLeave(hxWidget& /*target*/) { ResetCursorKind(); }

    virtual void OnWidgetClick(hxWidget& hiddenObject);
    virtual void OnWidgetMouseEnter(hxWidget& hiddenObject);
    virtual void OnWidgetMouseLeave(hxWidget& /*hiddenObject*/) { ResetCursorKind(); }
    virtual void OnBeforeHiddenObjectClick(hxWidget& /*hiddenObject*/) {}
    virtual void OnInaccessibleObjectClick(hxWidget& /*hiddenObject*/) {}
    virtual void OnHiddenObjectFound(const std::string& /*displayName*/) {}
    virtual void OnHiddenObjectToInventory(const std::string& /*displayName*/, const std::string& /*inventoryWidget*/) {}
    // Once, when the last hidden object has been found.
    virtual void OnGameComplete() {}

    virtual void OnObjectPicked(hxWidget& widget, const PickableObject& pickable);
    virtual void OnPickableMouseEnter(hxWidget& widget);
    virtual void OnPickableMouseLeave(hxWidget& /*widget*/) { ResetCursorKind(); }

    virtual void OnUsableObjectClick(hxWidget& widget);
    virtual void OnUsableObjectUsed(const UsableObject& usable);
    virtual void OnTaskObjectClick(hxWidget& widget, const TaskObject& task);

    // An inventory item was clicked with another in hand. On false the clicked one is taken up instead.
    virtual bool CombineItems(hxWidget& /*clicked*/, hxWidget& /*held*/) { return false; }

    virtual bool IsWidgetInView(hxWidget& widget);
    virtual bool CanHintPickable(std::string_view /*widget*/) { return true; }
    virtual bool CanHintUsable(std::string_view /*widget*/) { return true; }

    // What ClearObjects hands to the objects list.
    bool m_bListBLayout = false;
    bool m_bListNamesOnly = false;

private:
    using WidgetHandler = void (THiddenObjectGame::*)(hxWidget&);

    ObjectCallbacks::Handler Callback(std::string_view name, WidgetHandler handler);
    void HandleTargetClick(hxWidget& target);
    void HandlePickableClick(hxWidget& widget);
    void HandleUsableClick(hxWidget& widget);
    void HandleUsableMouseEnter(hxWidget& widget);
    void HandleTaskClick(hxWidget& widget);

    bool IsHolding(std::string_view widget) const;
    void SetCursorKindIfFree(CursorKind kind);
    void StartFoundFlight(HiddenInstance& instance);
    void ChangeInstance(std::string_view widget, bool HiddenInstance::*flag, bool value);
    void ChangePickable(std::string_view widget, bool PickableObject::*flag, bool value);
    void SetUsableTargetHidden(std::string_view widget, bool hidden);
    void CountAsFound(HiddenObject& object, HiddenInstance& instance);
    void CheckAllFound();
    void ResumeFlights();
    void CancelFlights();
    void UnhookAll();

    const int m_iInstance;
    ObjectCallbacks m_HiddenCallbacks;
    ObjectCallbacks m_TargetCallbacks;
    ObjectCallbacks m_PickableCallbacks;
    ObjectCallbacks m_TaskCallbacks;
    ObjectCallbacks m_UsableCallbacks;

    THiddenObjectsListInterface* m_pList = nullptr;
    TInventoryInterface* m_pInventory = nullptr;
    TGameCursor* m_pCursor = nullptr;
    THintInterface* m_pHints = nullptr;

    SceneObjects m_Objects;
    MissClicks m_MissClicks;
    TPoint m_ListFlyoutPoint;
    TPoint m_InventoryFlyoutPoint;
    bool m_bGameEndCalled = false;
};

// Starts a search for work at `scene`, which will not come back to the scene that asks.
bool SceneHasWork(THiddenObjectGame& scene, int askingKey);
