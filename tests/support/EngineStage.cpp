/*
 * Sets up the engine on the scripted platform and feeds it files, widgets and mouse input
 * directly, with no main loop. The constructor prepares what lasts for the life of the stage, and
 * Restart replaces the engine and its window on top of that. Files go to disk first and are then
 * entered into the global file store. Draw renders on request and hands back a copy of the pixels,
 * which the Frame methods search for coloured areas.
 */
#include "tests/support/EngineStage.h"

#include "engine/hxInit.h"
#include "engine/widgets/hxScreen.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/GameClock.h"
#include "framework/base/Random.h"
#include "framework/graphics/DDInterface.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/swtri/Rasterizer.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/images/ImageLib.h"
#include "framework/widgets/WidgetManager.h"

namespace Testing {

namespace {

constexpr int kGameWidth = 1024;
constexpr int kGameHeight = 768;

// Finds the smallest box around the matching pixels in one pass. Opaque black is skipped before
// the predicate is asked, so a search for black itself finds only near-black pixels.
template <class Predicate>
TRect FindBounds(const Frame& frame, Predicate matches)
{
    TPoint first{frame.width, frame.height};
    TPoint last{-1, -1};
    const uint32_t* pixel = frame.pixels.data();
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x, ++pixel) {
            if (*pixel != Argb::kBlack && matches(*pixel)) {
                // Rows are visited from the top down, so the current y is already the largest and
                // needs no max.
                first = {std::min(first.x, x), std::min(first.y, y)};
                last = {std::max(last.x, x), y};
            }
        }
    }
    // Both corners are inclusive, hence the + 1: matches in columns 10 to 17 and rows 5 to 20 give
    // x 10, y 5, width 8, height 16. Without a match last.y is still -1.
    return last.y < 0 ? TRect{} : TRect{first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

std::string WithSlashes(std::string_view name)
{
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

} // namespace

TRect Frame::BoundsOf(uint32_t color) const
{
    return FindBounds(*this, [color](uint32_t pixel) { return IsNear(Color::FromArgb(pixel), color); });
}

// The mask drops alpha, so black counts as black however transparent it is.
TRect Frame::BoundsOfDrawing() const
{
    return FindBounds(*this, [](uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; });
}

// Alpha is not compared.
bool IsNear(Color color, uint32_t expected, int tolerance)
{
    const Color other = Color::FromArgb(expected);
    return std::abs(color.red - other.red) <= tolerance && std::abs(color.green - other.green) <= tolerance
           && std::abs(color.blue - other.blue) <= tolerance;
}

// Compares the four edges and not the sizes. With a tolerance of 2, edges at 10 and 30 match edges
// at 12 and 28, although the widths differ by 4.
bool IsNear(const TRect& rect, const TRect& expected, int tolerance)
{
    return std::abs(rect.x - expected.x) <= tolerance && std::abs(rect.y - expected.y) <= tolerance
           && std::abs(rect.Right() - expected.Right()) <= tolerance
           && std::abs(rect.Bottom() - expected.Bottom()) <= tolerance;
}

// Falls back to a default hxZoom while there is no layout manager or it has no screen.
Fw::ScreenScale EngineStage::App::GetScreenScale()
{
    const hxScreen* screen = gHxLayoutManager ? gHxLayoutManager->FindScreen() : nullptr;
    const hxZoom zoom = screen ? screen->GetScreenZoom() : hxZoom{};
    return {zoom.point.x, zoom.point.y, zoom.scale};
}

EngineStage::EngineStage(StageOptions options)
{
    hxStartClock();
    Fw::InitTriangleFillTable();
    // Done here and not in Restart, so files that a test has entered are still in the store after
    // a restart.
    GroupStoreInit(platform.ProgramFolder() + '/');
    Restart(options);
}

EngineStage::~EngineStage()
{
    hxShutdown();
    GroupStoreReset();
}

void EngineStage::Restart(StageOptions options)
{
    // Also runs on the first call from the constructor, before any hxInit.
    hxShutdown();
    // Follows the shutdown, so that anything it leaves on the list is gone before the next engine
    // starts.
    app.ProcessSafeDeleteList();
    // Only the width varies. A width of 1280 gives a window of 1280 by 768 over a base width of
    // 1024.
    app.Settings().width = options.width;
    app.Settings().height = kGameHeight;
    app.Settings().baseWidth = kGameWidth;
    app.Settings().windowed = true;
    platform.GetDesktop().screenSize = {1920, 1080};
    app.MakeWindow();
    app.GetWidgetManager().MouseExit();

    // Clears what an earlier run left behind and fixes the random seed, so that each start begins
    // from the same state.
    platform.GetSystem().debugText.clear();
    Fw::ForgetMissing();
    Fw::SeedRand(1);
    hxInit(&app, options.editorMode);
    // Add works through gHxLayoutManager, so this has to come after hxInit.
    Add(hxScreen::kClassName, hxScreen::kName);
}

void EngineStage::WriteFile(std::string_view name, std::string_view contents)
{
    // The disk path gets forward slashes, while the store is given the name as the caller wrote
    // it.
    platform.Files().Write(WithSlashes(name), contents);
    GroupStoreFileInfo(name);
}

void EngineStage::WriteImage(std::string_view name, int width, int height, const std::vector<uint32_t>& stripes)
{
    ImageLib::Image image{width, height, {}};
    // Scales the column to a stripe index, rounding down. For width 10 and three stripes, columns
    // 0 to 3 take the first, 4 to 6 the second and 7 to 9 the third. There must be at least one
    // stripe.
    for (int i = 0; i < width * height; ++i)
        image.bits.push_back(stripes[i % width * stripes.size() / width]);
    // Writing empty contents creates the file and yields its path for the encoder. The store is
    // told once the PNG is complete.
    ImageLib::WritePNGImage(platform.Files().Write(WithSlashes(name), ""), image);
    GroupStoreFileInfo(name);
}

void EngineStage::WriteBlockFont(std::string_view name)
{
    // All letters share this one image. Blocks 8 wide that advance by 10 leave gaps of 2, so "abc"
    // advances by 30 but its drawing ends at 28. The space gets a width and no image.
    WriteImage("block.png", 8, 16, {Argb::kWhite});
    std::string text = "CreateLayer Main; LayerSetImage Main 'block';\n"
                       "LayerSetAscent Main 16; LayerSetHeight Main 20;\n"
                       "LayerSetCharWidths Main (' ') (10);\n";
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string list = std::string(" Main ('") + letter + "') ";
        text += "LayerSetCharWidths" + list + "(10);\nLayerSetImageMap" + list + "((0, 0, 8, 16));\n";
    }
    WriteFile(name, text);
}

void EngineStage::WriteLayout(std::string_view name, std::string_view widgets)
{
    WriteFile(name, "<WidgetLayout version=\"1\">" + std::string(widgets) + "</WidgetLayout>");
}

hxWidget& EngineStage::Add(std::string_view className, std::string_view name, const Properties& properties,
                           hxWidget* parent)
{
    hxWidget& widget = *gHxLayoutManager->CreateWidget(className, name, parent);
    // Properties come before UpdatePosition, so that the position is worked out from them.
    Set(widget, properties);
    widget.UpdatePosition();
    return widget;
}

void EngineStage::Set(hxWidget& widget, const Properties& properties)
{
    for (const auto& [name, value] : properties) {
        // Turns a misspelt name into an error. Properties listed before it have been set by then.
        if (widget.FindProperty(name) < 0)
            throw std::invalid_argument(widget.GetClassName() + " has no property " + name);
        widget.SetPropertyByName(name, value);
    }
}

void EngineStage::MoveMouse(int x, int y)
{
    app.GetWidgetManager().MouseMove(x, y);
}

void EngineStage::Press(int x, int y, int clickCode)
{
    app.GetWidgetManager().MouseDown(x, y, clickCode);
}

void EngineStage::Release(int x, int y, int clickCode)
{
    app.GetWidgetManager().MouseUp(x, y, clickCode);
}

// Sends no mouse move and lets no time pass between press and release. A test that depends on
// hovering calls MoveMouse first.
void EngineStage::Click(int x, int y, int clickCode)
{
    Press(x, y, clickCode);
    Release(x, y, clickCode);
}

std::string EngineStage::WidgetAt(int x, int y)
{
    const Fw::Widget* widget = app.GetWidgetManager().GetWidgetAt(x, y);
    // A widget without a name gives the same empty string as no widget.
    return widget ? widget->GetName() : "";
}

Frame EngineStage::Draw()
{
    // Marks everything, so that the frame does not depend on what earlier draws left clean.
    app.GetWidgetManager().MarkAllDirty();
    app.GetWidgetManager().DrawScreen();
    const std::unique_ptr<Fw::MemoryImage> screen = app.GetDisplay()->CaptureScreen();
    const uint32_t* pixels = screen->GetBits();
    return {screen->m_iWidth, screen->m_iHeight, {pixels, pixels + screen->GetPixelCount()}};
}

} // namespace Testing
