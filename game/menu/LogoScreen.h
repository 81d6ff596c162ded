// A logo, which gives way after a few seconds or at any press.
#pragma once

#include "game/GameScreen.h"
#include "game/stage/LayoutRef.h"

class TLogoScreen final : public TGameScreen {
public:
    TLogoScreen(GameState state, TLayoutRef layout, GameState next);

    GameState GetScreenId() const override { return m_State; }
    void Enter() override;
    void Update() override;
    bool OnMouseDown(int x, int y, Fw::MouseButton button, int clickCount) override;

private:
    GameState m_State;
    TLayoutRef m_Layout;
    GameState m_Next;
    float m_fEndTime = 0;
};
