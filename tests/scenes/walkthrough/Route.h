// The order of the walkthrough's steps, and the ways between their scenes.
#pragma once

#include "tests/support/ScenePlayer.h"

namespace Testing {

// One place on the route: the scene the player has to stand in, and the key under which the step
// is looked up in GetSteps(). A step renamed there has to be renamed here too.
struct Stop {
    GameState scene;
    std::string_view step;
};

// The order carries dependencies, for example TakeClockHands in Screen_1_13 before
// SetClockAndTakeKey in Screen_2_2, or MendLadder in Screen_1_9 before TakeRope in Screen_2_10.
// Neighbouring stops in the same scene need no walk between them. No passage joins Screen_2_1 and
// Screen_4_1: LightRitualFire itself ends in Screen_4_1, and the stop after SetTopPartsAndGoBack
// is in Screen_2_1 again, so these steps have to stay right before the first stop on the other
// side.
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
    {Screen_2_1, "TakeLeftEye"},
    {Screen_1_13, "TakeClockHands"},
    {Screen_1_13, "OpenCellarHatch"},
    {Screen_2_6, "TakeCellarSkull"},
    {Screen_2_6H1, "MendMirrorAndSetTrap"},
    {Screen_2_6H1, "WinPruner"},
    {Screen_1_9, "CutIvyAndTakeHammer"},
    {Screen_2_3, "SearchBarrelAndSkeleton"},
    {Screen_2_3H1, "WinStep"},
    {Screen_2_2, "SetClockAndTakeKey"},
    {Screen_2_4, "TakePipeAndOpenLeftDoor"},
    {Screen_2_4H1, "WinFireplaceFragment"},
    {Screen_2_7, "TakeZodiacBelt"},
    {Screen_2_7G2, "MoveSkullsAcross"},
    {Screen_2_7, "OpenLibraryBox"},
    {Screen_2_2G1, "OpenBasRelief"},
    {Screen_2_8, "StartVacuumPump"},
    {Screen_2_8H1, "WinBasementPipe"},
    {Screen_2_1G1, "SetPipes"},
    {Screen_2_1G1, "SolveFountain"},
    {Screen_2_3, "TakeLeaf"},
    {Screen_2_7, "OpenLeafDoor"},
    {Screen_2_9, "TakeRoomSkull"},
    {Screen_1_9, "SetLadder"},
    {Screen_1_9, "MendLadder"},
    {Screen_2_10, "TakeRope"},
    {Screen_2_10G1, "ArrangeTarotCards"},
    {Screen_2_10G1, "TakeTarotFragment"},
    {Screen_1_10, "LowerRope"},
    {Screen_2_12, "OpenDoorBelowWell"},
    {Screen_2_13, "TakeKeyByMirrorTrap"},
    {Screen_2_10G2, "SlideBookTiles"},
    {Screen_2_10G2, "OpenBook"},
    {Screen_2_10G2, "TakeBookKey"},
    {Screen_2_4, "OpenRightDoor"},
    {Screen_2_14H1, "WinShelvesFragment"},
    {Screen_2_14G1, "AimLaserRays"},
    {Screen_2_14G1, "TakeLaserWolfCoin"},
    {Screen_1_4G1, "SetThirdCoin"},
    {Screen_1_4G1, "SortWolfChips"},
    {Screen_3_1H1, "WinCheese"},
    {Screen_3_3, "TradeCheeseForAmulet"},
    {Screen_3_4, "TakeDoorSkull"},
    {Screen_3_5G1, "MendTombstonesAndHearThem"},
    {Screen_2_14G2, "SetPictureFragments"},
    {Screen_2_14G2, "MendPicture"},
    {Screen_3_9, "TurnCryptKey"},
    {Screen_3_9H1, "WinLighter"},
    {Screen_3_9G1, "DriveKeyCoffinOut"},
    {Screen_3_2H1, "WinSmoker"},
    {Screen_1_2, "SmokeBeesAndTakeHoneycomb"},
    {Screen_2_9G1, "MakeCandles"},
    {Screen_1_3, "TakeRiverSkull"},
    {Screen_2_1, "CleanMirror"},
    {Screen_2_1, "LightRitualFire"},

    {Screen_4_1, "TakePaintingEyes"},
    {Screen_4_6G1, "OpenPaintingWithEyes"},
    {Screen_4_6G1, "EnterPaintingCode"},
    {Screen_4_2, "PullPlugOut"},
    {Screen_4_2, "TakePaintingKey"},
    {Screen_4_2G1, "SwapKnightsAndDragons"},
    {Screen_4_2G1, "TakeSacittariusSign"},
    {Screen_4_3H1, "FillSlotBoard"},
    {Screen_4_3H1, "TakeHose"},
    {Screen_4_9H1, "FillPhotoAlbum"},
    {Screen_4_9H1, "TakeCeminiSign"},
    {Screen_4_10, "TakeAmuletSymbol"},
    {Screen_4_13G1, "BalanceScales"},
    {Screen_4_13G1, "TakeCancerSign"},
    {Screen_4_5, "OpenLeftHallDoor"},
    {Screen_4_4G1, "BuildSkullTower"},
    {Screen_4_4G1, "TakeScrewdriverAndScorpio"},
    {Screen_4_4H1, "SetMirrorTable"},
    {Screen_4_4H1, "TakeTopAndValve"},
    {Screen_4_4G2, "SetZodiacPieces"},
    {Screen_4_4G2, "TakeZodiacKey"},
    {Screen_4_15, "TakeStool"},
    {Screen_4_5, "SetStoolAndTakeTape"},
    {Screen_4_5, "OpenRightHallDoor"},
    {Screen_4_14H1, "FillPictureBoard"},
    {Screen_4_14H1, "TakeGlue"},
    {Screen_4_4, "OpenVentAndMakeKnife"},
    {Screen_4_4, "TakeKnife"},
    {Screen_4_2, "CutPlugFree"},
    {Screen_4_15G1, "PowerLathe"},
    {Screen_4_15G1, "TurnThreeTops"},
    {Screen_4_11, "PutOutWellFire"},
    {Screen_4_11, "OpenWellDoor"},
    {Screen_4_16, "FreeJason"},
    {Screen_4_1, "SetTopPartsAndGoBack"},
    {Screen_2_1, "HearStoryBackFromMirror"},
    {Screen_3_9, "JoinAmuletAndHearCrypt"},
    {Screen_3_4, "UnlockDoorToChapter5"},

    {Screen_5_1H1, "WinStoneSymbol"},
    {Screen_5_1G1, "SetStoneSymbol"},
    {Screen_5_1G1, "OpenStoneDoor"},
    {Screen_5_4, "OpenDoorByBrokenSteps"},
    {Screen_5_4H1, "WinRope"},
    {Screen_5_4, "TieRopeToSteps"},
    {Screen_5_5, "TakeKnifeFromTable"},
    {Screen_5_6, "BringChandelierDown"},
    {Screen_5_6, "TakeVergeFromKane"},
    {Screen_5_6, "ClosePortalAndSeeTheEnd"},
};

// The last trailer leads to the main menu.
inline constexpr GameState kRouteEnd = GameState::MainMenu;

// The exits between scenes, each with its way back. Many open only as the story goes on, so each says when it is there
// by what the game holds; the player plans over those that are open and goes by the shortest way.
struct Passage {
    // The scene in which the exit is clicked; wayBack is clicked in the scene named by to, and
    // leads here again.
    GameState from;
    std::string_view exit;
    GameState to;
    std::string_view wayBack;   // none when the way back is another passage, or there is none
    // A plain function pointer lets the table be constexpr while the answer is still read from the
    // game at each call, so the same row can be shut before a step and open after it.
    bool (*isOpen)() = nullptr; // always, when none
    std::string_view closeUp;   // the target that opens the close-up which holds the exit, if one does
};

// When the exits are there, in the scenes' own terms. A scene's puzzle of two steps is done at 2.
inline bool IsUnsolved(GameState puzzle)
{
    // Progress 0 and 1 both count as unsolved, so the way in stays open between the first step of
    // a puzzle and the second, and closes at 2. Scenes that close at another value compare
    // ProgressOf themselves further down.
    return ProgressOf(puzzle) < 2;
}
// Read from the lock scene Screen_1_8G1, by its flag and not by its progress. It decides where
// target_minigame_1 in Screen_1_8 leads: to the lock while false, into Screen_2_1 once true.
inline bool IsMansionDoorOpen()
{
    return FlagOf(Screen_1_8G1, "m_bDone");
}
// The exact negation of the open door, so that of the two rows which share target_minigame_1 one
// is open at any time and never both.
inline bool IsMansionDoorShut()
{
    return !IsMansionDoorOpen();
}
// In chapter 2 the grounds are closed until both wolf coins are found, unless the letter was never laid out.
inline bool MayLeaveTheGrounds()
{
    // The first coin is known by its flag, the second by the solved ray puzzle. With the flag set
    // but Screen_2_14G1 still at 1, this is false.
    const bool hasBothCoins = FlagOf(Screen_1_8, "m_bWolfCoinTaken") && !IsUnsolved(Screen_2_14G1);
    // True only if the page is neither used nor carried; a half page that is still among the items
    // keeps the grounds closed just as a used one does.
    const bool lacksHalfPage = !FlagOf(Screen_1_8, "m_bNoteUsed") && !Has("inventory_note1_05g1");
    // In chapter 2, with the note used and one coin missing, all three parts are false and
    // Screen_1_8 has no way to Screen_1_7. The route respects this: from EnterMansion to
    // TakeLaserWolfCoin no stop lies beyond Screen_1_7, and the next one, in Screen_1_4G1, does.
    return !HasChapter2Begun() || hasBothCoins || lacksHalfPage;
}
// At progress 1 Screen_1_4 still leads to the lock; at 2 that exit goes and the one to Screen_3_3
// comes, because the gates are defined as the negation of this.
inline bool IsWolfLockShut()
{
    return IsUnsolved(Screen_1_4G1);
}
inline bool AreGraveyardGatesOpen()
{
    return !IsWolfLockShut();
}
// The flag belongs to Screen_1_13, from which the hatch is opened, and not to Screen_2_6 below it.
inline bool IsCellarHatchOpen()
{
    return FlagOf(Screen_1_13, "m_bScr206Opened");
}
// This guards the one passage that enters Screen_2_10 from outside its own puzzles, so every stop
// there depends on the ladder.
inline bool IsLadderMended()
{
    return FlagOf(Screen_1_9, "m_bLadderFixed");
}
// Both flags are needed: with the rope set and the symbol still unpicked, Target_Zoom is not yet
// counted as the way to Screen_2_12.
inline bool LeadsTheWellDown()
{
    return FlagOf(Screen_1_10, "m_bRopeSet") && FlagOf(Screen_1_10, "m_bSymbolPicked");
}
// The chapter is asked as well as the work, since Screen_1_11 is visited long before the search is
// due; work left in Screen_3_1H1 alone does not open it.
inline bool OffersCheeseSearch()
{
    return HasChapter2Begun() && ScenePlayer::HasWork(Screen_3_1H1);
}
inline bool OffersSmokerSearch()
{
    return ScenePlayer::HasWork(Screen_3_2H1);
}
// Closes the way into the fountain at progress 2. SetPipes and SolveFountain are both played
// inside it, so the exit has to last until the second is done.
inline bool IsFountainUnsolved()
{
    return IsUnsolved(Screen_2_1G1);
}
// Concerns Screen_2_2 and its puzzle, not the bas-relief door of Screen_4_6, which has its own
// pair of functions below. Solving the puzzle swaps the exit to Screen_2_2G1 for the one to
// Screen_2_8.
inline bool IsBasReliefShut()
{
    return IsUnsolved(Screen_2_2G1);
}
inline bool IsBasReliefOpen()
{
    return !IsBasReliefShut();
}
inline bool OffersGardenSearch()
{
    return ScenePlayer::HasWork(Screen_2_3H1);
}
inline bool OffersFireplaceSearch()
{
    return ScenePlayer::HasWork(Screen_2_4H1);
}
// Zoom 1 is the left door, to Screen_2_7, and zoom 2 the right one, to Screen_2_14; mixing up the
// two flags would send the player to a locked door.
inline bool IsLeftDoorOpen()
{
    return FlagOf(Screen_2_4, "m_bZoom1KeyUsed");
}
inline bool IsRightDoorOpen()
{
    return FlagOf(Screen_2_4, "m_bZoom2KeyUsed");
}
// Any progress closes this way in, unlike a puzzle that stays open at 1. MendMirrorAndSetTrap and
// WinPruner therefore follow each other in kRoute without leaving Screen_2_6H1.
inline bool OffersCellarSearch()
{
    return ProgressOf(Screen_2_6H1) == 0;
}
inline bool AreSkullsUnmoved()
{
    return IsUnsolved(Screen_2_7G2);
}
// The door opens on a later visit: the route leaves Screen_2_7 after OpenLibraryBox and returns
// for OpenLeafDoor once TakeLeaf is done in Screen_2_3.
inline bool IsLeafDoorOpen()
{
    return FlagOf(Screen_2_7, "m_bDoorOpened");
}
inline bool OffersBasementSearch()
{
    return ProgressOf(Screen_2_8H1) < 1;
}
// A single step, MakeCandles, finishes this scene, so the limit is 1 and not 2.
inline bool AreCandlesUnmade()
{
    return ProgressOf(Screen_2_9G1) < 1;
}
inline bool OffersCards()
{
    return ScenePlayer::HasWork(Screen_2_10G1);
}
inline bool OffersBook()
{
    return ScenePlayer::HasWork(Screen_2_10G2);
}
inline bool IsDoorBelowWellOpen()
{
    return FlagOf(Screen_2_12, "m_bDoorOpened");
}
inline bool OffersShelvesSearch()
{
    return ScenePlayer::HasWork(Screen_2_14H1);
}
inline bool AreRaysUnaimed()
{
    return IsUnsolved(Screen_2_14G1);
}
inline bool IsPictureBroken()
{
    return IsUnsolved(Screen_2_14G2);
}
// Asks a flag of Screen_2_14 and not the picture puzzle, so progress 2 in Screen_2_14G2 does not
// by itself open the way to Screen_3_9.
inline bool IsCryptDoorOpen()
{
    return FlagOf(Screen_2_14, "m_bDoorOpenPlayed");
}
inline bool AreTombstonesBroken()
{
    return ProgressOf(Screen_3_5G1) < 1;
}
inline bool OffersCryptSearch()
{
    return ScenePlayer::HasWork(Screen_3_9H1);
}
// Open only between two events: after the key is used in Screen_3_9 and before the coffins are
// solved. The exit lies in a close-up, so its row also names target_zoom1, which has to be opened
// first.
inline bool LeadsToTheCoffins()
{
    return FlagOf(Screen_3_9, "m_bKeyUsed") && IsUnsolved(Screen_3_9G1);
}
// Screen_3_9 has a flag of the same name for its crypt key; the scene passed to FlagOf tells them
// apart.
inline bool IsChapterFiveDoorOpen()
{
    return FlagOf(Screen_3_4, "m_bKeyUsed");
}
inline bool AreKnightsUnswapped()
{
    return IsUnsolved(Screen_4_2G1);
}
inline bool OffersSlotBoard()
{
    return ProgressOf(Screen_4_3H1) < 2;
}
inline bool IsSkullTowerUnbuilt()
{
    return IsUnsolved(Screen_4_4G1);
}
// The limit is 3 here, so at progress 2, where IsUnsolved would already close the way,
// Screen_4_4G2 can still be entered.
inline bool IsZodiacKeyThere()
{
    return ProgressOf(Screen_4_4G2) < 3;
}
// Closes at 1 although two route steps are played in Screen_4_4H1; they are neighbours in kRoute,
// so no second entry is needed between them.
inline bool IsMirrorTableUnset()
{
    return ProgressOf(Screen_4_4H1) < 1;
}
// This door leads from Screen_4_4 on to Screen_4_15, whatever the flag's name suggests; the hall
// door to Screen_4_4 is the next function.
inline bool IsWorkshopDoorOpen()
{
    return FlagOf(Screen_4_4, "m_bBasementDoorOpened");
}
// Door 3 leads to Screen_4_4 and door 2 to Screen_4_14. The route agrees: after OpenLeftHallDoor
// it goes on to Screen_4_4G1, and after OpenRightHallDoor to Screen_4_14H1.
inline bool IsHallDoorToBasementOpen()
{
    return FlagOf(Screen_4_5, "m_bDoor3Opened");
}
inline bool IsHallDoorToBoardOpen()
{
    return FlagOf(Screen_4_5, "m_bDoor2Opened");
}
// Told by a flag of Screen_4_6 and not by the progress of the painting Screen_4_6G1. Once it is
// set, the exit to the painting is gone and the one to Screen_4_2 is there.
inline bool IsBasReliefDoorShut()
{
    return !FlagOf(Screen_4_6, "m_bDoorOpened");
}
inline bool IsBasReliefDoorOpen()
{
    return !IsBasReliefDoorShut();
}
inline bool OffersPhotoAlbum()
{
    return ProgressOf(Screen_4_9H1) < 2;
}
// Screen_4_11 and the well room behind it can be reached only through this exit, so
// TakeAmuletSymbol has to come before PutOutWellFire.
inline bool IsSymbolTaken()
{
    return FlagOf(Screen_4_10, "m_bSymbolTaken");
}
inline bool IsWellDoorOpen()
{
    return FlagOf(Screen_4_11, "m_bDoorOpened");
}
inline bool AreScalesUnbalanced()
{
    return IsUnsolved(Screen_4_13G1);
}
inline bool OffersPictureBoard()
{
    return ProgressOf(Screen_4_14H1) < 2;
}
// Already false at 1, so PowerLathe and TurnThreeTops have to stay side by side in kRoute.
inline bool IsLatheIdle()
{
    return ProgressOf(Screen_4_15G1) < 1;
}
inline bool OffersHeapSearch()
{
    return ProgressOf(Screen_5_1H1) == 0;
}
// The way to the puzzle and the way on to Screen_5_4 are opposites: at progress 0 or 1 the first
// is open, at 2 the second.
inline bool IsStoneDoorShut()
{
    return IsUnsolved(Screen_5_1G1);
}
inline bool IsStoneDoorOpen()
{
    return !IsStoneDoorShut();
}
// Needs the door open and the search untouched, so it is false both before OpenDoorByBrokenSteps
// and once the search has made any progress.
inline bool LeadsIntoTheLedgeSearch()
{
    return FlagOf(Screen_5_4, "m_bDoorOpened") && ProgressOf(Screen_5_4H1) == 0;
}
inline bool IsRopeTied()
{
    return FlagOf(Screen_5_4, "m_bRopeUsed");
}
// The last passage waits for the knife, so TakeKnifeFromTable has to precede the three steps of
// Screen_5_6.
inline bool IsKnifeTaken()
{
    return FlagOf(Screen_5_5, "m_bKnifeTaken");
}

// Each row is one exit with the target that undoes it. Screen_1_7 and Screen_1_8 take two rows
// because the way back has a condition of its own. Target names are no guide to direction:
// Target_Back in Screen_4_1 is the exit to Screen_4_7. Both target_back and Target_Back occur, so
// the spelling of each row has to be kept. As an example of a walk, from TakeRoomSkull in
// Screen_2_9 to SetLadder in Screen_1_9 the way is Screen_2_7, Screen_2_4, Screen_2_1, Screen_1_8,
// Screen_1_9: five passages.
inline constexpr Passage kPassages[] = {
    {Screen_1_1, "target_tele", Screen_1_1G1, "target_back"},
    {Screen_1_1, "target_screen_1_02", Screen_1_2, "target_back"},
    {Screen_1_2, "target_screen1_03", Screen_1_3, "target_back"},
    {Screen_1_2, "target_screen1_05", Screen_1_5, "target_back"},
    {Screen_1_3, "target_screen_1_04", Screen_1_4, "target_back"},
    {Screen_1_3, "target_screen_1_06", Screen_1_6, "target_back"},
    {Screen_1_3, "target_screen_1_11", Screen_1_11, "Target_Back"},
    {Screen_1_4, "target_Scr104G1", Screen_1_4G1, "Target_Back", IsWolfLockShut},
    {Screen_1_4, "target_Scr303", Screen_3_3, "target_back", AreGraveyardGatesOpen},
    {Screen_1_4, "target_Scr104H1", Screen_1_4H1, "Target_Back"},
    {Screen_1_5, "Target_Game1", Screen_1_5G1, "target_back"},
    {Screen_1_5, "target_ho", Screen_3_2H1, "Target_Back", OffersSmokerSearch},
    {Screen_1_6, "target_Sack", Screen_1_6H1, "Target_Back"},
    {Screen_1_6, "target_screen1_07", Screen_1_7, "target_back"},
    {Screen_1_7, "target_minigame_1", Screen_1_7G1, "Target_Back"},
    {Screen_1_7, "target_screen1_08", Screen_1_8},
    {Screen_1_8, "target_back", Screen_1_7, "", MayLeaveTheGrounds},
    {Screen_1_8, "target_minigame_1", Screen_1_8G1, "Target_Back", IsMansionDoorShut},
    {Screen_1_8, "target_minigame_1", Screen_2_1, "target_back", IsMansionDoorOpen},
    {Screen_1_8, "target_screen1_09", Screen_1_9, "Target_Back"},
    {Screen_1_9, "Target_Window", Screen_2_10, "target_back", IsLadderMended},
    {Screen_1_8, "target_screen1_10", Screen_1_10, "Target_Back"},
    {Screen_1_10, "Target_Screen_1_10H1", Screen_1_10H1, "Target_Back"},
    {Screen_1_10, "Target_Door", Screen_1_13, "Target_Back"},
    {Screen_1_10, "Target_Zoom", Screen_2_12, "target_back", LeadsTheWellDown},
    {Screen_1_11, "Target_Lamp", Screen_1_11G1, "Target_Back"},
    {Screen_1_11, "Target_Zoom2", Screen_1_12, "Target_Back"},
    {Screen_1_11, "Target_301H1", Screen_3_1H1, "Target_Back", OffersCheeseSearch},
    {Screen_1_13, "target_screen2_06", Screen_2_6, "target_back", IsCellarHatchOpen},

    {Screen_2_1, "target_minigame", Screen_2_1G1, "Target_Back", IsFountainUnsolved},
    {Screen_2_1, "target_screen2_02", Screen_2_2, "target_back"},
    {Screen_2_1, "target_screen2_04", Screen_2_4, "target_back"},
    {Screen_2_2, "target_screen2_02g1", Screen_2_2G1, "target_back", IsBasReliefShut},
    {Screen_2_2, "target_screen2_03", Screen_2_3, "target_back"},
    {Screen_2_2, "target_screen2_08", Screen_2_8, "Target_Back", IsBasReliefOpen},
    {Screen_2_3, "target_203H1", Screen_2_3H1, "Target_Back", OffersGardenSearch},
    {Screen_2_4, "target_204H1", Screen_2_4H1, "Target_Back", OffersFireplaceSearch},
    {Screen_2_4, "target_207", Screen_2_7, "target_back", IsLeftDoorOpen},
    {Screen_2_4, "target_214", Screen_2_14, "target_back", IsRightDoorOpen},
    {Screen_2_6, "target_ho", Screen_2_6H1, "Target_Back", OffersCellarSearch},
    {Screen_2_7, "target_screen2_07G2", Screen_2_7G2, "Target_Back", AreSkullsUnmoved},
    {Screen_2_7, "target_screen2_09", Screen_2_9, "Target_Back", IsLeafDoorOpen},
    {Screen_2_8, "Target_Screen2_08_h1", Screen_2_8H1, "Target_Back", OffersBasementSearch},
    {Screen_2_9, "Target_screen2_09g1", Screen_2_9G1, "target_back", AreCandlesUnmade},
    {Screen_2_10, "target_minigame_1", Screen_2_10G1, "Target_Back", OffersCards},
    {Screen_2_10, "target_minigame_2", Screen_2_10G2, "Target_Back", OffersBook},
    {Screen_2_12, "target_screen2_13", Screen_2_13, "target_back", IsDoorBelowWellOpen},
    {Screen_2_14, "target_ho", Screen_2_14H1, "Target_Back", OffersShelvesSearch},
    {Screen_2_14, "target_game1", Screen_2_14G1, "Target_Back", AreRaysUnaimed},
    {Screen_2_14, "target_game2", Screen_2_14G2, "Target_Back", IsPictureBroken},
    {Screen_2_14, "target_Screen3_9", Screen_3_9, "target_back", IsCryptDoorOpen},

    {Screen_3_3, "target_screen3_4", Screen_3_4, "Target_Back"},
    {Screen_3_3, "target_screen3_5", Screen_3_5, "Target_Back"},
    {Screen_3_5, "Target_Screen_MG", Screen_3_5G1, "Target_Back", AreTombstonesBroken},
    {Screen_3_9, "target_ho", Screen_3_9H1, "target_back", OffersCryptSearch},
    {Screen_3_9, "zoom1_target_game", Screen_3_9G1, "target_back", LeadsToTheCoffins, "target_zoom1"},
    {Screen_3_4, "Target_screen5_1", Screen_5_1, "target_back", IsChapterFiveDoorOpen},

    {Screen_4_1, "Target_Back", Screen_4_7, "target_4_01"},
    {Screen_4_1, "Target_Scr405", Screen_4_5, "Target_Back"},
    {Screen_4_1, "Target_Scr406", Screen_4_6, "target_back"},
    {Screen_4_2, "Target_Puzzle", Screen_4_2G1, "Target_Back", AreKnightsUnswapped},
    {Screen_4_3, "target_ho", Screen_4_3H1, "target_back", OffersSlotBoard},
    {Screen_4_4, "Target_404G1", Screen_4_4G1, "Target_Back", IsSkullTowerUnbuilt},
    {Screen_4_4, "Target_404G2", Screen_4_4G2, "Target_Back", IsZodiacKeyThere},
    {Screen_4_4, "Target_404H1", Screen_4_4H1, "target_back", IsMirrorTableUnset},
    {Screen_4_4, "Target_NextRoom", Screen_4_15, "Target_Back", IsWorkshopDoorOpen},
    {Screen_4_5, "Target_Scr404", Screen_4_4, "Target_Back", IsHallDoorToBasementOpen},
    {Screen_4_5, "Target_Scr414", Screen_4_14, "target_back", IsHallDoorToBoardOpen},
    {Screen_4_6, "target_screen4_3", Screen_4_3, "target_back"},
    {Screen_4_6, "target_screen4_6g1", Screen_4_6G1, "target_back", IsBasReliefDoorShut},
    {Screen_4_6, "target_screen4_2", Screen_4_2, "Target_Back", IsBasReliefDoorOpen},
    {Screen_4_7, "target_4_10", Screen_4_10, "target_back"},
    {Screen_4_7, "target_4_8", Screen_4_8, "target_back"},
    {Screen_4_8, "target_4_9", Screen_4_9, "target_back"},
    {Screen_4_9, "target_409H1", Screen_4_9H1, "target_back", OffersPhotoAlbum},
    {Screen_4_10, "target4_11", Screen_4_11, "target_back", IsSymbolTaken},
    {Screen_4_10, "target4_12", Screen_4_12, "target_back"},
    {Screen_4_11, "target_4_11g1", Screen_4_16, "target_back", IsWellDoorOpen},
    {Screen_4_12, "target4_13", Screen_4_13, "target_back"},
    {Screen_4_13, "target_4_13_g1", Screen_4_13G1, "target_back", AreScalesUnbalanced},
    {Screen_4_14, "target_screen4_14h1", Screen_4_14H1, "target_back", OffersPictureBoard},
    {Screen_4_15, "Target_Scr415G1", Screen_4_15G1, "Target_Back", IsLatheIdle},

    {Screen_5_1, "target_screen5_1h1", Screen_5_1H1, "target_back", OffersHeapSearch},
    {Screen_5_1, "target_game5_1g1", Screen_5_1G1, "target_back", IsStoneDoorShut},
    {Screen_5_1, "target_screen5_4", Screen_5_4, "target_back", IsStoneDoorOpen},
    {Screen_5_4, "target_ho", Screen_5_4H1, "Target_Back", LeadsIntoTheLedgeSearch},
    {Screen_5_4, "target_Screen5_5", Screen_5_5, "target_back", IsRopeTied},
    {Screen_5_5, "target5_6", Screen_5_6, "Target_Back", IsKnifeTaken},
};

} // namespace Testing
