// Hears of clicks on the items in the inventory bar.
#pragma once

class hxWidget;

class TInventoryListener {
public:
    virtual ~TInventoryListener() = default;

    virtual void OnInventoryItemClick(hxWidget& item) = 0;
};
