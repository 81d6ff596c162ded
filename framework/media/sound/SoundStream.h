// Streams one file at a time, once through, as voice-over and trailers need it. It owns the file's bytes and the sound
// that reads them, so that the two go together.
#pragma once

#include "framework/media/sound/SoundTypes.h"

#include <string>
#include <string_view>
#include <vector>

class SoundEngine;

class SoundStream {
public:
    // Files are played in `format`, whatever their headers say.
    SoundStream(SoundEngine& engine, std::string name, const Os::SoundFormat& format);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // Stops what is playing and starts a file of the store. A missing file gives silence, and false.
    bool Play(std::string_view fileName, float volume = 1);
    void Stop();
    bool IsPlaying() const;

private:
    SoundEngine& m_Engine;
    std::string m_strName;
    Os::SoundFormat m_Format;
    std::vector<uint8_t> m_vData;
    SoundHandle m_Handle = kNoSound;
};
