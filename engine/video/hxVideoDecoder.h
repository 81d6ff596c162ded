// Decodes the first Theora stream of an Ogg file, frame after frame. It cannot seek: going back takes a new decoder.
#pragma once

#include <cstdint>
#include <memory>

class hxVideoStream;
struct ChromaKey;

namespace Fw {
class MemoryImage;
}

class hxVideoDecoder {
public:
    // Reads the headers. Throws a message (a const char*) when they are not those of a video that it can show.
    explicit hxVideoDecoder(const hxVideoStream& input);
    ~hxVideoDecoder();

    float GetFrameRate() const;
    int GetFrameWidth() const;
    int GetFrameHeight() const;
    // Reported, but not applied: the picture is taken from the frame's corner.
    int GetOffsetX() const;
    int GetOffsetY() const;

    // Of the last frame decoded, from 0; -1 before the first.
    int GetFrameNumber() const { return m_iFrameNumber; }

    // Decodes `count` frames, or as many as are left, and says how many. Only the last one is turned into pixels.
    int DecodeFrames(int count, Fw::MemoryImage& image, const ChromaKey* key);

private:
    struct Codec;

    bool ReadData();
    bool QueuePage();
    void FindTheoraStream();
    void ReadRemainingHeaders();
    void CheckPictureSize() const;
    bool DecodePacket();
    void Convert(Fw::MemoryImage& image, const ChromaKey* key);

    const hxVideoStream& m_Input;
    uint64_t m_iPosition = 0;
    std::unique_ptr<Codec> m_pCodec;
    int m_iFrameNumber = -1;
};
