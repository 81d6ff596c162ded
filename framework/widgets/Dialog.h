// A message box in the widget tree: a draggable panel with a header, wrapped text, a footer and up to two buttons.
// The buttons are not its children but its siblings in the manager, which come and go with it and stay in front.
#pragma once

#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogListener.h"

#include <limits>

namespace Fw {

class WidgetHost;

enum class DialogButtons { None, YesNo, OkCancel, Footer }; // Footer: one button, labelled with the footer

class Dialog : public Widget, public ButtonListener {
public:
    using ButtonMode = DialogButtons;
    enum ColorIndex {
        kHeaderColor,
        kLinesColor,
        kFooterColor,
        kButtonLabelColor,
        kButtonLabelOverColor,
        kFillColor,
        kOutlineColor
    };

    static constexpr int kYesId = 1000; // also OK, and the footer's button
    static constexpr int kNoId = 1001;  // also Cancel
    static constexpr int kNoResult = std::numeric_limits<int>::max();

    // The labels of all dialogs made from now on.
    struct Labels {
        std::string yes = "YES";
        std::string no = "NO";
        std::string ok = "OK";
        std::string cancel = "CANCEL";
    };
    static Labels& SharedLabels();

    // It takes the host because it is measured before it has a manager.
    Dialog(WidgetHost& host, DialogListener* listener, int id, bool isModal, std::string header, std::string lines,
           std::string footer, ButtonMode buttonMode);
    ~Dialog() override;

    bool IsModal() const { return m_bIsModal; }
    DialogButton* GetYesButton() const { return m_pYesButton.get(); }
    DialogButton* GetNoButton() const { return m_pNoButton.get(); }

    // Each keeps a duplicate.
    void SetButtonFont(const Font& font);
    void SetHeaderFont(const Font& font);
    void SetLinesFont(const Font& font);

    virtual int GetPreferredHeight(int width);
    // Places the panel and its buttons; Resize and Move place only the panel.
    virtual void ResizeLayout(int x, int y, int width, int height);

    // Runs the main loop until a button is clicked, the dialog is removed or the application exits.
    int WaitForResult(bool autoKill = true);
    bool IsInUse() const override { return m_iWaitDepth > 0; }

    void AddedToManager(WidgetManager& manager) override;
    void RemovedFromManager(WidgetManager& manager) override;
    void OrderInManagerChanged() override;
    void SetColor(int index, const Color& color) override;
    void Draw(Graphics& g) override;
    void MouseDown(int x, int y, MouseButton button, int clickCount) override;
    void MouseUp(int x, int y, MouseButton button, int clickCount) override;
    void MouseDrag(int x, int y) override;

    void ButtonPress(int buttonId) override;
    void ButtonDepress(int buttonId) override;

    int m_iId;
    int m_iResult = kNoResult;
    DialogListener* m_pListener;
    std::string m_strHeader;
    std::string m_strLines;
    std::string m_strFooter;
    Justification m_TextJustification = Justification::Centre;
    int m_iLineSpacingOffset = 0;
    Insets m_BackgroundInsets;
    Insets m_ContentInsets{24, 24, 24, 24};
    int m_iSpaceAfterHeader = 10;
    int m_iButtonHeight = 24;
    int m_iButtonSpacing = 8;
    int m_iButtonSideMargin = 0;

private:
    std::unique_ptr<DialogButton> MakeButton(int id, const std::string& label);
    std::vector<DialogButton*> GetButtons() const;
    bool EnsureFonts();
    bool HasFooterLine() const;
    Insets GetTotalInsets() const;
    TRect GetLinesRect(int width, int y) const;
    int GetLinesSpacing() const;
    void PlaceButtons();
    void DrawPanel(Graphics& g) const;

    WidgetHost& m_Host;
    bool m_bIsModal;
    ButtonMode m_ButtonMode;
    std::unique_ptr<DialogButton> m_pYesButton;
    std::unique_ptr<DialogButton> m_pNoButton;
    std::unique_ptr<Font> m_pHeaderFont;
    std::unique_ptr<Font> m_pLinesFont;
    bool m_bDragging = false;
    TPoint m_GrabPoint;
    int m_iWaitDepth = 0;
};

} // namespace Fw
