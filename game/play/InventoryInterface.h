// What a scene asks of the inventory. An item is known by the exact name of its widget in the inventory's layout.
#pragma once

#include "framework/widgets/MouseClick.h"

#include <string_view>

class hxWidget;
class TInventoryListener;

class TInventoryInterface {
public:
    virtual ~TInventoryInterface() = default;

    virtual void LoadLayout() = 0;
    // Empty, as in a new game.
    virtual void Reset() = 0;
    // An item that is there already is not added again.
    virtual void AddItem(std::string_view displayName, std::string_view widget) = 0;
    // The cursor does not let go of it.
    virtual void RemoveItem(std::string_view widget) = 0;
    virtual bool HasItem(std::string_view widget) const = 0;
    virtual bool HasItemContaining(std::string_view text) const = 0;
    // On its way back from the cursor. This also answers for a widget of the scene.
    virtual bool IsItemFlying(const hxWidget& widget) const = 0;
    virtual void Update() = 0;
    // May be null.
    virtual void SetListener(TInventoryListener* listener) = 0;
    // True when the press is not to reach the widgets.
    virtual bool OnMouseDown(int x, int y, Fw::MouseButton button, int clickCount) = 0;
    virtual void OnScreenActivated() = 0;
};
