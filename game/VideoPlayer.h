// Plays the video that a bitmap widget has as its image, by choosing the widget's frame from the clock.
#pragma once

#include "engine/ThxFunctor.h"

#include <string>

class TVideoPlayer {
public:
    // False when there is no such widget, or its image is no video.
    bool Play(std::string widget, hxAction onEnd = {});
    // Drops the end action.
    void Stop();
    bool IsPlaying() const { return !m_strWidget.empty(); }
    void Update();

private:
    std::string m_strWidget;
    float m_fFrameRate = 0;
    float m_fStartTime = 0;
    hxAction m_OnEnd;
};
