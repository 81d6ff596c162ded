/*
 * Plays the whole program by posting mouse and key input to its window and looking at the game's
 * state between stretches of virtual time. An action on a named widget goes through Reach, which
 * repeats FindPoint until the hit test yields that widget, then posts the input and lets a few
 * updates pass. A Start function must come first, since it creates the platform and the run that
 * the actions use. Waits that run out end in GiveUp, which saves a screenshot and throws.
 */
#include "tests/support/TestPlayer.h"

#include "engine/animation/AnimationManager.h"
#include "engine/hxWidget.h"
#include "engine/layout/hxLayoutManager.h"
#include "framework/base/Numbers.h"
#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "framework/media/images/ImageLib.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/Cursor.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/Program.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "platform/Files.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {
namespace {

constexpr uint32_t kLookingInterval = 50;
constexpr uint32_t kReachPatience = 10'000;
constexpr TPoint kMiddle{512, 384};
constexpr TPoint kOnInventory{512, 740};

// The player aims in game coordinates, which are the window's only while it shows the game unscaled.
Os::Point ToWindow(TPoint point)
{
    // With a margin of 128, game x 512 is window x 640. Only x has a margin.
    const TPoint inWindow{point.x + hxGetScreenMarginX(), point.y};
    if (GetApp().GetWidgetManager().RemapMouse(inWindow) != inWindow)
        throw PlayerStuck("the window shows the game scaled, so the player cannot aim: give the desktop room for it");
    return {inWindow.x, inWindow.y};
}

// The part of the widget's rectangle that lies in the window, in game coordinates.
TRect VisibleArea(const hxWidget& widget)
{
    const Fw::Widget& part = *widget.GetFrameworkWidget();
    const TPoint corner = part.GetAbsPos() + TPoint{Fw::TruncToInt(part.m_fOffsetX), Fw::TruncToInt(part.m_fOffsetY)};
    const Fw::WidgetManager& window = GetApp().GetWidgetManager();
    // Clipping comes before the margin is taken off, because the window's rectangle is in window
    // coordinates. The result can be empty.
    TRect area = TRect{corner.x, corner.y, part.m_iWidth, part.m_iHeight}.Intersection(window.GetRect());
    area.x -= hxGetScreenMarginX();
    return area;
}

} // namespace

TestPlayer::TestPlayer(PlayerOptions options)
    : m_Options(std::move(options))
{
    if (m_Options.programFolder.empty())
        m_Options.programFolder = Fw::RemoveTrailingSlash(RunPath(""));
}

TestPlayer::~TestPlayer()
{
    // Ending the run here also reports the misses of the last run.
    EndRun();
}

void TestPlayer::Start()
{
    // The old run goes before its platform, which it still uses. m_Home stays, so the next run
    // finds the same profile.
    EndRun();
    m_pPlatform.reset();
    PlatformOptions options{.home = m_Home.Path(), .programFolder = m_Options.programFolder};
    // Each start gets its own clock value, yet a repeated test gets the same ones. With seed 2,
    // the third start adds 2002.
    options.startTicks += m_Options.seed * 1000 + m_iStarts++;
    m_pPlatform = std::make_unique<ScriptedPlatform>(options);
    // The platform's answers must be in place before the ProgramRun below starts the program.
    if (m_Options.prepare)
        m_Options.prepare(*m_pPlatform);
    m_pRun = std::make_unique<ProgramRun>(*m_pPlatform, [this] {
        return RunProgram(*m_pPlatform, "gravenhollow " + m_Options.switches, m_Options.scenes);
    });
}

void TestPlayer::StartToMainMenu()
{
    Start();
    WaitUntil("the first logo", [] { return GetCurrentState() != GameState::None; });
    // The condition does the clicking itself, once per look, to skip what precedes the menu. It
    // checks the state first, so no click is posted once the menu is up.
    WaitUntil("the main menu", [this] {
        if (GetCurrentState() != GameState::MainMenu)
            m_pRun->Window().Click(ToWindow(kMiddle));
        return GetCurrentState() == GameState::MainMenu;
    });
    Settle();
    // The name is asked for only in some profiles. Settling first gives the login widgets time to
    // become clickable.
    if (CanClick("login_edit")) {
        Click("login_edit");
        Type(m_Options.name);
        Click("login_ok");
    }
}

void TestPlayer::StartNewGame(Difficulty difficulty)
{
    StartToMainMenu();
    Click("menu_play");
    // The play button can lead straight to a scene, and then there is no difficulty to choose.
    if (!IsSceneState(GetCurrentState()))
        Click("difficulty_" + std::to_string(int(difficulty)));
    WaitUntil("the first scene", [this] {
        // Only the intro is clicked away; a click in any other state could act on the scene
        // itself.
        if (GetCurrentState() == GameState::Intro2)
            m_pRun->Window().Click(ToWindow(kMiddle));
        return IsSceneState(GetCurrentState());
    });
    Settle();
}

void TestPlayer::StartSavedGame()
{
    StartToMainMenu();
    Click("menu_play");
    WaitUntil("the saved scene", [] { return IsSceneState(GetCurrentState()); });
    Settle();
}

int TestPlayer::Quit()
{
    // The code is fetched first, as EndRun destroys the run.
    const int exitCode = m_pRun->Close();
    EndRun();
    return exitCode;
}

void TestPlayer::Restart()
{
    // The run is already gone at this point, so GiveUp saves the platform's last frame instead of
    // drawing a new one.
    if (const int exitCode = Quit(); exitCode != 0)
        GiveUp("the program ended with exit code " + std::to_string(exitCode));
    StartSavedGame();
}

void TestPlayer::ExitToMainMenu()
{
    Click("GAMEMENU_menu");
    Click("FastMenuExit");
    WaitFor(GameState::MainMenu);
}

void TestPlayer::EndRun()
{
    if (!m_pRun)
        return;
    // The program is stopped before its debug text is searched. The platform is kept, so tests can
    // still examine it.
    m_pRun.reset();
    if (m_Options.allowsMisses)
        return;
    const std::string& text = m_pPlatform->GetSystem().debugText;
    // Each hit becomes a test failure of its own, quoting the text up to the end of its line.
    // Without a final newline the count is huge, and substr stops at the end of the text.
    for (size_t at = 0; (at = text.find("Missing ", at)) != text.npos; ++at)
        ADD_FAILURE() << text.substr(at, text.find('\n', at) - at);
}

void TestPlayer::Hover(std::string_view widget)
{
    HoverAt(Reach(widget));
}

void TestPlayer::HoverAt(TPoint point)
{
    m_pRun->Window().MoveMouse(ToWindow(point));
    LetUpdatesPass();
}

void TestPlayer::Click(std::string_view widget, Button button)
{
    ClickAt(Reach(widget), button);
}

void TestPlayer::ClickAt(TPoint point, Button button)
{
    m_pRun->Window().Click(ToWindow(point), button);
    LetUpdatesPass();
}

void TestPlayer::Drag(std::string_view widget, TPoint to)
{
    Drag(Reach(widget), to);
}

void TestPlayer::Drag(TPoint from, TPoint to)
{
    HoverAt(from);
    m_pRun->Window().Press(ToWindow(from));
    // A stop halfway gives the program a move between the two ends: from (100, 100) to (300, 200)
    // it passes (200, 150).
    HoverAt({(from.x + to.x) / 2, (from.y + to.y) / 2});
    HoverAt(to);
    m_pRun->Window().Release(ToWindow(to));
    LetUpdatesPass();
}

void TestPlayer::Take(std::string_view item)
{
    if (GetGameCursor().GetAttachmentName() == item)
        return;
    // The item may still be on its way into the inventory, so its arrival is awaited before the
    // bar is searched.
    WaitUntil(
        "getting " + std::string(item), [item] { return GetInventory().HasItem(item); }, kReachPatience);
    HoverAt(kOnInventory);
    Settle();

    const std::vector<std::string> items = Items();
    const auto wanted = std::find(items.begin(), items.end(), item);
    // There are at most as many scrolls as items, so the loop ends even if the item never shows.
    for (size_t scrolls = 0; scrolls < items.size() && !CanClick(item); ++scrolls) {
        // A clickable item ahead of the wanted one means that the wanted one lies further right.
        // With a, b, c, d, e and only b and c in view, e is sought to the right and a to the left.
        const bool liesRight =
            std::any_of(items.begin(), wanted, [this](const std::string& other) { return CanClick(other); });
        Click(liesRight ? "GAMEMENU_RArrow" : "GAMEMENU_LArrow");
    }
    Click(item);
    // A click alone proves nothing, so the cursor is checked for the item.
    if (GetGameCursor().GetAttachmentName() != item)
        GiveUp(std::string(item) + " did not come onto the cursor");
}

void TestPlayer::Use(std::string_view item, std::string_view target)
{
    Take(item);
    Click(target);
}

void TestPlayer::Type(std::string_view asciiText)
{
    // Each byte becomes one code point, which is right only for ASCII.
    m_pRun->Window().Type(std::u32string(asciiText.begin(), asciiText.end()));
    LetUpdatesPass();
}

void TestPlayer::PressKey(int key)
{
    m_pRun->Window().PressKey(key);
    LetUpdatesPass();
}

void TestPlayer::Wait(uint32_t milliseconds)
{
    // The other waits come through here, so the image is detached before time passes.
    StopDrawing();
    m_pRun->Wait(milliseconds);
}

// Without an image the widgets are still walked, but all that they draw is clipped away.
void TestPlayer::StopDrawing() const
{
    if (!m_Options.drawsEveryFrame && !m_pRun->ExitCode())
        GetApp().GetWidgetManager().SetScreenImage(nullptr);
}

void TestPlayer::Look()
{
    if (m_Options.drawsEveryFrame || !m_pRun || m_pRun->ExitCode())
        return;
    Fw::WidgetManager& widgets = GetApp().GetWidgetManager();
    widgets.SetScreenImage(GetApp().GetDisplay()->GetScreenImage());
    // While the image was detached nothing reached it, so all widgets have to be drawn again, not
    // just those changed lately.
    widgets.MarkAllDirty();
    widgets.DrawScreen();
    GetApp().PresentFrame(nullptr);
    StopDrawing();
}

void TestPlayer::LetUpdatesPass()
{
    Wait(m_Options.reactionTime);
}

void TestPlayer::WaitUntil(std::string_view what, const std::function<bool()>& condition, uint32_t patience)
{
    for (uint32_t waited = 0;; waited += kLookingInterval) {
        // Checked before the condition, which may read the state of a running game.
        if (m_pRun->ExitCode())
            GiveUp("the program ended while waiting for " + std::string(what));
        if (condition())
            return;
        // Tested after the condition, so there is a last look when patience runs out: a patience
        // of 100 gives looks at 0, 50 and 100.
        if (waited >= patience)
            GiveUp("waited in vain for " + std::string(what));
        Wait(kLookingInterval);
    }
}

void TestPlayer::Settle()
{
    WaitUntil("the animations to end", [] { return gAnimationManager->IsAtRest(); });
}

void TestPlayer::WaitFor(GameState state)
{
    WaitUntil("state " + std::to_string(int(state)), [state] { return GetCurrentState() == state; });
    Settle();
}

TPoint TestPlayer::Reach(std::string_view widget)
{
    // Looks before it waits, so a widget that is already clickable costs no time. GiveUp does not
    // return, so no value is needed after it.
    for (uint32_t waited = 0; waited < kReachPatience && !m_pRun->ExitCode(); waited += kLookingInterval) {
        if (const std::optional<TPoint> point = FindPoint(widget))
            return *point;
        Wait(kLookingInterval);
    }
    GiveUp("cannot click " + std::string(widget) + ": " + DescribeObstacle(widget));
}

// The centre first, then ever finer grids.
std::optional<TPoint> TestPlayer::FindPoint(std::string_view name) const
{
    constexpr int kFinestGrid = 32;
    const hxWidget* widget = gHxLayoutManager->TryFindWidget(name);
    // A missing or hidden widget is no error here: Reach tries again, and CanClick answers false.
    if (!widget || !widget->GetFrameworkWidget()->m_bVisible)
        return std::nullopt;

    const TRect area = VisibleArea(*widget);
    for (int grid = 1; grid <= kFinestGrid && !area.IsEmpty(); grid *= 2) {
        for (int cell = 0; cell < grid * grid; ++cell) {
            // Points are the centres of the grid's cells. A width of 100 gives an offset of 50 for
            // grid 1, then 25 and 75 for grid 2. The doubling up to 32 makes at most 1365 hit
            // tests.
            const TPoint point{area.x + area.width * (cell % grid * 2 + 1) / (2 * grid),
                               area.y + area.height * (cell / grid * 2 + 1) / (2 * grid)};
            // Comparing with the hit test's answer rules out points where another widget lies on
            // top.
            if (WidgetAt(point) == name)
                return point;
        }
    }
    return std::nullopt;
}

std::string TestPlayer::WidgetAt(TPoint point) const
{
    const Os::Point inWindow = ToWindow(point);
    const Fw::Widget* widget = GetApp().GetWidgetManager().GetWidgetAt(inWindow.x, inWindow.y);
    return widget ? widget->GetName() : "";
}

std::string TestPlayer::DescribeObstacle(std::string_view name) const
{
    // The order matters: the widgets are consulted only while the program runs, and each later
    // check relies on the ones before it. The last answer names the widget at the centre, the
    // first point that FindPoint tries.
    if (m_pRun->ExitCode())
        return "the program has ended";
    hxWidget* widget = gHxLayoutManager->TryFindWidget(name);
    if (!widget)
        return "there is no such widget";
    if (!widget->GetFrameworkWidget()->m_bVisible)
        return "it is hidden";
    if (!widget->GetFrameworkWidget()->m_bMouseVisible)
        return "it ignores clicks";
    const TRect area = VisibleArea(*widget);
    if (area.IsEmpty())
        return "it is off the screen";
    return "its centre belongs to " + WidgetAt({area.x + area.width / 2, area.y + area.height / 2});
}

std::vector<std::string> TestPlayer::Items() const
{
    std::vector<std::string> names;
    for (const TInventory::Item& item : GetInventory().GetItems())
        names.push_back(item.widget);
    return names;
}

void TestPlayer::Screenshot(const std::string& path)
{
    // Brings the last frame up to date when frames are not being drawn; after the program's end
    // the frame stays as it was.
    Look();
    Picture frame = m_pPlatform->GetDisplay().LastFrame();
    ImageLib::WritePNGImage(path, {frame.width, frame.height, std::move(frame.pixels)});
}

std::string TestPlayer::ProfilePath(std::string_view name) const
{
    return m_Home.Path("data/Gravenhollow/Ashveil/").append(name);
}

void TestPlayer::GiveUp(const std::string& reason)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + '.' + test->name() : "player";
    // Names of parameterised tests contain slashes, which would otherwise turn into folders in the
    // path.
    std::replace(name.begin(), name.end(), '/', '.');
    const std::string path = RunPath("../screenshots/") + name + ".png";
    Os::MakeFolders(Fw::GetFileDir(path));
    Screenshot(path);

    // The game's state is read only while the program runs; afterwards the platform's error text
    // takes its place in the message.
    const bool isRunning = m_pRun && !m_pRun->ExitCode();
    const std::string where =
        isRunning ? Fw::StrFormat("In state %d: ", int(GetCurrentState())) : m_pPlatform->GetSystem().errorText;
    throw PlayerStuck(where + reason + ". See " + path);
}

} // namespace Testing
