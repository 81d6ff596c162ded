// A text field of one line, with a selection, scrolling, the clipboard, one level of undo and limits on its length.
#pragma once

#include "framework/widgets/EditLine.h"
#include "framework/widgets/EditListener.h"
#include "framework/widgets/Widget.h"

namespace Fw {

class EditWidget : public Widget {
public:
    enum ColorIndex { kBackgroundColor, kOutlineColor, kTextColor, kSelectionColor, kSelectedTextColor };

    static constexpr int kNoLimit = -1;

    // Without a listener everything is allowed.
    explicit EditWidget(EditListener* listener = nullptr);
    ~EditWidget() override;

    const std::string& GetText() const { return m_Line.text; }
    const EditLine& GetLine() const { return m_Line; }
    int GetFirstVisible() const { return m_iFirstVisible; }
    // Selects the whole of the new text.
    void SetText(std::string text, bool resetScroll = true);
    // Leaves the caret, the selection and the scroll position where they are, as far as the new text reaches.
    void AssignText(std::string text);

    // Keeps duplicates. With a width-check font, the pixel limit is measured in that one.
    void SetFont(const Font& font, const Font* widthCheckFont = nullptr);
    // A further font in which the text must fit: into `maxPixels`, or else into m_iMaxPixels.
    void AddWidthCheckFont(const Font& font, int maxPixels = kNoLimit);

    virtual bool IsPartOfWord(char c) const;
    int GetCharAt(int x, int y);
    void HiliteWord();
    void ScrollToCaret(bool jump);

    void MarkDirty() override;
    void Update() override;
    void Draw(Graphics& g) override;
    void Resize(float x, float y, int width, int height) override;
    bool WantsFocus() const override { return true; }
    void GotFocus() override;
    void LostFocus() override;
    void KeyChar(char c) override;
    void KeyDown(int key) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(int x, int y, MouseButton button, int clickCount) override;
    void MouseUp(int x, int y, MouseButton button, int clickCount) override;
    void MouseDrag(int x, int y) override;

    int m_iId = 1;
    EditListener* m_pListener;
    int m_iMaxChars = kNoLimit;
    int m_iMaxPixels = kNoLimit;
    char m_cPasswordChar = 0; // shown in place of every character
    bool m_bCentered = true;
    bool m_bShowSelectionWithoutFocus = false;
    int m_iBlinkDelay = 40; // a phase of the caret lasts one update more

protected:
    // A key with c = 0, or a character with key = 0.
    virtual void ProcessKey(int key, char c);

private:
    struct WidthCheck {
        std::unique_ptr<Font> font;
        int maxPixels;
    };

    // What a key did, beyond changing the line.
    struct Outcome {
        bool keepsSelection = false;
        bool isUndoStep = false;
    };

    Outcome ApplyKey(int key, char c);
    Outcome Copy();
    Outcome Cut();
    Outcome Paste();
    Outcome Undo();
    Outcome Backspace();
    Outcome Delete();
    Outcome Type(char c);
    void MoveLeft();
    void MoveRight();
    int FindWordStart(std::string_view text, int index) const;
    int FindWordLast(std::string_view text, int index) const;
    void EnforceLimits();
    bool AllowsChar(char c) const;

    bool EnsureFont();
    std::string GetDisplayString() const;
    int OffsetOf(int index) const;
    int GetTextX(std::string_view visibleText) const;
    int GetInnerWidth() const;
    TRect GetCaretBox(int textX) const;
    void DrawText(const Graphics& g) const;
    void RestartBlink();
    void PlaceSystemCaret() const;

    EditLine m_Line;
    EditLine m_UndoLine{.text = "", .anchor = 0};
    int m_iTypingPosition = 0; // tells whether a key continues the current run of typing or deleting
    int m_iFirstVisible = 0;
    std::unique_ptr<Font> m_pFont;
    std::vector<WidthCheck> m_vWidthChecks;
    bool m_bCaretVisible = false;
    int m_iBlinkCounter = 0;
    bool m_bDoubleClicked = false;
};

} // namespace Fw
