// The order of the walkthrough's steps, and the ways between their scenes.
#pragma once

#include "tests/support/ScenePlayer.h"

namespace Testing {

struct Stop {
    GameState scene;
    std::string_view step;
};

inline constexpr Stop kRoute[] = {
    {Screen_1_1, "AnswerTutorialQuestion"},
    {Screen_1_1, "OpenHood"},
    {Screen_1_1, "TakePliers"},
    {Screen_1_1, "UnscrewBattery"},
    {Screen_1_1, "TakeBattery"},
    {Screen_1_1, "LookAtPhone"},
    {Screen_1_1G1, "UnlockPhone"},
    {Screen_1_1G1, "TakePhoneSymbol"},
    {Screen_1_2, "TakeRag"},
    {Screen_1_2, "DissolveBarnLock"},
    {Screen_1_1, "TakeMirrorShard"},
    {Screen_1_2, "TakeBarnSymbol"},
    {Screen_1_5, "TakeBroom"},
    {Screen_1_5, "PullBolt"},
    {Screen_1_5, "TakeTorch"},
    {Screen_1_5, "CutRopeAndTakeBolt"},
    {Screen_1_3, "LookAtBridge"},
    {Screen_1_4H1, "PrepareGraveSearch"},
    {Screen_1_4H1, "WinPot"},
    {Screen_1_3, "FillPot"},
    {Screen_1_11, "TalkToMan"},
    {Screen_1_11, "CutSack"},
    {Screen_1_11, "TakeCrossbow"},
    {Screen_1_3, "ShootCrossbow"},
    {Screen_1_6, "TakeLampFragment"},
    {Screen_1_11G1, "SetLampFragment"},
    {Screen_1_11G1, "SolveLamp"},
    {Screen_1_11, "LightTorch"},
    {Screen_1_6, "DriveWolfAway"},
    {Screen_1_6, "TakeBagAndHoneycomb"},
    {Screen_1_7, "PourWaterAndTakeHand"},
    {Screen_1_5, "MendSkeletonAndTakeKey"},
    {Screen_1_5G1, "SetHoneycombPiece"},
    {Screen_1_5G1, "SolveHoneycomb"},
    {Screen_1_5G1, "TakeBottleAndHalfPage"},
    {Screen_1_11, "GiveBagToMan"},
    {Screen_1_11, "OpenHatch"},
    {Screen_1_12, "SortHeads"},
    {Screen_1_12, "TakeSymbolAndCoin"},
    {Screen_1_6H1, "WinSkull"},
    {Screen_1_7G1, "SetSymbols"},
    {Screen_1_7G1, "SolveGateLock"},
    {Screen_1_9, "LookAtIvy"},
    {Screen_1_10, "TakeAmulet"},
    {Screen_1_10, "BreakDoor"},
    {Screen_1_13, "TakeCultivator"},
    {Screen_1_13, "ReviveGuard"},
    {Screen_1_10H1, "WinKey"},
    {Screen_1_13, "OpenBox"},
    {Screen_1_13, "BandageGuard"},
    {Screen_1_8, "MendLetter"},
    {Screen_1_8, "TakeLetterCoin"},
    {Screen_1_4G1, "SetTwoCoins"},
    {Screen_1_8G1, "SetSkulls"},
    {Screen_1_8G1, "SolveSkulls"},
    {Screen_1_8, "EnterMansion"},
};

// The route ends beyond the door of the mansion, where the next chapter begins.
inline constexpr GameState kRouteEnd = Screen_2_1;

// The exits between scenes, each with its way back. Many open only as the story goes on, so each says when it is there
// by what the game holds; the player plans over those that are open and goes by the shortest way.
struct Passage {
    GameState from;
    std::string_view exit;
    GameState to;
    std::string_view wayBack;   // none when the way back is another passage, or there is none
    bool (*isOpen)() = nullptr; // always, when none
};

inline constexpr Passage kPassages[] = {
    {Screen_1_1, "target_tele", Screen_1_1G1, "target_back"},
    {Screen_1_1, "target_screen_1_02", Screen_1_2, "target_back"},
    {Screen_1_2, "target_screen1_03", Screen_1_3, "target_back"},
    {Screen_1_2, "target_screen1_05", Screen_1_5, "target_back"},
    {Screen_1_3, "target_screen_1_04", Screen_1_4, "target_back"},
    {Screen_1_3, "target_screen_1_06", Screen_1_6, "target_back"},
    {Screen_1_3, "target_screen_1_11", Screen_1_11, "Target_Back"},
    {Screen_1_4, "target_Scr104G1", Screen_1_4G1, "Target_Back"},
    {Screen_1_4, "target_Scr104H1", Screen_1_4H1, "Target_Back"},
    {Screen_1_5, "Target_Game1", Screen_1_5G1, "target_back"},
    {Screen_1_6, "target_Sack", Screen_1_6H1, "Target_Back"},
    {Screen_1_6, "target_screen1_07", Screen_1_7, "target_back"},
    {Screen_1_7, "target_minigame_1", Screen_1_7G1, "Target_Back"},
    {Screen_1_7, "target_screen1_08", Screen_1_8, "target_back"},
    {Screen_1_8, "target_minigame_1", Screen_1_8G1, "Target_Back"},
    {Screen_1_8, "target_screen1_09", Screen_1_9, "Target_Back"},
    {Screen_1_8, "target_screen1_10", Screen_1_10, "Target_Back"},
    {Screen_1_10, "Target_Screen_1_10H1", Screen_1_10H1, "Target_Back"},
    {Screen_1_10, "Target_Door", Screen_1_13, "Target_Back"},
    {Screen_1_11, "Target_Lamp", Screen_1_11G1, "Target_Back"},
    {Screen_1_11, "Target_Zoom2", Screen_1_12, "Target_Back"},
};

} // namespace Testing
