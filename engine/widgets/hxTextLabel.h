// A rectangle of text in a bitmap font, translated through the sheet of its layout's folder. It can wrap, justify,
// shrink to fit, reveal itself letter by letter, grow under the mouse, and run a named callback when clicked.
#pragma once

#include "engine/hxWidgetEx.h"
#include "framework/base/hxDampedValue.h"

namespace Fw {
class ImageFont;
}
struct hxTextLine;

class hxTextLabel final : public hxWidgetEx<Fw::Widget> {
public:
    explicit hxTextLabel(const hxWidgetDesc& desc);

    // Sets "FontScale" so that the whole text, as one line, is no wider than the label.
    void FitTextToWidth(float maxScale);

    void UpdateF(float step) override;

    // Above 0, the bar of "StrikeOut" covers only that many bytes of the text.
    int m_iStrikeOutChars = 0;

private:
    static constexpr Color kNoMouseOverColor{255, 255, 255, 0};

    static const hxPropertyTable& Properties();
    static hxPropertyInfo OffsetProperty(std::string_view name, float Fw::WidgetContainer::*offset);
    void SetTranslatedText(int index, std::string_view text, int flags);
    void FitIfBoxed();

    void OnClick(int x, int y, Fw::MouseButton button, int clickCount) override;

    void DrawContent(Fw::Graphics& g) override;
    Fw::ImageFont& PrepareFont(float scale) const;
    int CountRevealedBytes() const;
    float GetTopMargin(float textHeight) const;
    Color GetTextColor() const;
    void DrawLines(Fw::Graphics& g, const std::vector<hxTextLine>& lines, int x, float baseLine) const;
    void DrawTeletypeLine(Fw::Graphics& g, const hxTextLine& line, int x, int y) const;
    void DrawStrikeOut(Fw::Graphics& g) const;

    std::string m_strSheet;
    std::string m_strText; // as shown
    std::string m_strFontName;
    std::string m_strOnClick;

    Color m_Color = Color::White;
    Color m_AnimColor = Color::White;
    Color m_MouseOverColor = kNoMouseOverColor;
    float m_fFontScale = 1;
    float m_fAnimScale = 1;
    float m_fTeletype = 1;
    int m_iJustification = -1; // -1 left or top, 0 centred, 1 right or bottom
    int m_iVerticalJustification = -1;
    int m_iFitShift = 0;
    bool m_bStrikeOut = false;
    bool m_bScaleOnMouseOver = false;
    bool m_bWrapping = false;
    bool m_bBorder = false;
    bool m_bFitBox = false;
    hxDampedValue m_MouseOverScale;
};
