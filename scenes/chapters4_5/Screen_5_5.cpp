// The table room below the broken steps. The table opens on the first touch, and a look into it finds a knife; only
// with the knife does the player go on to the last room.
#include "scenes/common/Scene.h"

namespace {

constexpr std::string_view kKnife = "inventory_knife5_5";

constexpr TAnimationRef kTableOpens{"screen\\Screen5_5\\open.xml"};
constexpr TAnimationRef kCandles{"screen\\Screen5_5\\loop_candle_fire.xml"};

class TScreen_5_5 final : public TScene {
public:
    TScreen_5_5()
        : TScene({.state = Screen_5_5, .key = 505, .layout = "screen\\Screen5_5\\layout.xml"})
    {
        // The room has a single close-up, but its frame offers a second close action all the same.
        m_Actions.Add("S55_ZOOM2_CLOSE", [] {});
    }

private:
    void OnEnter() override
    {
        // The way back up the rope keeps its go-forward cursor: saved games carry it with the target.
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target5_6", CursorKind::Action},
            {"target_zoom", CursorKind::Hand},
            {"target_rope", CursorKind::GoForward},
        });
        AddPickableObject("zoom_knife", kKnife, LOC_GET_PICITEM("inventory_knife5_5", "Knife"));
        Restore();
        GiveTesterItem(LOC_GET_PICITEM("inventory_rag1_2_01z1", "Rag"), "inventory_rag1_2_01z1");
        kCandles.Loop();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        SparkleWhen({{"particle_zoom", !m_bKnifeTaken}});
        ShowWhen({{"box", !m_bKnifeTaken}});
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back") || Is(target, "target_rope"))
            return GoTo(Screen_5_4);
        if (Is(target, "target5_6")) {
            if (m_bKnifeTaken)
                return GoTo(Screen_5_6);
            return Remark(LOC_GET_STRING("Have I take everything necessity here?"));
        }
        if (Is(target, "target_zoom"))
            return m_bTableOpened ? m_Table.Open() : OpenTable();
    }

    void OpenTable()
    {
        kTableOpens.Play();
        m_bTableOpened = true;
        ChangeTarget("target_zoom", CursorKind::Zoom);
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != "zoom_knife")
            return;
        ChangeTarget("target5_6", CursorKind::GoForward);
        m_bKnifeTaken = true;
        m_Table.Finish();
        RemoveTargetObject("target_zoom");
        Refresh();
    }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (m_Table.IsOpen())
            return m_bKnifeTaken ? FreeHint(kBesideCloseUp) : true;
        if (!m_bTableOpened)
            return SpendHint("target_zoom");
        if (!m_bKnifeTaken)
            return FreeHint("target_zoom");
        if (HasWorkIn(Screen_5_6))
            return FreeHint("target5_6");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        return !m_bTableOpened || !m_bKnifeTaken || HasWorkIn(Screen_5_6, visited) || HasWorkIn(Screen_5_4, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_Table.m_bOpen);
        saved.Field("m_bTableOpened", m_bTableOpened);
        saved.Field("m_bKnifeTaken", m_bKnifeTaken);
        saved.Animation("open", kTableOpens);
    }

    bool m_bTableOpened = false;
    bool m_bKnifeTaken = false;

    // Its layer is not the one that the small frame scrolls, so its content stays within the frame by itself.
    TCloseUp m_Table{*this,
                     {.layout = "screen\\Screen5_5\\zoom1\\layout.xml",
                      .closeAction = "S55_ZOOM1_CLOSE",
                      .origin = {531, 546},
                      .frame = ZoomFrameKind::Small,
                      .layer = 10,
                      .pickables = {"zoom_knife"}}};
};

} // namespace

SCENE_FACTORY(Screen_5_5)
