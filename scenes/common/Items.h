// What the player has in the inventory and holds on the cursor. Items go by the names of their widgets.
//
//     if (UseUp(kCrowbar))
//         BreakLock();
//     else
//         RemarkIfEmptyHanded(...);
//
// An item that the scene does not take flies back by itself, with the cursor's own remark.
#pragma once

#include "engine/ThxFunctor.h"
#include "game/Cursor.h"

#include <string_view>

// How the name of what is held is compared.
enum class Match {
    Exact,
    Containing,
};

bool Has(std::string_view item);
void GiveItem(std::string_view displayName, std::string_view item);
void RemoveItem(std::string_view item);

// These also know the pieces of a scene.
bool IsEmptyHanded();
bool Holds(std::string_view widget, Match match = Match::Exact);
// "" for nothing.
std::string HeldName();
void TakeUp(std::string_view widget, Carry carry = Carry::ScenePiece);
// What is held is back in its place at once.
void LetGo();
void RemarkIfEmptyHanded(std::string_view text);

// If the item is held, it leaves the inventory.
bool UseUp(std::string_view item, Match match = Match::Exact);

// An animation shows the held item at work, so it leaves the cursor and is unseen in the bar. The animation's end
// action brings it back; so does leaving the scene.
void PutToWork(std::string_view item);
void ReturnFromWork(std::string_view item);

struct Reward {
    std::string_view item;
    std::string_view displayName;
    std::string_view caption = displayName; // in the window
};

// Presents it in the objects-found window. It reaches the inventory when that is confirmed, which leaving the scene
// does too, and then `onTaken` runs.
void OfferReward(const Reward& reward, hxAction onTaken = {});
// Gives it at once and then presents it in that window, which leaving the scene closes before the game is saved.
void GiveAndShowFound(const Reward& reward);
