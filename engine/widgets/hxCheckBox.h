// The stock check box as a layout widget, with two pictures named by its properties. A press toggles it and runs no
// callback: the game reads "IsChecked".
#pragma once

#include "engine/hxWidgetEx.h"
#include "framework/widgets/Checkbox.h"

class hxCheckBox final : public hxWidgetEx<Fw::Checkbox> {
public:
    explicit hxCheckBox(const hxWidgetDesc& desc);

    void Draw(Fw::Graphics& g) override;

private:
    static const hxPropertyTable& Properties();

    std::string m_strCheckedImage;
    std::string m_strUncheckedImage;
    std::string m_strOnClick; // only kept for the layout file
    Color m_Color = Color::White;
};
