// The room beyond the high window of the side wall: a box of tarot cards, a book with a lock of sliding tiles, and a
// rope that lets the player down the well of the lodge.
#include "scenes/common/Scene.h"

namespace {

class TScreen_2_10 final : public TScene {
public:
    TScreen_2_10()
        : TScene({.state = Screen_2_10, .key = 210, .layout = "screen\\Screen2_10\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_minigame_1", CursorKind::Zoom},
            {"target_minigame_2", CursorKind::Zoom},
        });
        AddPickableObject("rope", "inventory_rope_2_10", LOC_GET_PICITEM("inventory_rope_2_10", "Rope"), {.particle = "Particle_rope"});
        StartAmbience(kOutdoors);
        // An owl calls from the garden, in this room only.
        m_AmbientSounds.AddSound(Sound::Owl, 30, 60);
        m_AmbientSounds.Start();
        Restore();
        FadeIn();
    }

    // An entry is there while its puzzle has something to do.
    void UpdateVisuals() override
    {
        const bool cardsOffer = HasWorkIn(Screen_2_10G1);
        const bool bookOffers = HasWorkIn(Screen_2_10G2);
        SparkleWhen({{"Particle_game_1", cardsOffer}, {"Particle_game_2", bookOffers}});
        ShowWhen({
            {"target_minigame_1", cardsOffer},
            {"target_minigame_2", bookOffers},
            {"book", IsBookOpen()},
            {"book1", !IsBookOpen()},
        });
    }

    static bool IsBookOpen() { return FlagOf(Screen_2_10G2, "m_bKeyUsed"); }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_1_9);
        if (Is(target, "target_minigame_1"))
            return GoTo(Screen_2_10G1);
        if (Is(target, "target_minigame_2"))
            return GoTo(Screen_2_10G2);
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != "rope")
            return;
        AddTask("task_loc2_12_p1");
        m_bRopeTaken = true;
        Refresh();
    }

    // Hints

    // The way back is never shown.
    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (!m_bRopeTaken)
            return false;
        if (HasWorkIn(Screen_2_10G1))
            return FreeHint("target_minigame_1");
        if (HasWorkIn(Screen_2_10G2))
            return FreeHint("target_minigame_2");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        return !m_bRopeTaken || HasWorkIn(Screen_2_10G1, visited) || HasWorkIn(Screen_2_10G2, visited) || HasWorkIn(Screen_1_9, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override { saved.Field("m_bRopeTaken", m_bRopeTaken); }

    bool m_bRopeTaken = false;
};

} // namespace

SCENE_FACTORY(Screen_2_10)
