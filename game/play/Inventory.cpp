/*
 * Keeps the carried items in order and lays a stretch of them out between the bar's two arrows.
 * Adding and scrolling only change the list and the index of the first shown item; Update then
 * brings that index into range, sets the arrows, places the widgets and names the item under the
 * pointer. Registered names are a separate list, whose marks hide an item without removing it. The
 * bar itself goes away in two independent ways: SetHudHidden shifts its layout and hides the
 * items, while HudIn and HudOut play a pair of opposite animations.
 */
#include "game/play/Inventory.h"

#include "engine/animation/AnimationManager.h"
#include "engine/layout/hxLayoutManager.h"
#include "framework/base/Numbers.h"
#include "framework/base/Strings.h"
#include "game/Cursor.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/play/FindRecord.h"
#include "game/play/HitTest.h"
#include "game/play/InGameMenu.h"
#include "game/play/InventoryListener.h"
#include "game/play/Play.h"
#include "game/play/SavedFields.h"
#include "game/stage/Flight.h"
#include "game/stage/Stage.h"

namespace {

constexpr const char* kElement = "Inventory";
constexpr TLayoutRef kLayout{"screen\\inventory\\layout.xml"};
constexpr TAnimationRef kHudIn{"screen\\GameMenu3\\animations\\hud_in.xml"};
constexpr TAnimationRef kHudOut{"screen\\GameMenu3\\animations\\hud_out.xml"};
constexpr const char* kLeftArrow = "GAMEMENU_LArrow";
constexpr const char* kRightArrow = "GAMEMENU_RArrow";
constexpr int kBarTop = 630;

void ShowCursor(CursorKind kind)
{
    GetGameCursor().SetKind(kind);
}

void UpdateArrow(std::string_view name, std::string_view action, bool canScroll)
{
    // An arrow at its limit only changes colour and keeps its action. A click on it still calls
    // Scroll, and the clamp in Update takes the step back.
    Widget(name).SetOnClick(action).Set("AnimColor", canScroll ? "0xffffffff" : "0x50ffffff");
}

} // namespace

// As many slots as fit between the two arrows, wherever those are just now.
class TInventory::Row {
public:
    // Measured anew for each use, since it reads the arrows' positions and keeps nothing between
    // updates.
    explicit Row(TPoint slotSize)
        : m_SlotSize{float(slotSize.x), float(slotSize.y)}
    {
        const TWidgetRef left = Widget(kLeftArrow);
        // The row starts at the left arrow's right edge, and its y is the arrow's vertical centre,
        // not a top edge.
        m_Start = {left.GetPosition().x + left.GetFloat("Width"), left.GetCentre().y};
        m_fLength = Widget(kRightArrow).GetPosition().x - m_Start.x;
    }

    // A length of 500 with slots 80 wide gives 6.25, so 6 slots. The inner limit prevents a
    // division by zero while no slot size is known; the outer one keeps at least one slot, because
    // GetSlotCorner divides by this count.
    int GetSlotCount() const { return std::max(Fw::TruncToInt(m_fLength / std::max(m_SlotSize.x, 1.0f)), 1); }

    // On a whole pixel, which keeps the picture sharp.
    hxVec2 GetSlotCorner(int slot) const
    {
        // The space left over is shared among the slots. With a length of 500 and 6 slots of width
        // 80 the pitch is 83.33, so slot 0 has its centre 41.67 past the start and its corner 1.67
        // past it, before the fraction is cut off.
        const float pitch = m_fLength / float(GetSlotCount());
        const hxVec2 corner = m_Start + hxVec2{pitch * (float(slot) + 0.5f), 0} - m_SlotSize * 0.5f;
        return {float(Fw::TruncToInt(corner.x)), float(Fw::TruncToInt(corner.y))};
    }

private:
    hxVec2 m_SlotSize;
    hxVec2 m_Start;
    float m_fLength = 0;
};

TInventory::TInventory()
    : m_ItemCallbacks({"INVItemClicked", {this, &TInventory::OnItemClick}},
                      {"INVItemEnter", [] { ShowCursor(CursorKind::Hand); }},
                      {"INVItemLeave", [] { ShowCursor(CursorKind::Arrow); }})
{
    m_Callbacks.Add("INVScrollLeft", [this] { Scroll(-1); });
    m_Callbacks.Add("INVScrollRight", [this] { Scroll(+1); });
    m_Callbacks.Add("INVListClicked", [this] { OnListClicked(); });
    m_Callbacks.Add("INVListEnter", [this] { OnListEnter(); });
    m_Callbacks.Add("INVListLeave", [] { ShowCursor(CursorKind::Arrow); });
}

void TInventory::LoadLayout()
{
    kLayout.LoadOverlay();
    for (hxWidget* widget : kLayout.GetWidgets()) {
        // All items start hidden, since PlaceItems shows the ones that are carried and in the row.
        // The slot takes the size of the last match, and PlaceItems gives that size to every item
        // it places.
        if (widget->GetName().starts_with("inventory_")) {
            m_SlotSize = {widget->GetWidth(), widget->GetHeight()};
            widget->Hide();
        }
    }
    m_bHudHidden = false;
    m_bHudOut = false;
}

void TInventory::Reset()
{
    // Must come before the list is emptied, because the flights are found through the names of the
    // carried items.
    ClearFlyingItems();
    m_vItems.clear();
    m_vRegisteredNames.clear();
    m_iFirstShown = 0;
}

// Items

void TInventory::AddItem(std::string_view displayName, std::string_view widget)
{
    // A repeated item neither scrolls the row nor brings it back in.
    if (HasItem(widget))
        return;
    m_vItems.push_back({std::string(displayName), std::string(widget)});
    // The next update scrolls back until the row is full.
    m_iFirstShown = int(m_vItems.size());
    HudIn();
}

void TInventory::RemoveItem(std::string_view widget)
{
    if (!HasItem(widget))
        return;
    // Once the item is off the list, PlaceItems no longer visits its widget, so its callbacks and
    // its picture have to go here. The first shown index may now be too high until the next Update
    // clamps it.
    ObjectCallbacks::Unhook(widget);
    OptionalWidget(widget).Hide();
    EraseByWidget(m_vItems, widget);
}

bool TInventory::HasItem(std::string_view widget) const
{
    return FindByWidget(m_vItems, widget) != nullptr;
}

bool TInventory::HasItemContaining(std::string_view text) const
{
    return std::ranges::any_of(m_vItems, [text](const Item& item) { return Fw::Contains(item.widget, text); });
}

const TInventory::Item* TInventory::GetItemAt(int x, int y) const
{
    // Goes by the widget that a press would reach, so an item covered by some other widget is not
    // found.
    return FindByWidget(m_vItems, GetWidgetNameAt(x, y));
}

void TInventory::OnItemClick(hxWidget& widget)
{
    if (m_pListener)
        m_pListener->OnInventoryItemClick(widget);
}

// Registered names

void TInventory::RegisterItemName(std::string_view widget)
{
    if (!IsItemNameRegistered(widget))
        m_vRegisteredNames.push_back({std::string(widget)});
}

void TInventory::MarkItemName(std::string_view widget)
{
    // A name that is not registered cannot be marked; the call then does nothing.
    if (RegisteredName* name = FindByWidget(m_vRegisteredNames, widget))
        name->marked = true;
}

void TInventory::UnregisterItemName(std::string_view widget)
{
    EraseByWidget(m_vRegisteredNames, widget);
}

void TInventory::UnregisterMarkedItemNames()
{
    // The mark goes together with the name, so an item hidden by it can show again from the next
    // Update on.
    std::erase_if(m_vRegisteredNames, [](const RegisteredName& name) { return name.marked; });
}

bool TInventory::IsItemNameRegistered(std::string_view widget) const
{
    return FindByWidget(m_vRegisteredNames, widget) != nullptr;
}

bool TInventory::IsItemNameMarked(std::string_view widget) const
{
    const RegisteredName* name = FindByWidget(m_vRegisteredNames, widget);
    return name && name->marked;
}

// The way back from the cursor

bool TInventory::IsItemFlying(const hxWidget& widget) const
{
    return IsFlying(widget.GetName());
}

void TInventory::ClearFlyingItems() const
{
    // Only carried items are covered; a flying widget of the scene goes on. With its flight gone,
    // an item in the row is put in its slot by the next PlaceItems.
    for (const Item& item : m_vItems)
        gAnimationManager->ReleaseAnimation(FindFlight(item.widget));
}

// The row of items

void TInventory::Update()
{
    if (!kLayout.IsLoaded())
        return;
    FollowPointer();

    const Row row(m_SlotSize);
    // With 8 items and 6 slots the last start is 2; with 3 items it is 0, as a negative limit
    // would break the clamp below. After AddItem has set the index to 8, the clamp makes it 2, and
    // the new item, at index 7, takes the last slot.
    const int lastStart = std::max(int(m_vItems.size()) - row.GetSlotCount(), 0);
    m_iFirstShown = std::clamp(m_iFirstShown, 0, lastStart);
    UpdateArrow(kLeftArrow, "INVScrollLeft", m_iFirstShown > 0);
    UpdateArrow(kRightArrow, "INVScrollRight", m_iFirstShown < lastStart);
    PlaceItems(row);
    // Comes after PlaceItems, because the label is centred on the item's widget where that now
    // stands.
    UpdateItemName();
}

bool TInventory::CanScroll() const
{
    return std::ssize(m_vItems) > Row(m_SlotSize).GetSlotCount();
}

void TInventory::Scroll(int slots)
{
    PlaySound(Sound::MenuClick);
    // May step out of range here; Update clamps it before the row is placed.
    m_iFirstShown += slots;
}

void TInventory::PlaceItems(const Row& row)
{
    const std::string held = GetGameCursor().GetAttachmentName();
    for (int index = 0; index < std::ssize(m_vItems); ++index) {
        const std::string name = m_vItems[index].widget;
        // The widget of an item held by the cursor is left alone. The item still counts in the
        // list, so its slot stays empty and the others do not close up.
        if (name == held)
            continue;

        // With the first shown index at 2, item 1 gets slot -1 and is hidden, while item 7 gets
        // slot 5, the last of six.
        const int slot = index - m_iFirstShown;
        const bool inRow = slot >= 0 && slot < row.GetSlotCount();
        // Show is also called for items outside the row, which is what hides those that have just
        // scrolled out.
        const TWidgetRef widget = Widget(name).Show(inRow && !m_bHudHidden && !IsItemNameMarked(name));
        if (!inRow)
            continue;
        m_ItemCallbacks.Hook(name);
        widget.SetSize(m_SlotSize.x, m_SlotSize.y);
        // A flying item is being moved by its animation, and placing it here would pull it out of
        // its path.
        if (!IsFlying(name))
            widget.MoveTo(row.GetSlotCorner(slot));
    }
}

void TInventory::UpdateItemName() const
{
    const Item* item = m_bPointerOnBar ? GetItemAt(hxGetMouseX(), hxGetMouseY()) : nullptr;
    const TWidgetRef label = Widget("GAMEMENU_itemname").Show(item != nullptr);
    // Only x follows the item; the label keeps its own height on the bar.
    if (item)
        label.SetText(item->displayName).CentreOn({Widget(item->widget).GetCentre().x, label.GetCentre().y});
}

// The bar

void TInventory::SetHudHidden(bool hidden)
{
    // This shifts the game menu's layout only. The items belong to the inventory's layout, so
    // PlaceItems hides them through the flag at the next Update.
    TInGameMenu::kLayout.Set("OffsetTop", hidden ? "2000" : "0");
    m_bHudHidden = hidden;
}

void TInventory::FollowPointer()
{
    // The exchange stores the new state and returns the old one, so HudIn is called once as the
    // pointer arrives, not on every update. A y of 630 is still off the bar, and 631 is on it.
    const bool wasOnBar = std::exchange(m_bPointerOnBar, hxGetMouseY() > kBarTop);
    if (m_bPointerOnBar && !wasOnBar)
        HudIn();
}

void TInventory::HudIn()
{
    // Does nothing unless HudOut has run before, so repeated calls do not restart the animation.
    if (!std::exchange(m_bHudOut, false))
        return;
    kHudOut.Stop();
    kHudIn.Play();
}

void TInventory::HudOut()
{
    // The row stays while the middle of the bar shows a text or an objects list.
    if (m_bHudOut || GetInGameMenu().IsPanelInUse())
        return;
    m_bHudOut = true;
    kHudIn.Stop();
    kHudOut.Play();
}

bool TInventory::CanGoBackNow() const
{
    const TGameScreen* screen = GetApp().GetCurrentScreen();
    // The list panel acts as a back button only while it has something to show, and only on a
    // screen that allows going back.
    return screen && screen->CanGoBack() && GetInGameMenu().IsPanelInUse();
}

void TInventory::OnListClicked() const
{
    if (CanGoBackNow())
        GetApp().GetCurrentScreen()->GoBack();
}

void TInventory::OnListEnter() const
{
    if (CanGoBackNow())
        ShowCursor(CursorKind::GoBack);
}

// The saved game. Registered names are left out: they last only as long as an animation, and an item that stayed
// marked would be lost.

void TInventory::WriteState(TiXmlElement& parent) const
{
    TiXmlElement& element = Saved::AddManagerElement(parent, kElement);
    element.SetAttribute("m_iFirstShown", m_iFirstShown);
    for (const Item& item : m_vItems) {
        TiXmlElement& child = hxXmlAddChildElement(element, "Item");
        Saved::WriteText(child, "displayName", item.displayName);
        Saved::WriteName(child, "widgetName", item.widget);
    }
}

void TInventory::ReadState(const TiXmlElement& parent)
{
    const TiXmlElement* element = parent.FirstChildElement(kElement);
    if (!element)
        return;
    // Also drops the registered names and ends the flights, which the save does not hold.
    Reset();
    for (const TiXmlElement* child : Saved::Children(*element, "Item"))
        AddItem(Saved::ReadText(*child, "displayName"), Saved::ReadName(*child, "widgetName"));
    // Has to follow the loop, since each AddItem overwrites the index. The limit here is only the
    // item count; Update narrows it once the number of slots is known.
    m_iFirstShown = std::clamp(Saved::ReadInt(*element, "m_iFirstShown"), 0, int(m_vItems.size()));
}
