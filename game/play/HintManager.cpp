/*
 * Runs one button with two waits, the charge for hints and a longer one for skipping, of which
 * skip mode decides the one that counts. Update advances that wait and redraws the button from it;
 * a click then either runs the skip action or asks the hint maker for a hint. The maker is
 * optional and is checked before each use. EnterSkipMode has to come before ReadState if a saved
 * skip wait is to be taken up.
 */
#include "game/play/HintManager.h"

#include "engine/hxRegisterCallback.h"
#include "engine/loc/LocKit.h"
#include "framework/base/Numbers.h"
#include "game/Cursor.h"
#include "game/EffectsManager.h"
#include "game/Game.h"
#include "game/play/HintMakerInterface.h"
#include "game/play/HintWindow.h"
#include "game/play/InGameMenu.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "game/play/SavedFields.h"
#include "game/stage/Stage.h"

namespace {

constexpr const char* kElement = "HintManager";
constexpr TAnimationRef kGauge{"screen\\gamemenu3\\animations\\hint.xml"};
constexpr TAnimationRef kGlow{"screen\\gamemenu3\\animations\\hint_glow_loop.xml"};
constexpr float kFullGaugeFrame = 100;
constexpr TPoint kWayBack{509, 631};

// In a saved game 0 seconds means that the wait is over, so one that has only just begun counts as a second old.
int SecondsToSave(const Recharge& wait, float length)
{
    // A wait of 0.4 seconds would be cut to 0 and read back as finished, hence the lower limit of
    // 1.
    return wait.IsFinished() ? 0 : std::max(Fw::TruncToInt(wait.GetElapsed(length)), 1);
}

// The counterpart of SecondsToSave: 0 finishes the wait, while 7 starts it with seven seconds
// already passed.
void Restore(Recharge& wait, int savedSeconds)
{
    if (savedSeconds == 0)
        wait.Finish();
    else
        wait.Start(float(savedSeconds));
}

} // namespace

THintManager::THintManager()
{
    m_Callbacks.Add("OnGameMenuGetHint", {this, &THintManager::OnHintButtonClick});
}

// RestartCharge also ends skip mode. The hint maker stays set.
void THintManager::Reset()
{
    RestartCharge();
    m_strSkipAction.clear();
    m_iCoinsCount = 0;
}

void THintManager::InitWidgets()
{
    m_Pointer.Forget();
    m_SecondPointer.Forget();
    THintWindow::InitWidgets();
}

// The waits are handed this length at each call instead of storing it, so the current difficulty
// counts, not the one at the start.
float THintManager::GetHintRechargeTime()
{
    return GetDifficulty() == Difficulty::Casual ? 20 : 40;
}

float THintManager::GetSkipRechargeTime()
{
    return GetDifficulty() == Difficulty::Casual ? 45 : 90;
}

// The button

void THintManager::Update()
{
    m_Pointer.Update();
    m_SecondPointer.Update();
    // In skip mode the charge is not updated, so the maker gets no OnHintCharged until the mode
    // has ended.
    if (m_bSkipMode)
        m_SkipWait.Update(GetSkipRechargeTime());
    else if (m_Charge.Update(GetHintRechargeTime()) && m_pMaker)
        m_pMaker->OnHintCharged();
    ShowChargedState();
}

void THintManager::ShowChargedState() const
{
    const Recharge& wait = m_bSkipMode ? m_SkipWait : m_Charge;
    const float length = m_bSkipMode ? GetSkipRechargeTime() : GetHintRechargeTime();
    // Ten seconds into a wait of 40 give frame 25. Both lengths are above zero, so the division
    // holds.
    kGauge.ShowFrame(Fw::TruncToInt(kFullGaugeFrame * wait.GetElapsed(length) / length));
    if (!wait.IsFinished()) {
        kGlow.Stop();
        // The glow rests on its first frame during the wait. Afterwards it is started only if it
        // is not yet playing, since this runs at each Update and would otherwise keep restarting
        // it.
        kGlow.ShowFrame(0);
    } else if (!kGlow.IsPlaying()) {
        kGlow.Loop();
    }

    for (const char* face : {"GAMEMENU_skiptext", "GAMEMENU_skip_button"})
        OptionalWidget(face).Show(m_bSkipMode);
    for (const char* face : {"GAMEMENU_hinttext", "GAMEMENU_hint_button"})
        OptionalWidget(face).Show(!m_bSkipMode);
}

void THintManager::OnHintButtonClick()
{
    // A click counts for nothing while the cursor carries something or the menu covers the scene.
    // The order below matters too: professional mode blocks both functions, and in skip mode a
    // click before the wait is over does nothing, even with a full charge.
    if (GetGameCursor().GetAttachment() || GetInGameMenu().IsCoveringScene())
        return;
    if (GetDifficulty() == Difficulty::Professional)
        ShowMessage(LOC_GET_STRING("Hint and skip function is blocked in professional mode..."));
    else if (IsSkipReady())
        hxRegisterCallback::Run(std::string(m_strSkipAction));
    else if (!m_bSkipMode && IsHintAvailable())
        GiveHint();
}

// Hints

void THintManager::GiveHint()
{
    PlaySound(Sound::HintUsed);
    // The charge is spent only when the maker reports a worthwhile hint. Without a maker, or on
    // false, it stays full.
    if (m_pMaker && m_pMaker->MakeHint())
        m_Charge.Start();
}

void THintManager::RestartCharge()
{
    m_Charge.Start();
    EndSkipMode();
}

void THintManager::ShowMessage(std::string_view text)
{
    GetHintWindow().ShowText(text);
}

void THintManager::ShowNothingToDo()
{
    ShowMessage(LOC_GET_STRING("Nothing to do here now..."));
    PointAt(kWayBack.x, kWayBack.y);
    GetInventory().HudOut();
}

void THintManager::ShowEffectAt(int x, int y)
{
    GetEffects().Play(Effect::Nicely, {float(x), float(y)});
}

void THintManager::ShowFoundEffectAt(int x, int y)
{
    GetEffects().Play(Effect::Found, {float(x), float(y)});
}

// Skipping

void THintManager::EnterSkipMode(std::string_view action, float secondsPassed)
{
    m_bSkipMode = true;
    m_strSkipAction = action;
    // The time passed may come from another difficulty: 50 seconds make the skip ready at once in
    // Casual, where the wait is 45, but leave 40 to go where it is 90.
    if (secondsPassed >= GetSkipRechargeTime())
        m_SkipWait.Finish();
    else
        m_SkipWait.Start(secondsPassed);
}

float THintManager::GetSkipElapsed() const
{
    return m_bSkipMode ? m_SkipWait.GetElapsed(GetSkipRechargeTime()) : 0;
}

// The saved game

void THintManager::WriteState(TiXmlElement& parent) const
{
    TiXmlElement& element = Saved::AddManagerElement(parent, kElement);
    // The elapsed time is written only while the charge is still running.
    if (!IsHintAvailable())
        element.SetAttribute("m_fLastHintUse", SecondsToSave(m_Charge, GetHintRechargeTime()));
    element.SetAttribute("m_bSkipMode", m_bSkipMode);
    element.SetAttribute("m_fSkipStartTime", m_bSkipMode ? SecondsToSave(m_SkipWait, GetSkipRechargeTime()) : 0);
    Saved::WriteName(element, "m_CallBackName", m_strSkipAction);
    element.SetAttribute("m_iCoinsCount", m_iCoinsCount);
    element.SetAttribute("m_bHintAvailable", IsHintAvailable());
}

// "m_bHintAvailable" follows from the charge. Read by itself it could leave a full charge unusable for good.
void THintManager::ReadState(const TiXmlElement& parent)
{
    const TiXmlElement* element = parent.FirstChildElement(kElement);
    if (!element)
        return;
    Restore(m_Charge, Saved::ReadInt(*element, "m_fLastHintUse"));
    // Skip mode belongs to the mini-game that has just entered it, with its own action. A saved game may only go on
    // with that wait: were it to turn skip mode on for a scene that did not, the skip button there would solve
    // another scene's puzzle from afar.
    if (m_bSkipMode && Saved::ReadBool(*element, "m_bSkipMode")
        && Saved::ReadName(*element, "m_CallBackName") == m_strSkipAction)
        Restore(m_SkipWait, Saved::ReadInt(*element, "m_fSkipStartTime"));
    m_iCoinsCount = Saved::ReadInt(*element, "m_iCoinsCount");
}
