// The stock list as a layout widget, with a picture behind each line and a callback on a left press. The lines are
// no properties: the game adds and reads them on the stock control.
#pragma once

#include "engine/hxWidgetEx.h"
#include "framework/widgets/ListWidget.h"

class hxListWidget final : public hxWidgetEx<Fw::ListWidget> {
public:
    explicit hxListWidget(const hxWidgetDesc& desc);

    void Draw(Fw::Graphics& g) override;

private:
    static const hxPropertyTable& Properties();
    static hxPropertyInfo TextColorProperty();

    void DrawContent(Fw::Graphics& g) override;
    void OnClick(int x, int y, Fw::MouseButton button, int clickCount) override;

    bool IsCentered() const { return m_Justification == Fw::Justification::Centre; }
    void SetCentered(bool centered);
    void SetTextColor(int index, std::string_view text, int flags);
    void ApplyFont();

    std::string m_strItemImage;
    std::string m_strSelectImage;
    std::string m_strFontName;
    std::string m_strOnClick;

    // Only kept for the layout file.
    Color m_Color = Color::White;
    std::string m_strHoverImage;
    std::string m_strOnMouseEnter;
    std::string m_strOnMouseLeave;
};
