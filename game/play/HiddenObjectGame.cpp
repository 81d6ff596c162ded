// The frame of THiddenObjectGame: callbacks, widget states, the cursor, transitions and the saved state. The hidden
// objects are in HiddenObjectGameSearch.cpp, and what is clicked, taken or carried in HiddenObjectGameItems.cpp.
#include "game/play/HiddenObjectGame.h"

#include "engine/animation/AnimationManager.h"
#include "engine/layout/hxLayoutManager.h"
#include "framework/base/Strings.h"
#include "game/Cursor.h"
#include "game/Game.h"
#include "game/play/FindRecord.h"
#include "game/play/HiddenObjectsListInterface.h"
#include "game/play/HintInterface.h"
#include "game/play/HitTest.h"
#include "game/play/InventoryInterface.h"
#include "game/play/SavedFields.h"
#include "game/stage/Stage.h"

namespace {

constexpr const char* kElement = "HiddenObjectGame";
constexpr TLayoutRef kLoadingLayout{"screen\\loading\\layout.xml"};

// Each scene object gets a number of its own, which is not given out again, so the callbacks and
// zoom animations of two scenes never share a name.
int NextInstanceNumber()
{
    static int instances = 0;
    return instances++;
}

// Scales the widget "Screen" from 1 to 1.2 over five frames around `point`. The scale is not set
// back here; ClearObjects does that. Clearing before the keys are added keeps those of an earlier
// zoom out.
void ZoomTowards(hxVec2 point, const std::string& animationName)
{
    constexpr int kFrames = 5;
    AnimationContainer& zoom = *gAnimationManager->CreateAnimation(animationName);
    const auto addKey = [&](const char* property, int frame, float value) {
        zoom.AddKey("Screen", property, hxPropertyType::Float, Interpolation::Linear, frame, Fw::StrFormat("%g", value));
    };
    zoom.Clear();
    addKey("ScalePointX", 0, point.x);
    addKey("ScalePointY", 0, point.y);
    addKey("Scale", 0, 1.0f);
    addKey("Scale", kFrames, 1.2f);
    zoom.PlayRange(0, kFrames, false);
}

} // namespace

// The odd capitals are part of the names, which layouts may use.
THiddenObjectGame::THiddenObjectGame()
    : m_iInstance(NextInstanceNumber())
    , m_HiddenCallbacks(Callback("OnClickCallback", &THiddenObjectGame::OnWidgetClick),
                        Callback("OnMouseEnterCallback", &THiddenObjectGame::OnWidgetMouseEnter),
                        Callback("OnMouseLeaveCallback", &THiddenObjectGame::OnWidgetMouseLeave))
    , m_TargetCallbacks(Callback("OnTargetObjectClickCallback", &THiddenObjectGame::HandleTargetClick),
                        Callback("OnTargetObjectMOuseEnterCallback", &THiddenObjectGame::OnTargetMouseEnter),
                        Callback("OnTargetObjectMouseLeaveCallback", &THiddenObjectGame::OnTargetMouseLeave))
    , m_PickableCallbacks(Callback("OnPickableObjectClickCallback", &THiddenObjectGame::HandlePickableClick),
                          Callback("OnPickableObjectMOuseEnterCallback", &THiddenObjectGame::OnPickableMouseEnter),
                          Callback("OnPickableObjectMouseLeaveCallback", &THiddenObjectGame::OnPickableMouseLeave))
    , m_TaskCallbacks(Callback("OnTaskObjectClickCallback", &THiddenObjectGame::HandleTaskClick),
                      Callback("OnTaskObjectMOuseEnterCallback", &THiddenObjectGame::OnPickableMouseEnter),
                      Callback("OnTaskObjectMouseLeaveCallback", &THiddenObjectGame::OnPickableMouseLeave))
    , m_UsableCallbacks(Callback("OnUsableObjectClickCallback", &THiddenObjectGame::HandleUsableClick),
                        Callback("OnUsableObjectMOuseEnterCallback", &THiddenObjectGame::HandleUsableMouseEnter),
                        Callback("OnUsableObjectMouseLeaveCallback", &THiddenObjectGame::OnPickableMouseLeave))
{
}

THiddenObjectGame::~THiddenObjectGame() = default;

// In instance 3 "OnClickCallback" becomes "OnClickCallback3". The constructor calls this while it
// initializes the callback members, so m_iInstance must be declared before them in the class,
// whatever the order of the initializer list.
ObjectCallbacks::Handler THiddenObjectGame::Callback(std::string_view name, WidgetHandler handler)
{
    return {std::string(name) + std::to_string(m_iInstance), {this, handler}};
}

// Entering

void THiddenObjectGame::SetInventory(TInventoryInterface& inventory)
{
    // Only the address is kept, so the inventory must live as long as the scene uses it. The
    // listener is the link in the other direction.
    m_pInventory = &inventory;
    inventory.SetListener(this);
}

void THiddenObjectGame::SetHintManager(THintInterface& hints)
{
    m_pHints = &hints;
    hints.SetHintMaker(this);
}

void THiddenObjectGame::ClearObjects(ClearOptions also)
{
    // A transition may have left the screen zoomed by up to 1.2.
    Widget("Screen").SetFloat("Scale", 1);
    CancelFlights();
    // The hidden objects go in any case, and targets, hide list and stencils only on request.
    // Pickables, usables and tasks are not cleared here.
    m_Objects.hiddenObjects.clear();
    if (also.targets)
        m_Objects.targets.clear();
    if (also.hideList)
        m_Objects.hideList.clear();
    if (also.stencils)
        m_Objects.stencils.clear();

    // The reset comes before the two settings, so it cannot undo them.
    m_pList->Reset();
    m_pList->SetBLayout(m_bListBLayout);
    m_pList->SetNamesOnly(m_bListNamesOnly);
    m_bGameEndCalled = false;
}

// Playing

void THiddenObjectGame::UpdateWidgetStates()
{
    // A widget that appears or goes under the pointer may run a handler of the scene, which may change the records.
    const SceneObjects objects = m_Objects;
    const auto apply = [](const std::string& widget, const ObjectCallbacks& callbacks, bool shown) {
        // Hooked before it is shown, so the callbacks are in place if the widget appears right
        // under the pointer.
        callbacks.Hook(widget);
        Widget(widget).Show(shown);
    };
    const auto applyHidden = [](const std::string& widget, bool shown) {
        Widget(widget).Show(shown);
        // A widget "key" takes "key_shadow" along, which is looked up as optional because a shadow
        // need not exist.
        OptionalWidget(widget + "_shadow").Show(shown);
    };

    for (const HiddenObject& object : objects.hiddenObjects) {
        for (const HiddenInstance& instance : object.instances) {
            m_HiddenCallbacks.Hook(instance.widget);
            applyHidden(instance.widget, instance.visible && !instance.IsTaken());
        }
    }
    for (const PickableObject& pickable : objects.pickables) {
        apply(pickable.widget, m_PickableCallbacks, pickable.IsPresent());
        // On Professional the particle stays hidden even while its object is present.
        if (!pickable.particle.empty())
            Widget(pickable.particle).Show(pickable.IsPresent() && GetDifficulty() != Difficulty::Professional);
    }
    for (const UsableObject& usable : objects.usables) {
        apply(usable.widget, m_UsableCallbacks, usable.IsPresent());
        // Only hides: when the flag is false, the target is left as it is and not shown.
        if (usable.targetHidden)
            Widget(usable.target).Hide();
    }
    for (const TaskObject& task : objects.tasks)
        apply(task.widget, m_TaskCallbacks, task.IsPresent());
    // The hide list comes last, so it overrules a widget that one of the loops above has shown.
    for (const std::string& widget : objects.hideList)
        applyHidden(widget, false);
}

void THiddenObjectGame::Update()
{
    m_pHints->Update();
    // Asked anew at each update, so a stencil appears and vanishes with the item that the cursor
    // holds.
    for (const StencilObject& stencil : m_Objects.stencils)
        Widget(stencil.widget).Show(IsHolding(stencil.inventoryWidget));
}

void THiddenObjectGame::PlayTransition(hxAction onFadedOut, TransitionOptions options)
{
    PlaySound(Sound::ChangeScreen);
    // While a fade-out is running, another request is dropped together with its `onFadedOut`,
    // unless it is forced. The sound has been played even so.
    if (kFadeOut.IsPlaying() && !options.force)
        return;

    kLoadingLayout.Load();
    kLoadingLayout.SetLayer(TLayoutRef::kOverlayLayer);
    if (const TWidgetRef target = OptionalWidget(options.zoomTo))
        ZoomTowards(target.GetCentre(), "HOZOOMANIM" + std::to_string(m_iInstance));
    FadeOut(std::move(onFadedOut));
}

void THiddenObjectGame::OnHintCharged()
{
    PlaySound(Sound::HintAvailable);
}

bool THiddenObjectGame::IsWidgetInView(hxWidget& widget)
{
    // Only the left side is tested. With an offset of -800 a right edge at 750 gives -50 and is
    // out of view, while one at 800 gives 0 and still counts.
    return widget.GetLayerOffsetX() + float(widget.GetRight()) >= 0;
}

bool SceneHasWork(THiddenObjectGame& scene, int askingKey)
{
    // The asking scene counts as visited from the start, so a search that passes from scene to
    // scene need not come back to it.
    VisitedScenes visited{askingKey};
    return scene.HasSomethingToDo(visited);
}

// The cursor

void THiddenObjectGame::UpdateCursorKind()
{
    const std::string widget = GetWidgetNameUnderPointer();
    // Targets are tested first, so a widget that is also a pickable or a usable gets the cursor of
    // its target. Unlike SetCursorKindIfFree, this sets the kind even while something is held.
    if (const TargetObject* target = FindByWidget(m_Objects.targets, widget))
        m_pCursor->SetKind(target->cursor);
    else if (FindByWidget(m_Objects.pickables, widget) || FindByWidget(m_Objects.usables, widget))
        m_pCursor->SetKind(CursorKind::Hand);
    else
        ResetCursorKind();
}

void THiddenObjectGame::ResetCursorKind()
{
    m_pCursor->SetKind(CursorKind::Arrow);
}

void THiddenObjectGame::SetCursorKindIfFree(CursorKind kind)
{
    // While something is attached to the cursor, its kind stays as it is.
    if (!m_pCursor->GetAttachment())
        m_pCursor->SetKind(kind);
}

bool THiddenObjectGame::IsHolding(std::string_view widget) const
{
    // An empty cursor holds nothing, whatever name is asked for; otherwise the names must match
    // exactly.
    const hxWidget* held = m_pCursor->GetAttachment();
    return held && held->GetName() == widget;
}

// The saved game

void THiddenObjectGame::WriteState(TiXmlElement& parent) const
{
    TiXmlElement& element = hxXmlAddChildElement(parent, kElement);
    // These names are the format of the saved game. ReadState looks up the same strings, so a name
    // changed on one side alone loses its value.
    element.SetAttribute("flyOut_x", m_ListFlyoutPoint.x);
    element.SetAttribute("flyOut_y", m_ListFlyoutPoint.y);
    element.SetAttribute("inventory_flyOut_x", m_InventoryFlyoutPoint.x);
    element.SetAttribute("inventory_flyOut_y", m_InventoryFlyoutPoint.y);
    element.SetAttribute("bGameEndCalled", m_bGameEndCalled);
    element.SetAttribute("m_iCurState", m_iCurState);
    m_Objects.Write(element);
}

void THiddenObjectGame::ReadState(const TiXmlElement& parent, bool sceneOnly)
{
    using Saved::ReadInt;
    const TiXmlElement* element = parent.FirstChildElement(kElement);
    // Without the element the scene keeps its present state in full.
    if (!element)
        return;
    // This is all that `sceneOnly` takes over; the records, flights and fly-out points then stay
    // untouched.
    m_iCurState = ReadInt(*element, "m_iCurState");
    if (sceneOnly)
        return;

    m_ListFlyoutPoint = {ReadInt(*element, "flyOut_x"), ReadInt(*element, "flyOut_y")};
    m_InventoryFlyoutPoint = {ReadInt(*element, "inventory_flyOut_x"), ReadInt(*element, "inventory_flyOut_y")};
    m_bGameEndCalled = Saved::ReadBool(*element, "bGameEndCalled");

    // Flights and hooks belong to the old records, so both go before m_Objects is replaced.
    // Afterwards the old widget names would be lost, and those widgets would keep their callbacks.
    CancelFlights();
    UnhookAll();
    m_Objects = SceneObjects::Read(*element);
    // Targets are hooked here because UpdateWidgetStates hooks the other kinds of record but not
    // these.
    for (const TargetObject& target : m_Objects.targets)
        m_TargetCallbacks.Hook(target.widget);
    UpdateWidgetStates();
    ResumeFlights();
    // Comes last, since it depends on the new records and on which widget lies under the pointer
    // once they are shown or hidden.
    UpdateCursorKind();
}

void THiddenObjectGame::UnhookAll()
{
    // Works for any list whose records have a `widget` field. Hidden objects keep their widgets in
    // their instances, so they need a loop of their own.
    const auto unhook = [](const auto& records) {
        for (const auto& record : records)
            ObjectCallbacks::Unhook(record.widget);
    };
    for (const HiddenObject& object : m_Objects.hiddenObjects)
        unhook(object.instances);
    unhook(m_Objects.targets);
    unhook(m_Objects.pickables);
    unhook(m_Objects.usables);
    unhook(m_Objects.tasks);
}
