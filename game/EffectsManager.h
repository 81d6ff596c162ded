// The five particle effects that every scene has at hand. Each is a layout and an animation, and shows while that plays.
#pragma once

#include "framework/base/Maths.h"
#include "game/stage/LayoutRef.h"

#include <array>

class TiXmlElement;

enum class Effect { Found,
                    Hint,
                    Nicely,
                    Sparks,
                    LittleSpark };

class TEffectsManager {
public:
    // The hint's arrow borrows the widgets of Effect::Hint.
    static TLayoutRef GetLayout(Effect effect);

    // After every clearing of the screen.
    void LoadEffects();
    // At a point in game coordinates.
    void Play(Effect effect, hxVec2 position);
    void StopAll();

    void WriteState(TiXmlElement& parent) const;
    void ReadState(const TiXmlElement& parent);

private:
    static constexpr int kCount = 5;

    void ShowAt(int effect, hxVec2 position);

    std::array<hxVec2, kCount> m_vPositions{};
};
