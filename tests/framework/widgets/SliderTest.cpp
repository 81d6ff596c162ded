/*
 * Checks how Slider turns mouse positions into a value from 0 to 1, what it reports to its
 * listener, and how it draws track and thumb. The thumb is 20 by 10 pixels, so on the 200 pixel
 * slider it travels 180, and at the starting value of 0.5 it covers x 90 to 109. Tests press, move
 * and release through the manager and compare the reported values.
 */
#include "framework/widgets/Slider.h"

#include "tests/framework/widgets/WidgetStage.h"

#include <cmath>

namespace Testing {
namespace {

using namespace Fw;

class Sliders : public WidgetStage, public SliderListener {
protected:
    Sliders()
    {
        m_Slider.m_pThumbImage = &m_Thumb;
        m_Slider.SetValue(0.5);
        Place(m_Slider, {0, 0, 200, 30});
    }

    void SliderVal(int id, double value) override { m_Log.push_back(StrFormat("%d %g", id, value)); }

    NamedImage m_Thumb{"thumb", 20, 10};
    Slider m_Slider{this};
};

TEST_F(Sliders, ADragReportsEachChangeAndTheReleaseTwice)
{
    m_Manager.MouseDown(95, 5, ClickCode::kLeft);
    // The thumb is held 5 pixels from its edge. 95 gives (95 - 5) / 180 = 0.5, no change and no
    // report; 50 gives 0.25; 185 and 190 both give 1, reported once.
    for (const int x : {95, 50, 185, 190, -40})
        m_Manager.MouseMove(x, 300);
    m_Manager.MouseUp(-40, 300, ClickCode::kLeft);
    EXPECT_EQ(Taken(), (Lines{"1 0.25", "1 1", "1 0", "1 0", "1 0"}));
    EXPECT_FALSE(m_Slider.IsDragging());
}

TEST_F(Sliders, APressBesideTheThumbJumpsWithoutDragging)
{
    // 110 is the first pixel beside the thumb. The value is 110 / 200, taken over the full width
    // and not the thumb's travel, and is not reported before the release.
    m_Manager.MouseDown(110, 5, ClickCode::kLeft);
    m_Manager.MouseMove(20, 5);
    EXPECT_EQ(Taken(), Lines{});
    m_Manager.MouseUp(20, 5, ClickCode::kLeft);
    EXPECT_EQ(Taken(), (Lines{"1 0.55", "1 0.55"}));
}

TEST_F(Sliders, TheTrackIsTiledAlongEitherAxis)
{
    NamedImage track("track", 30, 12);
    m_Slider.m_pTrackImage = &track;
    m_Slider.Resize(0, 0, 35, 30);
    // The image is cut into three parts of 10. The ends are drawn whole, and the middle repeats
    // over the 15 pixels between them, the last piece cut to 5.
    EXPECT_EQ(DrawDirty(), (Lines{"track[0,0 10x12] 0,9", "track[10,0 10x12] 10,9", "track[10,0 5x12] 20,9",
                                  "track[20,0 10x12] 25,9", "thumb 7,10"}));

    m_Slider.m_bHorizontal = false;
    m_Slider.Resize(0, 0, 40, 14);
    EXPECT_EQ(DrawDirty(), (Lines{"track[0,0 30x4] 0,0", "track[0,4 30x4] 0,4", "track[0,4 30x2] 0,8",
                                  "track[0,8 30x4] 0,10", "thumb 10,2"}));
    // The thumb covers y 2 to 11 and is held 9 down. It travels 14 - 10 = 4, so a move to 12 gives
    // (12 - 9) / 4 = 0.75.
    m_Manager.MouseDown(0, 11, ClickCode::kLeft);
    m_Manager.MouseMove(0, 12);
    EXPECT_EQ(Taken(), Lines{"1 0.75"});
}

TEST_F(Sliders, OddValuesAndSizesKeepTheValueInRange)
{
    // Not-a-number ends up as 1. Setting a value from code is not reported to the listener.
    for (const auto& [given, kept] : {std::pair{-0.5, 0.0}, {7.0, 1.0}, {std::nan(""), 1.0}}) {
        m_Slider.SetValue(given);
        EXPECT_EQ(m_Slider.GetValue(), kept);
    }
    EXPECT_EQ(Taken(), Lines{});

    // A third of 2 pixels is 0, so there are no pieces to tile with and the track is left out.
    NamedImage sliver("sliver", 2, 12);
    m_Slider.m_pTrackImage = &sliver;
    m_Slider.m_pListener = nullptr;
    // The slider is as long as its thumb, so there is no travel to divide by and dragging must
    // leave the value alone.
    m_Slider.Resize(0, 0, 20, 10);
    m_Manager.MouseDown(5, 5, ClickCode::kLeft);
    m_Manager.MouseMove(2, 5);
    m_Manager.MouseUp(2, 5, ClickCode::kLeft);
    EXPECT_EQ(m_Slider.GetValue(), 1);
    EXPECT_EQ(DrawDirty(), Lines{"thumb 0,0"});

    m_Slider.m_pThumbImage = nullptr;
    Click(5, 5);
    EXPECT_EQ(m_Slider.GetValue(), 1);
}

} // namespace
} // namespace Testing
