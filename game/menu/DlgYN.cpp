/*
 * Stores an action for each answer, opens the dialog and shows one of its two texts according to
 * the mode.
 */
#include "game/menu/DlgYN.h"

#include "game/stage/WidgetRef.h"

TDlgYN::TDlgYN()
    : TOverlayDialog(TLayoutRef("screen\\YesNo\\layout.xml"))
{
    AddClosingButton("YN_Yes", [this] { Answer(m_OnYes); });
    AddClosingButton("YN_No", [this] { Answer(m_OnNo); });
}

void TDlgYN::Show(Mode mode, std::string_view text, hxAction onYes, hxAction onNo)
{
    m_OnYes = std::move(onYes);
    m_OnNo = std::move(onNo);
    Open();
    Widget("YN_TextTutorial").Show(mode == Mode::Tutorial);
    Widget("YN_Text").Show(mode == Mode::Text).SetText(text);
}

void TDlgYN::Reset()
{
    m_OnYes = {};
    m_OnNo = {};
}

void TDlgYN::Answer(hxAction& chosen)
{
    // Moved out and reset before it runs, so the action can ask another question without losing
    // that question's actions.
    const hxAction action = std::move(chosen);
    Reset();
    action.Run();
}
