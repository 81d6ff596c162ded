/*
 * Tests the block pool and the lists that keep their nodes in it. Deleting from a list merely
 * marks nodes; PurgeDeleted later sweeps the pools, which several lists can share, and gives
 * emptied chunks back.
 */
#include "framework/media/sound/PooledList.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> Values(const PooledListOf<int>& list)
{
    std::vector<int> values;
    for (const int value : list)
        values.push_back(value);
    return values;
}

TEST(BlockPoolTest, GrowsAndShrinksByWholeChunks)
{
    BlockPool pool(sizeof(int), 2);
    void* first = pool.Alloc();
    pool.Alloc();
    EXPECT_EQ(pool.GetChunkCount(), 1u);
    void* third = pool.Alloc();
    EXPECT_EQ(pool.GetChunkCount(), 2u);

    // first leaves its chunk half full, but third was alone in its own, so that chunk goes. The
    // next Alloc reuses the hole left by first.
    pool.Free(first);
    pool.Free(third);
    EXPECT_EQ(pool.GetChunkCount(), 1u);
    EXPECT_EQ(pool.Alloc(), first);
    pool.FreeAll();
    EXPECT_EQ(pool.GetChunkCount(), 0u);
}

TEST(BlockPoolTest, AnIteratorSurvivesTheLossOfItsChunk)
{
    BlockPool pool(sizeof(int), 2);
    void* freed = pool.Alloc();
    void* older = pool.Alloc();
    void* newest = pool.Alloc();
    pool.Free(freed);

    BlockPool::Iterator blocks(pool);
    EXPECT_EQ(blocks.Next(), newest); // new chunks go to the head
    // This empties the chunk the iterator has just read from, so it must not need that chunk to go
    // on to older.
    pool.Free(newest);
    EXPECT_EQ(blocks.Next(), older);
    EXPECT_EQ(blocks.Next(), nullptr);
}

TEST(PooledListTest, DeletedNodesAreSkippedAndThenSweptAway)
{
    PooledList::Pools pools;
    PooledListOf<int> list;
    int values[] = {1, 2, 3, 4, 5};
    for (int& value : values)
        list.Append(pools, &value);
    // Delete leaves the node in place, which is why the loop can step on from a node it has just
    // deleted.
    for (auto at = list.begin(); at != list.end(); ++at) {
        if (*at % 2 != 0)
            list.Delete(*at.node);
    }
    EXPECT_EQ(Values(list), (std::vector{2, 4}));
    EXPECT_EQ(pools.deletedNodes, 3u);

    PooledList::PurgeDeleted(pools);
    list.Append(pools, &values[0]);
    EXPECT_EQ(Values(list), (std::vector{2, 4, 1}));

    list.MarkAllDeleted();
    EXPECT_TRUE(list.HasStorage());
    PooledList::PurgeDeleted(pools);
    EXPECT_FALSE(list.HasStorage());
    EXPECT_EQ(pools.nodes.GetChunkCount(), 0u);
}

TEST(PooledListTest, TheSweepFreesListsWhoseOwnersHaveGone)
{
    PooledList::Pools pools;
    int value = 7;
    // Each list dies at the end of its statement, but its node stays in the pool, and 1025 nodes
    // need a second chunk.
    for (int i = 0; i < 1025; ++i)
        std::make_unique<PooledList>()->Append(pools, &value);
    EXPECT_EQ(pools.nodes.GetChunkCount(), 2u);

    PooledListOf<int> reused;
    reused.Append(pools, &value);
    reused.Clear();
    reused.Append(pools, &value);

    PooledList::PurgeDeleted(pools);
    EXPECT_EQ(Values(reused), std::vector{7});
    EXPECT_EQ(pools.headers.GetChunkCount(), 1u);
    EXPECT_EQ(pools.nodes.GetChunkCount(), 1u);
}

} // namespace
