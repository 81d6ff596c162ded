// Hands out blocks of one size from larger chunks, so that most allocations do not reach the heap. A chunk is given
// back as soon as its last block is. Not thread-safe.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <vector>

class BlockPool {
    struct Chunk;
    using Chunks = std::list<Chunk>;

public:
    // Walks the blocks in use. It is registered with the pool, so blocks may be freed under it, its own included.
    class Iterator {
    public:
        explicit Iterator(BlockPool& pool);
        ~Iterator();
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;

        // The next block in use; null at the end.
        void* Next();

    private:
        friend class BlockPool;

        BlockPool& m_Pool;
        Chunks::iterator m_Chunk;
        size_t m_iNextBlock = 0;
    };

    // Blocks are aligned like pointers.
    BlockPool(size_t elementSize, size_t elementsPerChunk);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Alloc();
    void Free(void* block);
    void FreeAll();

    size_t GetChunkCount() const { return m_Chunks.size(); }

private:
    // Precedes each block: its chunk while it is in use, the next free block's header while it is free.
    struct Header {
        void* link;
    };

    struct Chunk {
        std::vector<Header> memory;
        Header* firstFree = nullptr;
        size_t used = 0;
    };

    Chunk& NewChunk();
    void FreeChunk(Chunks::iterator chunk);

    size_t m_iStride; // in headers
    size_t m_iCapacity;
    Chunks m_Chunks;
    Chunk* m_pCurrent = nullptr;
    std::vector<Iterator*> m_vIterators;
};
