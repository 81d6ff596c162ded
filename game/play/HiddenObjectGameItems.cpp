// What the player clicks, takes and carries in a THiddenObjectGame: targets, pickables, usables, task objects and the
// items of the inventory.
#include "engine/hxWidget.h"
#include "game/Cursor.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/play/FindRecord.h"
#include "game/play/HiddenObjectGame.h"
#include "game/play/HintInterface.h"
#include "game/play/InventoryInterface.h"
#include "game/stage/WidgetRef.h"

// Targets

void THiddenObjectGame::AddTargetObject(std::string_view widget, CursorKind cursor)
{
    if (HasTargetObject(widget))
        return;
    m_Objects.targets.push_back({std::string(widget), cursor});
    m_TargetCallbacks.Hook(widget);
    // The pointer may already rest on the new target, and then no mouse enter would follow, so the
    // cursor kind is worked out here.
    UpdateCursorKind();
}

void THiddenObjectGame::RemoveTargetObject(std::string_view widget)
{
    // Unhook is static and gets just a name. The check keeps a name that is no target, but perhaps
    // a pickable or a task object, from losing its hook.
    if (!HasTargetObject(widget))
        return;
    ObjectCallbacks::Unhook(widget);
    EraseByWidget(m_Objects.targets, widget);
    UpdateCursorKind();
}

bool THiddenObjectGame::HasTargetObject(std::string_view widget) const
{
    return FindByWidget(m_Objects.targets, widget) != nullptr;
}

void THiddenObjectGame::HandleTargetClick(hxWidget& target)
{
    if (m_pCursor->IsClickPenaltyActive())
        return;
    PlaySound(Sound::TargetClick);
    // The cursor knows what it carries by widget name, and that name is the key of the usables.
    // With a usable {key, door} in hand, a click on door goes to OnUsableObjectUsed, while a click
    // on another target, or on door while targetHidden is set, is an ordinary OnTargetClick.
    const UsableObject* held = FindByWidget(m_Objects.usables, m_pCursor->GetAttachmentName());
    if (held && held->target == target.GetName() && !held->targetHidden)
        OnUsableObjectUsed(UsableObject(*held));
    else
        OnTargetClick(target);
}

void THiddenObjectGame::OnTargetMouseEnter(hxWidget& target)
{
    if (const TargetObject* record = FindByWidget(m_Objects.targets, target.GetName()))
        SetCursorKindIfFree(record->cursor);
}

// Pickable objects

void THiddenObjectGame::AddPickableObject(std::string_view widget, std::string_view inventoryWidget,
                                          std::string_view displayName, PickableOptions options)
{
    // The first registration wins, so a pickable that was taken, and has visible false, stays
    // taken when the scene adds it again.
    if (FindByWidget(m_Objects.pickables, widget))
        return;
    m_Objects.pickables.push_back({.widget = std::string(widget),
                                   .inventoryWidget = std::string(inventoryWidget),
                                   .displayName = std::string(displayName),
                                   .particle = std::string(options.particle),
                                   .visible = options.visible,
                                   .hidden = options.hidden});
    m_PickableCallbacks.Hook(widget);
}

void THiddenObjectGame::ChangePickable(std::string_view widget, bool PickableObject::*flag, bool value)
{
    if (PickableObject* pickable = FindByWidget(m_Objects.pickables, widget)) {
        pickable->*flag = value;
        UpdateWidgetStates();
    }
}

// Only hidden is cleared. Taking a pickable clears visible instead, which HandlePickableClick
// tests, so this does not let a taken one be clicked again.
void THiddenObjectGame::ShowPickableObject(std::string_view widget)
{
    ChangePickable(widget, &PickableObject::hidden, false);
}

void THiddenObjectGame::HidePickableObject(std::string_view widget)
{
    ChangePickable(widget, &PickableObject::hidden, true);
}

void THiddenObjectGame::EnablePickableHint(std::string_view widget)
{
    ChangePickable(widget, &PickableObject::hinted, true);
}

void THiddenObjectGame::DisablePickableHint(std::string_view widget)
{
    ChangePickable(widget, &PickableObject::hinted, false);
}

void THiddenObjectGame::HandlePickableClick(hxWidget& widget)
{
    // Opening a close-up shows all its widgets, also one that has been taken.
    const PickableObject* pickable = FindByWidget(m_Objects.pickables, widget.GetName());
    if (pickable && pickable->visible && !m_pCursor->GetAttachment())
        PickPickableObject(widget.GetName());
}

// Takes the object whatever its visible and hidden flags say, so a caller other than
// HandlePickableClick has to decide whether it may still be taken. Without a record or a widget
// nothing happens, as the handler needs both.
void THiddenObjectGame::PickPickableObject(std::string_view widget)
{
    const PickableObject* pickable = FindByWidget(m_Objects.pickables, widget);
    hxWidget* picked = pickable ? Widget(widget).Get() : nullptr;
    if (!picked)
        return;
    PlaySound(Sound::PickUp);
    OnObjectPicked(*picked, PickableObject(*pickable));
    UpdateWidgetStates();
}

void THiddenObjectGame::OnObjectPicked(hxWidget& widget, const PickableObject& pickable)
{
    widget.Hide();
    m_pInventory->AddItem(pickable.displayName, pickable.inventoryWidget);
    FlightToBar(widget.GetName()).Start(m_InventoryFlyoutPoint);
    // The parameter is a copy, so the change has to go to the record itself. It is looked up again
    // because an override may have removed it before calling the base.
    if (PickableObject* record = FindByWidget(m_Objects.pickables, pickable.widget))
        record->visible = false;
}

void THiddenObjectGame::OnPickableMouseEnter(hxWidget& /*widget*/)
{
    SetCursorKindIfFree(CursorKind::Hand);
}

hxWidget* THiddenObjectGame::FindHintPickableObject()
{
    for (const PickableObject& pickable : m_Objects.pickables) {
        // The tests on the record and the scene's veto come before the widget is looked up. A
        // failure moves on to the next pickable, so one that is out of view does not block the
        // hint for those after it.
        if (!pickable.IsPresent() || !pickable.hinted || !CanHintPickable(pickable.widget))
            continue;
        const TWidgetRef widget = Widget(pickable.widget);
        if (widget.IsShown() && widget.GetInt("IgnoreMouseClicks") == 0 && IsWidgetInView(*widget.Get()))
            return widget.Get();
    }
    return nullptr;
}

bool THiddenObjectGame::HintPickableObject()
{
    const hxWidget* widget = FindHintPickableObject();
    // Called with null too when nothing qualifies, unlike the other two hints, which call the
    // manager only once they have an object.
    m_pHints->PointAtWidget(widget);
    return widget != nullptr;
}

// Usable objects

void THiddenObjectGame::AddUsableObject(std::string_view widget, std::string_view target, UsableOptions options)
{
    // A known usable that is still visible gets its target registered again if that had gone;
    // after use, with visible false, the target stays away. The pointer survives AddTargetObject,
    // which adds to the targets and not to the usables.
    const UsableObject* known = FindByWidget(m_Objects.usables, widget);
    // The target of one that has been used up does not come back.
    if (!known || known->visible)
        AddTargetObject(target, CursorKind::Action);
    if (known)
        return;
    m_Objects.usables.push_back({.widget = std::string(widget),
                                 .target = std::string(target),
                                 .cursor = options.cursor,
                                 .visible = options.visible,
                                 .hidden = options.hidden,
                                 .targetHidden = options.targetHidden});
    m_UsableCallbacks.Hook(widget);
}

void THiddenObjectGame::RemoveUsableObject(std::string_view widget, bool dropHeld)
{
    const UsableObject* usable = FindByWidget(m_Objects.usables, widget);
    if (!usable)
        return;
    ResetCursorKind();
    // The pointer leads into the vector that is erased from below, so the target has to go first;
    // after the erase its name could no longer be read.
    RemoveTargetObject(usable->target);
    ObjectCallbacks::Unhook(widget);
    EraseByWidget(m_Objects.usables, widget);
    // Lets go of whatever the cursor holds, without comparing it with the widget. Pass false to
    // leave the hand alone.
    if (dropHeld)
        m_pCursor->DetachWidget();
}

void THiddenObjectGame::SetUsableTargetHidden(std::string_view widget, bool hidden)
{
    if (UsableObject* usable = FindByWidget(m_Objects.usables, widget)) {
        // The target stays registered. The flag makes HandleTargetClick treat a click with the
        // held object as a plain one, and HintUsableObject pass over the object.
        usable->targetHidden = hidden;
        Widget(usable->target).Show(!hidden);
        UpdateWidgetStates();
    }
}

void THiddenObjectGame::ShowUsableTarget(std::string_view widget)
{
    SetUsableTargetHidden(widget, false);
}

void THiddenObjectGame::HideUsableTarget(std::string_view widget)
{
    SetUsableTargetHidden(widget, true);
}

void THiddenObjectGame::HandleUsableMouseEnter(hxWidget& widget)
{
    if (const UsableObject* usable = FindByWidget(m_Objects.usables, widget.GetName()))
        SetCursorKindIfFree(usable->cursor);
}

void THiddenObjectGame::HandleUsableClick(hxWidget& widget)
{
    PlaySound(Sound::UsableClick);
    OnUsableObjectClick(widget);
}

void THiddenObjectGame::OnUsableObjectClick(hxWidget& widget)
{
    if (!m_pCursor->GetAttachment())
        m_pCursor->AttachWidget(&widget, Carry::ScenePiece);
}

void THiddenObjectGame::OnUsableObjectUsed(const UsableObject& usable)
{
    RemoveTargetObject(usable.target);
    // The record is kept, marked as not visible, rather than erased: by it AddUsableObject
    // recognises an object that is used up.
    if (UsableObject* record = FindByWidget(m_Objects.usables, usable.widget))
        record->visible = false;
    m_pCursor->DetachWidget();
    m_pCursor->CancelReturnTimer();
    UpdateWidgetStates();
}

bool THiddenObjectGame::HintUsableObject()
{
    for (const UsableObject& usable : m_Objects.usables) {
        // Pointing at the object makes sense only if there is somewhere to use it, so its target
        // must be registered and not hidden.
        if (!usable.IsPresent() || usable.targetHidden || !HasTargetObject(usable.target) || !CanHintUsable(usable.widget))
            continue;
        if (const TWidgetRef widget = Widget(usable.widget)) {
            m_pHints->PointAtWidget(widget.Get());
            m_pHints->PointSecondAtWidgetName(usable.target);
            return true;
        }
    }
    return false;
}

// Task objects and stencils

void THiddenObjectGame::AddTaskObject(std::string_view widget, std::string_view task, TaskOptions options)
{
    if (FindByWidget(m_Objects.tasks, widget))
        return;
    m_Objects.tasks.push_back({std::string(widget), std::string(task), options.visible, options.hidden});
    m_TaskCallbacks.Hook(widget);
}

void THiddenObjectGame::HandleTaskClick(hxWidget& widget)
{
    const TaskObject* task = FindByWidget(m_Objects.tasks, widget.GetName());
    if (!task || !task->visible || m_pCursor->GetAttachment())
        return;
    OnTaskObjectClick(widget, TaskObject(*task));
    UpdateWidgetStates();
}

void THiddenObjectGame::OnTaskObjectClick(hxWidget& widget, const TaskObject& task)
{
    PlaySound(Sound::PickUp);
    FlightToBar(widget.GetName()).Start(m_InventoryFlyoutPoint);
    if (TaskObject* record = FindByWidget(m_Objects.tasks, task.widget))
        record->visible = false;
    GetApp().AddTask(task.task);
}

void THiddenObjectGame::AddStencilObject(std::string_view widget, std::string_view inventoryWidget)
{
    // A stencil is a bare pair of names. Unlike the other records it gets no callbacks, so
    // registering it makes no widget react to clicks.
    if (!FindByWidget(m_Objects.stencils, widget))
        m_Objects.stencils.push_back({std::string(widget), std::string(inventoryWidget)});
}

// The inventory

void THiddenObjectGame::OnInventoryItemClick(hxWidget& item)
{
    if (m_pInventory->IsItemFlying(item))
        return;
    PlaySound(Sound::InventoryClick);
    hxWidget* held = m_pCursor->GetAttachment();
    // With an empty hand CombineItems is not asked. When it returns true, the cursor is left as
    // the override made it. What is held need not be an inventory item: OnUsableObjectClick
    // attaches scene pieces too, so an override must be ready for one.
    if (!held || !CombineItems(item, *held))
        m_pCursor->AttachWidget(&item, Carry::InventoryItem, /*resize=*/true);
}
