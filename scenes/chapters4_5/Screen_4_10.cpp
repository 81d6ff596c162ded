// A dark crossing below the mansion. A symbol, a piece of the amulet, glows at the mouth of the way to the burning
// well, and the player has to take it before going on there; another way leads on to the passage towards the scales.
#include "scenes/common/Scene.h"

namespace {

// Borrowed from the room before, whose light and fog reach as far as this.
constexpr TAnimationRef kLight{"screen\\Screen4_8\\light.xml"};
constexpr TAnimationRef kFog{"screen\\Screen4_8\\fog.xml"};

class TScreen_4_10 final : public TScene {
public:
    TScreen_4_10()
        : TScene({.state = Screen_4_10, .key = 410, .layout = "screen\\Screen4_10\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target4_11", CursorKind::Zoom},
            {"target4_12", CursorKind::GoForward},
        });
        AddPickableObject("zoom1_symbol", "inventory_amulet4", LOC_GET_PICITEM("inventory_amulet4", "Amulet"), {.particle = "zoom1_Particle_znak"});
        StartAmbience(kOutdoors);
        Restore();
        kLight.Loop();
        kFog.Loop();
        FadeIn();
    }

    void UpdateVisuals() override { ShowWhen({{"s_symbol", !m_bSymbolTaken}}); }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_4_7);
        if (Is(target, "target4_11")) {
            if (!m_bSymbolTaken)
                return m_Symbol.Open();
            return GoTo(Screen_4_11, target);
        }
        if (Is(target, "target4_12"))
            return GoTo(Screen_4_12, target);
    }

    void OnPicked(std::string_view widget) override
    {
        if (!widget.starts_with("zoom1_symbol"))
            return;
        // The go-back cursor on a way forward stays: saved games carry it with the target.
        ChangeTarget("target4_11", CursorKind::GoBack);
        m_bSymbolTaken = true;
        m_Symbol.Finish();
    }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (!m_bSymbolTaken)
            return FreeHint("target4_11");
        if (HasWorkIn(Screen_4_11))
            return FreeHint("target4_11");
        if (HasWorkIn(Screen_4_12))
            return FreeHint("target4_12");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        return !m_bSymbolTaken || HasWorkIn(Screen_4_11, visited) || HasWorkIn(Screen_4_12, visited) || HasWorkIn(Screen_4_7, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_Symbol.m_bOpen);
        saved.Field("m_bSymbolTaken", m_bSymbolTaken);
    }

    bool m_bSymbolTaken = false;

    TCloseUp m_Symbol{*this,
                      {.layout = "screen\\Screen4_10\\zoom_1\\layout.xml",
                       .closeAction = "S410_ZOOM1_CLOSE",
                       .origin = {775, 554},
                       .clipped = true,
                       .pickables = {"zoom1_symbol"},
                       .task = "task_loc4_2_p1"}};
};

} // namespace

SCENE_FACTORY(Screen_4_10)
