// The voice-over, in the current language. One plays at a time.
#pragma once

#include "framework/media/sound/SoundStream.h"

class TVoice {
public:
    // Of all speech, the trailers' too.
    static constexpr Os::SoundFormat kFormat{44100, 16, 2};

    explicit TVoice(SoundEngine& engine);

    // `name` has neither folder nor extension. A missing file gives silence.
    void Play(std::string_view name);
    void Stop() { m_Stream.Stop(); }
    bool IsPlaying() const { return m_Stream.IsPlaying(); }

private:
    SoundStream m_Stream;
};
