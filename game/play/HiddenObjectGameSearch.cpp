// The hidden objects of THiddenObjectGame, from their registration to the end of the search.
#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxDrawing.h"
#include "framework/base/GameClock.h"
#include "framework/base/Random.h"
#include "framework/base/Strings.h"
#include "game/Cursor.h"
#include "game/Game.h"
#include "game/play/FindRecord.h"
#include "game/play/HiddenObjectGame.h"
#include "game/play/HiddenObjectsListInterface.h"
#include "game/play/HintInterface.h"
#include "game/play/HitTest.h"
#include "game/play/InGameMenu.h"
#include "game/play/InventoryInterface.h"
#include "game/play/Play.h"
#include "game/stage/WidgetRef.h"

#include <algorithm>

namespace {

// Above all not in the fast menu: with the clock standing still, a penalty would never end.
bool IsPressOnPicture(int x, int y)
{
    if (GetInGameMenu().IsCoveringScene())
        return false;
    const std::string widget = GetWidgetNameAt(x, y);
    const std::string layout = gHxLayoutManager->GetWidgetLayoutName(widget);
    // StrFindNoCase gives a position, negative when the text is absent. A match at the very start
    // of the layout's name gives 0 and still counts, hence the comparison with 0.
    return !Fw::Contains(widget, "GAMEMENU_") && Fw::StrFindNoCase(layout, "screen\\trailer") < 0;
}

} // namespace

// Registering

void THiddenObjectGame::AddHiddenObject(std::string_view displayName, std::string_view widget, HiddenObjectOptions options)
{
    HiddenInstance instance{.widget = std::string(widget),
                            .inventoryWidget = std::string(options.inventoryWidget),
                            .accessible = options.accessible,
                            .visible = options.visible,
                            .found = options.found,
                            .hasDependency = options.hasDependency,
                            .handCursor = options.handCursor};
    // An instance that was not added must not be hooked. The name comes from the parameter, since
    // the instance has been moved from.
    if (m_Objects.AddInstance(displayName, options.sortOrder, std::move(instance)))
        m_HiddenCallbacks.Hook(widget);
}

void THiddenObjectGame::PickRandomObjects(int count)
{
    std::vector<HiddenObject>& objects = m_Objects.hiddenObjects;
    // The count is in objects, not widgets: each one dropped goes with all its instances. A
    // negative count acts as 0 and leaves no object.
    while (std::ssize(objects) > std::max(count, 0)) {
        // For a Rand() of up to kRandMax the index stays below the size. Subtracting 1 keeps the
        // top value from hitting end(): with 10 objects it would otherwise give 10. The product
        // comes before the division, which would otherwise round down to 0.
        const auto dropped = objects.begin() + std::max(Fw::Rand() - 1, 0) * std::ssize(objects) / Fw::kRandMax;
        for (const HiddenInstance& instance : dropped->instances)
            ObjectCallbacks::Unhook(instance.widget);
        objects.erase(dropped);
    }
}

void THiddenObjectGame::FillObjectsList()
{
    UpdateWidgetStates();
    m_pList->Reset();
    // THiddenObjectsList writes its sentence about the differences to this widget when such an
    // item is added, so the old text has to be cleared before the loop.
    Widget("gamemenu_centraltext").SetText("");
    for (const HiddenObject& object : m_Objects.hiddenObjects) {
        m_pList->AddItem(object.displayName, object.sortOrder, int(object.instances.size()), object.HasDependency());
        if (object.GetFoundCount() > 0)
            m_pList->MarkFound(object.displayName, object.GetFoundCount());
    }
    // A filled list is a new search, so CheckAllFound may report its end once more.
    m_bGameEndCalled = false;
}

// Changing and asking

void THiddenObjectGame::ChangeInstance(std::string_view widget, bool HiddenInstance::*flag, bool value)
{
    if (const auto place = m_Objects.FindInstance(widget))
        place.instance->*flag = value;
}

void THiddenObjectGame::ShowHiddenObject(std::string_view widget)
{
    ChangeInstance(widget, &HiddenInstance::visible, true);
    UpdateWidgetStates();
}

void THiddenObjectGame::HideHiddenObject(std::string_view widget)
{
    ChangeInstance(widget, &HiddenInstance::visible, false);
    UpdateWidgetStates();
}

void THiddenObjectGame::HideAllHiddenObjects()
{
    // The instances keep their own visible flag; their names are put on the hide list instead.
    for (const HiddenObject& object : m_Objects.hiddenObjects) {
        for (const HiddenInstance& instance : object.instances)
            m_Objects.hideList.push_back(instance.widget);
    }
    UpdateWidgetStates();
}

void THiddenObjectGame::SetHiddenObjectAccessible(std::string_view widget)
{
    ChangeInstance(widget, &HiddenInstance::accessible, true);
}

void THiddenObjectGame::SetHiddenObjectInaccessible(std::string_view widget)
{
    ChangeInstance(widget, &HiddenInstance::accessible, false);
}

void THiddenObjectGame::SetHiddenObjectDependency(std::string_view widget, bool hasDependency)
{
    const auto place = m_Objects.FindInstance(widget);
    if (!place)
        return;
    place.instance->hasDependency = hasDependency;
    // A line of the list stands for the whole object, so it gets the object's answer and not the
    // flag of this one instance. THiddenObjectsList only stores it here, and the line changes
    // colour at the Refresh below.
    m_pList->SetItemDependency(place.object->displayName, place.object->HasDependency());
    UpdateWidgetStates();
    m_pList->Refresh();
}

bool THiddenObjectGame::IsHiddenObjectFound(std::string_view widget) const
{
    const HiddenInstance* instance = m_Objects.FindInstance(widget);
    return instance && instance->found;
}

bool THiddenObjectGame::IsHiddenObjectTaken(std::string_view widget) const
{
    const HiddenInstance* instance = m_Objects.FindInstance(widget);
    return instance && instance->IsTaken();
}

int THiddenObjectGame::GetFoundCount(std::string_view displayName) const
{
    const HiddenObject* object = FindRecord(m_Objects.hiddenObjects, &HiddenObject::displayName, displayName);
    return object ? object->GetFoundCount() : 0;
}

bool THiddenObjectGame::HintHiddenObject()
{
    for (const HiddenObject& object : m_Objects.hiddenObjects) {
        for (const HiddenInstance& instance : object.instances) {
            // An inaccessible instance is skipped because a click on it would not find it but only
            // reach OnInaccessibleObjectClick.
            if (object.IsOptional() || instance.IsTaken() || !instance.visible || !instance.accessible)
                continue;
            if (hxWidget* widget = Widget(instance.widget).Get(); widget && IsWidgetInView(*widget)) {
                m_pHints->PointAtWidget(widget);
                return true;
            }
        }
    }
    return false;
}

// Searching

// There is no hit test: a quick run of correct finds counts as wild clicking too.
bool THiddenObjectGame::CheckMissClicks(int x, int y)
{
    // Only presses with the plain arrow count, so one over a widget that changes the cursor is
    // left out.
    if (!IsObjectsListShown() || m_pCursor->GetKind() != CursorKind::Arrow || !IsPressOnPicture(x, y))
        return false;

    // Recorded before the penalty is tested, so presses during a penalty count too. The press that
    // starts a penalty still returns false; later ones are swallowed while it lasts. In casual
    // difficulty none is started.
    m_MissClicks.Record(hxGetTime());
    if (m_pCursor->IsClickPenaltyActive())
        return true;
    if (m_MissClicks.AreTooMany(hxGetTime()) && GetDifficulty() != Difficulty::Casual)
        m_pCursor->StartClickPenalty();
    return false;
}

void THiddenObjectGame::OnWidgetMouseEnter(hxWidget& hiddenObject)
{
    const auto place = m_Objects.FindInstance(hiddenObject.GetName());
    m_pCursor->SetKind(place && place.instance->handCursor ? CursorKind::Hand : CursorKind::Arrow);
}

void THiddenObjectGame::OnWidgetClick(hxWidget& hiddenObject)
{
    if (m_pCursor->IsClickPenaltyActive() || m_pCursor->GetAttachment())
        return;
    // Runs before the lookup, because the scene may change the records here, which could leave an
    // earlier result dangling.
    OnBeforeHiddenObjectClick(hiddenObject);
    const auto place = m_Objects.FindInstance(hiddenObject.GetName());
    if (!place || place.instance->IsTaken())
        return;
    if (!place.instance->accessible)
        return OnInaccessibleObjectClick(hiddenObject);

    const TPoint centre = hxTruncate(hiddenObject.GetCentre());
    m_pHints->ShowFoundEffectAt(centre.x, centre.y);
    PlaySound(Sound::Click);
    // Has to exist before StartFoundFlight, which uses it unchecked. From here the instance is
    // taken, so a second click is ignored, but it counts as found only when the flight arrives.
    place.instance->flight.emplace(hiddenObject.GetName());
    StartFoundFlight(*place.instance);
    UpdateWidgetStates();
}

void THiddenObjectGame::StartFoundFlight(HiddenInstance& instance)
{
    // Captures the name and not the instance, because the records may move or go while the object
    // flies. If the record is gone on arrival, nothing is counted.
    instance.flight->Start(m_ListFlyoutPoint, [this, widget = instance.widget] {
        if (const auto place = m_Objects.FindInstance(widget))
            CountAsFound(*place.object, *place.instance);
    });
}

void THiddenObjectGame::ResumeFlights()
{
    for (HiddenObject& object : m_Objects.hiddenObjects) {
        for (HiddenInstance& instance : object.instances) {
            // A flight in a record is an object clicked but not yet counted. Starting it again
            // also gives it anew the action that counts it at the end.
            if (instance.flight)
                StartFoundFlight(instance);
        }
    }
}

void THiddenObjectGame::CancelFlights()
{
    for (HiddenObject& object : m_Objects.hiddenObjects) {
        for (HiddenInstance& instance : object.instances) {
            // The flight is cancelled but stays in the record, so IsAnyObjectFlying still sees it
            // and ResumeFlights can start it again.
            if (instance.flight)
                instance.flight->Cancel();
        }
    }
}

bool THiddenObjectGame::IsAnyObjectFlying() const
{
    return std::ranges::any_of(m_Objects.hiddenObjects, [](const HiddenObject& object) {
        return std::ranges::any_of(object.instances, [](const HiddenInstance& instance) { return bool(instance.flight); });
    });
}

void THiddenObjectGame::FindHiddenObjectInstance(std::string_view displayName, int index)
{
    HiddenObject* object = FindRecord(m_Objects.hiddenObjects, &HiddenObject::displayName, displayName);
    // With three instances, 0 to 2 are valid; another index is ignored.
    if (object && index >= 0 && index < std::ssize(object->instances))
        CountAsFound(*object, object->instances[index]);
}

void THiddenObjectGame::CountAsFound(HiddenObject& object, HiddenInstance& instance)
{
    instance.flight.reset();
    // Marks and tests in one step: a second call for the same instance stops here, so its item is
    // not given twice. The mark must precede GetFoundCount: the second of three finds has to
    // report 2.
    if (std::exchange(instance.found, true))
        return;

    // The scene's handlers may change the records.
    const std::string displayName = object.displayName;
    const std::string item = instance.inventoryWidget;
    m_pList->MarkFound(displayName, object.GetFoundCount());
    UpdateWidgetStates();
    OnHiddenObjectFound(displayName);
    if (!item.empty()) {
        m_pInventory->AddItem(displayName, item);
        OnHiddenObjectToInventory(displayName, item);
    }
    // Comes last, so that objects added by the handlers above still count as missing. The two
    // parameters are not used after the handlers, as they may no longer exist.
    CheckAllFound();
}

void THiddenObjectGame::CheckAllFound()
{
    if (m_bGameEndCalled || !m_Objects.AreAllFound())
        return;
    // Set before the call, so that a CheckAllFound reached from within OnGameComplete returns at
    // once.
    m_bGameEndCalled = true;
    OnGameComplete();
}
