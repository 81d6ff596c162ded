// The hint button of the game-menu bar, which recharges after each hint. In a mini-game it is the skip button instead,
// which works once a longer wait has passed.
#pragma once

#include "engine/hxCallbackScope.h"
#include "game/play/HintInterface.h"
#include "game/play/HintPointer.h"
#include "game/play/Recharge.h"

class TiXmlElement;

class THintManager final : public THintInterface {
public:
    THintManager();

    // As in a new game: charging from now.
    void Reset();

    void SetHintMaker(THintMakerInterface* maker) override { m_pMaker = maker; }
    void InitWidgets() override;
    void ShowMessage(std::string_view text) override;
    void Update() override;
    void RestartCharge() override;
    void PointAt(int x, int y) override { m_Pointer.PointAt({x, y}); }
    void PointSecondAt(int x, int y) override { m_SecondPointer.PointAt({x, y}); }
    void ShowEffectAt(int x, int y) override;
    void ShowFoundEffectAt(int x, int y) override;

    void OnHintButtonClick();
    // Says so, and points at the way back.
    void ShowNothingToDo();
    // Gives the button its face, its charge and its glow.
    void ShowChargedState() const;
    bool IsHintAvailable() const { return m_Charge.IsFinished(); }
    const HintPointer& GetPointer() const { return m_Pointer; }
    const HintPointer& GetSecondPointer() const { return m_SecondPointer; }

    // The button runs the named action, which is to end skip mode.
    void EnterSkipMode(std::string_view action, float secondsPassed);
    void EndSkipMode() { m_bSkipMode = false; }
    bool IsSkipMode() const { return m_bSkipMode; }
    bool IsSkipReady() const { return m_bSkipMode && m_SkipWait.IsFinished(); }
    // What a mini-game saves and hands to EnterSkipMode again: the whole wait once it is over, 0 outside skip mode.
    float GetSkipElapsed() const;

    // In seconds, for the current difficulty.
    static float GetHintRechargeTime();
    static float GetSkipRechargeTime();

    void WriteState(TiXmlElement& parent) const;
    void ReadState(const TiXmlElement& parent);

private:
    void GiveHint();

    THintMakerInterface* m_pMaker = nullptr;
    Recharge m_Charge;
    Recharge m_SkipWait;
    bool m_bSkipMode = false;
    std::string m_strSkipAction;
    int m_iCoinsCount = 0; // only saved games know it
    HintPointer m_Pointer{1};
    HintPointer m_SecondPointer{2};
    hxCallbackScope m_Callbacks;
};
