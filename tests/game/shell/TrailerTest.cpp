/*
 * Plays small written trailers and effects in a running game. SetUp writes the layout, animations
 * and text, then starts the game, and last hooks the trailer's Update into onUpdate. Start puts a
 * new trailer into the shared optional, and its callback counts into endings, so a test can tell a
 * trailer that gave the scene back from one that did not. The effects test carries the state of a
 * playing effect from one scene into the next.
 */
#include "game/Trailer.h"

#include "game/EffectsManager.h"
#include "tests/game/shell/ShellTest.h"

#include <tinyxml.h>

namespace Testing {
namespace {

class Trailer : public ShellTest {
protected:
    void SetUp() override
    {
        // The 7 at the end of both actions is the number that Start gives the trailer.
        WriteLayout("screen/Tale/layout.xml", Button("TrailerContinue", {700, 100})
                                                  + Button("page", {700, 300}, "TrailerClick7")
                                                  + Button("skip", {700, 500}, "TrailerSkipBtn7")
                                                  + R"(<Widget class="TextLabel" name="PhraseWindow"/>)");
        WriteAnimation("screen/Tale/start.xml", "page|Rotate", 15);
        WriteAnimation("screen/Tale/phrase2.xml", "PhraseWindow|Top", 15);
        data.Write("screen/Tale/text", "1\r\nIt’s dark.\r\n\r\n\r\n2\r\nRun!");
        StartNewGame();
        // This dereferences the optional, so a test has to call Start before the scene updates
        // again.
        onUpdate = [this] { trailer->Update(); };
    }

    void Start(std::string folder, bool fullScreen = false)
    {
        trailer.emplace(kBarn, 7, std::move(folder), fullScreen);
        trailer->Start([this] { ++endings; });
    }

    std::optional<TTrailer> trailer;
    int endings = 0;
};

TEST_F(Trailer, ShowsOnePageForEachClickAndThenGivesTheSceneBack)
{
    Start("screen\\Tale");
    Player().ClickAt({750, 350});
    // The text file holds the apostrophe as UTF-8, the widget as the single Windows-1252 byte
    // 0x92. The page number and the line ends are not part of the phrase.
    EXPECT_EQ(Widget("PhraseWindow").GetText(), "It\x92s dark.") << "a click during the start is ignored";
    EXPECT_FALSE(Widget("TrailerContinue").IsShown());
    Player().Settle();
    EXPECT_TRUE(Widget("TrailerContinue").IsShown());

    Player().Click("page");
    EXPECT_EQ(Widget("PhraseWindow").GetText(), "Run!");
    EXPECT_FALSE(Widget("TrailerContinue").IsShown());

    Player().Click("page");
    Player().Click("skip");
    EXPECT_TRUE(kFadeOut.IsPlaying());
    Player().WaitUntil("the end", [this] { return endings > 0; });
    EXPECT_TRUE(kFadeIn.IsPlaying());
    // Leaves time for a second call of the callback to show, since two clicks came close together
    // at the end.
    Player().Wait(1000);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(OptionalWidget("page"));
    EXPECT_TRUE(OptionalWidget("door"));
}

TEST_F(Trailer, AFullScreenOneReplacesTheSceneAndEntersItsState)
{
    Start("screen\\Tale", true);
    EXPECT_FALSE(OptionalWidget("door"));
    Player().Click("skip");
    Player().WaitFor(kBarn);
    // Here the trailer goes on to kBarn by itself, and the callback is not called.
    EXPECT_EQ(endings, 0);
}

TEST_F(Trailer, OneWithoutDataEndsByItselfAndOneLeftBehindNever)
{
    Start("screen\\Nowhere");
    Player().Wait(1000);
    EXPECT_EQ(endings, 1);

    Start("screen\\Tale");
    GetApp().SetState(kBarn);
    Player().Wait(1000);
    EXPECT_FALSE(trailer->IsRunning());
    // Start does not reset the count, so this is still the 1 of the first trailer.
    EXPECT_EQ(endings, 1);
}

using Effects = ShellTest;

TEST_F(Effects, OneSavedWhilePlayingGoesOnInItsPlaceAndThenHides)
{
    WriteLayout("screen/particles/nicely/layout.xml", R"(<Widget class="Particle Source" name="sparks"/>)");
    WriteAnimation("screen/particles/nicely/nicely.xml", "sparks|Radius", 30);
    // Set before StartNewGame, so that the first scene entered has the effects too.
    onEnter = [](ProbeScene&) { GetEffects().LoadEffects(); };
    StartNewGame();
    GetEffects().Play(Effect::Found, {1, 2}); // which has no data
    GetEffects().Play(Effect::Nicely, {320, 240});
    TiXmlElement saved("scene");
    GetEffects().WriteState(saved);

    GetApp().SetState(kBarn);
    GetEffects().ReadState(TiXmlElement("empty"));
    EXPECT_FALSE(Widget("sparks").IsShown());
    GetEffects().ReadState(saved);
    EXPECT_TRUE(Widget("sparks").IsShown());
    // The x of the point given to Play has come through the saved element.
    EXPECT_EQ(Widget("sparks").GetInt("SourceX"), 320);
    Player().Settle();
    EXPECT_FALSE(Widget("sparks").IsShown());
}

} // namespace
} // namespace Testing
