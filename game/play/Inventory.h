// The things that the player carries, shown as a scrolling row between the two arrows of the game-menu bar. It also
// moves that bar out of the way, and serves its list panel as the scenes' back button.
#pragma once

#include "engine/hxCallbackScope.h"
#include "framework/base/TPoint.h"
#include "game/play/InventoryInterface.h"
#include "game/play/ObjectCallbacks.h"

class TiXmlElement;

class TInventory final : public TInventoryInterface {
public:
    struct Item {
        std::string displayName;
        std::string widget;
    };

    TInventory();

    void LoadLayout() override;
    void Reset() override;
    void Update() override;
    void SetListener(TInventoryListener* listener) override { m_pListener = listener; }
    // The items' widgets take their own clicks.
    bool OnMouseDown(int, int, Fw::MouseButton, int) override { return false; }
    void OnScreenActivated() override {}

    // Items

    void AddItem(std::string_view displayName, std::string_view widget) override;
    void RemoveItem(std::string_view widget) override;
    bool HasItem(std::string_view widget) const override;
    bool HasItemContaining(std::string_view text) const override;
    const std::vector<Item>& GetItems() const { return m_vItems; }
    // The item that shows at a point in game coordinates, or null.
    const Item* GetItemAt(int x, int y) const;
    // Whether there are more items than slots.
    bool CanScroll() const;

    // The cursor makes no remark when it returns an item whose name is registered. While the name is marked too, the
    // item does not show: it is at work in the scene.

    void RegisterItemName(std::string_view widget);
    void MarkItemName(std::string_view widget);
    void UnregisterItemName(std::string_view widget);
    void UnregisterMarkedItemNames();
    bool IsItemNameRegistered(std::string_view widget) const;
    bool IsItemNameMarked(std::string_view widget) const;

    // The way back from the cursor

    bool IsItemFlying(const hxWidget& widget) const override;
    void ClearFlyingItems() const;

    // The bar

    // The whole bar, for the length of a cut-scene.
    void HideHud() { SetHudHidden(true); }
    void ShowHud() { SetHudHidden(false); }
    bool IsHudHidden() const { return m_bHudHidden; }
    // Only the row of items slides. It comes back in when the pointer or a new item arrives.
    void HudIn();
    void HudOut();
    // Whether a click on the list panel would leave the scene.
    bool CanGoBackNow() const;

    void WriteState(TiXmlElement& parent) const;
    void ReadState(const TiXmlElement& parent);

private:
    struct RegisteredName {
        std::string widget;
        bool marked = false;
    };
    class Row;

    void OnItemClick(hxWidget& widget);
    void OnListClicked() const;
    void OnListEnter() const;
    void SetHudHidden(bool hidden);
    void FollowPointer();
    void PlaceItems(const Row& row);
    void Scroll(int slots);
    void UpdateItemName() const;

    std::vector<Item> m_vItems;
    std::vector<RegisteredName> m_vRegisteredNames;
    TInventoryListener* m_pListener = nullptr;
    TPoint m_SlotSize;
    int m_iFirstShown = 0;
    bool m_bHudHidden = false;
    bool m_bHudOut = false;
    bool m_bPointerOnBar = false;
    ObjectCallbacks m_ItemCallbacks;
    hxCallbackScope m_Callbacks;
};
