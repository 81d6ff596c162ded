// Turns a request for frame n of a video into work for a decoder. It keeps no clock. Frames asked for in order cost
// one packet each; going back decodes from the start, and no request decodes more than ten frames.
#pragma once

#include "engine/video/hxVideoDecoder.h"
#include "engine/video/hxVideoStream.h"

class hxVideoController {
public:
    static constexpr int kUnknown = -1;

    enum class Result {
        Ended = -1,   // the video has no such frame
        OnTheWay = 0, // ask again
        Reached = 1,
    };

    // Throws a message (a const char*) when the file is not open or holds no video.
    explicit hxVideoController(Os::InputFile file);

    const hxVideoDecoder& GetDecoder() const { return *m_pDecoder; }
    // Known only once a request has run past the end.
    int GetFrameCount() const { return m_iFrameCount; }

    // `reachedFrame` gets the frame that was put into the image, or -1.
    Result GetFrame(int frame, Fw::MemoryImage& image, const ChromaKey* key, int* reachedFrame);

private:
    bool Restart();

    hxVideoStream m_Stream;
    std::unique_ptr<hxVideoDecoder> m_pDecoder;
    int m_iFrameCount = kUnknown;
};
