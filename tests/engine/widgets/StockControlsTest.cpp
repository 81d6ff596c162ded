/*
 * Drives the stock check box, edit, list and slider through a whole engine, with simulated mouse
 * and keys going in and properties, callbacks and drawn pixels coming out. The fixture supplies
 * the stage, so a test first writes the images or font its control names, then adds the control,
 * and only then sends input. Frames are drawn on request, which lets a test look at the state
 * between two inputs or before anything has been drawn.
 */
#include "engine/hxCallbackScope.h"
#include "engine/widgets/hxEditWidget.h"
#include "engine/widgets/hxListWidget.h"
#include "engine/widgets/hxSlider.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/support/EngineStage.h"

#include <gtest/gtest.h>

namespace {

using namespace Testing::Argb;
using Testing::IsNear;

struct StockControls : testing::Test, Testing::EngineStage {
    template <class Control>
    Control& AddControl(std::string_view className, const Properties& properties)
    {
        return static_cast<Control&>(Add(className, "control", properties));
    }
};

TEST_F(StockControls, EveryPropertyComesBackFromASavedLayout)
{
    std::map<std::string, Properties> expected;
    for (const char* className : {"CheckBox", "Edit", "List", "Slider"}) {
        hxWidget& widget = Add(className, className);
        for (int i = 0; i < widget.GetPropertyCount(); ++i) {
            const std::string initial = widget.GetProperty(i);
            // Anything but 1 becomes 1, and 1 becomes 0, so each value differs from its initial
            // one. Without that, a property missing from the saved file would still compare equal
            // after the restart.
            widget.SetProperty(i, widget.GetPropertyInt(i) == 1 ? "0" : "1");
            EXPECT_NE(widget.GetProperty(i), initial) << className << " " << widget.GetPropertyName(i);
            expected[className].emplace_back(widget.GetPropertyName(i), widget.GetProperty(i));
        }
    }
    ASSERT_TRUE(gHxLayoutManager->SaveLayout("controls.xml"));
    Restart();
    ASSERT_TRUE(gHxLayoutManager->LoadLayout("controls.xml", true));

    for (const auto& [name, properties] : expected) {
        for (const auto& [property, value] : properties)
            EXPECT_EQ(gHxLayoutManager->FindWidget(name)->GetPropertyByName(property), value)
                << name << " " << property;
    }
}

TEST_F(StockControls, AnyButtonTogglesACheckBoxBetweenItsPictures)
{
    WriteImage("on.png", 20, 20, {kGreen});
    WriteImage("off.png", 20, 20, {kRed});
    hxWidget& box =
        Add("CheckBox", "box", {{"Width", "20"}, {"Height", "20"}, {"CheckedImage", "on"}, {"UnCheckedImage", "off"}});
    EXPECT_TRUE(IsNear(Draw().At(5, 5), kRed));

    Click(5, 5, Fw::ClickCode::kRight);
    EXPECT_EQ(box.GetPropertyByName("IsChecked"), "1");
    // Alpha 0x80 lets about half of the picture through, so full green comes out with 0x80 in its
    // green channel.
    Set(box, {{"Color", "0x80ffffff"}});
    EXPECT_TRUE(IsNear(Draw().At(5, 5), 0xFF008000));
}

TEST_F(StockControls, ASliderWorksBeforeItsFirstFrame)
{
    WriteImage("track.png", 30, 10, {kBlue});
    WriteImage("thumb.png", 10, 10, {kYellow});
    auto& slider = AddControl<hxSlider>(
        "Slider", {{"Width", "110"}, {"Height", "10"}, {"TrackImage", "track"}, {"ThumbImage", "thumb"}});
    // The 10 pixel thumb has 110 - 10 = 100 pixels of travel. Pressing at 5 takes it by its
    // middle, and 50 pixels of movement then give 50 / 100 = 0.5. Nothing may be drawn before
    // this, since the first Draw comes after the value is checked.
    Press(5, 5);
    MoveMouse(55, 5);
    Release(55, 5);
    EXPECT_DOUBLE_EQ(slider.GetValue(), 0.5);
    EXPECT_TRUE(IsNear(Draw().BoundsOf(kYellow), {50, 0, 10, 10}));
}

TEST_F(StockControls, TypingGoesOnAfterTheTextWasCutShort)
{
    WriteBlockFont("block.txt");
    hxWidget& edit =
        Add("Edit", "name", {{"Width", "200"}, {"Height", "30"}, {"FontName", "block.txt"}, {"Color", "0xff102030"}});
    // The selected text has the inverse of the text colour: 255 - 0x10 = 239, 255 - 0x20 = 223 and
    // 255 - 0x30 = 207.
    EXPECT_EQ(edit.GetFrameworkWidget()->GetColorRef(Fw::EditWidget::kSelectedTextColor), Color(239, 223, 207));

    Click(100, 15);
    for (const char c : std::string_view("raven"))
        app.GetWidgetManager().KeyChar(c);
    EXPECT_EQ(edit.GetPropertyByName("Text"), "raven");
    // The caret stood behind five letters and the new text has two. The next key must land at the
    // end of the shorter text, not at the old position.
    edit.SetCaption("ow");
    app.GetWidgetManager().KeyChar('l');
    EXPECT_EQ(edit.GetPropertyByName("Text"), "owl");
    EXPECT_FALSE(Draw().BoundsOf(0xFF102030).IsEmpty());
}

TEST_F(StockControls, AListSelectsWithEitherButtonButCallsBackOnlyForTheLeft)
{
    WriteImage("item.png", 10, 10, {kBlue});
    WriteImage("chosen.png", 5, 10, {kYellow});
    auto& list = AddControl<hxListWidget>(
        "List", {{"ItemImage", "item"}, {"SelectImage", "chosen"}, {"OnClickCallback", "PICK"}});
    int calls = 0;
    hxCallbackScope callbacks;
    callbacks.Add("PICK", [&] { ++calls; });

    Click(50, 50, Fw::ClickCode::kRight);
    EXPECT_EQ(list.GetSelectedLine(), 2);
    Click(50, 30);
    EXPECT_EQ(list.GetStringAt(list.GetSelectedLine()), "Test 2");
    EXPECT_EQ(calls, 1);

    const Testing::Frame frame = Draw();
    // The three item images begin at y = 4, 24 and 44, which makes 44 + 10 - 4 = 50 pixels from
    // top to bottom. The selection image lies on the middle one.
    EXPECT_TRUE(IsNear(frame.BoundsOf(kBlue), {0, 4, 10, 50}, 0));
    EXPECT_TRUE(IsNear(frame.BoundsOf(kYellow), {0, 24, 5, 10}, 0));
}

} // namespace
