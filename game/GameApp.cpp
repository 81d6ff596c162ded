/*
 * Connects the game's parts to the application framework, whose hooks for frames, input, focus and
 * shutdown are passed on from here in a fixed order. The constructor makes the play interface and
 * the scenes, InitGame loads the sounds and initializes the scenes, and LoadingThreadCompleted
 * enters the first state. Editor mode leaves out the music, that first state and most of the frame
 * update. Choosing a player discards the scenes and makes them anew, so pointers to scenes must
 * not be kept across that.
 */
#include "game/GameApp.h"

#include "engine/animation/AnimationManager.h"
#include "engine/cache/hxResourceCache.h"
#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxScreen.h"
#include "framework/base/GameClock.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/swtri/Rasterizer.h"
#include "framework/widgets/WidgetManager.h"
#include "game/Game.h"
#include "game/app/GameParts.h"
#include "platform/Message.h"

namespace {

constexpr int kGameWidth = 1024;
constexpr int kGameHeight = 768;
constexpr int kIconResource = 107;
constexpr int kDebugCompleteKey = 'D'; // with Control

bool IsPress(Os::MessageId message)
{
    using enum Os::MessageId;
    // Double clicks count as well, so that the second of two quick presses is not missed.
    return message == LeftDown || message == RightDown || message == MiddleDown
           || message == LeftDoubleClick || message == RightDoubleClick || message == MiddleDoubleClick;
}

} // namespace

GameApp::GameApp(std::string commandLine, GameOptions options)
    : AppBase(std::move(commandLine))
    , m_Options(std::move(options))
    , m_pGameParts(std::make_unique<GameParts>(*this))
{
    m_Settings.companyName = "Gravenhollow";
    m_Settings.productName = "Gravenhollow - Ashveil";
    m_Settings.title = "Gravenhollow: Ashveil";
    m_Settings.productVersion = "1.0";
    m_Settings.width = m_Settings.baseWidth = kGameWidth;
    m_Settings.height = kGameHeight;
    m_Settings.aspectFit = true;
    m_Settings.fullScreenAtDesktopSize = true;
    m_Settings.vSyncUpdates = true;

    Fw::InitTriangleFillTable();
    m_pGameParts->CreatePlay();
    m_pGameParts->states.CreateScenes(m_Options.scenes);
    // Can be asked only now that the scenes exist. A start screen without a scene is dropped.
    if (m_Options.startScreen && !GetScene(*m_Options.startScreen))
        m_Options.startScreen.reset();
}

GameApp::~GameApp()
{
    // These may still reach the other parts through this object as they go.
    m_pGameParts->states.DeleteScenes();
    m_pGameParts->play.reset();
}

void GameApp::InitGame()
{
    GameParts& parts = GetParts();
    // The editor gets a window whatever the player's setting. The mode asked for is remembered, so
    // that ApplyPlayerSettings switches only when the setting differs from it.
    m_Settings.windowed = m_bWindowedAskedFor = m_Options.editorMode || parts.profiles.Settings().windowed;
    m_Settings.auto3D = true;
    Init();
    m_Settings.waitForVSync = true;
    m_Settings.softVSyncWait = true;

    parts.sounds.Load();
    if (!m_Options.editorMode) {
        // Sets the volumes before the music starts, so that it begins at the player's level.
        ApplyPlayerSettings();
        parts.music.Load();
        parts.music.Play(Track::Menu);
    }
    parts.states.InitializeScenes();
    parts.menu.Initialize();
}

TPlayInterface& GameApp::GetPlay() const
{
    return *GetParts().play;
}

void GameApp::ChoosePlayer(std::string_view name)
{
    GetParts().profiles.ChoosePlayer(name);
    CreateScreens();
    // Follows ChoosePlayer, since it reads the settings of the profile that is now current.
    ApplyPlayerSettings();
    GetParts().menu.SaveProfile();
}

void GameApp::ApplyPlayerSettings()
{
    GameParts& parts = GetParts();
    const PlayerSettings& settings = parts.profiles.Settings();
    parts.sounds.SetVolumes(settings.musicVolume, settings.soundVolume, settings.ambientVolume);
    parts.sounds.SetMuted(settings.muteAll);
    // Compared with the mode last asked for, so applying unchanged settings does not switch the
    // screen again.
    if (m_bWindowedAskedFor != settings.windowed) {
        m_bWindowedAskedFor = settings.windowed;
        SwitchScreenModeWindowed(settings.windowed);
    }
    parts.cursor.Refresh();
}

void GameApp::SetState(GameState state, bool noAutosave)
{
    GetParts().states.SetState(state, noAutosave);
}

GameState GameApp::GetState() const
{
    return GetParts().states.GetState();
}

TGameScreen* GameApp::GetCurrentScreen() const
{
    return GetParts().states.GetCurrentScreen();
}

TGameScreen* GameApp::GetScene(GameState state) const
{
    return GetParts().states.GetScene(state);
}

void GameApp::CreateScreens()
{
    GameParts& parts = GetParts();
    // Has to come before the cursor's Reset below, which would forget the held widget without
    // putting it back.
    parts.cursor.DetachWidget();
    parts.sounds.StopAll();
    parts.yesNo.Reset();
    parts.play->Reset();
    // A cached animation would carry its last frame, an open door say, into the next game's save.
    gAnimationManager->ReleaseAllButMainMenu();

    // The old scenes must give up the names of their actions before the new ones ask for them.
    parts.states.DeleteScenes();
    parts.savedGame.Clear();
    parts.tasks.Clear();
    parts.cursor.Reset();
    // The parts are empty by now, so the new scenes find no saved state, tasks or held widget of
    // the previous game.
    parts.states.CreateScenes(m_Options.scenes);
    parts.states.InitializeScenes();
}

void GameApp::AddTask(std::string_view id)
{
    if (GetParts().tasks.Add(id))
        GetPlay().OnTaskAdded();
}

bool GameApp::HasTask(std::string_view id) const
{
    return GetParts().tasks.Has(id);
}

const std::vector<std::string>& GameApp::GetTasks() const
{
    return GetParts().tasks.GetAll();
}

TiXmlElement* GameApp::GetStateElement() const
{
    return &GetParts().savedGame.GetRoot();
}

void GameApp::AutoSave()
{
    if (GetParts().savedGame.CanSave())
        GetParts().menu.SaveProfile();
}

bool GameApp::SaveGame()
{
    return GetParts().savedGame.Save();
}

bool GameApp::LoadGame()
{
    return GetParts().savedGame.Load();
}

void GameApp::ResetSavedGame()
{
    GameParts& parts = GetParts();
    // The menu is told how the write went, but the game in memory is cleared either way.
    parts.menu.NoteSaveResult(parts.profiles.WriteGame(""));
    parts.savedGame.Clear();
    parts.tasks.Clear();
    parts.cursor.SetKind(CursorKind::Arrow);
    parts.play->ResetInventoryAndHints();
    // Nothing of the last game stays in memory but its scenes, which the next game makes anew. The screen that was
    // entered goes on fading in.
    gAnimationManager->ReleaseIdleButMainMenu();
}

void GameApp::LoadingThreadCompleted()
{
    gHxResourceCache->SetStateQuery([this] { return int(GetState()); });
    // Set before the first state is entered, so that the cursor drops its held widget at any
    // clearing from then on. Both handlers capture this object and must not be called once it is
    // gone.
    gHxLayoutManager->SetClearHandler([this] {
        GetParts().cursor.OnLayoutCleared();
        GetPlay().OnLayoutCleared();
    });
    gHxLayoutManager->CreateWidget(hxScreen::kClassName, hxScreen::kName);
    if (!m_Options.editorMode)
        SetState(GameState::PublisherLogo);
}

void GameApp::OnFrameUpdate()
{
    gHxResourceCache->Trim();
    hxBroadcast(hxMessageCode::UpdateTick);
    gAnimationManager->UpdateAll();
    // The editor still needs the cache trimmed, the tick sent and the animations advanced, but has
    // no scene to run.
    if (m_Options.editorMode)
        return;

    GameParts& parts = GetParts();
    parts.video.Update();
    // Runs before the cursor, so that a kind set by the scene is shown in the same update.
    if (TGameScreen* screen = GetCurrentScreen())
        screen->Update();
    parts.menu.GetOptionsDialog().Update();
    parts.play->UpdateBeforeCursor();
    parts.cursor.Update();
    parts.play->UpdateAfterCursor();
    parts.music.Update();
    UpdateClock();
}

void GameApp::UpdateClock() const
{
    // Either condition alone stops the clock. Both are looked at again on each call, so closing
    // the menu does not restart the clock in the background.
    hxPauseTime(!m_bInForeground || GetPlay().IsFastMenuOpen());
}

void GameApp::PresentFrame(const TRect* clip)
{
    Fw::Image* image = GetWidgetManager().GetScreenImage();
    // Drawn into the finished screen image just before it is presented, and so on top of the
    // widgets. Without a screen or an image the frame is still presented, only without an overlay.
    if (TGameScreen* screen = GetCurrentScreen(); screen && image) {
        Fw::Graphics g(image);
        screen->DrawOverlay(g);
    }
    AppBase::PresentFrame(clip);
}

void GameApp::ShutdownHook()
{
    // In the midst of something the last autosave stands, since it holds a state that play can go on from.
    GameParts& parts = GetParts();
    if (parts.savedGame.CanSave() && parts.play->IsAtRest()) {
        GetCurrentScreen()->WindUp();
        AutoSave();
    } else {
        // The settings are kept even when the game itself cannot be saved.
        parts.menu.SaveSettings();
    }
}

bool GameApp::KeyDownHook(int key, bool controlDown, bool altDown)
{
    // A key may arrive before the layout manager exists, and is then not broadcast.
    if (gHxLayoutManager)
        hxBroadcast(hxKeyDownMessage{{hxMessageCode::KeyDown}, key, controlDown, altDown});

    // Fetched after the broadcast, in case a receiver has changed the state.
    TGameScreen* screen = GetCurrentScreen();
    if (key != kDebugCompleteKey || !controlDown || !screen || !IsTesterProfile())
        return false;
    screen->DebugComplete();
    return true;
}

bool GameApp::PreMouseDown(int x, int y, Fw::MouseButton button, int clickCount)
{
    TGameScreen* screen = GetCurrentScreen();
    // Scenes count from the left edge of the game area: with a margin of 128, a press at 228
    // reaches the scene as 100.
    const bool consumed = screen && screen->OnMouseDown(x - hxGetScreenMarginX(), y, button, clickCount);
    // Starts whether or not the screen consumed the press. If the screen has already let go of the
    // widget, nothing is held and no timer starts.
    GetParts().cursor.StartReturnTimer();
    return consumed;
}

void GameApp::PreMouseMove(int x, int y)
{
    if (TGameScreen* screen = GetCurrentScreen())
        screen->OnMouseMove(x, y);
}

bool GameApp::PreMouseUp(int x, int y, Fw::MouseButton button, int clickCount)
{
    TGameScreen* screen = GetCurrentScreen();
    return screen && screen->OnMouseUp(x, y, button, clickCount);
}

void GameApp::OnMouseMessage(uint32_t message)
{
    if (IsPress(Os::MessageId(message)) && GetCurrentScreen())
        GetPlay().OnMousePress();
}

void GameApp::ActivateApp(bool active)
{
    m_bInForeground = active;
    // Only an inventory item goes back when the window loses focus. Widgets carried in another way
    // stay on the cursor.
    if (!active)
        GetParts().cursor.PutItemBack();
    UpdateClock();
}

void GameApp::ToggleFullScreen()
{
    AppBase::ToggleFullScreen();
    // Read after the switch, so that the setting follows the mode now in force. Recording it as
    // asked for keeps ApplyPlayerSettings from switching again.
    GetParts().profiles.Settings().windowed = m_bWindowedAskedFor = m_Settings.windowed;
    GetParts().menu.SaveSettings();
}

void GameApp::EnforceCursor()
{
    // The editor keeps its own pointer.
    if (!m_Options.editorMode)
        GetParts().cursor.ShowSystemCursor();
}

int GameApp::GetAppIcon()
{
    return kIconResource;
}

Fw::ScreenScale GameApp::GetScreenScale()
{
    // May be asked before the layout manager or its screen exists, and then gives the default
    // scale.
    const hxScreen* screen = gHxLayoutManager ? gHxLayoutManager->FindScreen() : nullptr;
    if (!screen)
        return {};

    // Scenes give the point in game coordinates, and the widgets want it in the window's.
    const hxZoom& zoom = screen->GetScreenZoom();
    // Only x has a margin to add: the point (500, 300) with a margin of 128 becomes (628, 300).
    return {zoom.point.x + float(hxGetScreenMarginX()), zoom.point.y, zoom.scale};
}
