/*
 * Ties sliders and check boxes to fields of the player's settings through two tables of member
 * pointers. Update compares three states: the settings, the controls, and m_Shown, which is what
 * the controls last showed. Settings that differ from m_Shown are written to the controls;
 * otherwise a changed control is written to the settings and applied. Only the OK action saves
 * them.
 */
#include "game/menu/Options.h"

#include "engine/widgets/hxSlider.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/menu/Menu.h"
#include "game/profile/Profiles.h"
#include "game/stage/WidgetRef.h"

namespace {

struct VolumeSlider {
    const char* widget;
    float PlayerSettings::*volume;
};

struct CheckBox {
    const char* widget;
    bool PlayerSettings::*setting;
    // The value of the setting that a ticked box stands for. With false the box is reversed:
    // "options_fullscreen" is ticked while `windowed` is false.
    bool whenChecked = true;
};

constexpr VolumeSlider kSliders[] = {
    {"options_music", &PlayerSettings::musicVolume},
    {"options_sound", &PlayerSettings::soundVolume},
    {"options_ambient", &PlayerSettings::ambientVolume},
};

constexpr CheckBox kCheckBoxes[] = {
    {"options_mute", &PlayerSettings::muteAll},
    {"options_fullscreen", &PlayerSettings::windowed, false},
    {"options_cursor", &PlayerSettings::customCursor},
};

} // namespace

TOptionsDialog::TOptionsDialog()
    : TOverlayDialog(TLayoutRef("screen\\options\\layout.xml"))
{
    AddClosingButton("OPTIONS_OK", [this] {
        GetMenu().SaveSettings();
        m_OnClose.RunOnce();
    });
}

void TOptionsDialog::Show(hxAction onClose)
{
    m_OnClose = std::move(onClose);
    Open();
    // Follows Open, since the controls must be loaded to be written. It also sets m_Shown, from
    // which the first Update starts.
    WriteControls(GetProfiles().Settings());
}

// The controls run no callbacks, so they are watched.
void TOptionsDialog::Update()
{
    if (!IsOpen())
        return;

    PlayerSettings& settings = GetProfiles().Settings();
    // This test comes first, so if the settings and a control change between two updates, the
    // settings win and the control is set back.
    if (settings != m_Shown)
        return WriteControls(settings); // a key has switched the screen mode
    m_Shown = ReadControls();
    if (settings != m_Shown) {
        settings = m_Shown;
        GetApp().ApplyPlayerSettings();
    }
}

void TOptionsDialog::WriteControls(const PlayerSettings& settings)
{
    m_Shown = settings;
    for (const auto& [widget, volume] : kSliders) {
        if (auto* slider = Widget(widget).As<hxSlider>())
            slider->SetValue(settings.*volume);
    }
    for (const auto& [widget, setting, whenChecked] : kCheckBoxes)
        Widget(widget).SetInt("IsChecked", settings.*setting == whenChecked);
}

PlayerSettings TOptionsDialog::ReadControls() const
{
    // Starting from m_Shown lets a control that the layout lacks keep its value, so it never looks
    // like a change by the player.
    PlayerSettings settings = m_Shown;
    for (const auto& [widget, volume] : kSliders) {
        if (const auto* slider = Widget(widget).As<hxSlider>())
            settings.*volume = float(slider->GetValue());
    }
    for (const auto& [widget, setting, whenChecked] : kCheckBoxes) {
        if (const TWidgetRef box = Widget(widget))
            settings.*setting = (box.GetInt("IsChecked") != 0) == whenChecked;
    }
    return settings;
}
