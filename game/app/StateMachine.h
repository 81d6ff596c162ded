// Owns the scenes, knows the screen of every state, and changes from one to the next.
#pragma once

#include "game/GameScreen.h"

#include <map>

class GameApp;

class TStateMachine {
public:
    explicit TStateMachine(GameApp& app)
        : m_App(app)
    {
    }

    // The screens may call this again from Enter.
    void SetState(GameState state, bool noAutosave);
    GameState GetState() const { return m_State; }
    TGameScreen* GetCurrentScreen() const { return m_pScreen; }

    void CreateScenes(SceneTable table);
    // A current scene goes without leaving, and the state is then none.
    void DeleteScenes();
    void InitializeScenes() const;
    // Gives every scene its progress from the saved game.
    void ReadProgress() const;
    TGameScreen* GetScene(GameState state) const;

private:
    TGameScreen* FindScreen(GameState state) const;

    GameApp& m_App;
    std::map<GameState, std::unique_ptr<TGameScreen>> m_Scenes;
    GameState m_State = GameState::None;
    TGameScreen* m_pScreen = nullptr;
};
