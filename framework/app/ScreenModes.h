// Owns the display and brings it up on the window: windowed or full screen, with 3D or without. When a mode cannot be
// had it falls back to another, and ends the program when none is left.
#pragma once

#include "framework/graphics/DisplayHost.h"

#include <memory>

namespace Fw {

class AppBase;
class DDInterface;
enum class DisplayResult : int;

class ScreenModes final : private DisplayHost {
public:
    explicit ScreenModes(AppBase& app);
    ~ScreenModes();

    DDInterface* GetDisplay() const { return m_pDisplay.get(); }
    void DeleteDisplay();

    void MakeWindow();
    void Switch(bool windowed, bool is3D, bool force);
    void Set3D(bool is3D, bool reinit);
    void SetAlphaDisabled(bool disabled);
    // One mode has failed, and so the user cannot toggle any more.
    bool IsModeForced() const { return m_bForceFullScreen || m_bForceWindowed; }

    // One attempt to get the display back after a frame could not be presented.
    void RecoverDisplay();

private:
    DisplayResult InitDisplay();
    void UpdateSyncRefreshRate();
    void FallBack(DisplayResult result);
    void ForceFullScreen();
    void AttachScreenImage();
    void ComplainOfColourDepth();
    [[noreturn]] void Fail(DisplayResult result);

    DisplaySettings GetDisplaySettings() const override;
    bool IsPhysicallyMinimised() const override;
    void SetVSyncBroken() override;
    void Test3DDoneHook() override;
    void DemoSyncString(std::string& text) override;
    void DemoSyncBool(bool& flag) override;
    void RegistryWriteString(std::string_view name, std::string_view text) override;

    AppBase& m_App;
    std::unique_ptr<DDInterface> m_pDisplay;
    bool m_bForceFullScreen = false;
    bool m_bForceWindowed = false;
    bool m_bAlphaDisabled = false;
};

} // namespace Fw
