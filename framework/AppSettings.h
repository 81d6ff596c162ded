// What an application chooses about itself. A derived application sets these in its constructor or before Init;
// the command line and the registry may change some of them during Init.
#pragma once

#include "framework/base/TPoint.h"

#include <string>

namespace Fw {

// The command line's say in the logical width. When several are given, the first of these wins.
struct AspectSwitches {
    bool force4x3 = false;
    bool force16x10 = false;
    bool force16x9 = false;
};

enum class DemoMode { Off, Recording, Playing };

struct AppSettings {
    static constexpr int kNoPosition = -1;

    std::string productName = "Product"; // names the single-instance lock and the application-data folder
    std::string title = "Application";   // UTF-8
    std::string companyName;
    std::string registryKey;     // empty: the framework keeps no settings of its own
    std::string productVersion;  // a recording plays only on the version that made it
    std::string changeDirTarget; // the working folder from Init on

    // The logical screen.
    int width = 640;
    int height = 480;
    int baseWidth = -1;     // the width that the application was designed for
    bool aspectFit = false; // widen 1024 x 768 on a wide desktop
    AspectSwitches aspectSwitches;

    bool windowed = false; // the mode asked for, which the window may not have got
    TPoint preferredPosition{kNoPosition, kNoPosition};
    int fullScreenBits = 32;
    bool fullScreenAtDesktopSize = false;
    bool pageFlipAllowed = true;

    int frameTime = 10;        // milliseconds of game time in one update
    bool vSyncUpdates = false; // one step for each display refresh, of as many updates as fit
    bool waitForVSync = false;
    bool softVSyncWait = true; // in a window, sleep instead of waiting for the display

    bool auto3D = false;
    bool test3D = false;
    int minVideoMemory3D = 6; // megabytes
    int recommendedVideoMemory3D = 14;

    DemoMode demoMode = DemoMode::Off;
    std::string demoPrefix = "demo"; // of numbered recordings
    std::string demoFileName = "demo.dmo";

    bool autoStartLoadingThread = true;
    bool onlyOneCopy = true;
    bool screenSaverMode = false;
    bool allowMonitorPowerSave = true;
    bool muteOnLostFocus = true;
    bool extendedCharacters = true; // edit fields accept the characters 128 to 255
    bool tabletPC = false;
};

} // namespace Fw
