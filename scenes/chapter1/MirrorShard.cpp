/*
 * Reads the saved flags of three scenes and drops the mirror shard once all three have used it.
 */
#include "scenes/chapter1/MirrorShard.h"

#include "scenes/common/Items.h"
#include "scenes/common/Story.h"

bool AreMirrorFragmentsPlaced()
{
    using enum GameState;
    return FlagOf(Screen_1_2, "m_bMirrorUsed") && FlagOf(Screen_1_5, "m_bRopeCut") && FlagOf(Screen_1_11, "m_bSackCut");
}

void RemoveMirrorShardIfSpent()
{
    if (AreMirrorFragmentsPlaced())
        RemoveItem(kMirrorShard);
}
