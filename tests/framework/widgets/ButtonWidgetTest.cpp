/*
 * Checks a button's mouse handling and drawing by comparing logs of text lines. The fixture is its
 * own listener and writes each callback into the log, which Taken hands over, while DrawDirty and
 * DrawEverything describe the drawing calls as text. A test feeds mouse events to the manager,
 * never to the button itself, so hit testing, focus and repainting are covered as well.
 */
#include "framework/widgets/ButtonWidget.h"

#include "tests/framework/widgets/WidgetStage.h"

namespace Testing {
namespace {

using namespace Fw;

class Button : public WidgetStage, public ButtonListener {
protected:
    Button() { Place(m_Button, {0, 0, 60, 30}); }

    void ButtonPress(int id) override { m_Log.push_back(StrFormat("press %d", id)); }
    void ButtonDepress(int id) override { m_Log.push_back(StrFormat("click %d", id)); }
    void ButtonDownTick(int) override { m_Log.push_back("tick"); }
    void ButtonMouseEnter(int) override { m_Log.push_back("enter"); }
    void ButtonMouseLeave(int) override { m_Log.push_back("leave"); }
    void ButtonMouseMove(int, int x, int y) override { m_Log.push_back(StrFormat("move %d,%d", x, y)); }

    NamedImage m_Normal{"normal", 40, 20};
    NamedImage m_Over{"over", 40, 20};
    // Passes 7 as the id that the callbacks report, and the fixture as listener.
    ButtonWidget m_Button{7, this};
};

TEST_F(Button, OnlyAReleaseOverItInAnActiveWindowIsAClick)
{
    m_Manager.MouseDown(5, 6, ClickCode::kRight);
    m_Manager.UpdateFrame();
    m_Manager.MouseUp(5, 6, ClickCode::kRight);
    EXPECT_EQ(Taken(), (Lines{"enter", "move 5,6", "press 7", "tick", "click 7"}));

    m_Manager.MouseDown(5, 6, ClickCode::kLeft);
    m_Manager.MouseMove(100, 6);
    m_Manager.UpdateFrame();
    m_Manager.MouseUp(100, 6, ClickCode::kLeft);
    // At x = 100 the pointer is outside the 60 pixel width, so the held button neither ticks nor
    // clicks.
    EXPECT_EQ(Taken(), (Lines{"press 7", "leave"}));

    m_Manager.MouseDown(5, 6, ClickCode::kLeft);
    // Drops the press from the log, so that the final check covers only what follows the loss of
    // focus.
    Taken();
    m_Manager.LostFocus();
    m_Manager.ReleaseAllButtons();
    m_Manager.GotFocus();
    m_Button.m_pListener = nullptr;
    Click(6, 6);
    m_Manager.MouseExit();
    EXPECT_EQ(Taken(), Lines{});
}

TEST_F(Button, WithoutImagesItDrawsABevel)
{
    EXPECT_EQ(DrawDirty(),
              (Lines{"fill 0,0 60x30 d4d4d4", "fill 0,0 59x1 ffffff", "fill 0,0 1x29 ffffff", "fill 0,29 60x1 000000",
                     "fill 59,0 1x30 000000", "fill 1,28 58x1 848484", "fill 58,1 1x28 848484"}));
    // Without a label no font is asked for; the first one is made when there is text to draw.
    EXPECT_TRUE(m_vFontSizes.empty());
    m_Manager.MouseMove(5, 5);
    EXPECT_EQ(DrawDirty(), Lines{}) << "nothing shows the pointer";

    m_Button.m_strLabel = "OK";
    m_Button.SetColor(ButtonWidget::kLabelOverColor, {255, 0, 0});
    m_Manager.MouseDown(5, 5, ClickCode::kLeft);
    // Pressing swaps the light and dark edges and shifts the label by one pixel: 'OK' is 20 wide,
    // so centred it starts at (60 - 20) / 2 = 20, plus 1.
    EXPECT_EQ(DrawDirty(),
              (Lines{"fill 0,0 60x30 d4d4d4", "fill 0,0 59x1 000000", "fill 0,0 1x29 000000", "fill 0,29 60x1 ffffff",
                     "fill 59,0 1x30 ffffff", "fill 1,1 57x1 848484", "fill 1,1 1x27 848484", "'OK' 21,22 ff0000"}));
    EXPECT_EQ(m_vFontSizes, std::vector{10});

    m_Button.m_bNoFrame = true;
    // Inverting a held button draws it as if it were up, so the label loses its shift and sits
    // flush right at 60 - 20 = 40.
    m_Button.m_bInverted = true;
    m_Button.m_LabelJustification = Justification::Right;
    EXPECT_EQ(DrawEverything(), Lines{"'OK' 40,21 ff0000"});
    m_Button.m_bNoDraw = true;
    EXPECT_EQ(DrawEverything(), Lines{});
}

TEST_F(Button, MissingLooksFallBackOnTheOthers)
{
    m_Button.m_NormalLook.image = &m_Normal;
    m_Manager.MouseMove(5, 5);
    EXPECT_EQ(DrawEverything(), Lines{"normal 0,0"});
    m_Manager.MouseDown(5, 5, ClickCode::kLeft);
    // With no down look the picture itself moves by one pixel; a down look of its own is drawn in
    // place.
    EXPECT_EQ(DrawDirty(), Lines{"normal 1,1"});
    m_Button.m_OverLook.image = &m_Over;
    EXPECT_EQ(DrawEverything(), Lines{"over 1,1"});
    m_Button.m_DownLook = {&m_Over, {20, 0, 10, 20}};
    EXPECT_EQ(DrawEverything(), Lines{"normal[20,0 10x20] 0,0"}) << "cells always come from the normal image";
    m_Manager.MouseMove(100, 5);
    // Still held but with the pointer outside, the button shows its over look.
    EXPECT_EQ(DrawDirty(), Lines{"over 0,0"});
    m_Button.m_DisabledLook.cell = {30, 0, 10, 20};
    m_Button.SetDisabled(true);
    EXPECT_EQ(DrawDirty(), Lines{"normal[30,0 10x20] 0,0"});
}

TEST_F(Button, TheOverLookFadesInAndOut)
{
    // Draws once after the given number of updates, so a fade that has finished yields nothing.
    const auto after = [&](int updates) {
        while (updates-- > 0)
            m_Manager.UpdateFrame();
        return DrawDirty();
    };
    m_Button.m_NormalLook.image = &m_Normal;
    m_Button.m_OverLook.image = &m_Over;
    m_Button.m_fFadeInSpeed = 0.25;
    m_Button.m_fFadeOutSpeed = 0.125;

    m_Manager.MouseMove(5, 5);
    // Three steps of 0.25 give 0.75, and 0.75 * 255 is 191, or bf, as the alpha over the normal
    // image. At full strength the normal image is left out.
    EXPECT_EQ(after(3), (Lines{"normal 0,0", "over 0,0 bfffffff"}));
    EXPECT_EQ(after(1), Lines{"over 0,0"});
    EXPECT_EQ(after(1), Lines{});
    m_Manager.MouseExit();
    // Seven steps of 0.125 leave 0.125 of the over look, an alpha of 31 or 1f.
    EXPECT_EQ(after(7), (Lines{"normal 0,0", "over 0,0 1fffffff"}));
    EXPECT_EQ(after(1), Lines{"normal 0,0"});

    // A speed of 0 means at once: the look is complete without an update, and four steps out bring
    // it to one half, 7f.
    m_Button.m_fFadeInSpeed = 0;
    m_Manager.MouseMove(5, 5);
    m_Manager.MouseExit();
    EXPECT_EQ(after(4), (Lines{"normal 0,0", "over 0,0 7fffffff"}));
}

} // namespace
} // namespace Testing
