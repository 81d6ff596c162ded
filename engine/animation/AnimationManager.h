// The owner of all animations: it loads each file once, advances what plays, and holds the one animation that the
// external editor works on. Names are compared exactly, so two spellings of one path are two animations.
#pragma once

#include "engine/animation/AnimationContainer.h"

#include <memory>

class AnimationManager {
public:
    // Null when the file does not load; the next call tries again.
    AnimationContainer* GetAnimation(std::string_view path);
    // Null when nothing is held under that name. Loads nothing.
    AnimationContainer* FindAnimation(std::string_view name) const;
    // An empty animation to be filled with AddKey. A name that is taken gives the animation that has it.
    AnimationContainer* CreateAnimation(std::string_view name);

    // End actions may create and release animations meanwhile.
    void UpdateAll();
    // Whether nothing plays but loops.
    bool IsAtRest() const;

    // Releasing and stopping never run an end action.
    void ReleaseAnimation(const AnimationContainer* animation);
    void ReleaseByName(std::string_view name);
    void ReleaseAllButMainMenu();
    // The same, but what plays goes on, such as the fade-in of a screen that has just been entered.
    void ReleaseIdleButMainMenu();
    // Stops every animation and releases those that were built in code.
    void PurgeTemporary();

    // The editor's side.
    int OnMessage(const hxMessage& message);
    bool ShowsPaths() const { return m_bShowPaths; }
    FrameRange GetPathRange() const { return m_PathRange; }
    void RecordWidgetPath(std::string_view widget, std::vector<AnimationPathPoint>* path) const;

private:
    template <class Predicate>
    void ReleaseIf(Predicate isReleased);

    // Shared only with UpdateAll, so that an animation outlives its own update whatever that sets off.
    std::map<std::string, std::shared_ptr<AnimationContainer>, std::less<>> m_Containers;
    AnimationContainer m_EditorContainer;
    bool m_bRecording = false;
    bool m_bShowPaths = true;
    FrameRange m_PathRange{0, 1000};
};

// Set between hxInit and hxShutdown.
extern AnimationManager* gAnimationManager;
