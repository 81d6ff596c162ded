// The one who knows what the player should do next: the current scene.
#pragma once

class THintMakerInterface {
public:
    virtual ~THintMakerInterface() = default;

    // True when the hint was worth its charge; on false the button can be pressed again at once.
    virtual bool MakeHint() = 0;
    virtual void OnHintCharged() = 0;
};
