// A frame in which a scene shows a close-up. It grows out of a point of the scene and shrinks back into it, taking the
// close-up's layout with it. Closing is the scene's decision: the frame only runs the scene's named close action.
#pragma once

#include "engine/hxCallbackScope.h"
#include "framework/base/TRect.h"
#include "game/play/Play.h"

#include <array>
#include <map>

class AnimationContainer;
class TWidgetRef;

class TZoomScreenFrame {
public:
    explicit TZoomScreenFrame(ZoomFrameKind kind);

    // Forgets everything that a scene has set, and runs nothing.
    void Reset();
    // Hidden, without a close action and without an on-close action.
    void LoadLayout();
    void Update();

    void SetOrigin(int x, int y) { m_Origin = {x, y}; }
    void SetContent(std::string_view layoutFile) { m_strContent = layoutFile; }
    // The layer that is clipped to the frame while it shows; 0 for none.
    void SetScrollLayer(int layer);
    // What a click on the close button or beside the frame runs; "" for nothing.
    void SetCloseCallbackName(std::string_view name);
    // Runs once, when the frame is next hidden.
    void SetOnClose(hxAction action) { m_OnClose = std::move(action); }
    // Runs that action now, if there is one: for a scene that is left before its close-up has closed.
    void RunOnClose() { m_OnClose.RunOnce(); }

    // With the content.
    void AppearAnimation();
    void DisappearAnimation();
    // At once, and the frame only: the scene switches the content.
    void ShowLayer();
    void Hide();
    // For a close-up whose work is done: a chime and sparks, and then the close action.
    void CloseWithEffect();
    // For a change of scene. It closes nothing and runs nothing.
    void StopAnimations();

    bool IsShown() const;
    bool IsAnimating() const { return FindAnimation() != nullptr; }
    bool IsClosingWithEffect() const;
    TRect GetRect() const;

private:
    struct Design;
    enum class Motion { Appear,
                        Disappear };

    static const Design& DesignOf(ZoomFrameKind kind);
    AnimationContainer* FindAnimation() const;
    void StartMotion(Motion motion, hxAction onEnd);
    void EndMotion();
    void OnDisappeared();
    void OnEffectEnd();
    void StopEffect();
    void ReleaseScene();
    std::array<TWidgetRef, 2> GetCloseControls() const;
    std::string GetHoverAction(bool entering) const;
    void OnHover(const hxWidget& control, bool entering) const;
    void UpdateCloseControls() const;
    void ReleaseLayer() const;

    const Design& m_Design;
    TPoint m_Origin;
    std::string m_strContent;
    int m_iScrollLayer = 0;
    std::string m_strCloseAction;
    hxAction m_OnClose;

    Motion m_Motion = Motion::Appear;
    std::string m_strAnimation;
    std::string m_strMovingContent;
    std::map<std::string, std::string> m_ContentColors; // by widget, as they were when the frame appeared
    bool m_bEffectStarted = false;
    hxCallbackScope m_Callbacks;
};
