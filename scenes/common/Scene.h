// The frame of every scene. It builds the screen around the scene's layouts, saves and restores, changes scenes and
// runs the search for work; a scene supplies only its story. See docs/writing-a-scene.md.
#pragma once

#include "engine/loc/LocKit.h"
#include "game/Game.h"
#include "game/GameScreen.h"
#include "game/audio/AmbientSounds.h"
#include "game/play/HiddenObjectGame.h"
#include "game/play/InGameMenuListener.h"
#include "game/stage/Stage.h"
#include "scenes/common/CloseUp.h"
#include "scenes/common/Hints.h"
#include "scenes/common/Items.h"
#include "scenes/common/SavedState.h"
#include "scenes/common/SceneTimer.h"
#include "scenes/common/Story.h"
#include "scenes/common/Visuals.h"

// Ends the file of each scene. The build finds the file by its name and enters this function in the scene table.
#define SCENE_FACTORY(name)                     \
    std::unique_ptr<TGameScreen> Create##name() \
    {                                           \
        return CreateScene<T##name>();          \
    }

struct SceneInfo {
    static constexpr int kNoKey = 0;

    GameState state;
    int key = kNoKey; // in the search for work; a scene without one never reports any
    std::string_view layout;
    GameState parent = GameState::None;          // where a sub-scene returns to
    std::string_view skipAction;                 // of a mini-game
    std::vector<std::string_view> extraLayouts;  // other than those of the close-ups
    ZoomFrameKind frame = ZoomFrameKind::Medium; // the one that is loaded beside the small frame
    bool listsPictures = false;
    std::string_view element;            // in the saved game, unless it is named after the scene
    bool completionSetsProgress = false; // to 1, when the last hidden object is found
    // A return to the parent that was still pending when the player left is dropped at the next visit, rather than
    // sending the player straight back.
    bool forgetsPendingReturn = false;
};

// The dark noises of all scenes, over a loop.
struct Ambience {
    Sound loop;
    bool thunder = false;
};

inline constexpr Ambience kIndoors{Sound::House};
inline constexpr Ambience kOutdoors{Sound::Wind, true};

struct Intro {
    Track music;
    TAnimationRef animation;
    TAnimationRef fade = kFadeIn;
};

class TScene : public THiddenObjectGame, public TGameScreen, public TInGameMenuListener {
public:
    using enum GameState;

    // Names the saved fields and then the saved animations, in the order of the file. It serves writing, reading and
    // the other scenes' questions alike.
    virtual void ListSaved(TSavedState& /*saved*/) {}
    // The value of the saved number or flag of that name.
    virtual std::optional<int> FindField(std::string_view name);

    // What the game calls
    GameState GetScreenId() const final { return m_Info.state; }
    THiddenObjectGame* GetHiddenObjectGame() final { return this; }
    void Enter() final;
    void Activate() final;
    void Update() final;
    void WindUp() final;
    void Leave() final;
    void SaveState() override;
    void LoadState(bool sceneOnly) final;
    bool OnMouseDown(int x, int y, Fw::MouseButton button, int clickCount) override;
    // Only asked of a scene whose CanGoBack allows it.
    void GoBack() override;
    bool RequestHint() final { return MakeHint(); }
    bool HasSomethingToDo(VisitedScenes& visited) final;
    void OnExitToMainMenu() final;

    // What the scene's features call
    void AddFeature(TSceneFeature& feature) { m_vFeatures.push_back(&feature); }
    void AddCloseUp(TCloseUp& closeUp) { m_vCloseUps.push_back(&closeUp); }

    // After every change that shows: the objects' widgets follow their records, and then UpdateVisuals runs.
    void Refresh();

protected:
    explicit TScene(SceneInfo info);

    // What a scene overrides, besides OnTargetClick, MakeHint and ListSaved

    // The layouts are loaded and nothing is registered. Register what a first visit finds, call Restore and FadeIn.
    // A Refresh follows.
    virtual void OnEnter() = 0;
    // Within Restore, on a return visit: the fields, objects and animations are back, and no close-up is open yet.
    virtual void OnRestored() {}
    // When the fade-in has ended.
    virtual void OnActivate() {}
    virtual void OnUpdate() {}
    // A press that the click penalty lets through, in game coordinates. True keeps it from the widgets.
    virtual bool OnPress(TPoint /*point*/) { return false; }
    // Just before that pickable object goes to the inventory.
    virtual void OnPicked(std::string_view /*widget*/) {}
    // Makes the widgets show the fields. Call Refresh rather than this.
    virtual void UpdateVisuals() {}
    // Whether the player can get on here, or in a neighbour, which is asked by HasWorkIn(neighbour, visited).
    virtual bool HasWork(VisitedScenes& visited) = 0;

    // Entering

    void AddTargets(std::initializer_list<TargetObject> targets);
    void StartAmbience(Ambience ambience);
    // Brings back the last visit, whose objects replace those just registered, and its open close-up. The bar is left
    // without a rules text.
    void Restore();
    void FadeIn();
    // In place of FadeIn: a cut-scene with its own music and no bar. At its end the progress becomes 1.
    void PlayIntro(const Intro& intro, hxAction onEnd);

    // Playing

    // Registers the target anew, with another cursor.
    void ChangeTarget(std::string_view widget, CursorKind cursor);
    // Fades out, zooming towards the widget if there is one.
    void GoTo(GameState scene, std::string_view zoomTo = {});
    void GoTo(GameState scene, const hxWidget& zoomTo) { GoTo(scene, NameOf(zoomTo)); }
    void ReturnToParent() { GoTo(m_Info.parent); }
    void ReturnAfter(float seconds) { m_ReturnTimer.Start(seconds); }

    // A new search, which does not come back here.
    bool HasWorkIn(GameState scene) const;
    static bool HasWorkIn(GameState scene, VisitedScenes& visited);

    void OnObjectPicked(hxWidget& widget, const PickableObject& pickable) override;
    // Clears the hidden objects away.
    void OnGameComplete() override;

    const SceneInfo m_Info;
    TAmbientSounds m_AmbientSounds;
    hxCallbackScope m_Actions;

private:
    void LoadLayouts() const;
    void BindManagers();
    std::string GetElementName() const;

    std::vector<TSceneFeature*> m_vFeatures;
    std::vector<TCloseUp*> m_vCloseUps;
    TSceneTimer m_ReturnTimer{*this, [this] { ReturnToParent(); }};
    hxAction m_OnIntroEnd;
    bool m_bWindingUp = false;
};
