// The search at the grave, which yields the flower pot. Three objects need work first: the Great Bear lacks two stars,
// the goblet its wine and the candle its flame.
#include "game/stage/Flight.h"
#include "scenes/common/SearchScene.h"
#include "scenes/common/TutorialSteps.h"

namespace {

constexpr TAnimationRef kUncork{"screen\\Screen1_04_h1\\corkscrew.xml"};
constexpr TAnimationRef kPour{"screen\\Screen1_04_h1\\bottle.xml"};
constexpr TAnimationRef kFlame{"screen\\Screen1_04_h1\\fair2.xml"};

// The values are positions in m_Tutorial below, so the two lists must keep the same order and
// length.
enum TutorialStep {
    SeeList,
    TakeLighter,
    LightCandle,
};

class TScreen_1_4H1 final : public TSearchScene {
public:
    TScreen_1_4H1()
        : TSearchScene({.state = Screen_1_4H1, .key = 1041, .layout = "screen\\Screen1_04_H1\\layout.xml", .parent = Screen_1_4})
    {
    }

private:
    void OnEnter() override
    {
        const bool marked = MarksDependencies();
        AddHiddenObject(LOC_GET_HOITEM("Wreath"), "wreath");
        AddHiddenObject(LOC_GET_HOITEM("Cross"), "cross");
        AddHiddenObject(LOC_GET_HOITEM("Count"), "count");
        AddHiddenObject(LOC_GET_HOITEM("Cherry"), "cherry");
        AddHiddenObject(LOC_GET_HOITEM("Medallion"), "medallion");
        AddHiddenObject(LOC_GET_HOITEM("Rose"), "rose");
        AddHiddenObject(LOC_GET_HOITEM("Tarro Card"), "taro");
        AddHiddenObject(LOC_GET_HOITEM("Bow"), "bow");
        AddHiddenObject(LOC_GET_HOITEM("Bucket"), "flowerpot");
        // These three cannot be taken at first: the Great Bear is not even visible, while the
        // goblet and the candle are in view but out of reach. UnlockHiddenObject() releases each
        // one when its own small task is done.
        AddHiddenObject(LOC_GET_HOITEM("Ursa"), "ursa_major", {.visible = false, .hasDependency = marked});
        AddHiddenObject(LOC_GET_HOITEM("Goblet with Wine"), "goblet1", {.accessible = false, .hasDependency = marked});
        // This is the twelfth object, and the first tutorial step points at "HOList_Item12". An
        // object added before it would shift that number.
        AddHiddenObject(LOC_GET_HOITEM("Lit Candle"), "candle", {.accessible = false, .hasDependency = marked});
        FillObjectsList();

        AddTargets({
            {"Target_Back", CursorKind::GoBack},
            {"Target_Star", CursorKind::Action},
            {"star1a", CursorKind::Hand},
            {"star2a", CursorKind::Hand},
        });
        // Only the corkscrew and the lighter can be used from the start. The bottle joins them in
        // OnUsableObjectUsed(), after it has been uncorked.
        AddUsableObject("corkscrew", "Target_Cork");
        AddUsableObject("lighter", "Target_Candle");
        Restore();

        StartAmbience(kIndoors);
        m_Tutorial.Resume();
        // The tutorial starts only if it has not begun. On a later visit the restored step stays
        // as it was, so this must follow Restore().
        m_Tutorial.NextIfAt(TTutorialSteps::kNotBegun);
        FadeIn();
    }

    void UpdateVisuals() override
    {
        // A loose star has the suffix a and a placed one b. With only the first set, star1b and
        // star2a are shown. With both set, the single stars, the background "stars" and
        // "ursa_major1" all disappear, as the unlocked "ursa_major" takes their place.
        ShowWhen({
            {"candle_fire", !m_bCandleTaken},
            {"Target_Candle", !m_bCandleFired},
            {"unclear", !m_bCupTaken},
            {"Target_Goblet", !m_bGobletActive},
            {"star1a", !m_bStar1Set},
            {"star2a", !m_bStar2Set},
            {"star1b", m_bStar1Set && !m_bStar2Set},
            {"star2b", m_bStar2Set && !m_bStar1Set},
            {"Target_Star", !AreStarsSet()},
            {"stars", !AreStarsSet()},
            {"ursa_major1", !AreStarsSet()},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "star1a") || Is(target, "star2a"))
            return TakeUp(NameOf(target));
        if (Is(target, "Target_Star"))
            return TryStar();
    }

    // Either star may be brought first, since both go to the same target. The conditional
    // expression picks the flag itself, not its value, so the assignment marks the star that is
    // held.
    void TryStar()
    {
        if (!Holds("star1a") && !Holds("star2a"))
            return RemarkIfEmptyHanded(LOC_GET_STRING("It seems some stars are missing here..."));
        (Holds("star1a") ? m_bStar1Set : m_bStar2Set) = true;
        LetGo();
        // The Great Bear is unlocked by the second star only. After the first one the target
        // stays, ready for the other.
        if (AreStarsSet()) {
            UnlockHiddenObject("ursa_major");
            RemoveTargetObject("Target_Star");
        }
        Refresh();
    }

    // Each object works once and is removed. The wine takes two uses: the corkscrew on the cork
    // adds the bottle, and the bottle on the goblet unlocks "goblet1". The lighter unlocks the
    // candle in a single use and moves the tutorial on.
    void OnUsableObjectUsed(const UsableObject& usable) override
    {
        RemoveUsableObject(usable.widget);
        if (usable.widget == "corkscrew") {
            PlaySound(Sound::Cork);
            kUncork.Play();
            AddUsableObject("bottle", "Target_Goblet");
        } else if (usable.widget == "bottle") {
            PlaySound(Sound::PourWaterFast);
            kPour.Play();
            m_bGobletActive = true;
            UnlockHiddenObject("goblet1");
        } else if (usable.widget == "lighter") {
            PlaySound(Sound::Lighter);
            m_Lighting.Play();
            m_bCandleFired = true;
            UnlockHiddenObject("candle");
            m_Tutorial.Next();
        }
        Refresh();
    }

    void OnTaken(std::string_view widget) override
    {
        // The flags are combined with |= so that taking a later object does not clear them again.
        m_bCandleTaken |= widget == "candle";
        m_bCupTaken |= widget == "goblet1";
        Refresh();
    }

    Reward GetReward() const override
    {
        // This is the item that Screen_1_3 calls kBucket and takes to the river, so the two names
        // must stay the same.
        return {.item = "inventory_flowerpot1_04_h1",
                .displayName = LOC_GET_PICITEM("inventory_flowerpot1_04_h1", "Bucket"),
                                               .caption = LOC_GET_PICITEM("inventory_flowerpot1_04_h1", "Flower Pot")};
    }

    bool AreStarsSet() const { return m_bStar1Set && m_bStar2Set; }

    // The tutorial

    void OnUpdate() override
    {
        // If the player puts the lighter down without using it, the step that asks for it to be
        // used makes no sense. The tutorial then goes back to taking it, but not while the lighter
        // is still in flight, when the hand is empty as well.
        if (m_Tutorial.IsEnabled() && m_Tutorial.IsAt(LightCandle) && IsEmptyHanded() && !IsFlying("lighter"))
            m_Tutorial.FallBackTo(TakeLighter);
    }

    bool OnPress(TPoint /*point*/) override
    {
        // A press anywhere on the screen ends the first step; the point is not looked at.
        m_Tutorial.NextIfAt(SeeList);
        return false;
    }

    void OnUsableObjectClick(hxWidget& widget) override
    {
        // The tutorial moves on to lighting the candle, and then the base class handles the click
        // as for any other usable object.
        if (Is(widget, "lighter"))
            m_Tutorial.Next();
        TSearchScene::OnUsableObjectClick(widget);
    }

    void OnWidgetClick(hxWidget& hiddenObject) override
    {
        if (Is(hiddenObject, "candle"))
            m_Tutorial.Next();
        TSearchScene::OnWidgetClick(hiddenObject);
    }

    // The way back is closed only while the tutorial is running, that is started, enabled and not
    // yet over.
    bool CanGoBack() const override { return !m_Tutorial.IsStarted() || !m_Tutorial.IsEnabled() || m_Tutorial.IsOver(); }

    // Hints

    bool MakeHint() override
    {
        // The hidden and usable objects of the base class come first. The stars are special to
        // this scene, so their hint is added here, and with both in place there is none left to
        // give.
        if (TSearchScene::MakeHint())
            return true;
        if (AreStarsSet())
            return false;
        HintDestination(m_bStar2Set ? "star1b" : "star2b");
        return FreeHint(m_bStar1Set ? "star2a" : "star1a");
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // Some of these names differ from the members, such as "m_CandleTaken" without its b. They
        // belong to the saved games and have to stay as they are.
        saved.Field("m_CandleTaken", m_bCandleTaken);
        saved.Field("m_CupTaken", m_bCupTaken);
        saved.Field("m_bCandleFired", m_bCandleFired);
        // Saved games say twice that a star is in its place.
        saved.Field("m_bStar1Set", m_bStar1Set);
        saved.Field("m_bStar2Set", m_bStar2Set);
        saved.Field("m_bStarPlace1Set", m_bStar1Set);
        saved.Field("m_bStarPlace2Set", m_bStar2Set);
        saved.Field("m_bGobletActive", m_bGobletActive);
        saved.Field("m_iCurrentMessage", m_Tutorial.m_iCurrentMessage);
        saved.Animations(kUncork, kFlame, kPour, m_Lighting);
    }

    bool m_bStar1Set = false;
    bool m_bStar2Set = false;
    bool m_bGobletActive = false; // it holds wine
    bool m_bCupTaken = false;
    bool m_bCandleFired = false;
    bool m_bCandleTaken = false;

    // When the lighting is over, the steady flame takes its place as a loop. Both animations are
    // saved, so the candle can be restored in either phase.
    TSceneAnimation m_Lighting{"screen\\Screen1_04_h1\\fair.xml", [] { kFlame.Loop(); }};

    // One entry for each TutorialStep, in the same order, with the widget it points at and its
    // text.
    TTutorialSteps m_Tutorial{
        {"HOList_Item12", LOC_GET_STRING("Lit Candle is complex item and therefore is yellow...")},
        {"lighter", LOC_GET_STRING("You need to use one item on another to get Lit Candle...")},
        {"Target_Candle", LOC_GET_STRING("Now I can use lighter on candle...")},
    };
};

} // namespace

SCENE_FACTORY(Screen_1_4H1)
