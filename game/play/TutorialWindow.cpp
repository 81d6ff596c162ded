/*
 * Shows a tutorial text in an overlay and keeps an arrow beside a widget, which is looked up by
 * name at each update. ShowStep loads the layout and places the arrow at once; Hide lets the end
 * animation run and unloads the layout after it. The name of the widget is not saved, so after
 * loading a game the step has to be shown again.
 */
#include "game/play/TutorialWindow.h"

#include "game/play/SavedFields.h"
#include "game/stage/Stage.h"

namespace {

constexpr const char* kElement = "TutorialWindow";
constexpr TLayoutRef kLayout{"screen\\Tutorial\\layout.xml"};
constexpr TAnimationRef kEnd{"screen\\Tutorial\\end.xml"};

// Nearer to the top than this, the arrow comes from below, clear of the text.
constexpr float kLeastRoomAbove = 220;
constexpr float kGapToCentre = 12;

} // namespace

void TTutorialWindow::ShowStep(std::string_view text, std::string_view widget)
{
    // Loading afresh undoes what the last step's fading has changed.
    kEnd.Stop();
    kLayout.Unload();
    kLayout.LoadOverlay();
    Widget("tutorial_text").SetText(text);
    m_strPointedAt = widget;
    m_bTutorialVisible = true;
    Update();
}

void TTutorialWindow::Hide()
{
    // Cleared first, so that Update leaves the arrow alone during the fading.
    m_bTutorialVisible = false;
    // Without an end animation the layout goes at once. A second call during the fading does not
    // start it again.
    if (!kEnd.Get())
        kLayout.Unload();
    else if (kLayout.IsLoaded() && !kEnd.IsPlaying())
        kEnd.Play([] { kLayout.Unload(); });
}

// The widget may move, or come and go with a window.
void TTutorialWindow::Update() const
{
    if (!m_bTutorialVisible || !kLayout.IsLoaded())
        return;
    const TWidgetRef target = OptionalWidget(m_strPointedAt);
    const TWidgetRef arrow = Widget("tutorial_arrow").Show(bool(target));
    const bool fromBelow = target.GetCentre().y < kLeastRoomAbove;
    // An arrow 100 high gives 50 + 12 = 62: for a target at y 300 its centre is at 238, and for
    // one at y 200 it is turned round and at 262.
    const float distance = arrow.GetFloat("Height") / 2 + kGapToCentre;
    arrow.SetRotation(fromBelow ? 180 : 0).CentreOn(target.GetCentre() + hxVec2{0, fromBelow ? distance : -distance});
}

void TTutorialWindow::WriteState(TiXmlElement& parent) const
{
    TiXmlElement& element = Saved::AddManagerElement(parent, kElement);
    element.SetAttribute("m_bTutorialVisible", m_bTutorialVisible);
    element.SetAttribute("m_bEnabled", m_bEnabled);
}

void TTutorialWindow::ReadState(const TiXmlElement& parent)
{
    // Without the element, both flags stay as they are.
    if (const TiXmlElement* element = parent.FirstChildElement(kElement)) {
        m_bTutorialVisible = Saved::ReadBool(*element, "m_bTutorialVisible");
        m_bEnabled = Saved::ReadBool(*element, "m_bEnabled");
    }
}
