/*
 * Drives an EditWidget through the widget manager as a keyboard and mouse would, and checks its
 * text, caret, selection, scrolling and drawing. The fixture is stage, host and listener in one:
 * Type turns a short script into key events, the widget asks the listener hooks what to accept,
 * and Show writes the resulting line as a string with marks in it. Keys go to the widget that has
 * the focus, so an edit must be focused before Type is called. The last test feeds random input
 * and checks positions alone.
 */
#include "framework/widgets/EditWidget.h"

#include "tests/framework/widgets/WidgetStage.h"

#include <random>

namespace Testing {
namespace {

using namespace Fw;
namespace Key = Os::Key;

class Edit : public WidgetStage, public EditListener {
protected:
    Edit()
    {
        m_Edit.m_bCentered = false;
        // Text starts 4 pixels in from the left. With the 10 pixel characters of the stage's font,
        // a column x lies (x - 4) / 10 characters into an unscrolled line.
        Place(m_Edit, {0, 0, 208, 30});
        m_Manager.SetFocus(&m_Edit);
    }

    // Home is the one key refused, which a test can see because the caret then stays where it was.
    bool AllowKey(int, int key) override { return key != Key::Home; }
    bool AllowChar(int, char c) override { return c != '!'; }
    // Judges the whole text that an edit would produce, not the piece being added, so typing d
    // after "ba" is refused.
    bool AllowText(int, const std::string& text) override { return !Contains(text, "bad"); }
    void EditWidgetText(int id, const std::string& text) override { m_Log.push_back(StrFormat("%d ", id) + text); }
    void EditClicked() override { m_Log.push_back("clicked"); }
    bool AllowsExtendedChars() const override { return m_bExtendedChars; }
    void ShowSystemCaret(TPoint position) override { m_SystemCaret = position; }
    void HideSystemCaret() override { m_SystemCaret.reset(); }

    // Types as a keyboard does. In the script < and > are the arrows, { and } Home and End, # Backspace and % Delete;
    // + holds Shift and ^ holds Control for the next key.
    void Type(std::string_view script)
    {
        // The Return key is written as \r and, like the other named keys, sends a key press with
        // no character after it.
        static const std::map<char, int> keys{{'<', Key::Left},  {'>', Key::Right},     {'{', Key::Home},
                                              {'}', Key::End},   {'#', Key::Backspace}, {'%', Key::Delete},
                                              {'+', Key::Shift}, {'^', Key::Control},   {'\r', Key::Return}};
        for (const char c : script) {
            const auto named = keys.find(c);
            if (named != keys.end()) {
                m_Manager.KeyDown(named->second);
            } else {
                // Non-letters are all pressed as the '0' key; the character that follows carries
                // the real value.
                m_Manager.KeyDown(IsLetter(c) ? ToUpper(c) : '0');
                // While Control is held a keyboard delivers control codes: 'z' is 122, and 122 &
                // 31 = 26; 'c' becomes 3 in the same way.
                m_Manager.KeyChar(m_Manager.IsKeyDown(Key::Control) ? char(c & 31) : c);
            }
            // Modifiers survive until a key that is not a modifier has been sent, so "+^<" is Left
            // with both Shift and Control held.
            if (c != '+' && c != '^')
                m_Manager.ClearKeysDown();
        }
    }

    // The text with | at the caret and : at the other end of the selection.
    static std::string Show(const EditWidget& edit)
    {
        const EditLine& line = edit.GetLine();
        std::string shown = line.text;
        // The insert throws if the caret lies behind the end of the text, so a bad position fails
        // the test instead of passing unseen.
        shown.insert(line.caret, "|");
        // The caret mark is already in the string and pushes what follows it along by one. For
        // "hello" with caret 2 and anchor 4 the anchor goes in at 5, giving "he|ll:o"; with the
        // two swapped it goes in at 2, giving "he:ll|o".
        if (line.HasSelection())
            shown.insert(line.anchor + (line.anchor > line.caret ? 1 : 0), ":");
        return shown;
    }

    std::string Shown() const { return Show(m_Edit); }

    bool m_bExtendedChars = true;
    // Empty while the caret is hidden, so one field tells both whether it is shown and where.
    std::optional<TPoint> m_SystemCaret;
    EditWidget m_Edit{this};
};

TEST_F(Edit, KeysEditTheLine)
{
    // SetText leaves the whole line selected, which is why the first Left lands at 0 and a letter
    // replaces everything. Undo takes back a run of like edits at once, a second undo brings them
    // back, and moving the caret starts a new run: "abc<<xy^z" loses just "xy". Cutting with
    // nothing selected leaves the clipboard alone, so in the last case both pastes still insert
    // "o" and the undo removes one of them.
    const struct {
        const char* start;
        const char* script;
        const char* expected;
    } cases[] = {
        {"hello", "", ":hello|"},
        {"hello", "Z", "Z|"},
        {"hello", "1", "hello1|"},
        {"hello", "#", "|"},
        {"hello", "<<#%", "|ello"},
        {"hello", "}>%<<#%", "he|o"},
        {"hello", "<>>+>+>", "he:ll|o"},
        {"hello", "<>>+>+>>", "hell|o"},
        {"hello", "}+<+<+{", "|hello:"},
        {"hello", "}+<+<+#", "hel|"},
        {"ab cd", "}^<", "ab |cd"},
        {"ab cd", "}^<^<", "|ab cd"},
        {"ab cd", "<^>", "ab |cd"},
        {"ab cd", "<^>^>", "ab cd|"},
        {"a_1 cd", "}+^<+^<", "|a_1 cd:"},
        {"", "a~\tb\xe9", "ab\xe9|"},
        {"hello", "}###^z", "hello|"},
        {"hello", "}###^z^z", "he|"},
        {"hello", "<>%%%^z", "h|ello"},
        {"", "abc<<xy^z", "a|bc"},
        {"hello", "x^z", ":hello|"},
        {"hello", "^c", ":hello|"},
        {"hello", "^c}^v", "hellohello|"},
        {"hello", "}+<+<^x{^v", "lo|hel"},
        {"hello", "}+<^x^x^v^v^z", "hello|"},
    };
    for (const auto& [start, script, expected] : cases) {
        // A new widget for each case keeps undo steps and selection from leaking into the next
        // one.
        EditWidget fresh; // with no listener and no font
        Place(fresh, {0, 100, 208, 30});
        m_Manager.SetFocus(&fresh);
        fresh.SetText(start);
        Type(script);
        EXPECT_EQ(Show(fresh), expected) << script;
    }
}

TEST_F(Edit, TheListenerFiltersKeysCharactersAndTexts)
{
    // The ! is refused, Home is refused, and d is refused because the text would become "bad". Had
    // Home worked, d would have made "dba".
    Type("b!a{d\r");
    EXPECT_EQ(Shown(), "ba|");
    EXPECT_EQ(Taken(), Lines{"1 ba"});

    m_bExtendedChars = false;
    Type("\xe9");
    // The paste is filtered by character and ends at the line break: ~ has no glyph, ! is refused,
    // and "rn" is left to turn "ba" into "barn".
    m_strClipboard = "r~!n\r\nmore";
    Type("^v");
    EXPECT_EQ(Shown(), "barn|");

    // The long run of x would have scrolled the line, so this also checks that a refused text
    // leaves the scroll position as it was.
    m_strClipboard = std::string(50, 'x') + "bad";
    Type("^v");
    EXPECT_EQ(Shown(), "barn|");
    EXPECT_EQ(m_Edit.GetFirstVisible(), 0);
}

TEST_F(Edit, LimitsCutTheEndOff)
{
    m_Edit.m_iMaxChars = 5;
    // The f does not fit. Then x goes in at 3, making "abcxde", and the limit drops the e from the
    // end, not the new character.
    Type("abcdef<<x");
    EXPECT_EQ(Shown(), "abcx|d");

    m_Edit.SetText("far too long");
    Type("}");
    EXPECT_EQ(Shown(), "far t|");
    m_Edit.AssignText("far too long");
    m_Manager.MouseDown(200, 5, ClickCode::kLeft);
    // Two steps left from the end select just the t: both ends of the selection have been brought
    // inside the five characters that are kept.
    Type("+<+<");
    EXPECT_EQ(Shown(), "far |t:");

    // Three characters take 30 pixels and fit; a fourth would need 40.
    m_Edit.m_iMaxPixels = 39;
    Type("}");
    EXPECT_EQ(Shown(), "far|");

    LoggingFont narrow(m_Log, 1), wide(m_Log, 20);
    // "farm" is 40 pixels in m_Font but 4 in the narrow font, so its survival shows that the
    // second font does the measuring.
    m_Edit.SetFont(m_Font, &narrow);
    Type("m");
    EXPECT_EQ(Shown(), "farm|");
    // The text must fit for each width font. In the wide one 45 pixels hold two characters of 20,
    // which leaves "fa".
    m_Edit.AddWidthCheckFont(wide, 45);
    Type("s");
    EXPECT_EQ(Shown(), "fa|");
}

TEST_F(Edit, TheMousePlacesTheCaretAndSelects)
{
    m_Edit.SetText("one two three");
    // A click picks the nearer gap between characters: 9 is 5 pixels into the first one and stays
    // before it, while 10 is 6 pixels in and goes behind it.
    Click(9, 5);
    EXPECT_EQ(Taken(), Lines{"clicked"});
    EXPECT_EQ(Shown(), "|one two three");
    m_Manager.MouseDown(10, 5, ClickCode::kLeft);
    m_Manager.MouseMove(64, 5);
    m_Manager.MouseUp(64, 5, ClickCode::kLeft);
    EXPECT_EQ(Shown(), "o:ne tw|o three");
    // 54 falls inside "two", and a double click takes the whole word.
    Click(54, 5, ClickCode::kLeftDouble);
    EXPECT_EQ(Shown(), "one :two| three");

    m_Edit.m_bCentered = true; // the text now starts at 35
    // The same rounding as without centring: 40 is 5 pixels into the first character, 41 is 6.
    EXPECT_EQ(m_Edit.GetCharAt(40, 0), 0);
    EXPECT_EQ(m_Edit.GetCharAt(41, 0), 1);
}

TEST_F(Edit, APasswordIsNeitherShownNorCopied)
{
    m_Edit.m_cPasswordChar = '*';
    m_Edit.SetText("my key");
    Type("^c");
    EXPECT_EQ(m_strClipboard, "******");
    // A double click selects no word here, since that would give away where the space is; it just
    // sets the caret.
    Click(44, 5, ClickCode::kLeftDouble);
    EXPECT_EQ(Shown(), "my k|ey");
    EXPECT_EQ(DrawDirty().at(1), "'******' 4,20 000000");
}

TEST_F(Edit, ItScrollsToKeepTheCaretInSight)
{
    Type(std::string(25, 'x'));
    // 25 - 6 leaves 19 characters, or 190 pixels, to the left of the caret.
    EXPECT_EQ(m_Edit.GetFirstVisible(), 6);
    Click(0, 5);
    EXPECT_EQ(m_Edit.GetLine().caret, 0);
    EXPECT_EQ(m_Edit.GetFirstVisible(), 0);
    Type("}");
    EXPECT_EQ(m_Edit.GetFirstVisible(), 10);
    // Unlike SetText, AssignText leaves nothing selected. The scroll position comes back from 10
    // to 2, the length of the new text.
    m_Edit.AssignText("ab");
    EXPECT_EQ(Shown(), "ab|");
    EXPECT_EQ(m_Edit.GetFirstVisible(), 2);
}

TEST_F(Edit, TheSelectionAndTheBlinkingCaretShowOnlyWithFocus)
{
    m_Edit.SetText("abc");
    // The selected part is drawn twice: first as ordinary text, then in white on top of the bar.
    EXPECT_EQ(DrawDirty(), (Lines{"fill 0,0 208x30 ffffff", "'abc' 4,20 000000", "fill 4,5 30x20 000000",
                                  "'abc' 4,20 ffffff", "outline 0,0 207x29 000000"}));
    Type("}<");
    // The caret stands before the third character, at 4 + 2 * 10 = 24.
    EXPECT_EQ(DrawDirty().at(2), "fill 24,5 2x20 000000");
    // The caret stays lit through 40 updates without asking for a redraw, and the next one puts it
    // out.
    for (int update = 0; update < 40; ++update)
        ASSERT_FALSE(m_Manager.UpdateFrame());
    m_Manager.UpdateFrame();
    EXPECT_EQ(DrawDirty(), (Lines{"fill 0,0 208x30 ffffff", "'abc' 4,20 000000", "outline 0,0 207x29 000000"}));
    EXPECT_EQ(m_SystemCaret, (TPoint{10, 10}));

    m_Edit.SetText("abc");
    m_Manager.SetFocus(nullptr);
    // With focus this entry was the selection bar; now it is text in the ordinary colour.
    EXPECT_EQ(DrawDirty().at(2), "'abc' 4,20 000000");
    EXPECT_FALSE(m_SystemCaret);
}

TEST_F(Edit, ASeeThroughBackgroundRedrawsWhatIsBehind)
{
    m_Manager.BringToBack(AddProbe("behind", {0, 0, 300, 300}));
    // Draws what is pending from the setup, so that the next draw holds only what typing causes.
    DrawDirty();
    Type("a");
    EXPECT_NE(DrawDirty().at(0), "behind draw");
    // With an alpha of 1 the background no longer covers what lies below, so that has to be drawn
    // first.
    m_Edit.SetColor(EditWidget::kBackgroundColor, {1, 1, 1, 1});
    EXPECT_EQ(DrawDirty().at(0), "behind draw");
}

TEST_F(Edit, NoSequenceOfInputLeavesAPositionOutsideTheText)
{
    // The fixed seed makes a failure repeatable, and the step printed with it tells where to stop.
    std::minstd_rand random(1);
    const std::string_view alphabet = "bad cvxz<>{}#%++^^";
    // 48 pixels leave room for about four characters, so the line scrolls nearly all the time.
    m_Edit.Resize(0, 0, 48, 30);
    for (int step = 0; step < 20000; ++step) {
        switch (random() % 40) {
        // The range runs from -1 to 28, so the limit often falls below the length the text already
        // has.
        case 0: m_Edit.m_iMaxChars = int(random() % 30) - 1; break;
        case 1: m_Edit.SetText(std::string(random() % 30, 'a'), random() % 2); break;
        case 2: m_Edit.AssignText(std::string(random() % 30, 'b')); break;
        case 3: Click(int(random() % 48), 5, int(random() % 2) + 1); break;
        case 4: DrawDirty(); break;
        default: Type(alphabet.substr(random() % alphabet.size(), 1));
        }
        const EditLine& line = m_Edit.GetLine();
        ASSERT_GE(line.SelectionStart(), 0) << step;
        // A position equal to the length is valid: the caret may stand behind the last character.
        ASSERT_LE(std::max(line.SelectionEnd(), m_Edit.GetFirstVisible()), line.Length()) << step;
    }
}

} // namespace
} // namespace Testing
