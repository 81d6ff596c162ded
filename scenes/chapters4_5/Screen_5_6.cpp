// The great hall, and the end of the game. Kane stands under the chandelier and opens a portal for his ancient evil,
// while Jason looks on. The knife cuts the chandelier down on Kane, his Verge closes the portal, and when it has blown
// apart the story ends in two trailers and the game goes back to the main menu, with the player's game emptied.
#include "framework/base/Random.h"
#include "game/GameApp.h"
#include "scenes/common/Scene.h"
#include "scenes/common/SceneTrailer.h"

namespace {

constexpr std::string_view kKnife = "inventory_knife5_5";
constexpr std::string_view kVerge = "inventory_verge";

constexpr TAnimationRef kJasonLooks{"screen\\Screen5_6\\Jason_look.xml"};
constexpr TAnimationRef kKaneLooks{"screen\\Screen5_6\\Kane_look.xml"};
constexpr TAnimationRef kFire{"screen\\Screen5_6\\fire.xml"};
constexpr TAnimationRef kPortal{"screen\\Screen5_6\\loop_afret_start.xml"}; // saved games spell it this way
constexpr TAnimationRef kRopeCut{"screen\\Screen5_6\\use_knife.xml"};
constexpr TAnimationRef kVergeTaken{"screen\\Screen5_6\\take_verge.xml"};

// The progress.
constexpr int kUnderTheChandelier = 0;
constexpr int kKaneFallen = 1;
constexpr int kVergeInHand = 2;
constexpr int kExploding = 3;
constexpr int kTelling = 4;

class TScreen_5_6 final : public TScene {
public:
    TScreen_5_6()
        : TScene({.state = Screen_5_6, .key = 506, .layout = "screen\\Screen5_6\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"Target_Back", CursorKind::GoBack},
            {"target_rope", CursorKind::Action},
            {"Target_Kane", CursorKind::Action},
            {"les", CursorKind::Action},
            {"voronka_pusk", CursorKind::Action},
        });
        // A game saved after the fall brings them back stopped.
        kJasonLooks.Loop();
        kKaneLooks.Loop();
        Restore();
        GiveTesterItem(LOC_GET_PICITEM("inventory_knife5_5", "Knife"), kKnife);
        kFire.Loop();
        kPortal.Loop();
        AddTask("task_loc5_3");
        FadeIn();
        // Neither the end of the explosion nor the trailers are saved: the story goes on from the one that was due.
        if (m_iCurState == kExploding)
            m_Explosion.Play();
        else if (m_iCurState == kTelling)
            m_Trailer.Start();
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return GoTo(Screen_5_5);
        if (Is(target, "target_rope"))
            return TryRope();
        if (Is(target, "Target_Kane"))
            return Remark(LOC_GET_STRING("It's Kane! He didn't see me. He is calling for ancient evil! I should stop him."));
        if (Is(target, "les"))
            return Remark(LOC_GET_STRING("Oh, Jason... Why is he doing nothing to stop this man?"));
        if (Is(target, "Kane"))
            return TakeVerge();
        if (Is(target, "voronka_pusk"))
            return TryPortal();
    }

    void TryRope()
    {
        if (!UseUp(kKnife))
            return RemarkIfEmptyHanded(LOC_GET_STRING("Kane stands under the chandelier. If I cut this fastening, chandelier will distract him."));
        Remark(LOC_GET_STRING("Oh, no! I hope I didn't kill him!"));
        m_iCurState = kKaneFallen;
        kRopeCut.Play();
        kJasonLooks.Stop();
        kKaneLooks.Stop();
        AddTargetObject("Kane", CursorKind::Hand);
        RemoveTargetObject("target_rope");
        Refresh();
    }

    // With or without something on the cursor.
    void TakeVerge()
    {
        m_iCurState = kVergeInHand;
        kVergeTaken.Play();
        RemoveTargetObject("Kane");
        GiveAndShowFound({kVerge, LOC_GET_PICITEM("inventory_verge", "Verge")});
    }

    void TryPortal()
    {
        if (IsEmptyHanded()) {
            if (Fw::Rand() % 2 != 0)
                return Remark(LOC_GET_STRING("It's almost opened! I should hurry."));
            return Remark(LOC_GET_STRING("It's all about this verge... I think this artefact will help me to close the pass for Kane's ancient evil."));
        }
        if (m_iCurState != kVergeInHand || !UseUp(kVerge))
            return;
        m_iCurState = kExploding;
        m_Explosion.Play();
        RemoveTargetObject("voronka_pusk");
    }

    void OnExplosionEnd()
    {
        m_iCurState = kTelling;
        m_Trailer.Start();
    }

    // The scene is not deleted here, since this runs inside its own trailer: the scenes are made anew when the next
    // game begins.
    static void EndTheGame()
    {
        GetApp().SetState(MainMenu);
        GetApp().ResetSavedGame();
    }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (m_iCurState == kUnderTheChandelier && Has(kKnife))
            return SpendHint("target_rope", LOC_GET_STRING("I should use knife here..."));
        if (m_iCurState == kKaneFallen)
            return SpendHint("Kane");
        if (m_iCurState == kVergeInHand && Has(kVerge))
            return SpendHint("voronka_pusk", LOC_GET_STRING("I should use verge here..."));
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& /*visited*/) override
    {
        return (m_iCurState == kUnderTheChandelier && Has(kKnife)) || m_iCurState == kKaneFallen
               || (m_iCurState == kVergeInHand && Has(kVerge));
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Animations(kJasonLooks, kKaneLooks, kRopeCut, kVergeTaken);
        saved.Animation("explosion", m_Explosion);
    }

    TSceneAnimation m_Explosion{"screen\\Screen5_6\\explosion.xml", [this] { OnExplosionEnd(); }};
    TSceneTrailer m_Trailer{*this, 5060, "screen\\Trailer_5_6", [this] { m_FinalTrailer.Start(); }};
    TSceneTrailer m_FinalTrailer{*this, 5061, "screen\\Trailer_Final", [] { EndTheGame(); }};
};

} // namespace

SCENE_FACTORY(Screen_5_6)
