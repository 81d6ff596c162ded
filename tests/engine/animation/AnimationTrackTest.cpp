/*
 * Evaluates tracks directly, without an engine or widgets, and compares the text that comes out. A
 * track combines a property type, a kind of interpolation and keys sorted by frame; the type
 * decides how values are blended and printed. Subframes count in thousandths.
 */
#include "engine/animation/AnimationTrack.h"

#include <gtest/gtest.h>

namespace {

std::string ValueAt(const AnimationTrack& track, int frame, int subFrame = 0)
{
    return track.Evaluate(frame, subFrame).value_or(AnimationSample{"none"}).value;
}

TEST(AnimationTrack, ALineHasNoValueBeforeItsFirstKeyAndHoldsItsLast)
{
    AnimationTrack track{hxPropertyType::Int, Interpolation::Linear, {{2, {0, "0"}}, {12, {0, "100"}}}};
    EXPECT_EQ(ValueAt(track, 1), "none");
    EXPECT_EQ(ValueAt(track, 7), "50");
    EXPECT_EQ(ValueAt(track, 7, 500), "55");
    EXPECT_EQ(ValueAt(track, 50), "100");
    EXPECT_TRUE(track.Evaluate(12, 0)->onKey);
    EXPECT_FALSE(track.Evaluate(13, 0)->onKey);

    track.propertyType = hxPropertyType::Float;
    EXPECT_EQ(ValueAt(track, 4, 500), "25.00000");
    track.propertyType = hxPropertyType::String;
    EXPECT_EQ(ValueAt(track, 7), "none");
    // The index is a frame, not a position: this is the first key. Text cannot be blended, so it
    // needs a step to have a value.
    track.keys[2].flags = AnimationKey::kStep;
    EXPECT_EQ(ValueAt(track, 11, 999), "0");
}

TEST(AnimationTrack, ColoursMoveChannelByChannelAndNeverSpillOver)
{
    AnimationTrack track{
        hxPropertyType::Color, Interpolation::Linear, {{0, {0, "0xFF000000"}}, {10, {0, "0x00FFFFFF"}}}};
    EXPECT_EQ(ValueAt(track, 5), "0x7f7f7f7f");

    // The curve overshoots between two equal keys.
    track.controllerType = Interpolation::Cubic;
    track.keys[20] = track.keys[10];
    EXPECT_EQ(ValueAt(track, 15), "0x00ffffff");
}

TEST(AnimationTrack, ACubicCurveHasNaturalEndsAndIsBrokenBySteps)
{
    AnimationTrack track{hxPropertyType::Float, Interpolation::Cubic, {{0, {0, "0"}}, {10, {0, "10"}}, {20, {0, "0"}}}};
    // With end tangents of 15 and 0 over the span, the middle is 5 + 15 / 8 = 6.875.
    EXPECT_EQ(ValueAt(track, 5), "6.87500");
    EXPECT_EQ(ValueAt(track, 15), "6.87500");

    // Unevenly spaced neighbours on both sides: the tangents are 0 and 10 x 10 / 40.
    track.keys[50] = {0, "20"};
    // The middle is 5 + (0 - 2.5) / 8 = 4.6875.
    EXPECT_EQ(ValueAt(track, 15), "4.68750");

    track.keys[10].flags = AnimationKey::kStep;
    // The step ends the curve on both sides, and a piece with two natural ends is a straight line.
    EXPECT_EQ(ValueAt(track, 5), "5.00000");
    EXPECT_EQ(ValueAt(track, 35), "10.00000");
    track.controllerType = Interpolation(7);
    EXPECT_EQ(ValueAt(track, 5), "none");
}

} // namespace
