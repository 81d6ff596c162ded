/*
 * Applies tables of widgets and conditions, and takes widget names apart or builds them. The
 * conditions are plain values computed when the table is built, so a caller must apply its table
 * again after a field changes.
 */
#include "scenes/common/Visuals.h"

#include "engine/hxWidget.h"
#include "framework/base/Strings.h"
#include "game/Game.h"
#include "game/stage/WidgetRef.h"

namespace {

bool AreSparklesOn()
{
    return GetDifficulty() == Difficulty::Casual;
}

} // namespace

void ShowWhen(WidgetConditions table)
{
    for (const auto& [widget, holds] : table)
        Widget(widget).Show(holds);
}

void PaintWhen(WidgetConditions table)
{
    for (const auto& [widget, holds] : table)
        Widget(widget).Set("Color", holds ? "0xFFFFFFFF" : "0");
}

void SparkleWhen(WidgetConditions table)
{
    for (const auto& [widget, holds] : table)
        Widget(widget).Show(holds && AreSparklesOn());
}

void AllowSparkleWhen(WidgetConditions table)
{
    for (const auto& [widget, holds] : table) {
        // A condition that holds leaves the widget as it is, so whatever else controls the sparkle
        // decides whether it shows.
        if (!holds || !AreSparklesOn())
            Widget(widget).Hide();
    }
}

const std::string& NameOf(const hxWidget& widget)
{
    return widget.GetName();
}

bool Is(const hxWidget& widget, std::string_view name)
{
    return widget.GetName() == name;
}

std::optional<int> NumberAfter(std::string_view name, std::string_view prefix)
{
    // The length is tested before the character after the prefix is read. "cell" and "cellar" both
    // give nothing for the prefix "cell", so a similar name is not taken for number 0.
    if (!name.starts_with(prefix) || name.size() == prefix.size() || !Fw::IsDigit(name[prefix.size()]))
        return std::nullopt;
    return Fw::ParseInt(name.substr(prefix.size()));
}

std::string Numbered(std::string_view prefix, int number)
{
    return std::string(prefix) + std::to_string(number);
}
