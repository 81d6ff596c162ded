// The hub beyond the right door of the fireplace room: the laser rays, the broken picture and a search. It shows how
// far its puzzles have come, and once the picture is whole its door opens into the crypt.
#include "scenes/common/Scene.h"

namespace {

constexpr TAnimationRef kDoorOpen{"screen\\screen2_14\\door_open.xml"};

// The pieces of the picture that come from elsewhere, by the flags of the picture puzzle.
struct Fragment {
    std::string_view piece;
    std::string_view flag;
};

constexpr Fragment kFragments[] = {
    {"k1-1", "m_bPuzzle204Set"},
    {"k1-2", "m_bPuzzle214Set"},
    {"k3-1", "m_bPuzzle202Set"},
    {"k3-3", "m_bPuzzle202GirlSet"},
};

constexpr int kSide = 3;
constexpr hxVec2 kPictureCorner{392, 71};
constexpr hxVec2 kPicturePitch{36, 40};

class TScreen_2_14 final : public TScene {
public:
    TScreen_2_14()
        : TScene({.state = Screen_2_14, .key = 214, .layout = "screen\\Screen2_14\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_game1", CursorKind::Zoom},
            {"target_game2", CursorKind::Zoom},
            {"target_ho", CursorKind::Zoom},
        });
        GiveTesterItem(LOC_GET_PICITEM("inventory_pliers1_11", "Pliers"), "inventory_pliers1_11");
        StartAmbience(kOutdoors);
        Restore();
        FadeIn();
    }

    void OnActivate() override
    {
        if (m_bDoorOpenPlayed || !IsPictureWhole())
            return;
        AddTargetObject("target_Screen3_9", CursorKind::GoForward);
        kDoorOpen.Play();
        m_bDoorOpenPlayed = true;
    }

    void UpdateVisuals() override
    {
        const bool hasSearch = HasWorkIn(Screen_2_14H1);
        const int rays = ProgressOf(Screen_2_14G1);
        SparkleWhen({
            {"particle_zoom1", false},
            {"particle_game1", rays < 2},
            {"particle_game2", !IsPictureWhole()},
            {"particle_zoom_screen_ho", hasSearch},
        });
        ShowWhen({
            {"target_ho", hasSearch},
            {"target_game1", rays < 2},
            {"target_game2", !IsPictureWhole()},
            {"hatch", rays < 1},
        });
        ShowPicture();
    }

    // A small copy of the picture puzzle, in its current order. Until it is whole, a fragment not yet set is clear;
    // after that the pieces keep the colour that the layout gives them.
    void ShowPicture() const
    {
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                const std::string cell = "m_WidgetToPos" + std::to_string(row) + std::to_string(column);
                const float x = float(FieldOf(Screen_2_14G2, cell + "_X"));
                const float y = float(FieldOf(Screen_2_14G2, cell + "_Y"));
                Widget(Numbered(Numbered("k", row + 1) + "-", column + 1))
                    .MoveTo({kPictureCorner.x + kPicturePitch.x * x, kPictureCorner.y + kPicturePitch.y * y});
            }
        }
        if (IsPictureWhole())
            return;
        for (const Fragment& fragment : kFragments)
            PaintWhen({{fragment.piece, FlagOf(Screen_2_14G2, fragment.flag)}});
    }

    bool IsPictureWhole() const { return ProgressOf(Screen_2_14G2) >= 2; }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_2_4);
        if (Is(target, "target_game1"))
            return GoTo(Screen_2_14G1);
        if (Is(target, "target_game2"))
            return GoTo(Screen_2_14G2);
        if (Is(target, "target_ho"))
            return GoTo(Screen_2_14H1);
        if (Is(target, "target_Screen3_9"))
            return GoTo(Screen_3_9);
    }

    // Hints: pointing at a way costs nothing.

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (HasWorkIn(Screen_2_14H1))
            return FreeHint("target_ho");
        if (HasWorkIn(Screen_2_14G1))
            return FreeHint("target_game1");
        if (HasWorkIn(Screen_2_14G2))
            return FreeHint("target_game2");
        if (m_bDoorOpenPlayed && HasWorkIn(Screen_3_9))
            return FreeHint("target_Screen3_9");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        return HasWorkIn(Screen_2_14H1, visited) || HasWorkIn(Screen_2_14G1, visited) || HasWorkIn(Screen_2_14G2, visited) || HasWorkIn(Screen_2_4, visited) || (m_bDoorOpenPlayed && HasWorkIn(Screen_3_9, visited));
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bDoorOpenPlayed", m_bDoorOpenPlayed);
        saved.Animations(kDoorOpen);
    }

    bool m_bDoorOpenPlayed = false; // its exit is among the saved targets
};

} // namespace

SCENE_FACTORY(Screen_2_14)
