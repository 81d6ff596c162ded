// What a scene asks of the hint button. Points are in game coordinates; a widget stands for its centre, and one that
// is null or missing is not pointed at.
#pragma once

#include <string_view>

class hxWidget;
class THintMakerInterface;

class THintInterface {
public:
    virtual ~THintInterface() = default;

    // May be null.
    virtual void SetHintMaker(THintMakerInterface* maker) = 0;
    // After the layouts of the bar and the hint window are loaded.
    virtual void InitWidgets() = 0;
    virtual void ShowMessage(std::string_view text) = 0;
    virtual void Update() = 0;
    // Empties the charge and ends skip mode.
    virtual void RestartCharge() = 0;

    // Sparks fly there from the hint button.
    virtual void PointAt(int x, int y) = 0;
    void PointAtWidget(const hxWidget* widget);
    void PointAtWidgetName(std::string_view name);

    // A second pointer, for where the thing at the first belongs.
    virtual void PointSecondAt(int x, int y) = 0;
    void PointSecondAtWidget(const hxWidget* widget);
    void PointSecondAtWidgetName(std::string_view name);

    // A burst of praise.
    virtual void ShowEffectAt(int x, int y) = 0;
    void ShowEffectAtWidget(const hxWidget* widget);
    void ShowEffectAtWidgetName(std::string_view name);
    virtual void ShowFoundEffectAt(int x, int y) = 0;
};
