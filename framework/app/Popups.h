// System message boxes over the main window, and the error log that stands in for them in screen-saver mode.
#pragma once

#include <cstdint>
#include <string_view>

namespace Fw {

class AppBase;

class Popups {
public:
    // The flags of a box choose its icon.
    static constexpr uint32_t kErrorIcon = 0x10;
    static constexpr uint32_t kWarningIcon = 0x30;
    static constexpr uint32_t kInformationIcon = 0x40;
    static constexpr int kOk = 1;

    explicit Popups(AppBase& app);

    // Texts are UTF-8, or else taken as code page 1252.
    int ShowBox(std::string_view text, std::string_view title, uint32_t flags);
    void ShowFatalError(std::string_view text);
    void LogScreenError(std::string_view text);

    // Around every box. End discards the time that it took, and the keys and buttons that were held.
    void Begin();
    void End();

    // Between these two a system window can be seen over the full screen, and the application takes no input.
    void YieldScreen() { m_bOpen = true; }
    void ReclaimScreen();
    bool IsOpen() const { return m_bOpen; }

private:
    AppBase& m_App;
    bool m_bOpen = false;
    bool m_bLogStarted = false;
};

} // namespace Fw
