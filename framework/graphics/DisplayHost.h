// What the display back ends need of the application.
#pragma once

#include <string>
#include <string_view>

namespace Fw {

// The application's settings and state at the moment of asking.
struct DisplaySettings {
    int width = 640; // of the logical screen
    int height = 480;
    int clientWidth = 640; // of the window, when it is not full screen
    int clientHeight = 480;

    int fullScreenBits = 32;
    bool fullScreenAtDesktopSize = false;
    bool aspectFit = false;
    bool pageFlipAllowed = true;
    bool waitForVSync = false;
    bool softVSyncWait = true;

    bool auto3D = false;
    bool test3D = false;
    int minVideoMemory3D = 6; // megabytes
    int recommendedVideoMemory3D = 14;
    std::string registryKey = {};

    bool popupOpen = false;
    bool playingBack = false;
};

class DisplayHost {
public:
    virtual DisplaySettings GetDisplaySettings() const = 0;
    virtual bool IsPhysicallyMinimised() const = 0;

    // The refresh rate is unknown, or of no use for timing.
    virtual void SetVSyncBroken() = 0;
    // The capability test has reached a verdict that was not in its cache.
    virtual void Test3DDoneHook() = 0;

    // Records the value, or replaces it with the recorded one.
    virtual void DemoSyncString(std::string& text) = 0;
    virtual void DemoSyncBool(bool& flag) = 0;

    // A string value under the application's registry key.
    virtual void RegistryWriteString(std::string_view name, std::string_view text) = 0;

protected:
    ~DisplayHost() = default;
};

} // namespace Fw
