// The crypt under the garden. A key in the wall opens the way to the coffins, and the four parts of an amulet, put
// together, open the crypt itself and let it tell what the master of the house has done.
#include "scenes/common/ItemSocket.h"
#include "scenes/common/Scene.h"
#include "scenes/common/SceneTrailer.h"

namespace {

// Runs two strands, each with a close-up of its own. Turning the key opens the way to
// Screen_3_9G1. The amulet fills a socket part by part; once it is full, the close-up finishes,
// the opening animation plays, the trailer follows, and its end sets m_iCurState to 1. Each step
// of that chain is started by the end of the one before, and OnActivate takes it up again from the
// saved flags when it has stopped short.
constexpr std::string_view kAmuletParts[] = {"inventory_amulet1_10", "inventory_amulet2", "inventory_amulet3", "inventory_amulet4"};

constexpr TAnimationRef kKeyTurns{"screen\\Screen3_9\\zoom1\\open.xml"};
constexpr TAnimationRef kAmuletJoins{"screen\\Screen3_9\\zoom2\\use_amulet.xml"};

// Has to match KeyTaken in the Progress of that scene. At 1 the puzzle is solved but the key still
// lies there, so the way in must stay.
constexpr int kCoffinKeyTaken = 2; // the progress of 3_9G1

class TScreen_3_9 final : public TScene {
public:
    TScreen_3_9()
        : TScene({.state = Screen_3_9, .key = 309, .layout = "screen\\Screen3_9\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_zoom1", CursorKind::Zoom},
            {"target_zoom2", CursorKind::Zoom},
            {"target_ho", CursorKind::Zoom},
            {"zoom1_target_key", CursorKind::Hand},
            {"zoom2_target_puzzle", CursorKind::Action},
        });
        StartAmbience(kOutdoors);
        Restore();

        GiveTesterItem(LOC_GET_PICITEM("inventory_key3_9h1", "Key"), "inventory_key3_9h1");
        GiveTesterItem(LOC_GET_PICITEM("inventory_amulet1_10", "Amulet1"), kAmuletParts[0]);
        GiveTesterItem(LOC_GET_PICITEM("inventory_amulet2", "Amulet2"), kAmuletParts[1]);
        GiveTesterItem(LOC_GET_PICITEM("inventory_amulet3", "Amulet3"), kAmuletParts[2]);
        GiveTesterItem(LOC_GET_PICITEM("inventory_amulet4", "Amulet4"), kAmuletParts[3]);
        FadeIn();
    }

    void OnActivate() override
    {
        // The chain is due only between the last part of the amulet and the end of the trailer.
        // Before that the socket is not full, and after it the state is 1.
        if (!m_Amulet.IsFull() || m_iCurState != 0)
            return;
        // This flag is set when the opening starts. If it is false, the whole opening is still to
        // come; if it is true and nothing is running, only the trailer is left.
        if (!m_bOpenAnimePlayed)
            return StartOpenAnimation();
        // Neither the end of the opening nor the trailer is saved; a game left between them would wait for ever.
        if (!m_Opening.IsPlaying() && !m_Trailer.IsRunning())
            m_Trailer.Start();
    }

    void UpdateVisuals() override
    {
        // Looks at the progress alone, unlike the method HasCoffinWork, which also wants the key
        // turned. The close-up has to be reachable before that, as the key is turned inside it.
        const bool hasCoffinWork = ProgressOf(Screen_3_9G1) < kCoffinKeyTaken;
        const bool hasSearch = HasWorkIn(Screen_3_9H1);
        SparkleWhen({
            {"particle_zoom1", hasCoffinWork},
            {"particle_zoom2", !m_Amulet.IsFull()},
        });
        ShowWhen({
            {"Particle_ho", hasSearch}, // on every difficulty
            {"target_ho", hasSearch},
            {"kulisa2", m_bKeyUsed},
            {"verge", m_iCurState != 1},
            {"amul", m_Amulet.IsFull()},
            {"target_zoom1", hasCoffinWork},
        });
        for (size_t part = 0; part < m_Amulet.GetSize(); ++part) {
            // The socket counts its parts from 0 and the widgets count from 1, so part 0 belongs
            // to number 1. Each part has one widget in the close-up and one in the scene.
            const int number = int(part) + 1;
            PaintWhen({{Numbered("zoom2_a", number), m_Amulet.IsPlaced(part)}});
            ShowWhen({{Numbered("a", number), m_Amulet.IsPlaced(part)}});
        }
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_2_14);
        if (Is(target, "target_ho"))
            return GoTo(Screen_3_9H1);
        if (Is(target, "target_zoom1"))
            return m_KeyHole.Open();
        if (Is(target, "target_zoom2"))
            return m_AmuletPlace.Open();
        if (Is(target, "zoom1_target_key"))
            return TurnKey();
        // This target exists only after TurnKey has added it. The close-up is shut at once, as the
        // scene is left in the same step.
        if (Is(target, "zoom1_target_game")) {
            m_KeyHole.CloseAtOnce();
            return GoTo(Screen_3_9G1);
        }
        if (Is(target, "zoom2_target_puzzle"))
            return TryAmulet();
    }

    // No item is needed.
    void TurnKey()
    {
        // The key keeps its target after it is turned, so it can be clicked again. Without this
        // check a second click would add the game's target once more and replay the animation.
        if (m_bKeyUsed)
            return;
        m_bKeyUsed = true;
        AddTargetObject("zoom1_target_game", CursorKind::Zoom);
        kKeyTurns.Play();
        Refresh();
    }

    void TryAmulet()
    {
        // A true answer means that the held item went into the socket. For the last part the
        // socket's own callback, OnAmuletWhole, carries the story on, so nothing here checks
        // whether the amulet is full.
        if (m_Amulet.PlaceHeld())
            return Refresh();
        RemarkIfEmptyHanded(LOC_GET_STRING("The puzzle parts are missing..."));
    }

    void OnAmuletWhole()
    {
        kAmuletJoins.Play();
        RemoveTargetObject("target_zoom2");
        // The opening is handed over as the step after the close-up and not started here, because
        // it plays in the scene behind.
        m_AmuletPlace.Finish([this] { StartOpenAnimation(); });
    }

    void StartOpenAnimation()
    {
        // Set at the start and not at the end, so that a game left during the opening goes on with
        // the trailer in OnActivate.
        m_bOpenAnimePlayed = true;
        m_Opening.Play();
    }

    void OnTrailerEnd()
    {
        Remark(LOC_GET_STRING("Why do you need it so much? You meddled again in a gamble, don't you? I will go for you no matter your words."));
        // Closes the chain: from now on OnActivate does nothing, and hints no longer wait for the
        // crypt. It comes before Refresh because the visibility of the verge depends on it.
        m_iCurState = 1;
        Refresh();
        AddTask("task_loc5_2");
    }

    bool HasCoffinWork() const { return m_bKeyUsed && HasWorkIn(Screen_3_9G1); }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        const std::string_view missing = LOC_GET_STRING("The amulet part is missing here...");
        // An open close-up answers for itself and always returns from its branch, so a hint never
        // points at a target of the scene behind it.
        if (m_KeyHole.IsOpen()) {
            if (!m_bKeyUsed)
                return SpendHint("zoom1_target_key");
            if (HasCoffinWork())
                return SpendHint("zoom1_target_game");
            return FreeHint(kBesideCloseUp);
        }
        if (m_AmuletPlace.IsOpen())
            return m_Amulet.CanPlace() ? SpendHint("zoom2_target_puzzle", missing) : FreeHint(kBesideCloseUp);

        // The key strand goes before the amulet. If both have work, the hint leads to the key
        // first.
        if (!m_bKeyUsed || HasCoffinWork())
            return FreeHint("target_zoom1");
        if (m_Amulet.CanPlace())
            return FreeHint("target_zoom2", missing);
        if (m_Amulet.IsFull() && m_iCurState == 0)
            return false; // the crypt is opening
        if (HasWorkIn(Screen_3_9H1))
            return FreeHint("target_ho");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // Where Screen_3_9G1 is asked, the first test has already made sure that the key is
        // turned, so the condition equals HasCoffinWork. That method is not used because it cannot
        // pass on visited.
        return !m_bKeyUsed || HasWorkIn(Screen_3_9G1, visited) || m_Amulet.CanPlace() || (m_Amulet.IsFull() && m_iCurState == 0)
               || HasWorkIn(Screen_3_9H1, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_KeyHole.m_bOpen);
        saved.Field("m_bZoom2", m_AmuletPlace.m_bOpen);
        saved.Field("m_bOpenAnimePlayed", m_bOpenAnimePlayed);
        saved.Field("m_bKeyUsed", m_bKeyUsed);
        // The saved flags are numbered from 0, unlike the widgets in UpdateVisuals.
        for (size_t part = 0; part < m_Amulet.GetSize(); ++part)
            saved.Field(Numbered("m_bAmuletSet", int(part)), m_Amulet.PlacedFlag(part));
        saved.Animation("open", m_Opening);
        saved.Animation("z1_open", kKeyTurns);
        saved.Animation("use_amulet", kAmuletJoins);
    }

    bool m_bOpenAnimePlayed = false; // saved games spell it this way
    bool m_bKeyUsed = false;         // the way to the coffins is open
    // The order matters: the index of a part chooses its widgets and its saved flag. Index 1, for
    // example, is inventory_amulet2, the one the raven of Screen_3_3 gives.
    TItemSocket m_Amulet{{kAmuletParts[0], kAmuletParts[1], kAmuletParts[2], kAmuletParts[3]}, [this] { OnAmuletWhole(); }};

    // The callback names m_Trailer, which is declared below. That works because its body runs when
    // the opening ends, long after both members are built.
    TSceneAnimation m_Opening{"screen\\Screen3_9\\open.xml", [this] { m_Trailer.Start(); }};
    TSceneTrailer m_Trailer{*this, 3090, "screen\\Trailer_3_9", [this] { OnTrailerEnd(); }};

    // The first one that was saved as open is the one to reopen.
    TCloseUp m_KeyHole{*this,
                       {.layout = "screen\\Screen3_9\\zoom1\\layout.xml", .closeAction = "S39_ZOOM1_CLOSE", .origin = {823, 219}}};
    TCloseUp m_AmuletPlace{*this,
                           {.layout = "screen\\Screen3_9\\zoom2\\layout.xml", .closeAction = "S39_ZOOM2_CLOSE", .origin = {267, 273}}};
};

} // namespace

SCENE_FACTORY(Screen_3_9)
