/*
 * Checks that a checkbox toggles on a click, tells its listener, and picks its drawing from the
 * images it has been given. The fixture logs each notification as id and state, and the drawing is
 * compared as text.
 */
#include "framework/widgets/Checkbox.h"

#include "tests/framework/widgets/WidgetStage.h"

namespace Testing {
namespace {

using namespace Fw;

class Checkboxes : public WidgetStage, public CheckboxListener {
protected:
    Checkboxes() { Place(m_Box, {0, 0, 20, 20}); }

    void CheckboxChecked(int id, bool checked) override { m_Log.push_back(StrFormat("%d %d", id, checked)); }

    Checkbox m_Box{this};
};

TEST_F(Checkboxes, EveryButtonTogglesAndNotifies)
{
    Click(5, 5);
    Click(5, 5, ClickCode::kRight);
    // Sets the state silently. The next call changes nothing but notifies all the same, which
    // accounts for the third line of the log.
    m_Box.SetChecked(true, false);
    m_Box.SetChecked(true, true);
    EXPECT_EQ(Taken(), (Lines{"1 1", "1 0", "1 1"}));

    m_Box.m_pListener = nullptr;
    // Without a listener the click still toggles, here from checked to unchecked.
    Click(5, 5);
    EXPECT_FALSE(m_Box.IsChecked());
}

TEST_F(Checkboxes, TheLookDependsOnWhichImagesItHas)
{
    EXPECT_EQ(DrawDirty(), (Lines{"fill 0,0 20x20 ffffff", "fill 1,1 18x18 505050"}));
    Click(5, 5);
    EXPECT_EQ(DrawDirty(), (Lines{"fill 0,0 20x20 ffffff", "fill 1,1 18x18 505050", "line 1,1 18,18 ffff00",
                                  "line 19,1 1,18 ffff00"}));

    NamedImage on("on", 20, 20), off("off", 20, 20);
    m_Box.m_pCheckedImage = &on;
    // The box is checked and has a checked image, yet it draws nothing until the unchecked image
    // is set too.
    EXPECT_EQ(DrawEverything(), Lines{});
    m_Box.m_pUncheckedImage = &off;
    EXPECT_EQ(DrawEverything(), Lines{"on 0,0"});
    m_Box.m_CheckedRect = {10, 0, 10, 20};
    m_Box.m_UncheckedRect = {0, 0, 10, 20};
    // Once the rectangles are set, both states are cut from the unchecked image, although the
    // checked one is still there.
    EXPECT_EQ(DrawEverything(), Lines{"off[10,0 10x20] 0,0"});
    Click(5, 5);
    EXPECT_EQ(DrawDirty(), Lines{"off[0,0 10x20] 0,0"});
}

} // namespace
} // namespace Testing
