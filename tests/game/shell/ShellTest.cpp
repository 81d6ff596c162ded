/*
 * Builds the small game that the shell tests play: a handful of layouts and animations in a data
 * folder, three probe scenes, and actions for picking things up. The constructor writes the files
 * and sets the options, a test may then change either, and the first call of Player() builds the
 * player from them. The probe scenes keep a progress number in the saved game and report back to
 * the running test through gTest and its hooks.
 */
#include "tests/game/shell/ShellTest.h"

#include "engine/hxCallbackScope.h"
#include "engine/hxXml.h"
#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "game/Cursor.h"
#include "platform/Files.h"

#include <tinyxml.h>

namespace Testing {
namespace {

// The scene factories take no argument through which a test could be passed, so the scenes find it
// here. Each fixture sets it anew when it is constructed.
ShellTest* gTest = nullptr;
// Optional, so that the actions can be registered and dropped with each fixture instead of lasting
// as long as the process.
std::optional<hxCallbackScope> gActions;

// The state is a template argument because the lambda captures nothing and still has to know which
// scene to make.
template <GameState state>
constexpr SceneFactory kProbe{state,
                              []() -> std::unique_ptr<TGameScreen> { return std::make_unique<ProbeScene>(state); }};

// The test game knows these states as scenes; a change to another screen, such as Screen_5_6, is
// refused.
constexpr SceneFactory kScenes[] = {kProbe<kYard>, kProbe<kBarn>, kProbe<kCellar>};

} // namespace

void ProbeScene::Enter()
{
    ShowFullScreen(TLayoutRef("screen\\room\\layout.xml"));
    LoadState(false);
    // The hook comes last, so it sees the layout and the loaded progress, and may itself change
    // the state.
    if (gTest->onEnter)
        gTest->onEnter(*this);
}

void ProbeScene::Update()
{
    if (gTest->onUpdate)
        gTest->onUpdate();
}

void ProbeScene::SaveState()
{
    // Without this, a second save would add another element of the same name beside the old one.
    hxXmlRemoveChildElement(GetApp().GetStateElement(), GetStateName(m_State).c_str());
    TiXmlElement& element = hxXmlAddChildElement(*GetApp().GetStateElement(), GetStateName(m_State).c_str());
    element.SetAttribute("progress", progress);
    kDoorOpens.SaveState(element, "door");
}

void ProbeScene::LoadState(bool sceneOnly)
{
    const TiXmlElement* element = GetApp().GetStateElement()->FirstChildElement(GetStateName(m_State).c_str());
    // A scene that was never saved has no element and keeps the progress it has.
    if (!element)
        return;
    hxXmlGetIntAttribute(element, "progress", &progress);
    if (!sceneOnly)
        kDoorOpens.LoadState(*element, "door");
}

bool ProbeScene::OnMouseDown(int x, int y, Fw::MouseButton, int)
{
    lastPress = {x, y};
    return false;
}

ShellTest::ShellTest()
{
    gTest = this;
    options.scenes = kScenes;
    options.programFolder = data.Path();
    options.allowsMisses = true;

    WriteLayout("screen/mainmenu/layout.xml", Button("menu_play", {0, 0}, "MENU_PLAY"));
    WriteLayout(
        "screen/login/layout.xml",
        Button("login_ok", {200, 0}, "LOGIN_OK")
            + R"(<Widget class="Edit" name="login_edit"><Top value="200"/><Width value="300"/><Height value="40"/></Widget>)");
    WriteLayout("screen/difficulty/layout.xml", Button("difficulty_2", {200, 0}, "DIFFICULTY_2"));
    WriteLayout("screen/cursor/layout.xml",
                Button("cursor_arrow", {}) + Button("cursor_hand", {}) + Button("cursor_zoom", {}));
    // CursorTest.cpp repeats the corners of the piece and the key as constants.
    WriteLayout("screen/room/layout.xml", Button("door", {100, 100}, "DOOR") + Button("piece", {300, 100}, "TAKE_PIECE")
                                              + Button("inventory_key", {500, 650}, "TAKE_ITEM"));
    WriteAnimation("screen/room/door.xml", "door|Rotate", 10);
    // The fades move a widget that these layouts do not have, so they take their five frames and
    // change nothing on the screen.
    WriteAnimation("screen/fadeinfadeout/fadein_animation.xml", "nothing|Left", 5);
    WriteAnimation("screen/fadeinfadeout/fadeout_animation.xml", "nothing|Left", 5);

    gActions.emplace();
    gActions->Add("TAKE_PIECE", [](hxWidget& piece) { GetGameCursor().AttachWidget(&piece, Carry::ScenePiece); });
    gActions->Add("TAKE_ITEM", [](hxWidget& item) { GetGameCursor().AttachWidget(&item, Carry::InventoryItem, true); });
}

ShellTest::~ShellTest()
{
    // The player must go while the actions are still there. Left to the members' own destruction,
    // it would go after this body and so after gActions.
    m_Player.reset();
    gActions.reset();
}

std::string ShellTest::Button(std::string_view name, TPoint corner, std::string_view action)
{
    // The views are copied into strings because %s needs a terminating zero, which a view need not
    // have.
    return Fw::StrFormat(
        R"(<Widget class="Bitmap" name="%s"><Left value="%d"/><Top value="%d"/><OnClickCallback value="%s"/></Widget>)",
        std::string(name).c_str(), corner.x, corner.y, std::string(action).c_str());
}

void ShellTest::WriteLayout(std::string_view file, std::string_view widgets) const
{
    // Empty widgets give a valid layout with nothing in it, which is enough for the logo screens.
    data.Write(file, R"(<WidgetLayout version="1">)" + std::string(widgets) + "</WidgetLayout>");
}

void ShellTest::WriteAnimation(std::string_view file, std::string_view track, int frames) const
{
    // One property runs from 0 at the first frame to 255 at the last, and the total range ends
    // there too.
    data.Write(file, Fw::StrFormat(R"(<AnimationContainer version="1"><Track name="%s" propertytype="3">
        <Key frame="0" value="0" flags="0"/><Key frame="%d" value="255" flags="0"/></Track>
        <TotalRange start="0" end="%d"/></AnimationContainer>)",
                                   std::string(track).c_str(), frames, frames));
}

TestPlayer& ShellTest::Player()
{
    // Built on first use, so a test can still change the options and files after the constructor.
    // ProfilePath is reached through here as well, so reading or writing a profile also fixes the
    // options.
    if (!m_Player)
        m_Player.emplace(options);
    return *m_Player;
}

void ShellTest::StartNewGame()
{
    Player().StartNewGame(Difficulty::Advanced);
}

std::string ShellTest::ReadProfile(std::string_view file)
{
    // The marker tells a missing file from an empty one, which gives "".
    return Os::ReadFile(Player().ProfilePath(file)).value_or("(no file)");
}

void ShellTest::WriteProfile(std::string_view file, std::string_view text)
{
    const std::string path = Player().ProfilePath(file);
    // The folder may not exist before the first run. A failure is recorded but leaves only this
    // function, so the test goes on.
    ASSERT_TRUE(Os::MakeFolders(Fw::GetFileDir(path)) && Os::WriteFile(path, text));
}

} // namespace Testing
