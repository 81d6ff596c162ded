/*
 * Shows a close-up in a frame, animates the frame and its content together and zooms the scene
 * behind them. Opening and closing with animation both go through StartMotion, which builds the
 * keys anew for each motion; Update meanwhile clips the content's layer to the moving rectangle.
 * The close controls run the scene's close action by name, but are without it while a motion or
 * the closing effect runs. However the frame is hidden, the layer and the zoom of a shown frame
 * are released before the on-close action runs.
 */
#include "game/play/ZoomScreenFrame.h"

#include "engine/animation/AnimationManager.h"
#include "engine/hxRegisterCallback.h"
#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxDrawing.h"
#include "game/Cursor.h"
#include "game/Game.h"
#include "game/audio/GameSounds.h"
#include "game/stage/Stage.h"

// What sets one kind of frame apart from another. The names are views of string literals in
// DesignOf, so they stay valid.
struct TZoomScreenFrame::Design {
    std::string_view name; // of the frame's own widget
    TLayoutRef layout;
    std::string_view closeField;
    std::string_view closeButton;
    TRect rect;
    TAnimationRef tail;
    TAnimationRef buttonEnter;
    TAnimationRef buttonLeave;
};

namespace {

constexpr TLayoutRef kTailLayout{"screen\\particles\\Tail_800x600\\Layout.xml"};
constexpr int kMotionFrames = 10;
constexpr float kSceneZoom = 1.2f;

// Keys one motion by its two ends: shrunk into the origin, and open.
struct MotionKeys {
    AnimationContainer& animation;
    int shrunkFrame;
    int openFrame;

    void Add(std::string_view widget, const char* property, float shrunk, float open) const
    {
        Add(widget, property, hxPropertyType::Float, std::to_string(shrunk), std::to_string(open));
    }

    void Add(std::string_view widget, const char* property, hxPropertyType type,
             std::string_view shrunk, std::string_view open) const
    {
        animation.AddKey(widget, property, type, Interpolation::Linear, shrunkFrame, shrunk);
        animation.AddKey(widget, property, type, Interpolation::Linear, openFrame, open);
    }

    void AddFading(const hxWidget& widget) const
    {
        Add(widget.GetName(), "AnimColor", hxPropertyType::Color, "0x00ffffff", "0xffffffff");
    }

    // A widget scales about its own centre, so that has to travel.
    void AddGrowing(const hxWidget& widget, hxVec2 origin) const
    {
        // With the origin at (100, 100) and the widget's centre at (500, 300), the offset is
        // (-400, -200) at the shrunk end and 0 at the open end.
        constexpr float kSmallest = 0.01f;
        const hxVec2 offset = origin - widget.GetCentre();
        Add(widget.GetName(), "OffsetLeft", offset.x, 0);
        Add(widget.GetName(), "OffsetTop", offset.y, 0);
        Add(widget.GetName(), "AnimScale", kSmallest, 1);
    }
};

// As if it had never moved, so that it can also be shown at once.
void UndoMotion(TLayoutRef layout)
{
    for (TWidgetRef widget : layout.GetWidgets())
        widget.SetInt("OffsetLeft", 0).SetInt("OffsetTop", 0).SetInt("AnimScale", 1).Set("AnimColor", "0xffffffff");
}

// Moves the corner and scales the size by the same progress: 0 gives an empty rectangle at the
// origin and 1 the full one. From (512, 348) towards {112, 48, 800, 600}, a progress of 0.5 gives
// {312, 198, 400, 300}.
TRect GrowFrom(TPoint origin, const TRect& full, float progress)
{
    const hxVec2 start = hxToVec2(origin);
    const TPoint corner = hxTruncate(start + (hxToVec2({full.x, full.y}) - start) * progress);
    const TPoint size = hxTruncate(hxToVec2({full.width, full.height}) * progress);
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace

const TZoomScreenFrame::Design& TZoomScreenFrame::DesignOf(ZoomFrameKind kind)
{
    constexpr TAnimationRef kLargeTail{"screen\\Particles\\Tail_800x600\\800x600.xml"};
    constexpr TAnimationRef kLargeEnter{"screen\\zoomframe\\animations\\mouse_enter.xml"};
    constexpr TAnimationRef kLargeLeave{"screen\\zoomframe\\animations\\mouse_leave.xml"};
    // The kind is the index, so the entries must stay in the order of ZoomFrameKind. The table is
    // static because each frame keeps a reference to its entry.
    static constexpr Design kDesigns[] = {
        {.name = "global_zoom_frame",
         .layout = TLayoutRef("screen\\zoomframe\\layout.xml"),
         .closeField = "global_zoom_frame_close_field",
         .closeButton = "global_zoom_frame_close_button",
         .rect = {112, 48, 800, 600},
         .tail = kLargeTail,
         .buttonEnter = kLargeEnter,
         .buttonLeave = kLargeLeave},
        {.name = "global_zoom_frame2",
         .layout = TLayoutRef("screen\\zoomframe2\\layout.xml"),
         .closeField = "global_zoom_frame_close_field2",
         .closeButton = "global_zoom_frame_close_button2",
         .rect = {210, 100, 635, 516},
         .tail = kLargeTail,
         .buttonEnter = kLargeEnter,
         .buttonLeave = kLargeLeave},
        {.name = "global_minizoom_frame",
         .layout = TLayoutRef("screen\\miniZoomFrame\\layout.xml"),
         .closeField = "global_minizoom_close_field",
         .closeButton = "global_minizoom_close_button",
         .rect = {315, 134, 404, 404},
         .tail = TAnimationRef("screen\\Particles\\Tail_800x600\\500x500.xml"),
         .buttonEnter = TAnimationRef("screen\\minizoomframe\\animations\\mouse_enter.xml"),
         .buttonLeave = TAnimationRef("screen\\minizoomframe\\animations\\mouse_leave.xml")},
    };
    return kDesigns[int(kind)];
}

TZoomScreenFrame::TZoomScreenFrame(ZoomFrameKind kind)
    : m_Design(DesignOf(kind))
{
    // Registered once under names made from the frame's own name. LoadLayout then gives these
    // names to the controls of each newly loaded layout.
    for (const bool entering : {true, false})
        m_Callbacks.Add(GetHoverAction(entering), [this, entering](hxWidget& control) { OnHover(control, entering); });
}

void TZoomScreenFrame::Reset()
{
    m_strContent.clear();
    m_strCloseAction.clear();
    m_OnClose = {};
    m_iScrollLayer = 0;
    m_bEffectStarted = false;
}

void TZoomScreenFrame::LoadLayout()
{
    // A motion or effect from before must not go on over the newly loaded widgets.
    StopAnimations();
    m_Design.layout.LoadOverlay();
    for (const TWidgetRef control : GetCloseControls())
        control.Set("OnMouseEnterCallback", GetHoverAction(true)).Set("OnMouseLeaveCallback", GetHoverAction(false));
    // Dropped before the call of Hide below, which would otherwise run it.
    m_OnClose = {};
    m_ContentColors.clear();
    SetCloseCallbackName("");
    Hide();
}

TRect TZoomScreenFrame::GetRect() const
{
    return m_Design.rect;
}

// Asked of the widget, because a scene that does not use this frame never hides it either.
bool TZoomScreenFrame::IsShown() const
{
    return OptionalWidget(m_Design.name).IsShown();
}

// The layer of the content

void TZoomScreenFrame::SetScrollLayer(int layer)
{
    // Must come before the number changes, or the old layer would stay clipped.
    ReleaseLayer();
    m_iScrollLayer = layer;
}

void TZoomScreenFrame::ReleaseLayer() const
{
    if (m_iScrollLayer != 0)
        gHxLayoutManager->ResetLayerRect(m_iScrollLayer);
}

// A hidden frame leaves its layer alone, since another frame may use the same.
void TZoomScreenFrame::Update()
{
    if (m_iScrollLayer == 0 || !IsShown())
        return;
    float progress = 1;
    if (const AnimationContainer* motion = FindAnimation()) {
        // Rounded towards open, since the widgets move between the frames too.
        const int frame = motion->GetCurrentFrame();
        // At frame 4 an appearing frame counts as 5 of 10 open, and a disappearing one as 6 of 10.
        // The minimum keeps the last frame of appearing at 10. Without a motion the progress stays
        // 1, the full rectangle.
        const int framesOpen = m_Motion == Motion::Appear ? std::min(frame + 1, kMotionFrames) : kMotionFrames - frame;
        progress = float(framesOpen) / kMotionFrames;
    }
    gHxLayoutManager->SetLayerRect(m_iScrollLayer, GrowFrom(m_Origin, m_Design.rect, progress));
}

// The close button and the field around the frame

std::array<TWidgetRef, 2> TZoomScreenFrame::GetCloseControls() const
{
    return {OptionalWidget(m_Design.closeButton), OptionalWidget(m_Design.closeField)};
}

std::string TZoomScreenFrame::GetHoverAction(bool entering) const
{
    return std::string(m_Design.name) + (entering ? "_enter" : "_leave");
}

void TZoomScreenFrame::OnHover(const hxWidget& control, bool entering) const
{
    // Both controls report here, but only the button gets the hand and the hover animations. The
    // opposite animation is stopped first, so that the two do not work on the button together.
    const bool isButton = control.GetName() == m_Design.closeButton;
    GetGameCursor().SetKind(isButton && entering ? CursorKind::Hand : CursorKind::Arrow);
    if (!isButton)
        return;
    (entering ? m_Design.buttonLeave : m_Design.buttonEnter).Stop();
    (entering ? m_Design.buttonEnter : m_Design.buttonLeave).Play();
}

void TZoomScreenFrame::SetCloseCallbackName(std::string_view name)
{
    m_strCloseAction = name;
    UpdateCloseControls();
}

void TZoomScreenFrame::UpdateCloseControls() const
{
    // While busy the controls get an empty action, and the real name waits in m_strCloseAction.
    // This therefore has to be called whenever a motion or the effect starts or ends.
    const bool isBusy = IsAnimating() || IsClosingWithEffect();
    for (const TWidgetRef control : GetCloseControls())
        control.SetOnClick(isBusy ? "" : m_strCloseAction);
}

// Opening and closing

void TZoomScreenFrame::ShowLayer()
{
    m_Design.layout.Show();
}

void TZoomScreenFrame::Hide()
{
    GetGameCursor().SetKind(CursorKind::Arrow);
    // The layer and the zoom may be serving another frame.
    if (IsShown())
        ReleaseScene();
    m_Design.layout.Hide();
    // Runs even if the frame was not shown, and comes last so that the action finds the frame
    // already hidden.
    RunOnClose();
}

void TZoomScreenFrame::ReleaseScene()
{
    // The motion also animates the scale of the scene, so it has to end before the scale is set
    // back to 1.
    EndMotion();
    ReleaseLayer();
    Widget("Screen").SetFloat("Scale", 1);
}

void TZoomScreenFrame::AppearAnimation()
{
    // An effect still running for the last close-up would end by running the close action on this
    // one.
    StopEffect();
    const TLayoutRef content(m_strContent);
    // The colours are noted by widget name before the content is shown, for OnDisappeared to put
    // back.
    m_ContentColors.clear();
    for (hxWidget* widget : content.GetWidgets())
        m_ContentColors[widget->GetName()] = widget->GetPropertyByName("Color");
    ShowLayer();
    content.Show();
    StartMotion(Motion::Appear, [this] { EndMotion(); });
}

void TZoomScreenFrame::DisappearAnimation()
{
    StartMotion(Motion::Disappear, [this] { OnDisappeared(); });
}

void TZoomScreenFrame::OnDisappeared()
{
    // The content that moved, since the scene may have set another one in the meantime.
    TLayoutRef(m_strMovingContent).Hide();
    // The exchange empties the map, so the colours are restored once. A widget may be gone by now,
    // hence the optional lookup.
    for (const auto& [widget, color] : std::exchange(m_ContentColors, {}))
        OptionalWidget(widget).Set("Color", color);
    // Both layouts are hidden before ReleaseScene, which sets their widgets back to full size and
    // opaque.
    m_Design.layout.Hide();
    ReleaseScene();
    RunOnClose();
}

AnimationContainer* TZoomScreenFrame::FindAnimation() const
{
    // The name is kept after a motion has ended, so it is the manager that tells whether the
    // animation still exists. IsAnimating rests on this.
    return m_strAnimation.empty() ? nullptr : gAnimationManager->FindAnimation(m_strAnimation);
}

void TZoomScreenFrame::StartMotion(Motion motion, hxAction onEnd)
{
    // Shared by all frames, so every motion gets a name of its own and one frame does not find the
    // animation of another.
    static int motions = 0;
    const bool appears = motion == Motion::Appear;
    // Needs the old animation name and the old moving content, so it comes before both are
    // replaced.
    EndMotion();
    m_Motion = motion;
    m_strMovingContent = m_strContent;
    m_strAnimation = (appears ? "ZoomScreenAppearAnimation" : "ZoomScreenDisappearAnimation") + std::to_string(++motions);

    AnimationContainer& animation = *gAnimationManager->CreateAnimation(m_strAnimation);
    // Appearing puts the shrunk end at frame 0 and the open end at 10; disappearing swaps them,
    // and the range is played forwards in both cases.
    const MotionKeys keys{animation, appears ? 0 : kMotionFrames, appears ? kMotionFrames : 0};
    const hxVec2 origin = hxToVec2(m_Origin);
    for (const TLayoutRef layout : {m_Design.layout, TLayoutRef(m_strMovingContent)}) {
        for (const hxWidget* widget : layout.GetWidgets()) {
            keys.AddFading(*widget);
            // The field keeps clicks from the scene all the while.
            if (widget->GetName() != m_Design.closeField)
                keys.AddGrowing(*widget, origin);
        }
    }

    // Behind a close-up that was opened at once the scene is not zoomed, and must not jump.
    const TWidgetRef screen = Widget("Screen").SetFloat("ScalePointX", origin.x).SetFloat("ScalePointY", origin.y);
    // Appearing goes from 1 to 1.2. Disappearing goes back to 1 from the present scale, which is
    // 1.2 after an animated opening and 1 after ShowLayer alone.
    keys.Add("Screen", "Scale", 1, appears ? kSceneZoom : screen.GetFloat("Scale"));
    animation.PlayRange(0, kMotionFrames, false, std::move(onEnd));
    // The animation exists now, so this takes the close action off the controls.
    UpdateCloseControls();
}

// Does nothing without a running motion. Otherwise the widgets are left in their open state, and
// the controls are updated after the release, when IsAnimating is false again. The zoom of the
// scene stays until ReleaseScene.
void TZoomScreenFrame::EndMotion()
{
    if (const AnimationContainer* animation = FindAnimation()) {
        gAnimationManager->ReleaseAnimation(animation);
        UndoMotion(m_Design.layout);
        UndoMotion(TLayoutRef(m_strMovingContent));
        UpdateCloseControls();
    }
}

void TZoomScreenFrame::StopAnimations()
{
    StopEffect();
    EndMotion();
}

// Closing with the effect

void TZoomScreenFrame::CloseWithEffect()
{
    GetSounds().PlayTaskDoneSound();
    // The player may have closed the close-up already, and the next one must not be closed in its stead.
    if (!IsShown())
        return;
    // Without the animation nothing would report an end, so the close action runs at once.
    if (!m_Design.tail.Get())
        return OnEffectEnd();

    kTailLayout.LoadOverlay();
    m_bEffectStarted = true;
    m_Design.tail.Play([this] { OnEffectEnd(); });
    // Has to follow Play, because IsClosingWithEffect asks whether the animation is playing.
    UpdateCloseControls();
}

// The two large frames share their animation.
bool TZoomScreenFrame::IsClosingWithEffect() const
{
    // The flag tells which frame started the shared animation, so the other one's controls keep
    // working.
    return m_bEffectStarted && m_Design.tail.IsPlaying();
}

// The controls work again first, since the scene may refuse to close.
void TZoomScreenFrame::OnEffectEnd()
{
    StopEffect();
    // Run gets a copy, since the action may set another close action while it runs.
    hxRegisterCallback::Run(std::string(m_strCloseAction));
}

void TZoomScreenFrame::StopEffect()
{
    // Clearing the flag here makes a second call do nothing, keeps a frame from stopping an effect
    // that it did not start, and lets UpdateCloseControls below give the action back.
    if (!std::exchange(m_bEffectStarted, false))
        return;
    m_Design.tail.Stop();
    kTailLayout.Unload();
    UpdateCloseControls();
}
