/*
 * Joins the inventory, which owns items, with the cursor, which only shows what is held. The two
 * can disagree for a moment, so UseUp asks both before it removes anything. Rewards go through the
 * found window, either before or after the item is given.
 */
#include "scenes/common/Items.h"

#include "framework/base/Strings.h"
#include "game/Game.h"
#include "game/play/HOFoundWindow.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "game/stage/WidgetRef.h"
#include "scenes/common/Story.h"

bool Has(std::string_view item)
{
    return GetInventory().HasItem(item);
}

void GiveItem(std::string_view displayName, std::string_view item)
{
    GetInventory().AddItem(displayName, item);
}

void RemoveItem(std::string_view item)
{
    GetInventory().RemoveItem(item);
}

bool IsEmptyHanded()
{
    return !GetGameCursor().GetAttachment();
}

bool Holds(std::string_view widget, Match match)
{
    // With Match::Containing, "inventory_knife" accepts a held "inventory_knife5_5"; with
    // Match::Exact it does not.
    return match == Match::Exact ? HeldName() == widget : Fw::Contains(HeldName(), widget);
}

std::string HeldName()
{
    return GetGameCursor().GetAttachmentName();
}

void TakeUp(std::string_view widget, Carry carry)
{
    GetGameCursor().AttachWidget(Widget(widget).Get(), carry, /*resize=*/carry == Carry::InventoryItem);
}

void LetGo()
{
    GetGameCursor().DetachWidget();
}

void RemarkIfEmptyHanded(std::string_view text)
{
    if (IsEmptyHanded())
        Remark(text);
}

bool UseUp(std::string_view item, Match match)
{
    // What has just been used up stays on the cursor for three more updates.
    if (!Holds(item, match) || !Has(item))
        return false;
    RemoveItem(item);
    return true;
}

void PutToWork(std::string_view item)
{
    // The item is not removed from the inventory, so ReturnFromWork has only to unregister its
    // name, not to add it again.
    GetInventory().RegisterItemName(item);
    GetInventory().MarkItemName(item);
    LetGo();
}

void ReturnFromWork(std::string_view item)
{
    GetInventory().UnregisterItemName(item);
}

void OfferReward(const Reward& reward, hxAction onTaken)
{
    // A Reward holds only views, and this runs after the caller has returned, so the names are
    // copied into strings.
    auto give = [item = std::string(reward.item), name = std::string(reward.displayName), then = std::move(onTaken)] {
        GiveItem(name, item);
        then.Run();
    };
    GetFoundWindow().Show({{reward.item, reward.caption}}, std::move(give));
}

void GiveAndShowFound(const Reward& reward)
{
    // Given before the window opens, so the window needs no action and the item is not lost
    // however it closes.
    GiveItem(reward.displayName, reward.item);
    GetFoundWindow().Show({{reward.item, reward.caption}});
}
