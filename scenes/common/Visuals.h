// Tables that make a scene's widgets follow its fields, and the names of widgets.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

class hxWidget;

struct WidgetCondition {
    std::string_view widget;
    bool holds;
};

using WidgetConditions = std::initializer_list<WidgetCondition>;

void ShowWhen(WidgetConditions table);
// By "Color": a widget that is not painted still takes clicks, and stays unseen when its close-up opens.
void PaintWhen(WidgetConditions table);
// Sparkles draw the eye on the easiest difficulty only.
void SparkleWhen(WidgetConditions table);
// Like SparkleWhen, but it shows none: for a sparkle that a pickable object or a close-up shows.
void AllowSparkleWhen(WidgetConditions table);

const std::string& NameOf(const hxWidget& widget);
bool Is(const hxWidget& widget, std::string_view name);
// 12 for "cell12" and "cell"; nothing unless a digit follows the prefix.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix);
// The other way round.
std::string Numbered(std::string_view prefix, int number);
