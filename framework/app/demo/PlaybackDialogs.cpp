/*
 * Builds two modal dialogs on top of ToolWindow. A constructor fills the window's widget tree, Run
 * blocks until the window closes, and the listener callbacks in between pass the chosen place to
 * PlaybackControls. The callbacks merely set a target there; the fast-forward itself happens after
 * the dialog has returned.
 */
#include "framework/app/demo/PlaybackDialogs.h"

#include "framework/app/AppParts.h"
#include "framework/app/Ticks.h"
#include "framework/app/demo/ToolWindow.h"
#include "framework/graphics/Font.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/ScrollBar.h"
#include "platform/Keys.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"

namespace Fw {
namespace {

// Has no picture: it only lets the wheel scroll a list.
class WheelScroller final : public ScrollBar {
public:
    explicit WheelScroller(ScrollListener& listener)
        : m_Listener(listener)
    {
    }

    // Stores the limit alone. The value is brought back into range at the next SetValue.
    void SetMaxValue(double maxValue) override { m_fMaxValue = maxValue; }
    void SetPageSize(double pageSize) override { m_fPageSize = pageSize; }
    double GetValue() const override { return m_fValue; }
    void SetValue(double value) override
    {
        // The outer max comes last because a short list makes the upper limit negative: 10 lines
        // on a page of 15 give -5, which becomes 0. With 20 lines the limit is 5.
        m_fValue = std::max(std::min(value, m_fMaxValue - m_fPageSize), 0.0);
        m_Listener.ScrollPosition(0, m_fValue);
    }

private:
    ScrollListener& m_Listener;
    double m_fMaxValue = 0;
    double m_fPageSize = 0;
    double m_fValue = 0;
};

// Shows the coming markers in a list and keeps their updates in a parallel vector. The list, the
// scroller and the window refer to one another by address, so the object has to stay where it was
// built.
class MarkerList final : private ListListener {
public:
    explicit MarkerList(AppBase& app)
        : m_App(app)
    {
        m_List.m_pFont = &m_Window.GetFont();
        m_List.m_pListener = this;
        m_List.m_pScrollBar = &m_Scroller;

        const Player& player = app.Parts().player;
        for (const DemoMarker& marker : player.GetFile().markers) {
            // Playback can only move forward, so markers already reached are left out. The skip
            // comes before both additions, which keeps line numbers and m_vUpdates in step.
            if (marker.update <= app.GetUpdateCount())
                continue;
            // The time in brackets is what remains of the recording after the marker, not the time
            // until it.
            m_List.AddLine(marker.name + " (" + FormatDuration(player.GetMillisecondsLeft(marker.update)) + ")");
            m_vUpdates.push_back(marker.update);
        }
        m_Window.GetWidgets().AddWidget(m_List);
        m_Window.GetWidgets().SetFocus(&m_List);
    }

    // The window grows to show the longest line.
    void Run()
    {
        // A longest line of 200 still gets a list of 280, and the margins on both sides make the
        // window 300 wide.
        const int width = std::clamp(m_List.GetOptimalWidth(), kMinWidth, kMaxWidth);
        m_List.ResizeRect({kMargin, kMargin, width, kHeight});
        m_Window.Run("Marker List", {width + 2 * kMargin, kHeight + 2 * kMargin});
    }

private:
    static constexpr int kMinWidth = 280;
    static constexpr int kMaxWidth = 1000;
    static constexpr int kHeight = 305;
    static constexpr int kMargin = 10;

    void ListClicked(int /*id*/, int line, int clickCount) override
    {
        // A single click does no more than select; the jump waits for the second one.
        m_List.SetSelect(line);
        if (clickCount != 2)
            return;
        m_App.Parts().controls.FastForwardTo(m_vUpdates.at(line));
        // Close sets a flag, so this callback still returns normally before the window's loop
        // ends.
        m_Window.Close();
    }

    AppBase& m_App;
    ToolWindow m_Window{m_App};
    ListWidget m_List;
    WheelScroller m_Scroller{m_List};
    std::vector<int> m_vUpdates; // one for each line
};

// In the stock field a digit's key drops the selection. Here the digit must replace the remembered time.
class TimeField final : public EditWidget {
public:
    using EditWidget::EditWidget;

    void KeyDown(int key) override
    {
        // Digits of the main row and of the number pad are both held back. Their characters still
        // arrive, since ToolWindow passes KeyChar on separately from KeyDown.
        const bool isDigit = (key >= '0' && key <= '9') || (key >= Os::Key::Numpad0 && key <= Os::Key::Numpad0 + 9);
        if (!isDigit)
            EditWidget::KeyDown(key);
    }
};

class JumpDialog final : private ButtonListener, private EditListener {
public:
    explicit JumpDialog(AppBase& app)
        : m_App(app)
    {
        // The setting may be missing or may not hold a string; both cases start with an empty
        // field.
        const std::optional<Os::Setting> last = Os::Current().GetSettings().Read(GetKey(), kSettingName);
        m_Time.m_bCentered = false;
        m_Time.m_iMaxChars = kMaxLength;
        m_Time.SetFont(m_Window.GetFont());
        m_Time.ResizeRect({8, 8, 284, 24});
        m_Time.SetText(last ? last->AsString().value_or("") : "");
        m_Window.GetWidgets().AddWidget(m_Time);
        m_Window.GetWidgets().SetFocus(&m_Time);

        AddButton(m_Ok, "Ok", {45, 41, 90, 24});
        AddButton(m_Cancel, "Cancel", {150, 41, 90, 24});
    }

    void Run() { m_Window.Run("Jump To Time", {300, 81}); }

private:
    static constexpr const char* kSettingName = "DemoJumpTime";
    static constexpr int kMaxLength = 500;
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;

    std::string GetKey() const { return m_App.Parts().registry.GetKeyPath(); }

    void AddButton(ButtonWidget& button, const char* label, const TRect& area)
    {
        button.m_strLabel = label;
        button.SetFont(m_Window.GetFont());
        button.ResizeRect(area);
        m_Window.GetWidgets().AddWidget(button);
    }

    // Text handed over by the field counts as a press of Ok. The argument is not needed, because
    // ButtonDepress reads the field itself.
    void EditWidgetText(int /*id*/, const std::string& /*text*/) override { ButtonDepress(kOkId); }

    void ButtonDepress(int id) override
    {
        if (id == kOkId) {
            // Stores the text as typed, before it is parsed, so "1:30" comes back as "1:30" and
            // not as 90.
            Os::Current().GetSettings().Write(GetKey(), kSettingName, Os::Setting::FromString(m_Time.GetText()));
            // A second early, so that the moment asked for is seen.
            const int64_t seconds = int64_t(ParseJumpTime(m_Time.GetText())) + 1;
            // "1:30" asks for 91 seconds, or 91,000 milliseconds, before the end. The 64-bit sum
            // matters because ParseJumpTime can return the largest int.
            m_App.Parts().controls.FastForwardToRemaining(seconds * kMillisecondsPerSecond);
        }
        // Reached for both buttons; Cancel has written nothing and leaves the target alone.
        m_Window.Close();
    }

    AppBase& m_App;
    ToolWindow m_Window{m_App};
    TimeField m_Time{this};
    ButtonWidget m_Ok{kOkId, this};
    ButtonWidget m_Cancel{kCancelId, this};
};

} // namespace

void ShowDemoMarkerList(AppBase& app)
{
    // The temporary lives until the end of this statement, so its widgets outlast the modal loop
    // in Run.
    MarkerList(app).Run();
}

void ShowDemoJumpDialog(AppBase& app)
{
    JumpDialog(app).Run();
}

} // namespace Fw
