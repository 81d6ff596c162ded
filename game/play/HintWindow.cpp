/*
 * Shows one remark at a time in a box with an opening and a closing animation. The time of the
 * remark is set while it is due to stay; Hide clears it and starts the closing, and Update marks
 * the box as gone once that animation has stopped. Update therefore has to run regularly.
 */
#include "game/play/HintWindow.h"

#include "framework/base/GameClock.h"
#include "framework/base/Numbers.h"
#include "game/play/SavedFields.h"
#include "game/stage/Stage.h"

namespace {

constexpr TLayoutRef kLayout{"screen\\HintWindow\\layout.xml"};
constexpr TAnimationRef kOpen{"screen\\hintwindow\\hint_top.xml"};
constexpr TAnimationRef kClose{"screen\\hintwindow\\hint_topb.xml"};
constexpr TAnimationRef kCentre{"screen\\hintwindow\\hint_center.xml"};
constexpr const char* kBox = "hint_top";
constexpr const char* kLabel = "hint_text";

constexpr int kBoxZOrder = 199;
constexpr float kSecondsShown = 10;
constexpr float kSecondsSpared = 0.1f;

} // namespace

void THintWindow::LoadLayout()
{
    kLayout.LoadOverlay();
    ApplyToWidgets();
}

void THintWindow::InitWidgets()
{
    Widget(kBox).SetZOrder(kBoxZOrder).SetClickable(false).Hide();
    // One above the box, or the text could be covered by it.
    Widget(kLabel).SetZOrder(kBoxZOrder + 1).SetClickable(false).SetText("");
}

void THintWindow::ApplyToWidgets() const
{
    OptionalWidget(kBox).Show(m_bShown);
    OptionalWidget(kLabel).Show(m_bShown).SetText(m_strText);
}

void THintWindow::Update()
{
    if (m_TextTime && hxGetTime() - *m_TextTime > kSecondsShown)
        Hide();
    // Not left to the animation's end, which a change of scene would drop.
    if (m_bShown && !m_TextTime && !kClose.IsPlaying()) {
        m_bShown = false;
        ApplyToWidgets();
    }
}

void THintWindow::ShowText(std::string_view text)
{
    m_bShown = !text.empty();
    if (m_bShown) {
        m_strText = text;
        m_TextTime = hxGetTime();
    }
    // A new remark may arrive while the last one is closing, so that animation must not run on
    // against the opening.
    kClose.Stop();
    kOpen.Play();
    ApplyToWidgets();
}

void THintWindow::Hide()
{
    kOpen.Stop();
    kClose.Play();
    // The box still counts as shown here, which keeps it visible while it closes. With no time
    // set, further presses do not start the closing again.
    m_TextTime.reset();
}

void THintWindow::Dismiss()
{
    if (m_TextTime && hxGetTime() - *m_TextTime > kSecondsSpared)
        Hide();
}

void THintWindow::WriteState(TiXmlElement& parent) const
{
    TiXmlElement& element = Saved::AddManagerElement(parent, "HintWindow");
    element.SetAttribute("bHintBoxVisible", m_bShown);
    Saved::WriteText(element, "HintBoxText", m_strText);
    // Relative to now, thus zero or negative: a remark made 3.6 seconds ago is saved as -3.
    element.SetAttribute("HintBoxTime", m_TextTime ? Fw::TruncToInt(*m_TextTime - hxGetTime()) : 0);
    kCentre.SaveState(element, "HintBoxAnim");
    kOpen.SaveState(element, "HintBoxTopAnim");
    kClose.SaveState(element, "HintBoxTopBAnim");
}
