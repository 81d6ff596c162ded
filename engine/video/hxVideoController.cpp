#include "engine/video/hxVideoController.h"

#include <algorithm>

namespace {

constexpr int kMostFramesAtOnce = 10;

} // namespace

hxVideoController::hxVideoController(Os::InputFile file)
    : m_Stream(std::move(file))
    , m_pDecoder(std::make_unique<hxVideoDecoder>(m_Stream))
{
}

hxVideoController::Result hxVideoController::GetFrame(int frame, Fw::MemoryImage& image, const ChromaKey* key,
                                                      int* reachedFrame)
{
    *reachedFrame = -1;
    if (frame < 0 || (m_iFrameCount != kUnknown && frame >= m_iFrameCount))
        return Result::Ended;
    // Also for the frame that is showing: that is how a changed chroma key gets applied.
    if (m_pDecoder->GetFrameNumber() >= frame && !Restart())
        return Result::Ended;

    const int wanted = int(std::min<int64_t>(int64_t(frame) - m_pDecoder->GetFrameNumber(), kMostFramesAtOnce));
    const int decoded = m_pDecoder->DecodeFrames(wanted, image, key);
    *reachedFrame = m_pDecoder->GetFrameNumber();
    if (decoded < wanted) {
        m_iFrameCount = *reachedFrame + 1;
        return Result::Ended;
    }
    return *reachedFrame == frame ? Result::Reached : Result::OnTheWay;
}

// A large file is read again from the disk, where it may have been damaged since.
bool hxVideoController::Restart()
{
    try {
        m_pDecoder = std::make_unique<hxVideoDecoder>(m_Stream);
        return true;
    } catch (const char*) {
        return false;
    }
}
