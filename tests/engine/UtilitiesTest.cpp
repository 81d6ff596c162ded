/*
 * Checks the small helpers that read and edit XML elements, ease values, solve quadratics and
 * handle strings. The tests need no running engine and share no state. Several of them pin down
 * results that a caller could easily get wrong, above all what happens to output variables when an
 * input is missing or has no answer.
 */
#include "engine/hxUtilities.h"
#include "engine/hxXml.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {

TEST(SavedStateXml, AbsentAttributesOverwriteWithZero)
{
    TiXmlDocument document;
    // The count is read as decimal up to the first other character, so "010x" gives 10 and not 8.
    // Any "open" value need not be 1: 2 counts as true.
    document.Parse(R"(<Scene count="010x" open="2" time="1.5" name="Ann"/>)");
    int count = -1;
    bool open = false;
    float time = -1;
    std::string name;
    const auto readFrom = [&](const TiXmlElement* element) {
        hxXmlGetBoolAttribute(element, "open", &open);
        hxXmlGetFloatAttribute(element, "time", &time);
        hxXmlGetStringAttribute(element, "name", &name);
        const bool found = hxXmlGetIntAttribute(element, "count", &count) != nullptr;
        return std::tuple(found, count, open, time, name);
    };

    const TiXmlElement bare("Scene");
    // A null element acts like one without attributes. The full element is read again before each,
    // so the zeros cannot be left over from the round before.
    for (const TiXmlElement* lacking : {&bare, static_cast<const TiXmlElement*>(nullptr)}) {
        EXPECT_EQ(readFrom(document.RootElement()), std::tuple(true, 10, true, 1.5f, "Ann"));
        EXPECT_EQ(readFrom(lacking), std::tuple(false, 0, false, 0.0f, ""));
    }
}

TEST(SavedStateXml, RemovesOnlyTheFirstChildOfAName)
{
    TiXmlElement root("GameApp");
    hxXmlAddChildElement(root, "Map").SetAttribute("n", 1);
    hxXmlAddChildElement(root, "Map").SetAttribute("n", 2);
    // Names are matched by case, so "map" removes nothing.
    EXPECT_FALSE(hxXmlRemoveChildElement(&root, "map"));
    EXPECT_TRUE(hxXmlRemoveChildElement(&root, "Map"));
    EXPECT_STREQ(root.FirstChildElement()->Attribute("n"), "2");
}

TEST(EngineUtilities, EasingCurves)
{
    // Each number is the share of the way covered at a quarter of the time. Smootherstep gives 10
    // + 100 * 0.103516 = 20.3516.
    const std::pair<decltype(&hxEaseQuintic), float> curves[] = {
        {hxEaseSmootherStep, 0.103516f}, {hxEaseSineInOut, 0.146447f}, {hxEaseQuintic, 0.182617f}};
    for (const auto& [ease, atAQuarter] : curves) {
        EXPECT_NEAR(ease(0, 10, 100, 4), 10, 0.001);
        EXPECT_NEAR(ease(1, 10, 100, 4), 10 + 100 * atAQuarter, 0.001);
        EXPECT_NEAR(ease(4, 10, 100, 4), 110, 0.001);
    }
}

TEST(EngineUtilities, QuadraticWithoutRootsLeavesThemAlone)
{
    float first = 0, second = 0;
    EXPECT_TRUE(hxSolveQuadratic(1, -3, 2, &first, &second));
    EXPECT_FALSE(hxSolveQuadratic(1, 0, 1, &first, &second));
    // A zero leading coefficient is refused, although x + 1 = 0 has a root. The outputs still hold
    // 2 and 1 from the first call, larger root first.
    EXPECT_FALSE(hxSolveQuadratic(0, 1, 1, &first, &second));
    EXPECT_EQ(std::pair(first, second), std::pair(2.0f, 1.0f));
}

TEST(EngineUtilities, Strings)
{
    EXPECT_TRUE(hxStrEndsWith("a.ogg", ".ogg"));
    EXPECT_FALSE(hxStrEndsWith("a.OGG", ".ogg"));
    // The text must be longer than the ending; an equal one does not count.
    EXPECT_FALSE(hxStrEndsWith(".ogg", ".ogg"));
    EXPECT_STREQ(hxStrDup("text").get(), "text");
    EXPECT_EQ(hxStrDup(nullptr), nullptr);
}

} // namespace
