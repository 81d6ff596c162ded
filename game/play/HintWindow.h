// The box at the top of the screen in which the heroine makes her remarks. A remark goes after ten seconds, or at the
// next press.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class TiXmlElement;

class THintWindow {
public:
    void Reset() { *this = {}; }
    // A remark that is up stays up.
    void LoadLayout();
    // Empties the box and puts it above the other windows.
    static void InitWidgets();
    void Update();

    // The text is already translated. An empty one takes the box away.
    void ShowText(std::string_view text);
    void Hide();
    // For every press. It spares a remark that this very press may have caused.
    void Dismiss();

    bool IsShown() const { return m_bShown; }
    // The last remark, also when it has gone.
    const std::string& GetText() const { return m_strText; }
    // When the remark was made, on the game clock; 0 when there is none.
    float GetTextTime() const { return m_TextTime.value_or(0); }

    void WriteState(TiXmlElement& parent) const;
    // Restores nothing, since that would repeat the remark with which the scene was last left.
    void ReadState(const TiXmlElement& /*parent*/) const { ApplyToWidgets(); }

private:
    void ApplyToWidgets() const;

    bool m_bShown = false;
    std::string m_strText;
    std::optional<float> m_TextTime;
};
