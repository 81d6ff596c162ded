// A test player who knows how scenes are played, and can be set down in any scene in any situation:
//
//     ScenePlayer player(Screen_1_3, {.items = {"inventory_crossbow"}, .fields = {kChapter2Begun}});
//     player.Do("target_bridge");
//     EXPECT_TRUE(player.Hints("target_bridge", kFree, "I can use cross-bow"));
//     player.Apply("inventory_crossbow", "target_bridge");
//     player.Go("target_bridge", Screen_1_6);
//
// Click and Use return at once, for tests that interrupt; Do and Apply wait until the animations have ended. An empty
// room stands in for each scene that the game lacks. Tests also have the scenes' own words: Has, HasTask, FlagOf...
#pragma once

#include "game/Game.h"
#include "game/stage/Stage.h"
#include "scenes/common/Hints.h"
#include "scenes/common/Items.h"
#include "scenes/common/Story.h"
#include "tests/support/TestPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {

using enum GameState;

// A number or flag by its saved name, or the progress as "m_iCurState".
struct FieldValue {
    GameState scene;
    std::string name;
    int value = 1;
};

inline const FieldValue kChapter2Begun{Screen_2_1, "m_iCurState", 1};
inline const FieldValue kTutorialStarted{Screen_1_1, "m_bTutorialStarted", 1};

struct Situation {
    // On the others the player waits 0.4 s after each click, to stay clear of the click penalty.
    Difficulty difficulty = Difficulty::Casual;
    std::vector<std::string> items;
    std::vector<std::string> tasks;
    // What the scenes start with in place of their own start values, also after a restart. Their objects are still
    // those of a first visit.
    std::vector<FieldValue> fields;
    // Scenes that are replaced by an empty room, and replaced scenes that report work.
    std::vector<GameState> without;
    std::vector<GameState> withWorkIn;
    bool isTester = false; // until a restart
    bool isWide = false;   // a desktop of 1360 by 768, which leaves the game a margin on each side
    uint32_t seed = 0;
    std::string programFolder; // this build's stand-in data unless given
};

inline constexpr bool kSpent = true;
inline constexpr bool kFree = false;

class ScenePlayer : public TestPlayer {
public:
    // Nothing runs until a Start function.
    explicit ScenePlayer(Situation situation = {}, std::string switches = "");
    // Begins a new game in that scene, and waits for the fade-in or the intro to end.
    ScenePlayer(GameState scene, Situation situation = {});

    // Playing

    void Do(std::string_view widget);
    void Do(std::initializer_list<std::string_view> widgets);
    void Apply(std::string_view item, std::string_view target);
    void Go(std::string_view exit, GameState scene);
    // By the panel of the bar.
    void GoBack(GameState scene);
    void CloseCloseUp();
    // All that can be found as things stand.
    void FindHiddenObjects();
    // Waits for the objects-found window and confirms it.
    void TakeReward();
    // Waits for a trailer and skips its pages.
    void SkipTrailer();
    // Lets the wait pass and presses the button. Like Click, it does not wait for what follows.
    void SkipPuzzle();
    // The clock jumps, which costs no time.
    void LetTimePass(uint32_t seconds);
    // From the scene, by the main menu: a player of that name begins a new game on the easiest difficulty. It is the
    // same run, so the cached animations are still those of the last game; a start of the program would load them
    // afresh.
    void BeginAnotherPlayersGame(std::string_view name = "Another");

    // Setting up, past the player's hands

    // Changes the scene this instant, as the end of a fade-out would, and does not wait.
    static void JumpTo(GameState scene);
    // Ends the program, changes attributes of the current scene's saved state, and resumes. "" removes one.
    void RestartWith(const std::vector<std::pair<std::string, std::string>>& attributes);

    // Looking

    // Asks the scene for a hint, charged or not. "" for the widget means that nothing is pointed at. `remark` is how
    // the remark begins, and "" that there is none.
    testing::AssertionResult Hints(std::string_view widget, bool spent, std::string_view remark = "");
    testing::AssertionResult Hints(TPoint point, bool spent, std::string_view remark = "");
    testing::AssertionResult HintsNothingToDo();
    // The remark that is up begins like this.
    static testing::AssertionResult Says(std::string_view beginning);
    static bool IsCloseUpOpen();
    static bool HasWork(GameState scene);
    static bool Hears(Sound sound);
    // "" when no step is up.
    static std::string TutorialText();
    CursorKind CursorOver(std::string_view widget);
    // The attributes and then the children of the current scene's saved state, between "version" and the objects.
    static std::string SavedNames();

    struct Hint {
        std::optional<TPoint> point;
        bool spent = false;
        std::string remark;
    };
    static Hint AskForHint();

private:
    testing::AssertionResult CheckHint(std::optional<TPoint> point, bool spent, std::string_view remark);
};

} // namespace Testing
