/*
 * Keeps each list as a pooled header and a chain of pooled nodes. Delete and Clear only mark
 * nodes, leaving them linked so that a walk can go on from a deleted one. PurgeDeleted later
 * visits every header in the pool, cleared lists included, and Compact unlinks and frees what was
 * marked.
 */
#include "framework/media/sound/PooledList.h"

#include <new>

namespace {

constexpr size_t kHeadersPerChunk = 128;
constexpr size_t kNodesPerChunk = 1024;

PooledList::Node* SkipDeleted(PooledList::Node* node)
{
    while (node && node->deleted)
        node = node->next;
    return node;
}

} // namespace

struct PooledList::Header {
    Pools& pools;
    PooledList* owner; // null once the list has been cleared
    Node* first = nullptr;
    Node* last = nullptr;
    bool hasDeleted = false;
};

PooledList::Pools::Pools()
    : headers(sizeof(Header), kHeadersPerChunk)
    , nodes(sizeof(Node), kNodesPerChunk)
{
}

PooledList::Node* PooledList::Append(Pools& pools, void* item)
{
    if (!m_pHeader)
        m_pHeader = new (pools.headers.Alloc()) Header{.pools = pools, .owner = this};

    Node* node = new (pools.nodes.Alloc()) Node{.item = item};
    (m_pHeader->last ? m_pHeader->last->next : m_pHeader->first) = node;
    m_pHeader->last = node;
    return node;
}

void PooledList::Delete(Node& node)
{
    node.deleted = true;
    m_pHeader->hasDeleted = true;
    ++m_pHeader->pools.deletedNodes;
}

void PooledList::MarkAllDeleted()
{
    for (Node* node = Begin(); node; node = Next(*node))
        Delete(*node);
}

void PooledList::Clear()
{
    if (!m_pHeader)
        return;
    MarkAllDeleted();
    // The header outlives the list until the sweep, which must not write to an owner that may be
    // gone.
    m_pHeader->owner = nullptr;
    m_pHeader = nullptr;
}

PooledList::Node* PooledList::Begin() const
{
    return m_pHeader ? SkipDeleted(m_pHeader->first) : nullptr;
}

PooledList::Node* PooledList::Next(const Node& node)
{
    return SkipDeleted(node.next);
}

void PooledList::PurgeDeleted(Pools& pools)
{
    BlockPool::Iterator headers(pools.headers);
    // Compact may free the very header just returned, which the pool's iterator allows.
    while (void* header = headers.Next())
        Compact(*static_cast<Header*>(header));
    pools.deletedNodes = 0;
}

void PooledList::Compact(Header& header)
{
    if (!header.hasDeleted)
        return;
    header.hasDeleted = false;
    header.last = nullptr;

    // `link` is the pointer that leads to the current node, so unlinking the first node needs no
    // special case. `last` ends up at the last survivor.
    for (Node** link = &header.first; *link;) {
        Node* node = *link;
        if (node->deleted) {
            *link = node->next;
            header.pools.nodes.Free(node);
        } else {
            header.last = node;
            link = &node->next;
        }
    }

    if (header.first)
        return;
    // The owner forgets its header, so its next Append allocates a new one.
    if (header.owner)
        header.owner->m_pHeader = nullptr;
    header.pools.headers.Free(&header);
}
