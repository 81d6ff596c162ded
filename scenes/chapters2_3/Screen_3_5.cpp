// The graveyard of the two broken tombstones, under a storm. Once they are mended, the dead tell their story, and a
// fragment of the girl's picture is left behind.
#include "scenes/common/Lightning.h"
#include "scenes/common/Scene.h"
#include "scenes/common/SceneTrailer.h"

namespace {

// Shows one place in two looks, broken and mended, and chooses between them by the progress of
// Screen_3_5G1 instead of a flag of its own. When the scene becomes active after the mending, it
// removes the puzzle's target and starts the trailer. The end of the trailer gives the task and
// the reward and sets the one saved flag, which keeps the story from being told again.
constexpr TAnimationRef kAfterStart{"screen\\Screen3_5\\loop_after_start.xml"};

class TScreen_3_5 final : public TScene {
public:
    TScreen_3_5()
        : TScene({.state = Screen_3_5, .key = 305, .layout = "screen\\Screen3_5\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"Target_Back", CursorKind::GoBack},
            {"Target_Screen_MG", CursorKind::Zoom},
        });
        StartAmbience(kOutdoors);
        Restore();

        kAfterStart.Loop();
        GiveTesterItem(LOC_GET_PICITEM("inventory_mirror_1_01", "Mirror Fragment"), "inventory_mirror_1_01");
        GiveTesterItem(LOC_GET_PICITEM("inventory_akum1_01", "Accumulator"), "inventory_akum1_01");
        FadeIn();
    }

    // The trailer is not saved, so a game left before its end tells the story again.
    void OnActivate() override
    {
        // With the puzzle's progress at 0 there is nothing to tell yet; at 1 with the flag still
        // false the story is due; with the flag true it has been told.
        if (!AreTombstonesMended() || m_bTrailerPlayed)
            return;
        RemoveTargetObject("Target_Screen_MG");
        m_Trailer.Start();
    }

    void UpdateVisuals() override
    {
        // Read once, so that the sparkle and both sets of widgets follow the same answer. Each
        // entry below uses either this value or its opposite, so a widget of the broken look is
        // never asked for together with one of the mended look. A new light needs an entry for its
        // own look.
        const bool mended = AreTombstonesMended();
        SparkleWhen({{"particle_game", !mended}});
        ShowWhen({
            {"back_made", mended},
            {"back_up_1", !mended},
            {"b_up_3", mended},
            {"light_candle_l1", !mended},
            {"lightning_1", !mended},
            {"lightning_2", !mended},
            {"lightning_3", !mended},
            {"light_up", !mended},
            {"back_up_1z", mended},
            {"lightning_1z", mended},
            {"lightning_2z", mended},
            {"lightning_3z", mended},
            {"light_upz", mended},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return GoTo(Screen_3_3);
        if (Is(target, "Target_Screen_MG"))
            return GoTo(Screen_3_5G1);
    }

    // Called by m_Trailer at its end. The task, the reward and the flag belong together in this
    // one place; setting the flag earlier would lose the reward of a game left during the trailer.
    void OnTrailerEnd()
    {
        AddTask("task_loc2_14_p2");
        OfferReward({"inventory_puzzle2_02_girl", LOC_GET_PICITEM("inventory_puzzle2_02_girl", "Puzzle Fragment")});
        m_bTrailerPlayed = true;
    }

    static bool AreTombstonesMended() { return ProgressOf(Screen_3_5G1) >= 1; }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (HasWorkIn(Screen_3_5G1))
            return FreeHint("Target_Screen_MG");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // The second part covers the time between the mending and the end of the trailer, when the
        // puzzle itself has no work left but the reward is still to come. MakeHint has no step for
        // it, because nothing needs to be clicked.
        return HasWorkIn(Screen_3_5G1, visited) || (AreTombstonesMended() && !m_bTrailerPlayed);
    }

    // State

    void ListSaved(TSavedState& saved) override { saved.Field("m_bTrailerPlayed", m_bTrailerPlayed); }

    bool m_bTrailerPlayed = false; // and its reward given

    TSceneTrailer m_Trailer{*this, 3050, "screen\\Trailer_3_5", [this] { OnTrailerEnd(); }};
    TLightning m_Lightning{*this,
                           {"screen\\Screen3_5\\lightning_1.xml", "screen\\Screen3_5\\lightning_2.xml", "screen\\Screen3_5\\lightning_3.xml"},
                           {.shortest = 5, .longest = 15, .first = std::nullopt, .thunder = false}};
};

} // namespace

SCENE_FACTORY(Screen_3_5)
