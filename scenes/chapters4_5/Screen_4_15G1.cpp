// The lathe in the workshop. Once it has power (the plug on the cable, the tape over it, the cable plugged in) and is
// switched on, it makes three spinning tops, one after the other: a disk is drilled, an axis goes into it, and the
// glued top can be taken. The third top uses the glue up and leads back to the workshop.
#include "game/play/HintManager.h"
#include "scenes/common/Scene.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kPlug = "inventory_plug";
constexpr std::string_view kTape = "inventory_tape";
constexpr std::string_view kGlue = "inventory_glue";
constexpr int kTops = 3;
constexpr float kReturnDelay = 2;
// Where disks, axes and glue overlap, the one that fits what is held lies on top.
constexpr int kOnTop = 91;
constexpr int kBeneath = 90;

constexpr TAnimationRef kPlugOn{"screen\\screen4_15G1\\wire1.xml"};
constexpr TAnimationRef kTapeOn{"screen\\screen4_15G1\\wire2.xml"};
constexpr TAnimationRef kPluggedIn{"screen\\screen4_15G1\\wire3.xml"};
constexpr TAnimationRef kSwitchedOn{"screen\\screen4_15G1\\use_button.xml"};
constexpr TAnimationRef kDrilled{"screen\\screen4_15G1\\volch3.xml"};
constexpr TAnimationRef kAxisIn[kTops] = {TAnimationRef("screen\\screen4_15G1\\volch4a.xml"),
                                          TAnimationRef("screen\\screen4_15G1\\volch4b.xml"),
                                          TAnimationRef("screen\\screen4_15G1\\volch4c.xml")};
constexpr TAnimationRef kGlued{"screen\\screen4_15G1\\volch5.xml"};

std::string Disk(int k)
{
    return Numbered("zoom1_d", k);
}

std::string DiskTarget(int k)
{
    return Numbered("zoom1_target_disk", k);
}

std::string Stick(int k)
{
    return "zoom1_volch_stick_" + std::to_string(k) + "_place";
}

std::string InsertTarget(int k)
{
    return Numbered("zoom1_insert_target", k);
}

std::string Place(int i)
{
    return Numbered("zoom1_volchcompl", i);
}

int Count(const std::array<bool, kTops>& flags)
{
    return int(std::ranges::count(flags, true));
}

class TScreen_4_15G1 final : public TScene {
public:
    TScreen_4_15G1()
        : TScene({.state = Screen_4_15G1,
                  .key = 4151,
                  .layout = "screen\\screen4_15g1\\layout.xml",
                  .parent = Screen_4_15,
                  .forgetsPendingReturn = true})
    {
    }

    bool CanGoBack() const override { return true; }

private:
    void OnEnter() override
    {
        StartAmbience(kIndoors);
        AddTargets({
            {"Target_Back", CursorKind::GoBack},
            {"zoom1_button", CursorKind::Hand},
            {Place(1), CursorKind::Action},
            {Place(2), CursorKind::Action},
            {Place(3), CursorKind::Action},
        });
        for (int k = 1; k <= kTops; ++k)
            AddUsableObject(Disk(k), DiskTarget(k));
        AddTargets({{"zoom1_target_plug", CursorKind::Action}});
        GiveTesterItem(LOC_GET_PICITEM("inventory_plug", "Plug"), kPlug);
        GiveTesterItem(LOC_GET_PICITEM("inventory_tape", "Tape"), kTape);
        GiveTesterItem(LOC_GET_PICITEM("inventory_glue", "Glue"), kGlue);
        Restore();
        if (m_iCurState == 1) {
            PlayTaskDoneSound();
            ReturnAfter(kReturnDelay);
        }
        // The motor hums again on every visit.
        if (m_bMachineOn)
            LoopSound(Sound::LatheLoop);
        FadeIn();
    }

    void UpdateVisuals() override { ShowWhen({{"zoom1_volch_s", m_bPickableSet}}); }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        const std::string& name = NameOf(target);
        if (name == "Target_Back")
            return ReturnToParent();
        if (name == "zoom1_button")
            return SwitchOn();
        if (name == "zoom1_target_plug")
            return WorkOnTheCable();
        if (NumberAfter(name, "zoom1_target_disk"))
            return Remark(LOC_GET_STRING("It's a place where billet should be set..."));
        if (NumberAfter(name, "zoom1_insert_target"))
            return Remark(LOC_GET_STRING("The billet still needs to be finished..."));
        if (const std::optional<int> place = NumberAfter(name, "zoom1_volchcompl"))
            return Glue(*place);
    }

    // The switch works even without power, though nothing turns until the cable is in.
    void SwitchOn()
    {
        kSwitchedOn.Play();
        m_bMachineOn = true;
        LoopSound(Sound::LatheLoop);
        RemoveTargetObject("zoom1_button");
        Refresh();
    }

    void WorkOnTheCable()
    {
        if (IsEmptyHanded()) {
            if (!m_bTapeUsed)
                return Remark(LOC_GET_STRING("The machine is not connected to network..."));
            m_bWirePlugged = true;
            kPluggedIn.Play();
            RemoveTargetObject("zoom1_target_plug");
            return Refresh();
        }
        if (UseUp(kPlug)) {
            m_bPlugUsed = true;
            kPlugOn.Play();
            return Refresh();
        }
        if (Holds(kTape)) {
            if (!m_bPlugUsed)
                return Remark(LOC_GET_STRING("It's useless before using the plug."));
            UseUp(kTape);
            kTapeOn.Play();
            m_bTapeUsed = true;
            // Now a hand plugs it in.
            ChangeTarget("zoom1_target_plug", CursorKind::Hand);
            Refresh();
        }
    }

    // Only the disk or the axis that is picked up lies on top of the others' places.
    void OnUsableObjectClick(hxWidget& widget) override
    {
        const std::string& name = NameOf(widget);
        for (int k = 1; k <= kTops; ++k) {
            if (name == Disk(k)) {
                for (int other = 1; other <= kTops; ++other)
                    Widget(DiskTarget(other)).SetZOrder(other == k ? kOnTop : kBeneath);
            }
            if (name == Stick(k)) {
                for (int other = 1; other <= kTops; ++other)
                    Widget(InsertTarget(other)).SetZOrder(other == k ? kOnTop : kBeneath);
            }
        }
        TScene::OnUsableObjectClick(widget);
    }

    void OnUsableObjectUsed(const UsableObject& usable) override
    {
        for (int k = 1; k <= kTops; ++k) {
            if (usable.widget == Disk(k))
                return Drill(k, usable);
            if (usable.widget == Stick(k))
                return InsertAxis(k, usable);
        }
        TScene::OnUsableObjectUsed(usable);
    }

    // The first disk and the two others have remarks of their own, worded a little apart.
    void Drill(int k, const UsableObject& disk)
    {
        if (!m_bWirePlugged) {
            return Remark(k == 1 ? LOC_GET_STRING("The lathe has no power jet....")
                                 : LOC_GET_STRING("The machine is not connected to the network..."));
        }
        if (!m_bMachineOn) {
            return Remark(k == 1 ? LOC_GET_STRING("The lathe is turned off...")
                                 : LOC_GET_STRING("The machine is turned off..."));
        }
        PlaySound(Sound::LatheDrill);
        m_iDiskID = k;
        m_Drilling.Play();
        m_bDiskFlag[k - 1] = true;
        // One disk at a time: the next waits until this top is taken.
        for (int other = 1; other <= kTops; ++other)
            HideUsableTarget(Disk(other));
        TScene::OnUsableObjectUsed(disk);
        Refresh();
    }

    // At the end of the drilling, also of one resumed from a saved game.
    void OnDrilled()
    {
        kDrilled.Play();
        for (int k = 1; k <= kTops; ++k) {
            AddUsableObject(Stick(k), InsertTarget(k));
            if (m_bAxisFlag[k - 1])
                HideUsableTarget(Stick(k));
            else
                ShowUsableTarget(Stick(k));
        }
        Refresh();
    }

    void InsertAxis(int k, const UsableObject& stick)
    {
        m_bPickableSet = true;
        kAxisIn[k - 1].Play();
        m_bAxisFlag[k - 1] = true;
        for (int other = 1; other <= kTops; ++other)
            HideUsableTarget(Stick(other));
        TScene::OnUsableObjectUsed(stick);
        Refresh();
    }

    // Each place gives its own top, whichever cycle it is: the third place gives the fourth top of the mirror room.
    void Glue(int place)
    {
        if (place < 1 || place > kTops)
            return;
        if (IsEmptyHanded())
            return Remark(LOC_GET_STRING("I need to glue it..."));
        if (!Holds(kGlue))
            return;
        LetGo(); // the glue is kept for the next top
        RemoveTargetObject(Place(place));
        m_bGlued[place - 1] = true;
        const std::string_view names[kTops] = {LOC_GET_PICITEM("inventory_volchok_cnt2", "Top"),
                                                               LOC_GET_PICITEM("inventory_volchok_cnt3", "Top"),
                                                                               LOC_GET_PICITEM("inventory_volchok_cnt4", "Top")};
        AddPickableObject(Place(place), Numbered("inventory_volchok_cnt", place + 1), names[place - 1]);
        Refresh();
        kGlued.Play();
    }

    void OnPicked(std::string_view widget) override
    {
        if (!NumberAfter(widget, "zoom1_volchcompl"))
            return;
        m_bPickableSet = false;
        ++m_iVolchFound;
        for (int k = 1; k <= kTops; ++k) {
            if (m_bDiskFlag[k - 1])
                HideUsableTarget(Disk(k));
            else
                ShowUsableTarget(Disk(k));
            HideUsableTarget(Stick(k));
        }
        if (m_iVolchFound >= kTops) {
            AddTask("task_loc4_stanok2");
            RemoveItem(kGlue);
            m_iCurState = 1;
            ReturnAfter(kReturnDelay);
        }
        Refresh();
    }

    // Hints: no step says that there is nothing to do.

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (CanUsePlug())
            return SpendHint("zoom1_target_plug", LOC_GET_STRING("I need to use plug here..."));
        if (CanUseTape())
            return SpendHint("zoom1_target_plug", LOC_GET_STRING("I need to use tape here..."));
        if (CanPlugIn())
            return SpendHint("zoom1_target_plug");
        if (!m_bWirePlugged)
            return FreeHint("Target_Back");
        if (!m_bMachineOn)
            return SpendHint("zoom1_button");
        const int drilled = Count(m_bDiskFlag);
        const int inserted = Count(m_bAxisFlag);
        if (drilled > inserted) {
            for (int k = 1; k <= kTops; ++k) {
                if (!m_bAxisFlag[k - 1]) {
                    HintDestination(Stick(k));
                    break;
                }
            }
            // All three places lie in one spot.
            return SpendHint(Place(1), LOC_GET_STRING("I need to insert axis to the circle to make top..."));
        }
        if (inserted > Count(m_bGlued)) {
            if (Has(kGlue))
                return SpendHint(Place(1), LOC_GET_STRING("I need to use glue it..."));
            return FreeHint("Target_Back");
        }
        if (HintUsableObject()) {
            Remark(LOC_GET_STRING("I need to use lathe machine..."));
            return true;
        }
        return FreeHint("Target_Back");
    }

    bool HasWork(VisitedScenes& /*visited*/) override
    {
        if (CanUsePlug() || CanUseTape() || CanPlugIn())
            return true;
        if (!m_bWirePlugged)
            return false;
        return !m_bMachineOn || (Has(kGlue) && m_iCurState == 0);
    }

    bool CanUsePlug() const { return !m_bPlugUsed && Has(kPlug); }
    bool CanUseTape() const { return m_bPlugUsed && !m_bTapeUsed && Has(kTape); }
    bool CanPlugIn() const { return m_bTapeUsed && !m_bWirePlugged; }

    // State

    void SaveState() override
    {
        m_fSkipPassedTime = GetHintManager().GetSkipElapsed();
        TScene::SaveState();
    }

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Field("m_bTapeUsed", m_bTapeUsed);
        saved.Field("m_bPlugUsed", m_bPlugUsed);
        saved.Field("m_bPickableSet", m_bPickableSet);
        saved.Field("m_bWirePlugged", m_bWirePlugged);
        saved.Field("m_bMachineOn", m_bMachineOn);
        saved.Field("m_iDiskID", m_iDiskID);
        saved.Field("m_iVolchFound", m_iVolchFound);
        saved.Fields("m_bDiskFlag", m_bDiskFlag);
        saved.Fields("m_bAxisFlag", m_bAxisFlag);
        saved.Fields("m_bGlued", m_bGlued);
        saved.Animations(kPlugOn, kTapeOn, kPluggedIn);
        // The drilled piece and its axis come back only while their top is still on the lathe: the cache keeps the
        // last frame of a cycle that is over.
        const bool reading = saved.IsReading();
        const bool drilling = Count(m_bDiskFlag) > m_iVolchFound;
        const bool assembled = Count(m_bAxisFlag) > m_iVolchFound;
        if (!reading || drilling)
            saved.Animations(kDrilled);
        if (!reading || assembled)
            saved.Animations(kAxisIn[0], kAxisIn[1], kAxisIn[2]);
        if (!reading || drilling)
            saved.Animation("sverlo", m_Drilling);
        saved.Animations(kSwitchedOn, kGlued);
    }

    float m_fSkipPassedTime = 0; // kept in saved games; the lathe has no skip
    bool m_bTapeUsed = false;
    bool m_bPlugUsed = false;
    bool m_bPickableSet = false; // a top is on the lathe and not yet taken
    bool m_bWirePlugged = false;
    bool m_bMachineOn = false;
    int m_iDiskID = 0; // the last disk drilled; saved games carry it
    int m_iVolchFound = 0;
    std::array<bool, kTops> m_bDiskFlag{};
    std::array<bool, kTops> m_bAxisFlag{};
    std::array<bool, kTops> m_bGlued{};

    TSceneAnimation m_Drilling{"screen\\screen4_15G1\\sverlo.xml", [this] { OnDrilled(); }};
};

} // namespace

SCENE_FACTORY(Screen_4_15G1)
