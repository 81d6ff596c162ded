// The stock text field as a layout widget. Its properties only lead to the stock control; what was typed is "Text".
#pragma once

#include "engine/hxWidgetEx.h"
#include "framework/widgets/EditWidget.h"

class hxEditWidget final : public hxWidgetEx<Fw::EditWidget> {
public:
    explicit hxEditWidget(const hxWidgetDesc& desc);

private:
    static const hxPropertyTable& Properties();

    void DeriveSelectionColors();
    void ApplyFont();

    std::string m_strFontName;
    float m_fFontScale = 1;

    // Only kept for the layout file.
    std::string m_strOnClick;
    bool m_bStrikeOut = false;
};
