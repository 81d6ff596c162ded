/*
 * Keeps the widgets in a map by name, while the groups, the children and the screen pointer refer
 * to them by plain pointers. Creating, deleting and renaming change the map and must then bring
 * those pointers up to date. Loading goes through hxLayoutFile, which calls back into
 * CreateWidget; the widgets made become a group, and UnloadLayout deletes them by it. Many steps
 * can run callbacks that change the map or the groups, so loops that may trigger them walk over
 * copies. Scrolling turns one position into an offset for each layer and then repositions the
 * widgets.
 */
#include "engine/layout/hxLayoutManager.h"

#include "engine/animation/AnimationContainer.h"
#include "engine/layout/hxLayoutFile.h"
#include "engine/layout/hxWidgetFactory.h"
#include "engine/widgets/hxScreen.h"
#include "framework/AppBase.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/GameClock.h"
#include "framework/base/Numbers.h"
#include "framework/base/Strings.h"
#include "framework/widgets/WidgetManager.h"

// The margin and mouse functions at the end use this without a null check, so it must be set
// before they are called.
hxLayoutManager* gHxLayoutManager = nullptr;

namespace {

constexpr const char* kParticleLayoutFile = "screen\\particles\\tail\\layout.xml";
constexpr const char* kParticlePrefix = "PARTICLE_";

std::string ParticleGroupName(int number)
{
    return kParticlePrefix + std::to_string(number);
}

bool IsLayer(int layer)
{
    return layer >= 0 && layer < hxLayoutManager::kLayerCount;
}

} // namespace

hxLayoutManager::hxLayoutManager(Fw::AppBase& app, bool editorMode)
    : m_App(app)
    , m_bEditorMode(editorMode)
{
    InitLayerRects();
}

hxLayoutManager::~hxLayoutManager()
{
    // A deleted widget hears no mouse events, so leaving the tree runs none of the game's handlers.
    for (const auto& [name, widget] : m_Widgets)
        widget->m_Life = hxWidget::Life::Deleted;
    for (const auto& [name, widget] : m_Widgets)
        widget->LeaveTree();
}

// The list is taken once, so widgets created during the walk are not visited. Those deleted
// meanwhile are still asked IsDeleted, which relies on SafeDeleteWidget keeping them alive until
// the walk has ended.
template <class Action>
void hxLayoutManager::ForEachWidget(Action action)
{
    for (hxWidget* widget : GetWidgets()) {
        if (!widget->IsDeleted())
            action(*widget);
    }
}

hxWidget* hxLayoutManager::FindWidget(std::string_view name) const
{
    hxWidget* widget = TryFindWidget(name);
    if (!widget)
        Fw::ReportMissing("widget", name);
    return widget;
}

hxWidget* hxLayoutManager::TryFindWidget(std::string_view name) const
{
    const auto found = m_Widgets.find(name);
    return found == m_Widgets.end() ? nullptr : found->second.get();
}

// Must follow each change of the map's names, or FindScreen would return a stale pointer. The cast
// gives null when "Screen" is absent or of another class.
void hxLayoutManager::RefreshScreen()
{
    m_pScreen = dynamic_cast<hxScreen*>(TryFindWidget(hxScreen::kName));
}

std::vector<hxWidget*> hxLayoutManager::GetWidgets() const
{
    std::vector<hxWidget*> widgets;
    widgets.reserve(m_Widgets.size());
    for (const auto& [name, widget] : m_Widgets)
        widgets.push_back(widget.get());
    return widgets;
}

hxWidget* hxLayoutManager::CreateWidget(std::string_view className, std::string_view name, hxWidget* parent,
                                        std::string_view layoutFile)
{
    if (hxWidget* holder = TryFindWidget(name))
        return holder;
    // When "Screen" itself is being created, this finds nothing and the widget stays without a
    // parent.
    if (!parent || parent->IsDeleted())
        parent = TryFindWidget(hxScreen::kName);

    std::unique_ptr<hxWidget> created = hxWidgetFactory::Global().Create({name, parent, className, layoutFile});
    if (!created)
        return nullptr;
    // The widget is registered, and the screen pointer renewed, before EnterTree, so that
    // callbacks run from there can already find it by name.
    hxWidget* widget = m_Widgets.emplace(name, std::move(created)).first->second.get();
    RefreshScreen();
    widget->EnterTree();

    // The message carries a C string, and a string_view need not end in a zero.
    const std::string file(layoutFile);
    hxBroadcast(hxNameMessage{{hxMessageCode::WidgetCreated}, file.c_str()});
    return widget;
}

void hxLayoutManager::DeleteWidget(std::string_view name)
{
    if (hxWidget* widget = TryFindWidget(name))
        Delete(*widget);
}

void hxLayoutManager::Delete(hxWidget& widget)
{
    // Leaving the tree can run the widget's leave and release callbacks. They still find it, and may delete it again.
    if (widget.m_Life == hxWidget::Life::Registered) {
        widget.m_Life = hxWidget::Life::Leaving;
        widget.LeaveTree();
    }
    // If a callback deleted the widget during LeaveTree, that inner call found it in the state
    // Leaving, skipped the step above and finished the job. The outer call must stop here, since
    // the map entry is already gone.
    if (widget.IsDeleted())
        return;

    widget.m_Life = hxWidget::Life::Deleted;
    widget.m_pLayoutParent = nullptr;
    // The lookup depends on the widget's name being equal to its key, which RenameWidget
    // maintains. Releasing the pointer first hands ownership to the framework, so the widget is
    // never owned twice.
    hxWidget* unowned = m_Widgets.extract(widget.GetName()).mapped().release();
    m_App.SafeDeleteWidget(std::unique_ptr<Fw::Widget>(unowned->GetFrameworkWidget()));
    RefreshScreen();
    LeaveGroups(&widget);
    OrphanChildren(widget);
    hxBroadcast(hxMessageCode::WidgetDeleted);
}

// Clears the parent pointer of direct children before it can dangle. Grandchildren keep theirs,
// because their own parent still exists.
void hxLayoutManager::OrphanChildren(const hxWidget& parent)
{
    ForEachWidget([&](hxWidget& child) {
        if (child.m_pLayoutParent == &parent) {
            child.m_pLayoutParent = nullptr;
            child.LeaveTree();
        }
    });
}

void hxLayoutManager::RenameWidget(std::string_view oldName, std::string_view newName)
{
    const auto found = m_Widgets.find(oldName);
    // An unknown old name or a new name held by another widget changes nothing. Renaming a widget
    // to its own name goes through and is broadcast too.
    if (found == m_Widgets.end() || (newName != oldName && m_Widgets.contains(newName)))
        return;

    // Moving the map node keeps the widget at its address, so pointers in groups and children
    // remain valid.
    auto entry = m_Widgets.extract(found);
    entry.key() = newName;
    entry.mapped()->m_strName = entry.key();
    m_Widgets.insert(std::move(entry));
    RefreshScreen();
    hxBroadcast(hxMessageCode::WidgetRenamed);
}

void hxLayoutManager::ReloadAllImages()
{
    ForEachWidget([](hxWidget& widget) { widget.ReloadImages(); });
}

bool hxLayoutManager::LoadLayout(std::string_view file, bool applyScreenProperties)
{
    const float startTime = hxGetTime();
    const std::string groupName(file);
    hxLayoutFile reading(*this, file);
    const hxLayoutFile::Result result = reading.Load(applyScreenProperties);
    if (result == hxLayoutFile::Result::Malformed)
        ClearLayout();
    if (result != hxLayoutFile::Result::Loaded)
        return false;

    // A file that only updated existing widgets still gets a group, an empty one, and so counts as
    // loaded.
    m_Groups.try_emplace(groupName, reading.GetCreatedWidgets());
    RepositionWidgets();
    Fw::OutputDebug("LoadLayout(%s) took %g s\n", groupName.c_str(), hxGetTime() - startTime);
    return true;
}

void hxLayoutManager::UnloadLayout(std::string_view file)
{
    const hxLayoutGroup* group = GetLayoutWidgets(file);
    if (!group)
        return;
    const std::string groupName(file);
    // Delete takes each widget out of the stored group, which would upset a loop over that group
    // itself. A callback may also delete a later member of the copy; Delete then returns at once
    // for it.
    for (hxWidget* widget : hxLayoutGroup(*group))
        Delete(*widget);
    // Erased by name because callbacks may have changed m_Groups since the lookup.
    m_Groups.erase(groupName);
}

bool hxLayoutManager::SaveLayout(std::string_view file) const
{
    return hxLayoutFile::Save(*this, file);
}

void hxLayoutManager::ClearLayout()
{
    // Scrolling back comes first, so the screen widgets that survive are repositioned too.
    SetLayerScroll(0);
    ForEachWidget([this](hxWidget& widget) {
        if (widget.GetClassName() != hxScreen::kClassName)
            Delete(widget);
    });
    InitLayerRects();
    if (!m_bEditorMode && m_OnClear)
        m_OnClear();
    m_Groups.clear();
}

const hxLayoutGroup* hxLayoutManager::GetLayoutWidgets(std::string_view file) const
{
    const auto found = m_Groups.find(file);
    return found == m_Groups.end() ? nullptr : &found->second;
}

std::string hxLayoutManager::GetWidgetLayoutName(std::string_view widgetName) const
{
    // An unknown widget gives null, which is in no group, so the result is empty. If several
    // groups hold the widget, the first by name wins.
    const hxWidget* widget = TryFindWidget(widgetName);
    for (const auto& [name, group] : m_Groups) {
        if (std::find(group.begin(), group.end(), widget) != group.end())
            return name;
    }
    return {};
}

void hxLayoutManager::RemoveFromLayoutGroups(std::string_view widgetName)
{
    LeaveGroups(TryFindWidget(widgetName));
}

void hxLayoutManager::LeaveGroups(const hxWidget* widget)
{
    for (auto& [name, group] : m_Groups)
        std::erase(group, widget);
}

int hxLayoutManager::LoadParticleLayout()
{
    // The number is used up only on success, and unloading does not free it. Copy 1 has the group
    // "PARTICLE_1", and its widgets' names begin with "PARTICLE_1_".
    const int number = m_iNextParticleLayout;
    Fw::OutputDebug("fileName = %s %d\n", kParticleLayoutFile, number);
    hxLayoutFile reading(*this, kParticleLayoutFile);
    const hxLayoutFile::Result result = reading.LoadParticleCopy(ParticleGroupName(number) + '_');
    if (result == hxLayoutFile::Result::Malformed)
        ClearLayout();
    if (result != hxLayoutFile::Result::Loaded)
        return 0;

    m_Groups.try_emplace(ParticleGroupName(number), reading.GetCreatedWidgets());
    ++m_iNextParticleLayout;
    return number;
}

void hxLayoutManager::UnloadParticleLayout(int number)
{
    // Lets a caller pass on the 0 of a failed load without effect.
    if (number >= 1)
        UnloadLayout(ParticleGroupName(number));
}

void hxLayoutManager::UnloadAllParticleLayouts()
{
    // The names are gathered first because UnloadLayout erases entries from the map being walked.
    std::vector<std::string> names;
    for (const auto& [name, group] : m_Groups) {
        if (Fw::Contains(name, kParticlePrefix))
            names.push_back(name);
    }
    for (const std::string& name : names)
        UnloadLayout(name);
}

const hxLayoutGroup* hxLayoutManager::GetParticleLayoutWidgets(int number) const
{
    return GetLayoutWidgets(ParticleGroupName(number));
}

void hxLayoutManager::AddParticleLayoutKeys(AnimationContainer& animation, std::string_view property, int number,
                                            int frame, std::string_view value) const
{
    const hxLayoutGroup* group = GetParticleLayoutWidgets(number);
    if (!group)
        return;
    for (const hxWidget* source : *group)
        animation.AddKey(source->GetName(), property, hxPropertyType::Int, Interpolation::Linear, frame, value);
}

int hxLayoutManager::GetLayerWidth(int layer) const
{
    // Without a screen all layers count as 0 wide, so nothing can scroll; a negative width counts
    // as 0 too.
    return m_pScreen ? std::max(m_pScreen->GetLayerWidth(layer), 0) : 0;
}

int hxLayoutManager::GetWidestLayer() const
{
    // Only a strictly wider layer replaces the current one, so on a tie the lowest number wins.
    int widest = 0;
    for (int layer = 1; layer < kLayerCount; ++layer) {
        if (GetLayerWidth(layer) > GetLayerWidth(widest))
            widest = layer;
    }
    return widest;
}

int hxLayoutManager::GetOverhang(int layer) const
{
    // The subtraction is done in 64 bits so that extreme widths cannot overflow. With a base width
    // of 1000, a layer of 1600 gives 600 and one of 800 gives 0.
    return std::max(Fw::SaturateToInt(int64_t(GetLayerWidth(layer)) - m_App.GetBaseWidth()), 0);
}

int hxLayoutManager::GetScrollRange() const
{
    return GetOverhang(GetWidestLayer());
}

void hxLayoutManager::SetLayerScroll(float position)
{
    const auto range = float(GetScrollRange());
    // The position is clamped to the range, and a range of 0 is never divided by. Suppose the base
    // width is 1000 and the widest layer 2000: position 500 gives the fraction 0.5, and a layer
    // 1600 wide moves to -300 while the widest moves to -500. All layers thus reach their right
    // edge together.
    const float fraction = range > 0 && position > 0 ? std::min(position, range) / range : 0;
    for (int layer = 0; layer < kLayerCount; ++layer)
        m_vLayerOffsetX[layer] = 0 - float(GetOverhang(layer)) * fraction;
    RepositionWidgets();
}

float hxLayoutManager::GetLayerOffsetX(int layer) const
{
    return IsLayer(layer) ? m_vLayerOffsetX[layer] : m_vLayerOffsetX.back();
}

float hxLayoutManager::GetLayerScreenOffset(int layer) const
{
    return IsLayer(layer) ? -m_vLayerOffsetX[layer] : 0;
}

void hxLayoutManager::RepositionWidgets()
{
    ForEachWidget([](hxWidget& widget) { widget.UpdatePosition(); });
}

TRect hxLayoutManager::GetLayerRect(int layer) const
{
    return IsLayer(layer) ? m_vLayerRects[layer] : kDefaultLayerRect;
}

void hxLayoutManager::SetLayerRect(int layer, const TRect& rect)
{
    if (IsLayer(layer))
        m_vLayerRects[layer] = rect;
}

// The code decides which message type As reads, so a sender must pair each code with the struct
// named in its case. Other codes are ignored.
void hxLayoutManager::ExecuteEditorCommand(const hxMessage& message)
{
    switch (message.code) {
    case hxMessageCode::CreateWidget: {
        const auto& request = message.As<hxCreateWidgetMessage>();
        CreateWidget(request.className, request.name);
        break;
    }
    case hxMessageCode::RenameWidget: {
        const auto& request = message.As<hxRenameMessage>();
        RenameWidget(request.oldName.View(), request.newName.View());
        break;
    }
    case hxMessageCode::ListWidgetClasses: ListWidgetClasses(); break;
    case hxMessageCode::SaveLayout: SaveLayout(message.As<hxPathMessage>().path.View()); break;
    case hxMessageCode::LoadLayout: LoadLayout(message.As<hxPathMessage>().path.View(), true); break;
    case hxMessageCode::ClearLayout: ClearLayout(); break;
    case hxMessageCode::ScrollLayers:
        // The message holds a share of the range, while SetLayerScroll wants a position: 0.5 of a
        // range of 1000 becomes 500.
        SetLayerScroll(float(GetScrollRange()) * message.As<hxScrollMessage>().fraction);
        break;
    default: break;
    }
}

void hxLayoutManager::ListWidgetClasses()
{
    for (const std::string& className : hxWidgetFactory::Global().GetClassNames())
        hxBroadcast(hxNameMessage{{hxMessageCode::WidgetClass}, className.c_str()});
}

int hxLayoutManager::SendToWidgets(const hxMessage& message, int flags, const char* name)
{
    // Every animated value comes this way, so it must not cost a walk over all widgets.
    if (!(flags & (hxSendTo::kAllWidgets | hxSendTo::kSelected))) {
        // A name counts only with kNamed and without the two wider flags. A missing name or widget
        // answers 0.
        hxWidget* widget = (flags & hxSendTo::kNamed) && name ? TryFindWidget(name) : nullptr;
        return widget ? widget->OnMessage(message) : 0;
    }

    // The first answer other than 0 ends the sending; widgets later in name order do not get the
    // message.
    int answer = 0;
    ForEachWidget([&](hxWidget& widget) {
        if (answer == 0 && ((flags & hxSendTo::kAllWidgets) || widget.IsSelected()))
            answer = widget.OnMessage(message);
    });
    return answer;
}

void hxSetPropertyOnAll(const hxLayoutGroup* group, std::string_view property, std::string_view value)
{
    if (!group)
        return;
    // Over a copy: a widget that moves under the pointer runs its callback, which may unload the group.
    for (hxWidget* widget : hxLayoutGroup(*group)) {
        if (widget)
            widget->SetPropertyByName(property, value);
    }
}

int hxGetScreenMarginX()
{
    const Fw::AppBase& app = gHxLayoutManager->GetApp();
    // A window 1360 wide around a base width of 1024 leaves 168 on either side.
    return (app.GetWidth() - app.GetBaseWidth()) / 2;
}

int hxGetMouseX()
{
    // The result is negative to the left of the game area: with a margin of 168, a window x of 100
    // gives -68.
    return gHxLayoutManager->GetApp().GetWidgetManager().GetLastMouse().x - hxGetScreenMarginX();
}

int hxGetMouseY()
{
    return gHxLayoutManager->GetApp().GetWidgetManager().GetLastMouse().y;
}
