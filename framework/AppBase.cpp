/*
 * Passes calls on the application to the collaborators in `m_pParts`, and keeps for itself the
 * work that joins several steps, such as leaving the program, replacing a dialog or taking a
 * screenshot. Several operations call a virtual sibling rather than a collaborator, so a derived
 * class that overrides one step changes the longer path too. The constructor sets the process-wide
 * pointer and the parts up, MainLoop repeats UpdateApp until the lifecycle reports shutdown, and
 * the destructor takes everything down.
 */
#include "framework/AppBase.h"

#include "framework/app/AppParts.h"
#include "framework/app/Clipboard.h"
#include "framework/app/CommandLine.h"
#include "framework/app/debug/DebugKeys.h"
#include "framework/app/debug/ImageDump.h"
#include "framework/app/demo/DemoSync.h"
#include "framework/base/Strings.h"
#include "framework/graphics/BitMask.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "framework/graphics/Graphics.h"
#include "framework/media/fonts/SysFont.h"
#include "framework/media/images/ImageLib.h"
#include "framework/media/resources/ResourceManager.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/CommandLine.h"
#include "platform/ProgramImage.h"

namespace Fw {
namespace {

AppBase* gApp = nullptr;

// The id under which a dialog's button reaches the application.
std::optional<int> ApplicationButtonId(int dialogId, int buttonId)
{
    constexpr int kYesBase = 2000;
    constexpr int kNoBase = 3000;
    if (buttonId != Dialog::kYesId && buttonId != Dialog::kNoId)
        return std::nullopt;
    // Dialog 5 sends 2005 for yes and 3005 for no. Ids from 0 to 999 keep the two ranges apart;
    // the yes of dialog 1005 would also be 3005.
    return dialogId + (buttonId == Dialog::kYesId ? kYesBase : kNoBase);
}

std::unique_ptr<DDImage> MakeImage(DDInterface* display, std::string_view path, const ImageLib::Image& decoded,
                                   bool commitBits)
{
    auto image = std::make_unique<DDImage>(display);
    image->m_strPath = path;
    image->SetBits(decoded.bits.data(), decoded.width, decoded.height, commitBits);
    return image;
}

} // namespace

AppBase::AppBase(std::string commandLine)
    : m_strCommandLine(std::move(commandLine))
    , m_pParts(new AppParts{*this})
{
    // Set before SetUp, so that code which runs there can already find the application through
    // Get. The derived part does not exist yet, so virtual calls from SetUp reach no override in
    // it.
    gApp = this;
    m_pParts->lifecycle.SetUp();
}

AppBase::~AppBase()
{
    // The derived part is already gone, so TearDown reaches no override in it either. The parts
    // themselves are destroyed after this body, as members, when Get already returns null.
    m_pParts->lifecycle.TearDown();
    gApp = nullptr;
}

AppBase* AppBase::Get()
{
    return gApp;
}

WidgetManager& AppBase::GetWidgetManager() const
{
    return *m_pParts->widgets;
}

ResourceManager& AppBase::GetResourceManager() const
{
    return *m_pParts->resources;
}

SoundEngine& AppBase::GetSoundEngine() const
{
    return m_pParts->soundEngine;
}

MusicChannel& AppBase::GetMusicChannel(int index) const
{
    return m_pParts->musicChannels[index];
}

DDInterface* AppBase::GetDisplay() const
{
    return m_pParts->modes.GetDisplay();
}

Os::Window* AppBase::GetWindow() const
{
    return m_pParts->window.Get();
}

// Life

void AppBase::Init()
{
    m_pParts->lifecycle.Init();
}

void AppBase::Start()
{
    m_pParts->lifecycle.Run();
}

void AppBase::Shutdown()
{
    m_pParts->lifecycle.Shutdown();
}

void AppBase::Quit()
{
    m_pParts->lifecycle.Quit();
}

void AppBase::DoExit(int code)
{
    // The loops are told to end first, and the loading thread is waited for before the throw, so
    // that it is not still at work while the stack unwinds and the application is destroyed. Code
    // behind a call to this does not run.
    Quit();
    m_pParts->recorder.Discard();
    WaitForLoadingThread();
    throw ExitRequest{code};
}

bool AppBase::IsShutdown() const
{
    return m_pParts->lifecycle.IsShutdown();
}

void AppBase::HideAndSilence()
{
    m_pParts->lifecycle.HideAndSilence();
}

std::string AppBase::DumpProgramInfo()
{
    return m_pParts->lifecycle.DescribeProgram();
}

void AppBase::NotifyOtherInstance()
{
    if (!m_Settings.onlyOneCopy)
        return;
    // The exit does not depend on what the notification achieves, so this is for a caller that
    // already knows of another copy. With `onlyOneCopy` set, the call ends in an exception and the
    // caller does not go on.
    Os::Current().GetDesktop().NotifyFirstInstance(m_Settings.productName);
    DoExit(0);
}

void AppBase::HandleNotifyMessage(int type, int /*parameter*/)
{
    if (type == 0)
        m_pParts->window.BringToForeground();
}

// Command line and string table

void AppBase::ParseCommandLine()
{
    // The program's path must not be taken for a parameter, so only what follows it is parsed. The
    // note comes after the last parameter, and a parameter that ends the program leaves it unmade.
    ParseCommandLineString(Os::ParametersOf(m_strCommandLine));
    m_pParts->lifecycle.NoteCommandLineParsed();
}

void AppBase::ParseCommandLineString(std::string_view text)
{
    for (const Parameter& parameter : SplitParameters(text))
        HandleCmdLineParam(parameter.name, parameter.value);
}

void AppBase::HandleCmdLineParam(const std::string& name, const std::string& value)
{
    // An unknown name ends the program with code 1. An override therefore has to take its own
    // names first and pass only the rest on to this one.
    if (ApplyParameter({name, value}, m_Settings))
        return;
    Popup(GetString("INVALID_COMMANDLINE_PARAM", "Invalid command line parameter: ") + name);
    DoExit(1);
}

std::string AppBase::GetString(std::string_view id, std::string_view fallback) const
{
    return m_pParts->strings.Get(id, fallback);
}

void AppBase::SetString(std::string_view id, std::u16string_view text)
{
    m_pParts->strings.Set(id, text);
}

// Main loop

void AppBase::MainLoop()
{
    // The result of UpdateApp is not needed here, because the shutdown state alone decides whether
    // this loop ends.
    while (!IsShutdown())
        UpdateApp();
}

bool AppBase::UpdateApp()
{
    for (bool updated = false; !updated;) {
        if (!UpdateAppStep(&updated))
            return false;
    }
    return true;
}

bool AppBase::UpdateAppStep(bool* updated)
{
    // `updated` may be null, as RunLoopStep passes it that way.
    return m_pParts->loop.UpdateAppStep(updated);
}

bool AppBase::Process(bool allowSleep)
{
    return m_pParts->loop.Process(allowSleep);
}

bool AppBase::DoUpdateFrames()
{
    return m_pParts->loop.DoUpdateFrames();
}

void AppBase::UpdateFrames()
{
    m_pParts->loop.UpdateFrames();
}

void AppBase::DoUpdateFramesF(float fraction)
{
    m_pParts->loop.DoUpdateFramesF(fraction);
}

bool AppBase::Redraw()
{
    return m_pParts->presenter.Redraw();
}

void AppBase::PresentFrame(const TRect* clip)
{
    m_pParts->presenter.PresentFrame(clip);
}

void AppBase::ResetUpdateTiming()
{
    m_pParts->loop.ResetUpdateTiming();
}

int AppBase::GetUpdateCount() const
{
    return m_pParts->loop.GetUpdateCount();
}

void AppBase::SafeDeleteWidget(std::unique_ptr<Widget> widget)
{
    m_pParts->loop.SafeDeleteWidget(std::move(widget));
}

void AppBase::ProcessSafeDeleteList()
{
    m_pParts->loop.ProcessSafeDeleteList();
}

void AppBase::StartLoadingThread()
{
    m_pParts->loader.Start();
}

void AppBase::WaitForLoadingThread()
{
    m_pParts->loader.Wait();
}

void AppBase::SetLoadingProgress(int stepsDone, int stepsTotal)
{
    m_pParts->loader.SetProgress(stepsDone, stepsTotal);
}

double AppBase::GetLoadingThreadProgress()
{
    return m_pParts->loader.GetProgress();
}

// Window and screen modes

void AppBase::MakeWindow()
{
    m_pParts->modes.MakeWindow();
}

void AppBase::SwitchScreenMode(bool windowed, bool is3D, bool force)
{
    m_pParts->modes.Switch(windowed, is3D, force);
}

void AppBase::SwitchScreenModeWindowed(bool windowed)
{
    // Before the first MakeWindow there is no display to switch, so the call has no effect. The
    // present 3D state is kept.
    if (GetDisplay())
        SwitchScreenMode(windowed, Is3DAccelerated(), false);
}

void AppBase::ResetScreenMode()
{
    SwitchScreenMode(m_Settings.windowed, Is3DAccelerated(), true);
}

void AppBase::ToggleFullScreen()
{
    SwitchScreenModeWindowed(!m_Settings.windowed);
    // The release of a key held during the switch may not arrive, which would leave the key marked
    // as down.
    ClearKeysDown();
}

void AppBase::SetAlphaDisabled(bool disabled)
{
    m_pParts->modes.SetAlphaDisabled(disabled);
}

void AppBase::InitDDInterface(bool is3D, bool reinit)
{
    m_pParts->modes.Set3D(is3D, reinit);
}

bool AppBase::Is3DAccelerated() const
{
    return GetDisplay() && GetDisplay()->Is3D();
}

bool AppBase::IsActive() const
{
    return m_pParts->activity.IsActive();
}

bool AppBase::IsMouseIn() const
{
    return m_pParts->activity.IsMouseIn();
}

bool AppBase::CanRestoreWindow()
{
    return !m_pParts->windowProcedure.IsDisabled();
}

// Keys, cursor and stock controls

bool AppBase::SwallowsSysChar(char character)
{
    return character == '\r' || ToLower(character) == 'r';
}

bool AppBase::DebugKeyDown(int key)
{
    return HandleDebugKey(*this, key);
}

void AppBase::ClearKeysDown()
{
    m_pParts->windowProcedure.ClearKeysDown();
}

void AppBase::SetCursorNumber(int number)
{
    // Stored first, so that an override of EnforceCursor can read the new number from
    // GetCursorNumber.
    m_iCursorNumber = number;
    EnforceCursor();
}

void AppBase::SetSystemCursor(int cursorId)
{
    SetCursorImage(cursorId);
}

void AppBase::SetCursorImage(int cursorId)
{
    Os::Current().GetDesktop().SetCursor(Os::CursorId(cursorId));
}

std::unique_ptr<Font> AppBase::CreateDefaultFont(int pointSize)
{
    return std::make_unique<SysFont>(kDefaultFontFace, pointSize, this);
}

void AppBase::ShowSystemCaret(TPoint position)
{
    // Callers need not ask about the setting: without `tabletPC` both caret calls do nothing.
    if (m_Settings.tabletPC)
        m_pParts->window.SetCaret(position);
}

void AppBase::HideSystemCaret()
{
    if (m_Settings.tabletPC)
        m_pParts->window.SetCaret(std::nullopt);
}

// Images

std::unique_ptr<DDImage> AppBase::GetImage(std::string_view path, bool commitBits)
{
    const std::unique_ptr<ImageLib::Image> decoded = ImageLib::LoadImage(path);
    return decoded ? MakeImage(GetDisplay(), path, *decoded, commitBits) : nullptr;
}

void LoadImageWithMask(AppBase& app, std::string_view path, std::unique_ptr<DDImage>& image,
                       std::unique_ptr<BitMask>& mask)
{
    // The old image goes first, so that it need not be held beside the new one. The file is
    // decoded once for both the image and the mask, which GetImage could not offer, as it gives no
    // access to the decoded pixels.
    image.reset();
    if (const std::unique_ptr<ImageLib::Image> decoded = ImageLib::LoadImage(path)) {
        image = MakeImage(app.GetDisplay(), path, *decoded, true);
        mask = std::make_unique<BitMask>(decoded->width, decoded->height, decoded->bits);
    }
}

std::unique_ptr<MemoryImage> AppBase::GetUnsharedImage(std::string_view fileName)
{
    // Goes through the virtual GetImage, so an override of that serves these callers too.
    return GetImage(fileName, true);
}

SharedImageRef AppBase::GetSharedImage(std::string_view fileName, std::string_view variant, bool* created)
{
    return m_pParts->sharedImages.Get(fileName, variant, created);
}

std::unique_ptr<DDImage> AppBase::CreateImageCopy(Image& source, const TRect& area)
{
    auto copy = std::make_unique<DDImage>(GetDisplay());
    copy->Create(area.width, area.height);
    // The source is shifted so that the corner of the area lands on 0, 0. For an area at 30, 20 it
    // is drawn at -30, -20, and the size of the copy cuts off the rest.
    Graphics(copy.get()).DrawImage(&source, -area.x, -area.y);
    copy->CopyAttributes(source);
    return copy;
}

void AppBase::CleanSharedImages()
{
    m_pParts->sharedImages.DeleteUnused();
}

void AppBase::ProcessImageFlags()
{
    m_pParts->images.ForEach(&MemoryImage::ReapplyModes);
}

void AppBase::ReleaseImageBits()
{
    m_pParts->images.ForEach(&MemoryImage::DeleteNativeBuffers);
}

void AppBase::ReleaseImageSurfaces()
{
    m_pParts->images.ForEach(&MemoryImage::DeleteAllCaches);
}

void AppBase::TakeScreenshot()
{
    if (const std::unique_ptr<MemoryImage> screen = GetDisplay() ? GetDisplay()->CaptureScreen() : nullptr) {
        WriteScreenshot(*screen);
        // Writing the file takes time that must not be caught up with a burst of updates.
        ResetUpdateTiming();
    }
}

void AppBase::DumpImages()
{
    WriteImageDump(m_pParts->images.GetImages());
}

// Dialogs and message boxes

std::unique_ptr<Dialog> AppBase::NewDialog(int id, bool modal, const std::string& header, const std::string& lines,
                                           const std::string& footer, DialogButtons buttons)
{
    return std::make_unique<Dialog>(*this, this, id, modal, header, lines, footer, buttons);
}

Dialog& AppBase::DoDialog(int id, bool modal, const std::string& header, const std::string& lines,
                          const std::string& footer, DialogButtons buttons)
{
    // An id stands for one dialog at a time, so an older one goes first. The reference taken below
    // stays good after the move, since only the pointer changes hands, and it lasts until the
    // dialog is killed.
    KillDialogId(id);
    std::unique_ptr<Dialog> dialog = NewDialog(id, modal, header, lines, footer, buttons);
    Dialog& shown = *dialog;
    AddDialog(id, std::move(dialog));
    return shown;
}

Dialog* AppBase::GetDialog(int id)
{
    return m_pParts->dialogs.Find(id);
}

void AppBase::AddDialogPtr(std::unique_ptr<Dialog> dialog)
{
    // Read before the move. The order in which arguments are evaluated is not fixed, so in a
    // single call `dialog` could already be empty when its id is read.
    const int id = dialog->m_iId;
    AddDialog(id, std::move(dialog));
}

void AppBase::AddDialog(int id, std::unique_ptr<Dialog> dialog)
{
    m_pParts->dialogs.Add(id, std::move(dialog));
}

bool AppBase::KillDialogPtr(Dialog& dialog)
{
    // The id decides, not the object: whichever dialog is registered under it is killed. The
    // reference must not be used afterwards.
    return KillDialogId(dialog.m_iId);
}

bool AppBase::KillDialogId(int id)
{
    return KillDialog(id, true, true);
}

bool AppBase::KillDialog(int id, bool removeWidget, bool deleteWidget)
{
    return m_pParts->dialogs.Kill(id, removeWidget, deleteWidget);
}

int AppBase::GetDialogCount()
{
    return m_pParts->dialogs.GetCount();
}

void AppBase::DialogButtonPress(int dialogId, int buttonId)
{
    if (const std::optional<int> id = ApplicationButtonId(dialogId, buttonId))
        ButtonPress(*id);
}

void AppBase::DialogButtonDepress(int dialogId, int buttonId)
{
    // Uses the same mapping as the press, so both halves of a click carry the same id.
    if (const std::optional<int> id = ApplicationButtonId(dialogId, buttonId))
        ButtonDepress(*id);
}

void AppBase::BeginPopup()
{
    m_pParts->popups.Begin();
}

void AppBase::EndPopup()
{
    m_pParts->popups.End();
}

int AppBase::MsgBox(std::string_view text, std::string_view title, uint32_t flags)
{
    return m_pParts->popups.ShowBox(text, title, flags);
}

int AppBase::MsgBoxW(std::u16string_view text, std::u16string_view title, uint32_t flags)
{
    // Calls the popups directly and not MsgBox, so an override that catches message boxes has to
    // cover both.
    return m_pParts->popups.ShowBox(hxWideToUtf8(text), hxWideToUtf8(title), flags);
}

void AppBase::Popup(std::string_view text)
{
    m_pParts->popups.ShowFatalError(text);
}

void AppBase::PopupW(std::u16string_view text)
{
    m_pParts->popups.ShowFatalError(hxWideToUtf8(text));
}

void AppBase::LogScreenError(std::string_view text)
{
    m_pParts->popups.LogScreenError(text);
}

// Registry and recorded answers

void AppBase::WriteToRegistry()
{
    m_pParts->registry.StoreSettings();
}

void AppBase::ReadFromRegistry()
{
    m_pParts->registry.LoadSettings();
}

bool AppBase::RegistryWrite(std::string_view name, uint32_t type, std::span<const uint8_t> data)
{
    return m_pParts->registry.Write(name, type, data);
}

std::optional<size_t> AppBase::RegistryRead(std::string_view name, uint32_t& type, std::span<uint8_t> data)
{
    return m_pParts->registry.Read(name, type, data);
}

void AppBase::RegistryEraseValue(std::string_view name)
{
    m_pParts->registry.Erase(name);
}

void AppBase::DemoSyncBuffer(Buffer& data)
{
    SyncBuffer(*this, data);
}

void AppBase::DemoSyncString(std::string& text)
{
    SyncString(*this, text);
}

void AppBase::DemoSyncBool(bool& flag)
{
    SyncBool(*this, flag);
}

// Volumes. There is no master volume: setting it sets the effects' level.

double AppBase::GetMasterVolume()
{
    return 0;
}

double AppBase::GetMusicVolume()
{
    return m_pParts->volumes.music;
}

double AppBase::GetSfxVolume()
{
    return m_pParts->volumes.sfx;
}

bool AppBase::IsMuted()
{
    // A count and not a flag, so mutes can overlap, and sound is due again only when it is back at
    // 0.
    return m_pParts->volumes.muteCount > 0;
}

void AppBase::SetMasterVolume(double volume)
{
    m_pParts->volumes.sfx = volume;
}

void AppBase::SetMusicVolume(double volume)
{
    m_pParts->volumes.music = volume;
}

void AppBase::SetSfxVolume(double volume)
{
    m_pParts->volumes.sfx = volume;
}

void AppBase::Mute(bool autoMute)
{
    m_pParts->volumes.Mute(autoMute);
    ReapplyVolumes();
}

void AppBase::Unmute(bool autoMute)
{
    m_pParts->volumes.Unmute(autoMute);
    ReapplyVolumes();
}

void AppBase::ReapplyVolumes()
{
    // An override of a setter has to hand the level on unchanged. With 0.8 stored, handing on 0
    // while muted would leave 0 to bring back after Unmute.
    SetMusicVolume(m_pParts->volumes.music);
    SetSfxVolume(m_pParts->volumes.sfx);
}

// The desktop

void AppBase::CopyToClipboard(std::string_view text)
{
    // Playback leaves the user's clipboard as it is.
    if (!m_pParts->player.IsPlaying())
        WriteClipboard(text);
}

std::string AppBase::GetClipboard()
{
    // In playback the real clipboard is not read, and DemoSyncString fills in the recorded text
    // instead. It has to be called on both roads, so that recording and playback make the same
    // requests in the same order.
    std::string text = m_pParts->player.IsPlaying() ? "" : ReadClipboard();
    DemoSyncString(text);
    return text;
}

bool AppBase::OpenURL(const std::string& url, bool shutdownAfter)
{
    return m_pParts->urls.Open(url, shutdownAfter);
}

void AppBase::URLOpenFailed(const std::string& /*url*/)
{
    m_pParts->urls.OnFailed();
}

void AppBase::URLOpenSucceeded(const std::string& /*url*/)
{
    m_pParts->urls.OnSucceeded();
}

std::string AppBase::GetProductVersion(const std::string& path)
{
    return Os::ReadProductVersion(path);
}

} // namespace Fw
