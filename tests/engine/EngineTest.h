// The fixture of the tests that need a running engine, and their ways of comparing what it draws.
#pragma once

#include "engine/hxCallbackScope.h"
#include "tests/support/EngineStage.h"

#include <gtest/gtest.h>

namespace Testing {

using Texts = std::vector<std::string>;

inline testing::AssertionResult Resembles(const TRect& rect, const TRect& expected, int tolerance = 2)
{
    return testing::AssertionResult(IsNear(rect, expected, tolerance)) << testing::PrintToString(rect);
}

inline testing::AssertionResult Resembles(Color color, uint32_t expected, int tolerance = 4)
{
    return testing::AssertionResult(IsNear(color, expected, tolerance))
           << "red " << color.red << ", green " << color.green << ", blue " << color.blue;
}

struct EngineTest : testing::Test, EngineStage {
    static hxLayoutManager& Layouts() { return *gHxLayoutManager; }

    // Every property as "name=value", in the order of the table.
    static std::string Describe(hxWidget& widget)
    {
        std::string text;
        for (int index = 0; index < widget.GetPropertyCount(); ++index)
            text += (index ? " " : "") + (widget.GetPropertyName(index) + ('=' + widget.GetProperty(index)));
        return text;
    }

    hxCallbackScope callbacks;
};

} // namespace Testing
