/*
 * Changes screens in a strict order: the old one winds up, the game is saved, the old one leaves,
 * the new state is recorded and the new screen enters. Scenes are owned by the map, while logos,
 * intros and menu are members of GameParts, so FindScreen looks in both places. A state without a
 * screen changes nothing.
 */
#include "game/app/StateMachine.h"

#include "engine/layout/hxLayoutManager.h"
#include "framework/base/Diagnostics.h"
#include "game/GameApp.h"
#include "game/app/GameParts.h"

void TStateMachine::SetState(GameState state, bool noAutosave)
{
    if (state == GameState::Exit)
        return m_App.Quit();
    TGameScreen* next = FindScreen(state);
    if (!next)
        return Fw::OutputDebug("No screen for state %d (%s)\n", int(state), GetStateName(state).c_str());

    // First, so that a carried piece is saved in its place.
    GameParts& parts = m_App.GetParts();
    parts.cursor.DetachWidget();
    if (m_pScreen)
        m_pScreen->WindUp();

    // Setting the current state again still leaves and re-enters its screen, but without
    // autosaves.
    const bool changes = state != m_State;
    if (changes) {
        parts.play->StopZoomAnimations();
        // m_State is still the old one, so this save belongs to the scene being left; the one
        // after Enter belongs to the new scene.
        m_App.AutoSave();
    }
    if (m_pScreen)
        m_pScreen->Leave();
    parts.effects.StopAll();

    if (IsSceneState(state))
        parts.music.Play(Track::Search);
    // Both members are set before Enter, because Enter may call SetState again and that call must
    // find the new screen as the current one.
    m_State = state;
    m_pScreen = next;
    next->Enter();

    if (changes && !noAutosave) {
        m_App.AutoSave();
        gHxLayoutManager->ReloadAllImages();
    }
}

void TStateMachine::CreateScenes(SceneTable table)
{
    for (const SceneFactory& factory : table) {
        // States that are no scenes are passed over, and a second factory for the same state
        // replaces the first one's scene.
        if (IsSceneState(factory.state))
            m_Scenes[factory.state] = factory.create();
    }
}

void TStateMachine::DeleteScenes()
{
    // The current scene is about to be destroyed, so the pointer must go; a menu or logo survives
    // and stays current.
    if (IsSceneState(m_State)) {
        m_State = GameState::None;
        m_pScreen = nullptr;
    }
    // Empties the member before the scenes die, so a destructor that looks up a scene finds none.
    std::exchange(m_Scenes, {}).clear();
}

void TStateMachine::InitializeScenes() const
{
    for (const auto& [state, scene] : m_Scenes)
        scene->Initialize();
}

void TStateMachine::ReadProgress() const
{
    for (const auto& [state, scene] : m_Scenes)
        scene->LoadState(true);
}

TGameScreen* TStateMachine::GetScene(GameState state) const
{
    const auto found = m_Scenes.find(state);
    return found != m_Scenes.end() ? found->second.get() : nullptr;
}

TGameScreen* TStateMachine::FindScreen(GameState state) const
{
    GameParts& parts = m_App.GetParts();
    switch (state) {
    case GameState::PublisherLogo: return &parts.publisherLogo;
    case GameState::StudioLogo: return &parts.studioLogo;
    case GameState::Intro1: return &parts.intro1;
    case GameState::MainMenu: return &parts.menu;
    case GameState::Intro2: return &parts.intro2;
    default: return GetScene(state);
    }
}
