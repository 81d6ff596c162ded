/*
 * Collects character pictures in a fixed pool of nodes, chained into one list per drawing order,
 * and draws the lists from the lowest order up, each in order of arrival.
 */
#include "framework/media/fonts/FontDrawQueue.h"

#include "framework/graphics/Graphics.h"

namespace Fw {

void FontDrawQueue::Clear()
{
    m_iUsed = 0;
    m_Buckets.fill({});
}

bool FontDrawQueue::Add(const FontDrawCommand& command, int64_t order)
{
    if (m_iUsed == kCapacity)
        return false;
    Node& node = m_Nodes[m_iUsed++] = {command};
    // Order -128 lands in bucket 0, order 0 in bucket 128.
    Bucket& bucket = m_Buckets[std::clamp<int64_t>(order, INT8_MIN, INT8_MAX) - INT8_MIN];
    (bucket.last ? bucket.last->next : bucket.first) = &node;
    bucket.last = &node;
    return true;
}

void FontDrawQueue::Draw(Graphics& g) const
{
    const GraphicsState before = g;
    g.m_bColorizeImages = true;
    for (const Bucket& bucket : m_Buckets) {
        for (const Node* node = bucket.first; node; node = node->next) {
            const FontDrawCommand& command = node->command;
            // Falls back to the saved mode, since the Graphics may still hold that of the previous
            // command.
            g.m_DrawMode = command.drawMode.value_or(before.m_DrawMode);
            g.m_Color = command.color;
            g.DrawImageSrcRect(command.image, command.position.x, command.position.y, command.source);
        }
    }
    g.CopyStateFrom(before);
}

} // namespace Fw
