/*
 * Drives one close-up through the zoom frame of its kind. Open and Close animate that frame, while
 * OpenAtOnce and CloseAtOnce switch it directly; all four end in SetOpen, which brings the flag,
 * the callbacks, the pickables and the scene into line. Finish leaves the closing to the frame and
 * does not change the flag itself.
 */
#include "scenes/common/CloseUp.h"

#include "game/play/ZoomScreenFrame.h"
#include "scenes/common/Scene.h"

namespace {

constexpr int kLayer = 10;
constexpr int kSmallFrameLayer = 11;

bool Says(const std::function<bool()>& test)
{
    return test && test();
}

} // namespace

TCloseUp::TCloseUp(TScene& scene, CloseUpInfo info)
    : m_Scene(scene)
    , m_Info(std::move(info))
{
    scene.AddCloseUp(*this);
    m_Actions.Add(m_Info.closeAction, {this, &TCloseUp::Close});
}

void TCloseUp::LoadLayout() const
{
    // A given layer wins over the default: 10 in a small frame stays 10 instead of becoming 11.
    const int layer = m_Info.layer.value_or(m_Info.frame == ZoomFrameKind::Small ? kSmallFrameLayer : kLayer);
    const TLayoutRef layout(m_Info.layout);
    layout.Load();
    layout.SetLayer(layer);
    if (m_Info.clipped)
        GetFrame().SetScrollLayer(layer);
}

void TCloseUp::Open()
{
    if (GetFrame().IsAnimating() || Says(m_Info.staysShut))
        return;
    AimFrame();
    GetFrame().AppearAnimation();
    SetOpen(true);
}

void TCloseUp::Close()
{
    if (GetFrame().IsAnimating() || Says(m_Info.staysOpen))
        return;
    // The frame is looked up by kind, so another close-up of that kind may have aimed it since;
    // origin and content are set again before it moves.
    AimFrame();
    GetFrame().DisappearAnimation();
    SetOpen(false);
}

void TCloseUp::OpenAtOnce()
{
    TLayoutRef(m_Info.layout).Show();
    GetFrame().ShowLayer();
    SetOpen(true);
}

void TCloseUp::CloseAtOnce()
{
    TLayoutRef(m_Info.layout).Hide();
    GetFrame().Hide();
    SetOpen(false);
}

void TCloseUp::Finish(hxAction followUp)
{
    if (followUp) {
        // The player may have closed it while an animation led up to this.
        if (!GetFrame().IsShown()) {
            PlayTaskDoneSound();
            return followUp.Run();
        }
        // Kept in a member because the frame closes later, and because WindUp tells by it that a
        // step is still owed.
        m_FollowUp = std::move(followUp);
        GetFrame().SetOnClose([this] { m_FollowUp.RunOnce(); });
    }
    GetFrame().CloseWithEffect();
}

void TCloseUp::WindUp()
{
    if (m_FollowUp)
        CloseAtOnce();
}

void TCloseUp::AimFrame() const
{
    GetFrame().SetOrigin(m_Info.origin.x, m_Info.origin.y);
    GetFrame().SetContent(m_Info.layout);
}

void TCloseUp::SetOpen(bool open)
{
    m_bOpen = open;
    GetFrame().SetCloseCallbackName(open ? m_Info.closeAction : "");
    // The step comes before the task and the pickables, and Refresh comes after them all, so the
    // visuals reflect whatever the step changed.
    if (const std::function<void()>& step = open ? m_Info.onOpen : m_Info.onClose)
        step();
    if (open && !m_Info.task.empty())
        AddTask(m_Info.task);
    for (const std::string_view pickable : m_Info.pickables) {
        if (open)
            m_Scene.ShowPickableObject(pickable);
        else
            m_Scene.HidePickableObject(pickable);
    }
    m_Scene.Refresh();
    m_Scene.ResetCursorKind();
}
