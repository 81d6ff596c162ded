// A singly linked list of pointers whose header and nodes come from block pools. Deleting only marks a node, so a walk
// may delete as it goes; marked nodes are skipped until PurgeDeleted reclaims them. Not thread-safe: the sound engine
// uses its lists under its own lock.
#pragma once

#include "framework/media/sound/BlockPool.h"

#include <cstddef>
#include <memory>

class PooledList {
public:
    struct Node {
        Node* next = nullptr;
        void* item = nullptr;
        bool deleted = false;
    };

    // The memory of any number of lists. It must outlive them.
    struct Pools {
        Pools();

        BlockPool headers;
        BlockPool nodes;
        size_t deletedNodes = 0;
    };

    PooledList() = default;
    ~PooledList() { Clear(); }
    PooledList(const PooledList&) = delete;
    PooledList& operator=(const PooledList&) = delete;

    // The list does not own `item`. All its nodes must come from the same pools.
    Node* Append(Pools& pools, void* item);
    void Delete(Node& node);
    void MarkAllDeleted();
    // Deletes every node and leaves them, with the header, to the next sweep.
    void Clear();

    // The first node that is not deleted, and the one after `node`; null at the end.
    Node* Begin() const;
    static Node* Next(const Node& node);

    // True from the first Append until Clear, or until a sweep finds every node deleted.
    bool HasStorage() const { return m_pHeader != nullptr; }

    // The sweep: frees the deleted nodes of all lists, and the headers of those left empty.
    static void PurgeDeleted(Pools& pools);

private:
    struct Header;

    static void Compact(Header& header);

    Header* m_pHeader = nullptr;
};

// A PooledList that knows the type of its items, for range-based loops.
template <class T>
class PooledListOf : public PooledList {
public:
    struct Iterator {
        Node* node = nullptr;

        T& operator*() const { return *static_cast<T*>(node->item); }
        T* operator->() const { return &**this; }
        Iterator& operator++()
        {
            node = Next(*node);
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    Node* Append(Pools& pools, T* item) { return PooledList::Append(pools, item); }

    Iterator begin() const { return {Begin()}; }
    Iterator end() const { return {}; }
};

// A PooledListOf that owns its items.
template <class T>
class OwningPooledList : private PooledListOf<T> {
public:
    using typename PooledListOf<T>::Iterator;
    using PooledListOf<T>::begin;
    using PooledListOf<T>::end;

    OwningPooledList() = default;
    ~OwningPooledList()
    {
        for (Iterator at = begin(); at != end(); ++at)
            Destroy(at);
    }

    T& Append(PooledList::Pools& pools, std::unique_ptr<T> item)
    {
        PooledListOf<T>::Append(pools, item.get());
        return *item.release();
    }

    // `at` can still be advanced afterwards.
    void Destroy(Iterator at)
    {
        this->Delete(*at.node);
        delete &*at;
    }
};
