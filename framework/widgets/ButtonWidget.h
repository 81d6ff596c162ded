// A push button with a label. It shows images, or cells of one image, and draws a bevel when it has none.
#pragma once

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

#include <string>

namespace Fw {

class ButtonWidget : public Widget {
public:
    enum ColorIndex { kLabelColor, kLabelOverColor, kDarkColor, kLightColor, kMediumColor, kFaceColor };

    // A whole image or, if `cell` has a width, that part of the normal look's image.
    struct Look {
        Image* image = nullptr;
        TRect cell;

        bool IsSet() const { return image || cell.width != 0; }
    };

    ButtonWidget(int id, ButtonListener* listener);
    ~ButtonWidget() override;

    void SetFont(const Font& font); // keeps a duplicate
    bool IsButtonDown() const { return IsDown() && IsOver() && !IsDisabled(); }

    void Update() override;
    void Draw(Graphics& g) override;
    void SetDisabled(bool disabled) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseMove(int x, int y) override;
    void MouseDown(int x, int y, MouseButton button, int clickCount) override;
    void MouseUp(int x, int y, MouseButton button, int clickCount) override;

    int m_iId;
    ButtonListener* m_pListener;
    std::string m_strLabel;
    Justification m_LabelJustification = Justification::Centre;
    Look m_NormalLook;
    Look m_OverLook;
    Look m_DownLook;
    Look m_DisabledLook;
    bool m_bInverted = false; // swaps the pressed and the released look
    bool m_bNoDraw = false;
    bool m_bNoFrame = false;
    // What an update adds to, or takes from, the opacity of the over look. 0 switches at once.
    double m_fFadeInSpeed = 0;
    double m_fFadeOutSpeed = 0;

protected:
    virtual void DrawButtonImage(Graphics& g, const Look& look, int x, int y);

private:
    void DrawFrame(Graphics& g, bool pressed) const;
    void DrawPressedImage(Graphics& g);
    void DrawReleasedImage(Graphics& g);
    void DrawLabel(Graphics& g, int shift, bool lit);
    void MarkHoverChange();

    std::unique_ptr<Font> m_pFont;
    double m_fOverAlpha = 0;
};

} // namespace Fw
