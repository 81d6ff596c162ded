#include "framework/widgets/DeferredOverlays.h"

#include "framework/graphics/Graphics.h"
#include "framework/widgets/Widget.h"

namespace Fw {

void DeferredOverlays::Add(Widget& widget, int priority)
{
    m_Queue.emplace(priority, &widget);
}

void DeferredOverlays::Remove(const Widget& widget)
{
    std::erase_if(m_Queue, [&](const auto& entry) { return entry.second == &widget; });
}

void DeferredOverlays::Flush(const Graphics& screen, int maxPriority)
{
    // One at a time, because an overlay may queue further ones.
    while (!m_Queue.empty() && (maxPriority == kAll || m_Queue.begin()->first < maxPriority)) {
        const auto [priority, widget] = *m_Queue.begin();
        m_Queue.erase(m_Queue.begin());

        Graphics g(screen);
        g.Translate(widget->m_fX, widget->m_fY);
        g.m_bLinearBlend = g.m_bIs3D;
        g.m_bFastStretch = !g.m_bIs3D;
        widget->DrawOverlayPriority(g, priority);
    }
}

} // namespace Fw
