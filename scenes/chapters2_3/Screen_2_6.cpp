// The cellar under the lodge, reached through its hatch. A skull lies here for the altar of the hall, a cat talks in
// its own way, and a heap of junk hides the pruner.
#include "scenes/common/Scene.h"

namespace {

constexpr int kCatRemarks = 3;

class TScreen_2_6 final : public TScene {
public:
    TScreen_2_6()
        : TScene({.state = Screen_2_6, .key = 206, .layout = "screen\\Screen2_06\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_ho", CursorKind::Zoom},
            {"target_back", CursorKind::GoBack},
            {"cat", CursorKind::Arrow},
        });
        AddPickableObject("skull", "inventory_skull2_06", LOC_GET_PICITEM("inventory_skull2_06", "Skull"), {.particle = "Particle_scull"});
        GiveTesterItem(LOC_GET_PICITEM("inventory_pliers1_11", "Pliers"), "inventory_pliers1_11");
        StartAmbience(kOutdoors);
        Restore();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        const bool isSearchOpen = ProgressOf(Screen_2_6H1) == 0;
        SparkleWhen({{"Particle_ho", isSearchOpen}});
        ShowWhen({{"target_ho", isSearchOpen}});
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_1_13);
        if (Is(target, "target_ho"))
            return GoTo(Screen_2_6H1);
        if (Is(target, "cat"))
            return Mew();
    }

    void Mew()
    {
        const std::string_view remarks[kCatRemarks] = {
            LOC_GET_STRING("Mew..."),
            LOC_GET_STRING("Mew, mew, meow..."),
            LOC_GET_STRING("Mr-r-r..."),
        };
        // A saved number beyond the remarks says nothing, and the turn goes on from it.
        if (m_iCatMsgID >= 0 && m_iCatMsgID < kCatRemarks)
            Remark(remarks[m_iCatMsgID]);
        m_iCatMsgID = ((m_iCatMsgID + 1) % kCatRemarks + kCatRemarks) % kCatRemarks;
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget == "skull") {
            m_bSkullTaken = true;
            Refresh();
        }
    }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (!m_bSkullTaken)
            return false;
        if (HasWorkIn(Screen_2_6H1))
            return FreeHint("target_ho");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        return !m_bSkullTaken || HasWorkIn(Screen_2_6H1, visited) || HasWorkIn(Screen_1_13, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_Zoom1.m_bOpen);
        saved.Field("m_bZoom2", m_Zoom2.m_bOpen);
        saved.Field("m_bSkullTaken", m_bSkullTaken);
        saved.Field("m_iCatMsgID", m_iCatMsgID);
    }

    bool m_bSkullTaken = false;
    int m_iCatMsgID = 0; // the cat's next remark

    // Nothing here opens them, though each can be closed.
    TCloseUp m_Zoom1{*this,
                     {.layout = "screen\\Screen2_06\\zoom_1\\layout.xml", .closeAction = "S26_ZOOM1_CLOSE", .origin = {783, 508}}};
    TCloseUp m_Zoom2{*this,
                     {.layout = "screen\\Screen2_06\\zoom_2\\layout.xml", .closeAction = "S26_ZOOM2_CLOSE", .origin = {338, 382}}};
};

} // namespace

SCENE_FACTORY(Screen_2_6)
