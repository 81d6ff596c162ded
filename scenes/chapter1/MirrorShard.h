// The shard of the car's mirror. It serves in three scenes, in any order, and leaves the inventory after the third.
// Each of them puts it to work for the length of an animation.
#pragma once

#include <string_view>

inline constexpr std::string_view kMirrorShard = "inventory_mirror_1_01";

bool AreMirrorFragmentsPlaced();
// For when the scene has set its own flag.
void RemoveMirrorShardIfSpent();
