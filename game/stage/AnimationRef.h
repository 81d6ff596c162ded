// An animation, known by its file alone, so it can be a constant. The file's spelling is its identity, case included.
// With a file that is missing from the data nothing happens, and no end action runs.
#pragma once

#include "engine/ThxFunctor.h"

#include <string_view>

class AnimationContainer;
class TiXmlElement;

class TAnimationRef {
public:
    // It only views the text.
    constexpr explicit TAnimationRef(std::string_view file)
        : m_strFile(file)
    {
    }

    constexpr std::string_view GetFile() const { return m_strFile; }
    // Loads it on first use. Do not keep the pointer.
    AnimationContainer* Get() const;

    // Restarting and stopping drop the pending end action.
    void Play(hxAction onEnd = {}) const;
    void Loop() const;
    // For a file that the data may well leave out.
    void PlayIfPresent(bool loop = false) const;
    void Stop() const;
    bool IsPlaying() const;
    // Neither changes whether it plays.
    void ShowFrame(int frame) const;
    void ShowLastFrame() const;

    // The playback state, as the child `name` of `parent`.
    void SaveState(TiXmlElement& parent, const char* name) const;
    void LoadState(const TiXmlElement& parent, const char* name, hxAction onEnd = {}) const;

private:
    std::string_view m_strFile;
};
