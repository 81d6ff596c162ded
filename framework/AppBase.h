// The application object: one for each process, which a game derives from. It is a front over the collaborators in
// framework/app/, which do the work and call back through its virtual operations. Make it, call Init and Start, and
// destroy it, all on one thread and while the platform is installed.
#pragma once

#include "framework/AppSettings.h"
#include "framework/base/TRect.h"
#include "framework/media/MediaHost.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/DialogListener.h"
#include "framework/widgets/WidgetHost.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class BitMask;
class MusicChannel;
class SoundEngine;

namespace Os {
class Window;
}

namespace Fw {

class Buffer;
class DDImage;
class DDInterface;
class Dialog;
class Image;
class ResourceManager;
class Widget;
class WidgetManager;
struct AppParts;
enum class DialogButtons;

// Thrown by AppBase::DoExit. The entry function catches it and returns the code, so that the application is
// destroyed and its threads are joined on that road too.
struct ExitRequest {
    int code = 0;
};

class AppBase : public ButtonListener, public DialogListener, public WidgetHost, public MediaHost {
public:
    static constexpr int kNoCursor = 11;

    // `commandLine` begins with the program's path.
    explicit AppBase(std::string commandLine = {});
    ~AppBase() override;

    // The application of the process, or null.
    static AppBase* Get();

    AppSettings& Settings() { return m_Settings; }
    const AppSettings& Settings() const { return m_Settings; }
    int GetWidth() const { return m_Settings.width; }
    int GetHeight() const { return m_Settings.height; }
    int GetBaseWidth() const { return m_Settings.baseWidth; }

    WidgetManager& GetWidgetManager() const;
    ResourceManager& GetResourceManager() const;
    SoundEngine& GetSoundEngine() const;
    MusicChannel& GetMusicChannel(int index = 0) const; // 0 or 1
    DDInterface* GetDisplay() const;                    // null until the first MakeWindow
    Os::Window* GetWindow() const;                      // likewise
    // The collaborators, for each other and for tests.
    AppParts& Parts() const { return *m_pParts; }

    // Life
    virtual void Init();
    // Returns when the application has shut down.
    virtual void Start();
    // May be called more than once, and from any thread.
    virtual void Shutdown();
    // Ends the main loop without the steps of Shutdown, so without ShutdownHook.
    void Quit();
    [[noreturn]] void DoExit(int code);
    bool IsShutdown() const;
    virtual void HideAndSilence();
    virtual std::string DumpProgramInfo();
    virtual void NotifyOtherInstance();
    virtual void HandleNotifyMessage(int type, int parameter);

    // Command line
    const std::string& GetCommandLine() const { return m_strCommandLine; }
    virtual void ParseCommandLine();
    virtual void ParseCommandLineString(std::string_view text);
    virtual void HandleCmdLineParam(const std::string& name, const std::string& value);

    // String table
    std::string GetString(std::string_view id, std::string_view fallback) const;
    void SetString(std::string_view id, std::u16string_view text);

    // Main loop
    virtual void MainLoop();
    // Steps until there was an update. False when the loops are to unwind.
    virtual bool UpdateApp();
    virtual bool UpdateAppStep(bool* updated);
    // False when it wanted to sleep and was not allowed to.
    virtual bool Process(bool allowSleep);
    virtual bool DoUpdateFrames();
    virtual void UpdateFrames();
    virtual void DoUpdateFramesF(float fraction);
    // True when a frame was presented.
    virtual bool Redraw();
    virtual void PresentFrame(const TRect* clip);
    // Forgets the time that has passed, so that a long pause is not caught up.
    void ResetUpdateTiming();
    int GetUpdateCount() const;
    // Deletes the widget at the next safe point of the main loop. It is not taken from its parent.
    virtual void SafeDeleteWidget(std::unique_ptr<Widget> widget);
    void ProcessSafeDeleteList();

    // Loading thread
    void StartLoadingThread();
    void WaitForLoadingThread();
    void SetLoadingProgress(int stepsDone, int stepsTotal);
    virtual double GetLoadingThreadProgress();

    // Window and screen modes
    virtual void MakeWindow();
    virtual void SwitchScreenMode(bool windowed, bool is3D, bool force);
    virtual void SwitchScreenModeWindowed(bool windowed);
    virtual void ResetScreenMode();
    virtual void ToggleFullScreen();
    virtual void SetAlphaDisabled(bool disabled);
    // Switches 3D acceleration on or off.
    void InitDDInterface(bool is3D, bool reinit);
    bool Is3DAccelerated() const override;
    bool IsActive() const;
    bool IsMouseIn() const;
    virtual bool CanRestoreWindow();

    // Keys and cursor
    virtual bool SwallowsSysChar(char character);
    virtual bool DebugKeyDown(int key);
    void ClearKeysDown();
    int GetCursorNumber() const { return m_iCursorNumber; }
    // Stores the number and calls EnforceCursor.
    void SetCursorNumber(int number);
    virtual void SetSystemCursor(int cursorId);
    // The program's own cursor of that id, or else the system's.
    static void SetCursorImage(int cursorId);

    // Images. Those that load give null for a file that cannot be decoded.
    virtual std::unique_ptr<DDImage> GetImage(std::string_view path, bool commitBits = true);
    std::unique_ptr<MemoryImage> GetUnsharedImage(std::string_view fileName) override;
    // A name that begins with "!" gives an empty image, for the caller to draw into.
    SharedImageRef GetSharedImage(std::string_view fileName, std::string_view variant, bool* created) override;
    std::unique_ptr<DDImage> CreateImageCopy(Image& source, const TRect& area);
    void CleanSharedImages();
    virtual void ProcessImageFlags();
    virtual void ReleaseImageBits();
    virtual void ReleaseImageSurfaces();
    void TakeScreenshot();
    void DumpImages();

    // Dialogs. Yes on dialog n arrives as button 2000 + n, and no as 3000 + n.
    virtual std::unique_ptr<Dialog> NewDialog(int id, bool modal, const std::string& header, const std::string& lines,
                                              const std::string& footer, DialogButtons buttons);
    virtual Dialog& DoDialog(int id, bool modal, const std::string& header, const std::string& lines,
                             const std::string& footer, DialogButtons buttons);
    virtual Dialog* GetDialog(int id);
    virtual void AddDialogPtr(std::unique_ptr<Dialog> dialog);
    virtual void AddDialog(int id, std::unique_ptr<Dialog> dialog);
    virtual bool KillDialogPtr(Dialog& dialog);
    bool KillDialogId(int id) override;
    // Without `deleteWidget` the dialog is the caller's to delete.
    virtual bool KillDialog(int id, bool removeWidget, bool deleteWidget);
    virtual int GetDialogCount();
    void DialogButtonPress(int dialogId, int buttonId) override;
    void DialogButtonDepress(int dialogId, int buttonId) override;

    // System message boxes, which go to the error log in screen-saver mode. Popup is for fatal errors.
    virtual void BeginPopup();
    virtual void EndPopup();
    virtual int MsgBox(std::string_view text, std::string_view title, uint32_t flags = 0);
    virtual int MsgBoxW(std::u16string_view text, std::u16string_view title, uint32_t flags = 0);
    void Popup(std::string_view text) override;
    virtual void PopupW(std::u16string_view text);
    virtual void LogScreenError(std::string_view text);

    // Registry. Everything fails while the registry key is empty.
    virtual void WriteToRegistry();
    virtual void ReadFromRegistry();
    bool RegistryWrite(std::string_view name, uint32_t type, std::span<const uint8_t> data);
    // Gives the number of bytes read.
    std::optional<size_t> RegistryRead(std::string_view name, uint32_t& type, std::span<uint8_t> data);
    void RegistryEraseValue(std::string_view name);

    // Answers of the environment: a recording stores them, and its playback replaces them with the stored ones.
    void DemoSyncBuffer(Buffer& data);
    void DemoSyncString(std::string& text);
    void DemoSyncBool(bool& flag);

    // Volumes. They are only stored: the game sets the sound engine's volumes itself.
    virtual double GetMasterVolume();
    virtual double GetMusicVolume();
    virtual double GetSfxVolume();
    virtual bool IsMuted();
    virtual void SetMasterVolume(double volume);
    virtual void SetMusicVolume(double volume);
    virtual void SetSfxVolume(double volume);
    virtual void Mute(bool autoMute);
    virtual void Unmute(bool autoMute);

    // The desktop
    void CopyToClipboard(std::string_view text) override;
    std::string GetClipboard() override;
    virtual bool OpenURL(const std::string& url, bool shutdownAfter);
    virtual void URLOpenFailed(const std::string& url);
    virtual void URLOpenSucceeded(const std::string& url);
    virtual std::string GetProductVersion(const std::string& path);

    // What the stock controls ask for
    void ReapplyCursor() override { SetCursorNumber(kNoCursor); }
    std::unique_ptr<Font> CreateDefaultFont(int pointSize) override;
    bool AllowsExtendedChars() const override { return m_Settings.extendedCharacters; }
    void ShowSystemCaret(TPoint position) override;
    void HideSystemCaret() override;
    bool RunLoopStep() override { return UpdateAppStep(nullptr); }

    // Hooks of start-up and shutdown, in the order of their calls
    virtual void BeforeRegistryHook() {}
    virtual bool ChangeDirHook(const std::string& /*folder*/) { return false; } // true keeps the working folder
    virtual int GetAppIcon() { return 0; }                                      // a resource id, or 0 for none
    virtual void PreWindowHook() {}
    virtual void PreDisplayInitHook() {}
    virtual void Test3DDoneHook() {}
    virtual void PostDisplayInitHook() {}
    virtual void InitHook() {}
    virtual void LoadingThreadProc() {} // runs on the loading thread
    virtual void LoadingThreadCompleted() {}
    virtual void CloseHook() {}
    virtual void ShutdownHook() {}
    virtual void OnMainLoopEnded() {}

    // The application's own work, once for each step. With vertical-sync updates a step has several updates.
    virtual void OnFrameUpdate() = 0;

    // Hooks of input, beside those of WidgetHost. KeyDownHook swallows a key by returning true.
    virtual bool KeyDownHook(int /*key*/, bool /*controlDown*/, bool /*altDown*/) { return false; }
    virtual void OnMouseMessage(uint32_t /*message*/) {}
    virtual void EnforceCursor() {}

    // Hooks of the window and the dialogs
    virtual void ActivateApp(bool /*active*/) {}
    virtual void OnNcHitTest() {}
    virtual void OnSysCommand() {}
    virtual void GotFocusHook() {}
    virtual void LostFocusHook() {}
    virtual void ModalOpen() {}
    virtual void ModalClose() {}

    // For derived applications to use among themselves; the framework calls none of them.
    virtual std::string GetExtraInfoText() { return {}; }
    virtual void ExtraHookA(intptr_t) {}
    virtual void ExtraHookB(intptr_t, intptr_t) {}
    virtual void ExtraHookC(intptr_t) {}
    virtual bool ExtraHookD(intptr_t, intptr_t) { return false; }

protected:
    AppSettings m_Settings;

private:
    // Gives the overrides of the setters the chance to apply the mute state.
    void ReapplyVolumes();

    std::string m_strCommandLine;
    int m_iCursorNumber = 0;
    std::unique_ptr<AppParts> m_pParts;
};

// Loads an image together with its hit mask. On failure `image` becomes null and `mask` stays as it was.
void LoadImageWithMask(AppBase& app, std::string_view path, std::unique_ptr<DDImage>& image,
                       std::unique_ptr<BitMask>& mask);

} // namespace Fw
