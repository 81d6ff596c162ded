/*
 * Asks the controller for a frame only when the image does not already hold it with the chroma key
 * asked for.
 */
#include "engine/cache/hxCachedVideo.h"

#include <algorithm>

bool hxCachedVideo::Show(int frame, Fw::MemoryImage& image, const ChromaKey* key)
{
    if (m_Controller.GetFrameCount() != hxVideoController::kUnknown)
        frame = std::min(frame, m_Controller.GetFrameCount() - 1);
    // A negative frame ends here, with the image left as it was.
    if (frame < 0 || (frame == m_iFrame && (!key || IsKeyedWith(*key))))
        return true;

    m_Key = key ? std::optional(*key) : std::nullopt;
    return m_Controller.GetFrame(frame, image, key, &m_iFrame) != hxVideoController::Result::OnTheWay;
}

bool hxCachedVideo::IsKeyedWith(const ChromaKey& key) const
{
    return m_Key && m_Key->color == key.color && m_Key->tolerance == key.tolerance && m_Key->softness == key.softness;
}
