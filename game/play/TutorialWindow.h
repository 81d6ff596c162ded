// Shows one step of the tutorial: a text, and an arrow that stays on a widget. The scenes know the steps.
#pragma once

#include <string>
#include <string_view>

class TiXmlElement;

class TTutorialWindow {
public:
    void Reset() { *this = {}; }
    void Update() const;

    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }

    // Replaces the step that is shown or fading.
    void ShowStep(std::string_view text, std::string_view widget);
    void Hide();
    // Stays true across a change of scene and in the saved game, so that the scene can show the step again.
    bool IsTutorialVisible() const { return m_bTutorialVisible; }

    void WriteState(TiXmlElement& parent) const;
    void ReadState(const TiXmlElement& parent);

private:
    bool m_bEnabled = true;
    bool m_bTutorialVisible = false;
    std::string m_strPointedAt;
};
