// A running engine under an application whose main loop never runs, on the scripted platform. A test writes data files,
// makes widgets, works the mouse, lets time pass, and looks at what the software renderer draws.
#pragma once

#include "engine/layout/hxLayoutManager.h"
#include "framework/AppBase.h"
#include "framework/widgets/MouseClick.h"
#include "tests/support/ScriptedPlatform.h"

#include <ostream>

inline void PrintTo(const TRect& rect, std::ostream* out)
{
    *out << rect.width << 'x' << rect.height << " at " << rect.x << ',' << rect.y;
}

namespace Testing {

namespace Argb {
inline constexpr uint32_t kClear = 0x00000000;
inline constexpr uint32_t kBlack = 0xFF000000;
inline constexpr uint32_t kWhite = 0xFFFFFFFF;
inline constexpr uint32_t kRed = 0xFFFF0000;
inline constexpr uint32_t kGreen = 0xFF00FF00;
inline constexpr uint32_t kBlue = 0xFF0000FF;
inline constexpr uint32_t kYellow = 0xFFFFFF00;
inline constexpr uint32_t kMagenta = 0xFFFF00FF;
} // namespace Argb

// One drawn frame.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Color At(int x, int y) const { return Color::FromArgb(pixels.at(size_t(y) * width + x)); }
    // The box around the pixels of about that colour, and around all that are not black. Empty when there are none.
    TRect BoundsOf(uint32_t color) const;
    TRect BoundsOfDrawing() const;
};

// Whether no channel, or no edge, is further off than blending and filtering account for.
bool IsNear(Color color, uint32_t expected, int tolerance = 4);
bool IsNear(const TRect& rect, const TRect& expected, int tolerance = 2);

struct StageOptions {
    bool editorMode = false;
    int width = 1024;
};

class EngineStage {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    // Zooms as the game does, by the widget "Screen".
    struct App final : Fw::AppBase {
        void OnFrameUpdate() override {}
        Fw::ScreenScale GetScreenScale() override;
    };

    // With the widget "Screen", which is black.
    explicit EngineStage(StageOptions options = {});
    ~EngineStage();

    // Starts the engine afresh, with the files as they are.
    void Restart(StageOptions options = {});

    // These also enter the file into the file store.
    void WriteFile(std::string_view name, std::string_view contents);
    // A PNG of equally wide upright stripes.
    void WriteImage(std::string_view name, int width, int height, const std::vector<uint32_t>& stripes);
    // A font in which "a" to "z" are white blocks, 8 by 16 on the base line. They and the space advance by 10, and a
    // line is 20 high.
    void WriteBlockFont(std::string_view name);
    // A layout file around these "Widget" elements.
    void WriteLayout(std::string_view name, std::string_view widgets);

    // As a layout would make it.
    hxWidget& Add(std::string_view className, std::string_view name, const Properties& properties = {},
                  hxWidget* parent = nullptr);
    static void Set(hxWidget& widget, const Properties& properties);
    static hxWidget& Screen() { return *gHxLayoutManager->FindWidget("Screen"); }

    // In window coordinates; `clickCode` is one of Fw::ClickCode.
    void MoveMouse(int x, int y);
    void Press(int x, int y, int clickCode = Fw::ClickCode::kLeft);
    void Release(int x, int y, int clickCode = Fw::ClickCode::kLeft);
    void Click(int x, int y, int clickCode = Fw::ClickCode::kLeft);
    // The name of the widget that a press there would reach.
    std::string WidgetAt(int x, int y);

    void Wait(uint32_t milliseconds) { platform.GetClock().Advance(milliseconds); }
    Frame Draw();
    const std::string& DebugText() { return platform.GetSystem().debugText; }

    ScriptedPlatform platform;
    App app;
};

} // namespace Testing
