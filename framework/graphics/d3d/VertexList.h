// The corners of a polygon. The usual few live inside the object, so clipping a quad allocates nothing.
#pragma once

#include "platform/Device3D.h"

#include <vector>

namespace Fw {

class VertexList {
public:
    static constexpr size_t kInlineCapacity = 100;

    void Append(const Os::Vertex& vertex)
    {
        if (m_iCount < kInlineCapacity) {
            m_Inline[m_iCount] = vertex;
        } else {
            if (m_iCount == kInlineCapacity)
                m_vOverflow.assign(m_Inline.begin(), m_Inline.end());
            m_vOverflow.push_back(vertex);
        }
        ++m_iCount;
    }
    void Clear() { m_iCount = 0; }

    std::span<const Os::Vertex> View() const
    {
        return {m_iCount > kInlineCapacity ? m_vOverflow.data() : m_Inline.data(), m_iCount};
    }

private:
    std::array<Os::Vertex, kInlineCapacity> m_Inline;
    std::vector<Os::Vertex> m_vOverflow;
    size_t m_iCount = 0;
};

} // namespace Fw
