// Whether the application is in the foreground, minimised or under the pointer, and what follows when that changes.
// Live input and playback both report here.
#pragma once

namespace Fw {

class AppBase;

class Activity {
public:
    explicit Activity(AppBase& app);

    bool IsActive() const { return m_bActive; }
    bool IsMinimised() const { return m_bMinimised; }
    bool IsMouseIn() const { return m_bMouseIn; }

    // The flag changes at once; the widgets hear of it in ApplyActivation, when the message has had its turn.
    void SetActive(bool active) { m_bActive = active; }
    void ApplyActivation();
    void SetMinimised(bool minimised);
    void SetMouseIn(bool mouseIn);
    // A new window is never minimised.
    void OnNewWindow(bool active);

    // Tells the sound engine and the application that the foreground was gained or lost.
    void AnnounceForeground(bool foreground);

private:
    void UpdateFocus();
    void AutoMute(bool mute);

    AppBase& m_App;
    bool m_bActive = true;
    bool m_bHasFocus = true;
    bool m_bMinimised = false;
    bool m_bMouseIn = false;
};

} // namespace Fw
