// An animation together with its end action, so that one which is resumed from a saved game ends like one that was
// played. For an animation without an end action a constant TAnimationRef is enough.
#pragma once

#include "game/stage/AnimationRef.h"

#include <string>

class TSceneAnimation {
public:
    TSceneAnimation(std::string file, hxAction onEnd)
        : m_strFile(std::move(file))
        , m_OnEnd(std::move(onEnd))
    {
    }
    TSceneAnimation(TSceneAnimation&&) = delete; // a playing animation points here

    void Play() const { GetRef().Play(GetEndAction()); }
    void Stop() const { GetRef().Stop(); }
    bool IsPlaying() const { return GetRef().IsPlaying(); }

    TAnimationRef GetRef() const { return TAnimationRef(m_strFile); }
    hxAction GetEndAction() const
    {
        return [this] { m_OnEnd.Run(); };
    }

private:
    std::string m_strFile;
    hxAction m_OnEnd;
};
