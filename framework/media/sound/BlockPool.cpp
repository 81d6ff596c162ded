/*
 * Carves chunks into equal blocks, each behind a header whose link serves both the free list and
 * the way back from a block to its chunk. Alloc and Free work on the current chunk where they can;
 * registered iterators are moved on before a chunk under them is erased.
 */
#include "framework/media/sound/BlockPool.h"

#include <algorithm>

BlockPool::Iterator::Iterator(BlockPool& pool)
    : m_Pool(pool)
    , m_Chunk(pool.m_Chunks.begin())
{
    m_Pool.m_vIterators.push_back(this);
}

BlockPool::Iterator::~Iterator()
{
    std::erase(m_Pool.m_vIterators, this);
}

void* BlockPool::Iterator::Next()
{
    for (; m_Chunk != m_Pool.m_Chunks.end(); ++m_Chunk, m_iNextBlock = 0) {
        while (m_iNextBlock < m_Pool.m_iCapacity) {
            Header* header = &m_Chunk->memory[m_iNextBlock++ * m_Pool.m_iStride];
            // A free block links to another header or to null, so only a block in use holds its
            // chunk's address.
            if (header->link == &*m_Chunk)
                return header + 1;
        }
    }
    return nullptr;
}

BlockPool::BlockPool(size_t elementSize, size_t elementsPerChunk)
    : m_iStride(1 + (elementSize + sizeof(Header) - 1) / sizeof(Header))
    , m_iCapacity(elementsPerChunk)
{
}

void* BlockPool::Alloc()
{
    if (!m_pCurrent || !m_pCurrent->firstFree) {
        const auto roomy = std::ranges::find_if(m_Chunks, [](const Chunk& chunk) { return chunk.firstFree; });
        m_pCurrent = roomy != m_Chunks.end() ? &*roomy : &NewChunk();
    }

    Header* header = m_pCurrent->firstFree;
    m_pCurrent->firstFree = static_cast<Header*>(header->link);
    ++m_pCurrent->used;
    header->link = m_pCurrent;
    return header + 1;
}

void BlockPool::Free(void* block)
{
    Header* header = static_cast<Header*>(block) - 1;
    m_pCurrent = static_cast<Chunk*>(header->link);
    header->link = m_pCurrent->firstFree;
    m_pCurrent->firstFree = header;
    if (--m_pCurrent->used == 0)
        FreeChunk(std::ranges::find_if(m_Chunks, [this](const Chunk& chunk) { return &chunk == m_pCurrent; }));
}

void BlockPool::FreeAll()
{
    while (!m_Chunks.empty())
        FreeChunk(m_Chunks.begin());
}

BlockPool::Chunk& BlockPool::NewChunk()
{
    Chunk& chunk = m_Chunks.emplace_front();
    chunk.memory.resize(m_iCapacity * m_iStride);
    // Going backwards leaves the first block at the head of the free list.
    for (size_t i = m_iCapacity; i-- > 0;) {
        Header& header = chunk.memory[i * m_iStride];
        header.link = chunk.firstFree;
        chunk.firstFree = &header;
    }
    return chunk;
}

void BlockPool::FreeChunk(Chunks::iterator chunk)
{
    for (Iterator* iterator : m_vIterators) {
        if (iterator->m_Chunk == chunk) {
            ++iterator->m_Chunk;
            iterator->m_iNextBlock = 0;
        }
    }
    m_Chunks.erase(chunk);
    // It may have pointed to the erased chunk; Alloc then searches again.
    m_pCurrent = nullptr;
}
