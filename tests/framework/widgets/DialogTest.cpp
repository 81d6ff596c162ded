/*
 * Checks a dialog's layout, drawing, dragging and modal wait. The fixture plays the application:
 * it is the widget stage, the listener and the owner of the dialog, and it supplies the loop step
 * that WaitForResult runs repeatedly. A test puts its own action into m_Step, such as a click on
 * the third turn, and the wait ends when a result exists, the step returns false or the dialog has
 * been removed.
 */
#include "framework/widgets/Dialog.h"

#include "tests/framework/widgets/WidgetStage.h"

namespace Testing {
namespace {

using namespace Fw;
using Mode = Dialog::ButtonMode;

class Dialogs : public WidgetStage, public DialogListener {
protected:
    Dialog& Open(Mode mode, const char* header = "Head", const char* lines = "Body", const char* footer = "Foot")
    {
        m_pDialog = std::make_unique<Dialog>(*this, this, 5, true, header, lines, footer, mode);
        m_pDialog->ResizeLayout(100, 100, 400, 200);
        m_Manager.AddWidget(*m_pDialog);
        return *m_pDialog;
    }

    void DialogButtonPress(int id, int button) override { m_Log.push_back(StrFormat("press %d %d", id, button)); }
    void DialogButtonDepress(int id, int button) override { m_Log.push_back(StrFormat("click %d %d", id, button)); }

    // Like an application, it deletes a killed dialog at the end of a step.
    bool RunLoopStep() override
    {
        const bool goesOn = m_Step();
        // Both conditions are needed: a dialog killed during WaitForResult has no manager any
        // more, but its method is still running, so deleting it then would pull the object from
        // under that call.
        if (!m_pDialog->GetManager() && !m_pDialog->IsInUse())
            m_pDialog.reset();
        return goesOn;
    }
    bool KillDialogId(int id) override
    {
        m_Log.push_back(StrFormat("kill %d", id));
        // Only takes the dialog off the manager; deleting it is left to the loop step.
        m_Manager.RemoveWidget(*m_pDialog);
        return true;
    }

    // Must be set before a wait, since calling an empty function throws.
    std::function<bool()> m_Step;
    std::unique_ptr<Dialog> m_pDialog;
};

TEST_F(Dialogs, ButtonsAreSiblingsThatStayInFrontAndGoWithIt)
{
    Dialog& dialog = Open(Mode::OkCancel);
    ButtonWidget &ok = *dialog.GetYesButton(), &cancel = *dialog.GetNoButton();
    EXPECT_EQ(ok.m_strLabel + cancel.m_strLabel, "OKCANCEL");
    // The buttons keep 24 pixels from the dialog's edges and 8 from each other: 2 * 172 + 8 = 352,
    // the width a single button gets.
    EXPECT_EQ(Describe(ok.GetRect()), "124,252 172x24");
    EXPECT_EQ(Describe(cancel.GetRect()), "304,252 172x24");
    EXPECT_EQ(ok.GetColorRef(ButtonWidget::kLabelOverColor), Color::Black);

    Probe& other = AddProbe("other", {0, 0, 800, 600});
    // The probe covers the whole stage, so the buttons are found again only because they come
    // forward with the dialog.
    m_Manager.BringToFront(dialog);
    EXPECT_EQ(m_Manager.GetWidgetAt(130, 260), &ok);
    EXPECT_EQ(m_Manager.GetWidgetAt(310, 260), &cancel);
    m_Manager.RemoveWidget(dialog);
    EXPECT_EQ(m_Manager.GetChildren(), WidgetContainer::WidgetList{&other});

    ButtonWidget& only = *Open(Mode::Footer).GetYesButton();
    EXPECT_EQ(only.m_strLabel, "Foot");
    EXPECT_EQ(Describe(only.GetRect()), "124,252 352x24");
    EXPECT_EQ(m_pDialog->GetNoButton(), nullptr);
}

TEST_F(Dialogs, ThePreferredHeightAddsUpWhatIsShown)
{
    // 48 is the inset of 24 above and below.
    EXPECT_EQ(Open(Mode::None, "", "Body", "").GetPreferredHeight(400), 48 + 18);
    EXPECT_EQ(m_vFontSizes, (std::vector{14, 12}));
    // 'two words' is 90 pixels wide at 10 a character. One pixel less makes it wrap and adds a
    // line of 20.
    EXPECT_EQ(Open(Mode::None, "", "two words", "").GetPreferredHeight(48 + 4 + 89), 48 + 18 + 20);
    EXPECT_EQ(Open(Mode::YesNo, "", "", "").GetPreferredHeight(400), 48 + 32);
    // In this mode the footer is the button's label, so no footer text is counted; the next line
    // adds 20 + 8 for it.
    EXPECT_EQ(Open(Mode::Footer).GetPreferredHeight(400), 48 + 18 + 10 + 18 + 8 + 32);
    EXPECT_EQ(Open(Mode::YesNo).GetPreferredHeight(400), 48 + 18 + 10 + 18 + 8 + 20 + 8 + 32);
}

TEST_F(Dialogs, ItDrawsAPanelWithAShadowAndThreeTexts)
{
    // The right strip of the shadow ends at 124 + 164 = 288, where the bottom one begins, so the
    // translucent corner is not darkened twice.
    const Lines panel{"outline 112,112 375x175 ffffff", "fill 113,113 374x174 505050", "fill 488,124 12x164 80000000",
                      "fill 124,288 376x12 80000000"};
    m_bHasFonts = false;
    Open(Mode::None);
    EXPECT_EQ(DrawDirty(), panel);

    m_bHasFonts = true;
    Lines whole = panel;
    whole.insert(whole.end(), {"'Head' 280,137 ffffff", "'Body' 280,165 ffff00", "'Foot' 280,198 ffffff"});
    EXPECT_EQ(DrawEverything(), whole);
}

TEST_F(Dialogs, ADragKeepsItOnTheScreenAndTakesTheButtonsAlong)
{
    Dialog& dialog = Open(Mode::YesNo);
    // A double click does not start a drag, whereas a single press of the right button does.
    m_Manager.MouseDown(150, 130, ClickCode::kLeftDouble);
    m_Manager.MouseMove(160, 140);
    m_Manager.MouseUp(160, 140, ClickCode::kLeft);
    EXPECT_EQ(dialog.GetAbsPos(), (TPoint{100, 100}));

    m_Manager.MouseDown(150, 130, ClickCode::kRight);
    m_Manager.MouseMove(160, 150);
    EXPECT_EQ(dialog.GetAbsPos(), (TPoint{110, 120}));
    EXPECT_EQ(dialog.GetYesButton()->GetAbsPos(), (TPoint{134, 272}));
    m_Manager.MouseMove(-500, 5000);
    // The dialog may stick out by 8 pixels: -8 on the left, and 600 - 200 + 8 = 408 at the bottom.
    EXPECT_EQ(dialog.GetAbsPos(), (TPoint{-8, 408}));
    // The pointer is held to the screen at (0, 599), which is (8, 191) within the dialog; from
    // there 100 - 8 and 300 - 191 give (92, 109).
    m_Manager.MouseMove(100, 300); // the grab point has slid to (8, 191)
    EXPECT_EQ(dialog.GetAbsPos(), (TPoint{92, 109}));
}

TEST_F(Dialogs, TheWaitEndsWithAClick)
{
    int steps = 0;
    m_Step = [&] {
        if (++steps == 3)
            Click(310, 260);
        return true;
    };
    EXPECT_EQ(Open(Mode::YesNo).WaitForResult(), Dialog::kNoId);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(Taken(), (Lines{"press 5 1001", "click 5 1001", "kill 5"}));

    Open(Mode::YesNo).m_pListener = nullptr;
    Click(130, 260);
    EXPECT_EQ(m_pDialog->m_iResult, Dialog::kYesId);
}

TEST_F(Dialogs, TheWaitAlsoEndsOnExitOrWhenTheDialogIsKilled)
{
    m_Step = [] { return false; };
    // Passing false leaves the dialog in place, so no kill is logged and the next wait can use it
    // again.
    EXPECT_EQ(Open(Mode::YesNo).WaitForResult(false), Dialog::kNoResult);
    EXPECT_EQ(Taken(), Lines{});

    m_Step = [&] { return KillDialogId(5); };
    EXPECT_EQ(m_pDialog->WaitForResult(false), Dialog::kNoResult);
    // The dialog outlived its removal because it was in use; once the wait has returned it no
    // longer is.
    ASSERT_TRUE(m_pDialog);
    EXPECT_FALSE(m_pDialog->IsInUse());
}

} // namespace
} // namespace Testing
