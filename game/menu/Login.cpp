/*
 * Fills a list and an edit field with player names and passes the chosen one to the application. A
 * click in the list only copies its line into the field, and both the OK action and the field's
 * listener end in OnOk, which reads the field alone. The profiles hold names in UTF-8 and the
 * widgets in ANSI, so a name is converted each time it crosses between them.
 */
#include "game/menu/Login.h"

#include "engine/loc/LocKit.h"
#include "engine/widgets/hxEditWidget.h"
#include "engine/widgets/hxListWidget.h"
#include "framework/base/CodePages.h"
#include "framework/base/Strings.h"
#include "framework/widgets/WidgetManager.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/profile/Profiles.h"
#include "game/stage/WidgetRef.h"

namespace {

constexpr int kLongestName = 20;

hxEditWidget* FindNameField()
{
    return Widget("login_edit").As<hxEditWidget>();
}

hxListWidget* FindPlayerList()
{
    return Widget("login_list").As<hxListWidget>();
}

void OfferName(const std::string& name)
{
    if (hxEditWidget* field = FindNameField()) {
        GetApp().GetWidgetManager().SetFocus(field);
        field->SetText(name);
    }
}

} // namespace

TLoginDialog::TLoginDialog()
    : TOverlayDialog(TLayoutRef("screen\\login\\layout.xml"))
{
    m_Callbacks.Add("LOGIN_SELECT", {this, &TLoginDialog::OnSelect});
    m_Callbacks.Add("LOGIN_OK", {this, &TLoginDialog::OnOk});
    AddClosingButton("LOGIN_CANCEL");
}

void TLoginDialog::Show(hxAction onChosen)
{
    m_OnChosen = std::move(onChosen);
    Open();

    const std::string current = hxUtf8ToAnsi(GetProfiles().GetPlayerName());
    Widget("login_cancel").Show(!current.empty());
    if (hxListWidget* list = FindPlayerList()) {
        list->RemoveAll(); // it comes with sample lines for the editor
        for (const std::string& player : GetProfiles().ListPlayers())
            list->AddLine(hxUtf8ToAnsi(player));
        // Comes after the filling, because the index is looked up among the lines just added.
        list->SetSelect(list->GetLineIdx(current));
    }
    if (hxEditWidget* field = FindNameField()) {
        field->m_pListener = this;
        field->m_iMaxChars = kLongestName;
    }
    OfferName(current);
}

void TLoginDialog::OnSelect()
{
    if (const hxListWidget* list = FindPlayerList())
        OfferName(list->GetStringAt(list->GetSelectedLine()));
}

void TLoginDialog::OnOk()
{
    PlaySound(Sound::MenuClick);
    // Trimming comes before the check, so a name of blanks alone becomes empty and, when refused,
    // gets the request for a name rather than the one for another.
    const std::string name = hxAnsiToUtf8(Fw::Trim(Widget("login_edit").GetText()));
    if (!TProfiles::IsValidName(name)) {
        const char* emptyName = LOC_GET_STRING("Please enter your name.");
        const char* badName = LOC_GET_STRING("This name cannot be used. Please choose another.");
        Widget("login_message").SetText(name.empty() ? emptyName : badName);
        return OfferName("");
    }

    // The action runs last, when the dialog is closed and the player chosen, so it already works
    // with the new player.
    Close();
    GetApp().ChoosePlayer(name);
    m_OnChosen.RunOnce();
}
