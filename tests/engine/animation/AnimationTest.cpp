/*
 * Plays animations from files and from code against a stage with one door, and checks timing, end
 * actions, release and saved state. Slide fetches the container from the manager, which loads the
 * file on first use, and Pass moves the clock and then updates what plays in one step. The file
 * runs at 30 frames a second, so 100 ms are 3 frames or 30 pixels. The fixture counts end actions
 * in a member, which shows both a missing run and a repeated one.
 */
#include "engine/animation/AnimationManager.h"
#include "framework/media/files/XmlFile.h"
#include "tests/support/EngineStage.h"

#include <gtest/gtest.h>

namespace {

// The door slides by 10 pixels a frame for one second.
constexpr const char* kSlide = R"(<AnimationContainer version="1">
    <Track name="door|Left" propertytype="1"><Key frame="0" value="0" flags="0"/><Key frame="0" value="9" flags="0"/></Track>
    <Track name="door|Left" propertytype="3"><Key frame="30" value="300" flags="0"/></Track>
    <Track name="no bar" propertytype="1"><Key frame="0" value="1" flags="0"/></Track>
    <Track name="absent|Top" propertytype="1"><Key frame="0" value="1" flags="0"/></Track>
    <TotalRange start="0" end="30"/></AnimationContainer>)";

struct Animation : testing::Test, Testing::EngineStage {
    // The file also holds awkward input: two keys at frame 0, two tracks of one name, a track name
    // without a bar and a widget that does not exist. It must load all the same.
    Animation() { WriteFile("slide.xml", kSlide); }

    static AnimationContainer& Slide(std::string_view path = "slide.xml")
    {
        // The result is dereferenced unchecked, so this is for files that load. A test that
        // expects a null asks the manager itself.
        return *gAnimationManager->GetAnimation(path);
    }
    void Pass(uint32_t milliseconds)
    {
        Wait(milliseconds);
        gAnimationManager->UpdateAll();
    }
    hxAction CountEnd()
    {
        return [this] { ++ends; };
    }

    // Left starts away from every keyed value, so a 0 right after Play can only come from the
    // animation. Top has no track for the door and must keep its 40.
    hxWidget& door = Add("Bitmap", "door", {{"Left", "77"}, {"Top", "40"}});
    int ends = 0;
};

TEST_F(Animation, TheLastFrameIsHeldBeforeTheEndActionRunsOnce)
{
    Slide().Play(false, CountEnd());
    // The first of the two keys at frame 0 wins; the second would give 9.
    EXPECT_EQ(door.GetLeft(), 0);
    Pass(250);
    EXPECT_NEAR(door.GetLeft(), 75, 0.5);
    // At 1020 ms the clock stands at frame 30.6. The door is held at the last key and the
    // animation still counts as playing, because the last frame is given its time on screen.
    Pass(770);
    EXPECT_EQ(door.GetLeft(), 300);
    EXPECT_TRUE(Slide().IsPlaying());
    Pass(20);
    // A long wait after the end would show an end action that runs twice.
    Pass(1000);
    EXPECT_FALSE(Slide().IsPlaying());
    EXPECT_EQ(ends, 1);
}

TEST_F(Animation, ALoopCarriesItsOvershootAndNeverEnds)
{
    Slide().SetSpeed(2);
    Slide().Play(true, CountEnd());
    // At double speed 600 ms are 36 frames, 6 beyond the end. This update still shows frame 30;
    // the next one, with no time added, goes on at frame 6, which is 60 pixels.
    Pass(600);
    EXPECT_EQ(door.GetLeft(), 300);
    Pass(0);
    EXPECT_NEAR(door.GetLeft(), 60, 0.5);
    EXPECT_EQ(ends, 0);
}

TEST_F(Animation, EndActionsMayRestartAndReleaseAnimations)
{
    AnimationContainer* first = gAnimationManager->CreateAnimation("a");
    gAnimationManager->CreateAnimation("b")->PlayRange(0, 0, false, CountEnd());
    first->PlayRange(0, 0, false, [&](void* argument) {
        // The argument points at the variable that holds the container pointer. The action
        // releases the animation it belongs to and another one while the manager is still
        // updating, so the update must survive both.
        gAnimationManager->ReleaseAnimation(*static_cast<AnimationContainer**>(argument));
        gAnimationManager->ReleaseByName("b");
    });
    // A range of a single frame ends in the first pass, and its action starts the same container
    // again. That second run must not be ended by the same update.
    Slide().PlayRange(5, 5, false, [&] { Slide().Play(false, CountEnd()); });

    Pass(100);
    EXPECT_EQ(gAnimationManager->FindAnimation("a"), nullptr);
    EXPECT_EQ(ends, 0);
    Pass(1100);
    EXPECT_EQ(ends, 1);
}

TEST_F(Animation, LeavingAScreenStopsFileAnimationsAndDropsTheOthers)
{
    WriteFile("MainMenu\\fog.xml", kSlide);
    Slide("MainMenu\\fog.xml");
    // Names are told apart by case, so another spelling of the same file gives a separate
    // container.
    EXPECT_NE(&Slide("SLIDE.xml"), &Slide());
    Slide().Play(false, CountEnd());
    gAnimationManager->CreateAnimation("flight")->Play(false, CountEnd());

    // Animations from files stay loaded but stop, and those made by CreateAnimation go. Neither
    // kind runs its end action.
    gAnimationManager->PurgeTemporary();
    Pass(5000);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(gAnimationManager->FindAnimation("flight"));
    EXPECT_TRUE(gAnimationManager->FindAnimation("slide.xml"));

    gAnimationManager->ReleaseAllButMainMenu();
    EXPECT_FALSE(gAnimationManager->FindAnimation("slide.xml"));
    EXPECT_TRUE(gAnimationManager->FindAnimation("MainMenu\\fog.xml"));
}

// At the end of the game the menu has just begun to fade in, and must not be left dark.
TEST_F(Animation, ReleasingWhatIsIdleLetsWhatPlaysGoOnToItsEnd)
{
    WriteFile("fade.xml", kSlide);
    WriteFile("MainMenu\\fog.xml", kSlide);
    Slide().Play(false, CountEnd());
    // After 1500 ms the slide has ended and counts as idle. The fog is idle as well, having never
    // been played, but its folder protects it.
    Pass(1500);
    Slide("MainMenu\\fog.xml");
    Slide("fade.xml").Play(false, CountEnd());
    Pass(500);

    gAnimationManager->ReleaseIdleButMainMenu();
    EXPECT_FALSE(gAnimationManager->FindAnimation("slide.xml"));
    EXPECT_TRUE(gAnimationManager->FindAnimation("MainMenu\\fog.xml"));
    ASSERT_TRUE(gAnimationManager->FindAnimation("fade.xml"));
    // The fade has had 500 ms before the release, so this takes it past its end and adds the
    // second end action.
    Pass(1000);
    EXPECT_EQ(door.GetLeft(), 300);
    EXPECT_EQ(ends, 2);
}

TEST_F(Animation, ASavedAnimationGoesOnFromItsFrame)
{
    TiXmlElement state("Scene");
    Slide().SaveState(&state, "unplayed");
    Slide().Play();
    // 510 ms are 15.3 frames, which is what the saved attribute has to begin with.
    Pass(510);
    Slide().SaveState(&state, "slide");
    EXPECT_STREQ(state.FirstChildElement("unplayed")->Attribute("endFrame"), "0");
    EXPECT_TRUE(std::string_view(state.FirstChildElement("slide")->Attribute("m_fCurrentFrame")).starts_with("15.30"));

    gAnimationManager->ReleaseAllButMainMenu();
    // The minute away must not count: the state resumes at its saved frame. Loading shows the
    // whole frame 15, so the door is at 150, not 153.
    Pass(60000);
    Slide().LoadState(&state, "slide", CountEnd());
    EXPECT_EQ(door.GetLeft(), 150);
    // This reaches frame 30 but not the end of its time, so the action waits for the 50 ms that
    // follow.
    Pass(500);
    EXPECT_EQ(ends, 0);
    Pass(50);
    EXPECT_EQ(ends, 1);

    Slide().SetSpeed(0);
    Slide().LoadState(&state, "slide", CountEnd());
    // Loading from an element that does not exist leaves nothing playing. The action handed over
    // with the state before it is not run either, even when speed and time return.
    Slide().LoadState(&state, "no such element", CountEnd());
    Slide().SetSpeed(1);
    Pass(5000);
    EXPECT_FALSE(Slide().IsPlaying());
    EXPECT_EQ(ends, 1);
}

TEST_F(Animation, AFileThatLacksWhatIsRequiredGivesNoAnimation)
{
    // In turn these lack any content, the right root, the version, the property type and the flags
    // of a key.
    for (
        const char* text :
        {"", "<Other version='1'/>", "<AnimationContainer/>",
         "<AnimationContainer version='1'><Track name='a|b'/></AnimationContainer>",
         "<AnimationContainer version='1'><Track name='a|b' propertytype='1'><Key frame='0' value='1'/></Track></AnimationContainer>"}) {
        WriteFile("bad.xml", text);
        EXPECT_EQ(gAnimationManager->GetAnimation("bad.xml"), nullptr) << text;
    }
    EXPECT_TRUE(DebugText().ends_with("Missing animation: bad.xml\n"));

    // A file that failed is read again on the next request. Without a TotalRange the range ends at
    // 100.
    WriteFile("bad.xml", "<AnimationContainer version='1'/>");
    EXPECT_EQ(Slide("bad.xml").GetTotalRange().end, 100);
}

TEST_F(Animation, APathTakesAnUnkeyedCoordinateFromTheWidget)
{
    std::vector<AnimationPathPoint> path;
    Slide().GetWidgetPath("absent", &path);
    Slide().GetWidgetPath("door", &path);
    // Frames 0 to 30 make 31 points, so the request for the absent widget has left none behind.
    ASSERT_EQ(path.size(), 31u);
    EXPECT_EQ(std::tie(path[15].x, path[15].y, path[15].onKey), std::tuple(150, 40, false));
    EXPECT_TRUE(path[30].onKey);
}

} // namespace
