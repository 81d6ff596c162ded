// What the state machine drives: a logo, an intro, the main menu or a scene. One screen is current at a time.
#pragma once

#include "framework/widgets/MouseClick.h"
#include "game/GameState.h"

#include <memory>
#include <span>

class THiddenObjectGame;

namespace Fw {
class Graphics;
}

class TGameScreen {
public:
    TGameScreen() = default;
    TGameScreen(const TGameScreen&) = delete;
    TGameScreen& operator=(const TGameScreen&) = delete;
    virtual ~TGameScreen() = default;

    virtual GameState GetScreenId() const = 0;
    virtual THiddenObjectGame* GetHiddenObjectGame() { return nullptr; }

    // Once, after all scenes have been made. The engine may not be running yet.
    virtual void Initialize() {}
    // Builds the screen's widgets. It may change the state again.
    virtual void Enter() = 0;
    // When the fade-in has ended.
    virtual void Activate();
    virtual void Update() {}
    virtual void DrawOverlay(Fw::Graphics&) {}
    // The game is about to be saved and this screen left: completes what a saved game could not bring back.
    virtual void WindUp() {}
    // Stops the looping sounds, saves the state, stops all animations and drops what was built at run time.
    virtual void Leave();

    // The screen's own element below GameApp::GetStateElement. With `sceneOnly` no widget exists, and only the
    // progress that other scenes ask about is read.
    virtual void Save() { SaveState(); }
    virtual void SaveState() {}
    virtual void LoadState(bool /*sceneOnly*/) {}

    // The mouse, ahead of the widgets; true keeps the event from them. Only a press has the margin of a wide screen
    // taken off its x.
    virtual bool OnMouseDown(int /*x*/, int /*y*/, Fw::MouseButton, int /*clickCount*/) { return false; }
    virtual bool OnMouseUp(int /*x*/, int /*y*/, Fw::MouseButton, int /*clickCount*/) { return false; }
    virtual void OnMouseMove(int /*x*/, int /*y*/) {}

    // The back action of the game-menu bar.
    virtual bool CanGoBack() const { return false; }
    virtual void GoBack() {}

    // True when the hint is used up.
    virtual bool RequestHint() { return false; }
    virtual void PreloadResources(bool /*alsoNeighbours*/) {}
    // The tester's key.
    virtual void DebugComplete() {}

    // The journal tells the first scene, which runs the tutorial, whichever scene is current.
    virtual void OnJournalOpened() {}
    virtual void OnJournalClosed() {}
};

// The game knows its scenes only through a table of these.
struct SceneFactory {
    GameState state;
    std::unique_ptr<TGameScreen> (*create)();
};

using SceneTable = std::span<const SceneFactory>;

template <class Scene>
std::unique_ptr<TGameScreen> CreateScene()
{
    return std::make_unique<Scene>();
}
