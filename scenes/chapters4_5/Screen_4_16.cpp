// The mirror room under the well, where Jason is held. The blood on him breaks the hold of the mirror; he tells what
// he knows, leaves a piece of the amulet, and only the way back remains.
#include "scenes/common/Scene.h"
#include "scenes/common/SceneTrailer.h"

namespace {

constexpr std::string_view kAmulet = "inventory_amulet3";

class TScreen_4_16 final : public TScene {
public:
    TScreen_4_16()
        : TScene({.state = Screen_4_16, .key = 416, .layout = "screen\\Screen4_16\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"blood_on_Jason", CursorKind::Hand},
        });
        StartAmbience(kIndoors);
        Restore();
        FadeIn();
    }

    // The trailer is not saved: a game left while it ran tells it again, or the amulet would never come.
    void OnActivate() override
    {
        if (m_bJasonClicked && m_iCurState == 0 && !m_Trailer.IsRunning())
            m_Trailer.Start();
    }

    void UpdateVisuals() override
    {
        const bool isHeld = m_iCurState < 1;
        ShowWhen({{"in_mirror", isHeld}, {"Jason", isHeld}, {"blood_on_Jason", isHeld}});
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_4_11);
        if (Is(target, "blood_on_Jason")) {
            m_bBloodClicked = true;
            m_SaveJason.Play();
            RemoveTargetObject("blood_on_Jason");
        }
    }

    void OnJasonSaved()
    {
        m_bJasonClicked = true;
        m_Trailer.Start();
    }

    void OnTrailerEnd()
    {
        m_iCurState = 1;
        AddTask("task_loc4_2_p2");
        GiveAndShowFound({kAmulet, LOC_GET_PICITEM("inventory_amulet3", "Amulet")});
        Refresh();
    }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (!m_bBloodClicked)
            return FreeHint("blood_on_Jason");
        if (!m_bJasonClicked)
            return FreeHint("Jason_stand");
        return HintNothingToDo();
    }

    // Until the amulet is given, also while the trailer waits for the next visit.
    bool HasWork(VisitedScenes& visited) override { return m_iCurState < 1 || HasWorkIn(Screen_4_11, visited); }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bBloodClicked", m_bBloodClicked);
        saved.Field("m_bJasonClicked", m_bJasonClicked);
        saved.Animations(m_SaveJason);
    }

    bool m_bBloodClicked = false;
    bool m_bJasonClicked = false; // the rescue has ended and the trailer has begun

    TSceneAnimation m_SaveJason{"screen\\screen4_16\\save_Jason.xml", [this] { OnJasonSaved(); }};
    TSceneTrailer m_Trailer{*this, 4160, "screen\\Trailer_4_16", [this] { OnTrailerEnd(); }};
};

} // namespace

SCENE_FACTORY(Screen_4_16)
