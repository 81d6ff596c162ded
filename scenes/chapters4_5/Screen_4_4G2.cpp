// The zodiac lock in the basement. Four of its signs are missing; each that the player brings shows in its slot, and
// the fourth opens the lock on the second key.
#include "scenes/common/MiniGame.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kReturnDelay = 2;
constexpr int kPieceCount = 4;

constexpr TAnimationRef kOpen{"screen\\Screen4_4G2\\open.xml"};

struct Piece {
    std::string_view item;
    TAnimationRef insert; // shows it in its slot
};

constexpr std::array<Piece, kPieceCount> kPieces{{
    {"inventory_z_cemini", TAnimationRef("screen\\Screen4_4G2\\insert_z2.xml")},
    {"inventory_z_cancer", TAnimationRef("screen\\Screen4_4G2\\insert_z3.xml")},
    {"inventory_z_scorpio", TAnimationRef("screen\\Screen4_4G2\\insert_z7.xml")},
    {"inventory_z_sacittarius", TAnimationRef("screen\\Screen4_4G2\\insert_z8.xml")},
}};

enum Progress {
    Closed,
    Open = 2, // the key lies in it
    Leaving,  // it has been taken
};

class TScreen_4_4G2 final : public TMiniGame {
public:
    // The skip action is known to the game, but the lock never waits for a skip: its pieces are found elsewhere.
    TScreen_4_4G2()
        : TMiniGame({.state = Screen_4_4G2,
                     .key = 4042,
                     .layout = "screen\\Screen4_4G2\\layout.xml",
                     .parent = Screen_4_4,
                     .skipAction = "S404G2_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({{"Target_Blocker", CursorKind::Action}});
        StartAmbience(kIndoors);
        GiveTesterItem(LOC_GET_PICITEM("inventory_z_cancer", "Cancer"), "inventory_z_cancer");
        GiveTesterItem(LOC_GET_PICITEM("inventory_z_scorpio", "Scorpio"), "inventory_z_scorpio");
        GiveTesterItem(LOC_GET_PICITEM("inventory_z_cemini", "Cemini"), "inventory_z_cemini");
        GiveTesterItem(LOC_GET_PICITEM("inventory_z_sacittarius", "Sacittarius"), "inventory_z_sacittarius");
        AddTargets({{"Target_Back", CursorKind::GoBack}});
        Restore();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        ShowWhen({{"puzzle3b_center_highlighted", m_iCurState == Closed}, {"Target_Blocker", m_iCurState == Closed}});
    }

    // The lock

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "Target_Blocker"))
            return PutPieceIn();
    }

    void PutPieceIn()
    {
        if (IsEmptyHanded())
            return Remark(LOC_GET_STRING("A few symbols are missing."));
        const auto piece = std::ranges::find_if(kPieces, [](const Piece& piece) { return Holds(piece.item); });
        if (piece == kPieces.end() || !UseUp(piece->item))
            return;
        piece->insert.Play();
        if (++m_iZodiacSetCnt == kPieceCount)
            OpenLock();
    }

    void OpenLock()
    {
        RemoveTargetObject("Target_Blocker");
        AddPickableObject("puzzle3b__key", "inventory_key_2", LOC_GET_PICITEM("inventory_key_2", "Key"));
        m_iCurState = Open;
        EndPuzzle();
        AddTask("task_loc4_basement_p2");
        kOpen.Play();
        Refresh();
    }

    void Skip() override { OpenLock(); }

    void OnPicked(std::string_view widget) override
    {
        if (widget != "puzzle3b__key")
            return;
        m_iCurState = Leaving;
        ReturnAfter(kReturnDelay);
        Refresh();
    }

    // Hints

    bool IsPieceAtHand() const
    {
        return m_iCurState == Closed && std::ranges::any_of(kPieces, [](const Piece& piece) { return Has(piece.item); });
    }

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (IsPieceAtHand())
            return SpendHint("Target_Blocker", LOC_GET_STRING("I should set found zodiac puzzle here..."));
        return FreeHint("Target_Back");
    }

    bool HasWork(VisitedScenes& /*visited*/) override { return IsPieceAtHand() || m_iCurState == Open; }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Field("m_iZodiacSetCnt", m_iZodiacSetCnt);
        // Nothing here steers by these, but saved games carry them, and they go back as they were read.
        saved.Field("m_iZodiacSeqCnt", m_iZodiacSeqCnt);
        saved.Field("m_iZodiacPressSeqCnt", m_iZodiacPressSeqCnt);
        saved.Field("m_iZodiacCodeCnt", m_iZodiacCodeCnt);
        saved.Fields("m_iZodiacCode", m_iZodiacCode);
        saved.Animations(kOpen, kPieces[0].insert, kPieces[1].insert, kPieces[2].insert, kPieces[3].insert);
    }

    int m_iZodiacSetCnt = 0; // pieces put in
    int m_iZodiacSeqCnt = 2;
    int m_iZodiacPressSeqCnt = 0;
    int m_iZodiacCodeCnt = 0;
    std::array<int, 8> m_iZodiacCode{};
};

} // namespace

SCENE_FACTORY(Screen_4_4G2)
