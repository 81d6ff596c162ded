// The whole program on the least data that it can be played with, and on scenes that do only what a test tells them.
#pragma once

#include "game/Game.h"
#include "game/GameApp.h"
#include "game/stage/Stage.h"
#include "tests/support/TestPlayer.h"

#include <gmock/gmock.h>

namespace Testing {

inline constexpr GameState kYard = GameState::Screen_1_1;
inline constexpr GameState kBarn = GameState::Screen_1_2;
inline constexpr GameState kCellar = GameState::Screen_4_1;
inline constexpr TAnimationRef kDoorOpens{"screen\\room\\door.xml"};

// Its widgets are "door" at 100, 100, "piece" at 300, 100 and "inventory_key" at 500, 650, each 100 by 100. A click
// on the piece or the key takes it up. It saves its progress and the door's animation.
class ProbeScene final : public TGameScreen {
public:
    explicit ProbeScene(GameState state)
        : m_State(state)
    {
    }

    GameState GetScreenId() const override { return m_State; }
    void Enter() override;
    void Update() override;
    void SaveState() override;
    void LoadState(bool sceneOnly) override;
    bool OnMouseDown(int x, int y, Fw::MouseButton, int) override;
    void DebugComplete() override { ++progress; }

    int progress = 0;
    TPoint lastPress;

private:
    GameState m_State;
};

class ShellTest : public testing::Test {
public:
    ShellTest();
    ~ShellTest() override;

    static ProbeScene& Scene(GameState state) { return static_cast<ProbeScene&>(*GetApp().GetScene(state)); }

    void WriteLayout(std::string_view file, std::string_view widgets) const;
    // Moves the property from 0 to 255.
    void WriteAnimation(std::string_view file, std::string_view track, int frames) const;
    static std::string Button(std::string_view name, TPoint corner, std::string_view action = "");

    // Makes the player, if this is the first call. Set `options` before.
    TestPlayer& Player();
    void StartNewGame();
    std::string ReadProfile(std::string_view file);
    void WriteProfile(std::string_view file, std::string_view text);

    TempFolder data;
    PlayerOptions options;
    std::function<void(ProbeScene&)> onEnter;
    std::function<void()> onUpdate;

private:
    std::optional<TestPlayer> m_Player;
};

} // namespace Testing
