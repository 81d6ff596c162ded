// The trophy room: four animal heads have to return to their own stands. That uncovers a symbol, and a corner where a
// spider guards a wolf coin.
#include "framework/base/TRect.h"
#include "game/play/HitTest.h"
#include "scenes/common/MiniGame.h"

#include <algorithm>

namespace {

constexpr std::string_view kBroom = "inventory_broom1_05";

// Stands count from 1, like their widgets, and the board's cells from 0.
constexpr int kStandCount = 5;
// Zero is free for this because stands count from 1. It also means that no head was taken.
constexpr int kNoStand = 0;
constexpr int kHeadZOrder = 25;

// Saved games hold the numbers.
enum Head { NoHead = TokenBoard::kEmpty,
            Lion,
            Boar,
            Elk,
            Wolf };

// From stand 1 to stand 5. Stand 2 must end up empty, as it begins, and serves as the spare place.
// From the start four moves are enough: boar to 2, lion to 1, elk to 3, boar to 5.
constexpr Head kGoal[kStandCount] = {Lion, NoHead, Elk, Wolf, Boar};

struct HeadName {
    Head head;
    std::string_view prefix; // of its five widgets, one on each stand
};

// NoHead has no entry, and TakeHead relies on that to recognise an empty stand.
constexpr HeadName kHeadNames[] = {{Lion, "lion"}, {Boar, "boar"}, {Elk, "elk"}, {Wolf, "wolf"}};

constexpr TAnimationRef kBear{"screen\\screen1_12\\bear.xml"};
constexpr TAnimationRef kSpiderThreatens{"screen\\Screen1_12\\zoom\\pauk_ugroza.xml"};
constexpr TAnimationRef kSpiderFlees{"screen\\Screen1_12\\zoom\\pauk_beg.xml"};

// Turns a widget name into a stand. Target_3 gives 3, while a name without a number, or with one
// outside 1 to 5, gives kNoStand, so callers may pass any name under the pointer.
int StandOf(std::string_view target)
{
    const int stand = NumberAfter(target, "Target_").value_or(kNoStand);
    return stand >= 1 && stand <= kStandCount ? stand : kNoStand;
}

// The board in m_Heads holds the truth about which head is where, and the twenty pictures only
// mirror it. A head being carried still counts as standing on its old stand until Move succeeds,
// so putting it back needs no change to the board. Whether the puzzle is over is kept in
// m_iCurState and not read from the heads, because skipping leaves them unsorted.
class TScreen_1_12 final : public TMiniGame {
public:
    TScreen_1_12()
        : TMiniGame({.state = Screen_1_12,
                     .key = 112,
                     .layout = "screen\\Screen1_12\\layout.xml",
                     .parent = Screen_1_11,
                     .skipAction = "S112_SKIP"})
    {
    }

private:
    // The picture of one head on one stand, with its place in the layout, since the cursor moves and resizes it.
    struct HeadPicture {
        std::string widget;
        Head head;
        int stand;
        // Read from the layout on entry and given back to the picture in UpdateVisuals.
        TRect home;
    };

    void OnEnter() override
    {
        // Comes first, while the pictures still have the places and sizes of the layout.
        NoteHeadPictures();
        RegisterStandTargets();
        AddTargets({{"zoom_target_spider", CursorKind::Action}, {"Target_Back", CursorKind::GoBack}});
        // Registered hidden, and brought out by Finish when the puzzle is over.
        AddPickableObject("simbol", "inventory_symbol_chp1_cnt3", LOC_GET_PICITEM("inventory_symbol_chp1_cnt3", "Symbol"), {.particle = "Particle_zoom_2", .hidden = true});
        StartAmbience(kIndoors);
        GiveTesterItem(LOC_GET_PICITEM("inventory_broom1_05", "Broom"), kBroom);
        Restore();

        if (IsPuzzleOpen())
            StartPuzzle(LOC_GET_STRING("Using armor suit as a stand, move the heads of animals so that they took the right places..."));
        FadeIn();
    }

    // Makes one entry for every head on every stand, twenty in all. The list is cleared first, so
    // a second entry into the scene does not double it.
    void NoteHeadPictures()
    {
        m_vPictures.clear();
        for (int stand = 1; stand <= kStandCount; ++stand) {
            for (const auto& [head, prefix] : kHeadNames) {
                const TWidgetRef widget = Widget(prefix, stand);
                const TRect home{widget.GetInt("Left"), widget.GetInt("Top"), widget.GetInt("Width"), widget.GetInt("Height")};
                m_vPictures.push_back({Numbered(prefix, stand), head, stand, home});
            }
        }
    }

    // An empty stand gets another cursor than an occupied one, so this has to run again after
    // every move.
    void RegisterStandTargets()
    {
        for (int stand = 1; stand <= kStandCount; ++stand)
            ChangeTarget(Numbered("Target_", stand), HeadOn(stand) == NoHead ? CursorKind::Action : CursorKind::Hand);
    }

    void UpdateVisuals() override
    {
        SparkleWhen({{"Particle_zoom_1", !m_bWolfCoinTaken}});
        ShowWhen({{"spider", !m_bBroomUsed}, {"web", !m_bBroomUsed}});
        // Of the twenty pictures, only those that match the board are shown, and all of them are
        // put back to their place, size and depth. When the boar moves from stand 1 to stand 2,
        // its picture for stand 1 goes home hidden and a different one, for stand 2, appears.
        for (const auto& [widget, head, stand, home] : m_vPictures) {
            Widget(widget)
                .Show(HeadOn(stand) == head)
                .SetZOrder(kHeadZOrder)
                .MoveTo({float(home.x), float(home.y)})
                .SetSize(home.width, home.height);
        }
    }

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Zoom1"))
            return m_Corner.Open();
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "zoom_target_spider"))
            return OnSpiderClick();
        // Sorted heads take no more clicks. After a skip they may be unsorted, and then it is the
        // removal of the stand targets in Finish that stops play.
        if (const int stand = StandOf(NameOf(target)); stand != kNoStand && !IsSolved())
            OnStandClick(stand);
    }

    // The heads

    void OnStandClick(int stand)
    {
        // With empty hands a click takes a head, and with a head it sets it down.
        if (IsEmptyHanded())
            return TakeHead(stand);
        // A click on the stand the head came from is a change of mind, not a move, so the board is
        // left alone.
        if (stand == m_iClickOnShaft) {
            m_iClickOnShaft = kNoStand;
            return PutBack();
        }

        // Looks for the held thing among the head pictures. An item such as the broom is not found
        // and the click is ignored. Stands are turned into cells by subtracting 1, and a move the
        // board refuses leaves the head in the hand.
        const auto held = std::ranges::find(m_vPictures, HeldName(), &HeadPicture::widget);
        if (held == m_vPictures.end() || !m_Heads.Move(held->stand - 1, stand - 1))
            return;
        LetGo();
        m_iClickOnShaft = kNoStand;
        // The old stand is now empty and the new one taken, so their cursors change places.
        RegisterStandTargets();
        if (IsSolved())
            Finish();
        Refresh();
    }

    // Only attaches the picture to the cursor and notes the stand. The board does not change until
    // the head is set down.
    void TakeHead(int stand)
    {
        const HeadName* name = std::ranges::find(kHeadNames, HeadOn(stand), &HeadName::head);
        if (name == std::end(kHeadNames))
            return Remark(LOC_GET_STRING("It seems to be good place to set some head here..."));
        GetGameCursor().AttachWidget(Widget(name->prefix, stand).Get(), Carry::Forever, /*resize=*/true);
        m_iClickOnShaft = stand;
    }

    // A press beside the stands puts a head back, and a wolf coin too.
    bool OnPress(TPoint /*point*/) override
    {
        const auto isHeld = [](const HeadName& name) { return Holds(name.prefix, Match::Containing); };
        // Over a stand the press is left to OnStandClick, which may want to set the head down
        // there.
        if (std::ranges::any_of(kHeadNames, isHeld) && StandOf(GetWidgetNameUnderPointer()) == kNoStand)
            PutBack();
        return false;
    }

    // Enough to undo a carry, since the board never changed and UpdateVisuals returns the picture
    // to its home.
    void PutBack()
    {
        LetGo();
        Refresh();
    }

    // The heads stay as they are.
    void Skip() override { Finish(); }

    // Reached by sorting the heads or by skipping. The stand targets go, so the heads stay as they
    // are from here on, and only now do the symbol and the corner with the spider become
    // available.
    void Finish()
    {
        for (int stand = 1; stand <= kStandCount; ++stand)
            RemoveTargetObject(Numbered("Target_", stand));
        PlayTaskDoneSound();
        kBear.Play();
        ShowPickableObject("simbol");
        // Closes the puzzle for good. IsPuzzleOpen looks at this value, so a skipped game does not
        // start again on the next visit.
        m_iCurState = 1;
        EndPuzzle();
        AddTargetObject("Target_Zoom1", CursorKind::Zoom);
    }

    Head HeadOn(int stand) const { return Head(m_Heads.At(stand - 1)); }
    // Compares all five cells, so the empty stand has to be the right one too.
    bool IsSolved() const { return std::ranges::equal(m_Heads.GetTokens(), kGoal); }
    bool IsPuzzleOpen() const { return m_iCurState == 0; }

    // The rewards

    void OnSpiderClick()
    {
        // With something other than the broom in hand nothing happens.
        if (IsEmptyHanded()) {
            Remark(LOC_GET_STRING("Uh... I am afraid of spiders..."));
            kSpiderThreatens.Play();
        } else if (UseUp(kBroom)) {
            m_bBroomUsed = true;
            // The coin can be picked only after the spider has been driven off, because it is not
            // registered before.
            AddPickableObject("zoom_wolf1_1_12", "inventory_wolf1_3_1h1", LOC_GET_PICITEM("inventory_wolf1_3_1h1", "Wolf Coin"));
            kSpiderFlees.Play();
        }
    }

    void OnPicked(std::string_view widget) override
    {
        // The symbol needs only its flag. The coin is the last thing in its corner, so the
        // close-up is finished and the target that opens it removed.
        if (widget == "simbol") {
            m_bSymbolTaken = true;
        } else if (widget == "zoom_wolf1_1_12") {
            m_bWolfCoinTaken = true;
            m_Corner.Finish();
            RemoveTargetObject("Target_Zoom1");
            Refresh();
        }
    }

    // Hints

    bool MakeHint() override
    {
        // What can be picked comes first, then the open close-up, then the puzzle, and the corner
        // last.
        if (HintPickableObject())
            return true;
        if (m_Corner.IsOpen() && CanChaseSpider())
            return SpendHint("zoom_target_spider", LOC_GET_STRING("I can use broom to get away spider..."));
        if (m_Corner.IsOpen())
            return FreeHint(kBesideCloseUp);
        // The remark is all the help there is for the heads. The result is false because no target
        // is pointed out.
        if (IsPuzzleOpen()) {
            Remark(LOC_GET_STRING("It seems the heads are mixed I need to fix them..."));
            return false;
        }
        // The puzzle is over and the symbol is still here, but HintPickableObject could not point
        // to it a moment ago.
        if (!m_bSymbolTaken)
            return false;
        return HasWorkInCorner() ? FreeHint("Target_Zoom1") : HintNothingToDo();
    }

    bool HasWork(VisitedScenes& /*visited*/) override { return IsPuzzleOpen() || !m_bSymbolTaken || HasWorkInCorner(); }
    // There is something to do with the broom in the inventory, or with the spider gone and the
    // coin still there. A corner guarded by the spider does not count without the broom.
    bool HasWorkInCorner() const { return CanChaseSpider() || (m_bBroomUsed && !m_bWolfCoinTaken); }
    bool CanChaseSpider() const { return !m_bBroomUsed && Has(kBroom); }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_Corner.m_bOpen);
        saved.Field("m_bSymbolTaken", m_bSymbolTaken);
        saved.Board("m_shaft", m_Heads);
        saved.Field("m_bWolfCoinTaken", m_bWolfCoinTaken);
        saved.Field("m_bBroomUsed", m_bBroomUsed);
        saved.Field("m_iClickOnShaft", m_iClickOnShaft);
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Animations(kBear, kSpiderFlees);

        // Sorted heads take no clicks, so they could never end a puzzle that is still open.
        const bool hasBadStand = m_iClickOnShaft < kNoStand || m_iClickOnShaft > kStandCount;
        // Only a game being read is corrected. A stand outside 0 to 5, such as 6, also brings the
        // whole board back to its start, and the noted stand is cleared with it, since it would
        // refer to the old arrangement.
        if (saved.IsReading() && (hasBadStand || (IsSolved() && IsPuzzleOpen()))) {
            m_Heads.Reset();
            m_iClickOnShaft = kNoStand;
        }
    }

    // The starting order for stands 1 to 5. The rule accepts every pair of stands, so heads need
    // not go to a neighbouring one.
    TokenBoard m_Heads{{Boar, NoHead, Lion, Wolf, Elk}, [](int /*from*/, int /*to*/) { return true; }};
    int m_iClickOnShaft = kNoStand; // from which a head was last taken
    // Filled anew on every entry and therefore not saved.
    std::vector<HeadPicture> m_vPictures;
    bool m_bSymbolTaken = false;
    bool m_bWolfCoinTaken = false;
    bool m_bBroomUsed = false;

    // The coin is listed here although OnSpiderClick registers it only later.
    TCloseUp m_Corner{*this, {.layout = "screen\\Screen1_12\\zoom\\layout.xml", .closeAction = "S1_12_ZOOM1_CLOSE", .origin = {312, 552}, .clipped = true, .pickables = {"zoom_wolf1_1_12"}}};
};

} // namespace

// The unnamed namespace above keeps the class to this file, so the macro must follow it here.
SCENE_FACTORY(Screen_1_12)
