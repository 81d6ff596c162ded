// Carrying pieces on the cursor, on a made-up board that borrows the horses of the phone lock: horses 1 to 3 are the
// family, and horse 4 is a piece of the scene that is not one of them.
#include "scenes/common/CarriedPieces.h"

#include "scenes/common/Scene.h"
#include "tests/support/ScenePlayer.h"
#include "tests/support/TestPlayer.h"

namespace Testing {
namespace {

// Each click either picks a horse up or records a drop, and the record lives in saved fields so
// that the tests can read it from outside with FieldOf.
class Board final : public TScene {
public:
    Board()
        : TScene({.state = Screen_1_1G1, .key = 1011, .layout = "screen\\Screen1_01G1\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        for (int horse = 1; horse <= 4; ++horse)
            AddTargetObject(Numbered("game_horse", horse), CursorKind::Hand);
        AddTargets({{"target_cell21", CursorKind::Arrow}, {"target_cell12", CursorKind::Arrow}});
        // A later entry, such as the one after a restart, must not hand out a second pair of
        // pliers.
        if (!Has("inventory_pliers1_11"))
            GiveItem("Pliers", "inventory_pliers1_11");
        Restore();
        FadeIn();
    }

    void OnTargetClick(hxWidget& target) override
    {
        // Only an empty hand picks up. With a piece already held, a click on a horse falls through
        // to the drop below. Horse 3 is the one carried with Carry::Forever; 1 and 2 are plain
        // scene pieces.
        if (const std::optional<int> horse = m_Horses.NumberOf(NameOf(target)); horse && IsEmptyHanded())
            return m_Horses.PickUp(*horse, *horse == 3 ? Carry::Forever : Carry::ScenePiece);
        // Horse 4 is taken up without m_Horses, so Held() finds no family number for it and a
        // later click on a cell records nothing.
        if (Is(target, "game_horse4") && IsEmptyHanded())
            return TakeUp("game_horse4");
        // The number is read before Drop(), which empties the hand.
        if (const std::optional<int> horse = m_Horses.Held()) {
            m_iDropped = *horse;
            const hxVec2 point = TCarriedPieces::Drop();
            m_iDropX = int(point.x);
            m_iDropY = int(point.y);
        }
    }

    bool MakeHint() override { return HintNothingToDo(); }
    bool HasWork(VisitedScenes& /*visited*/) override { return false; }

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_iDropped", m_iDropped);
        saved.Field("m_iDropX", m_iDropX);
        saved.Field("m_iDropY", m_iDropY);
    }

    // Both ends count: game_horse1 and game_horse3 belong, game_horse4 does not.
    const TCarriedPieces m_Horses{"game_horse", 1, 3};
    // Stays 0 until a drop, as no horse of the family has that number.
    int m_iDropped = 0;
    int m_iDropX = 0;
    int m_iDropY = 0;
};

constexpr SceneFactory kBoard[] = {{Screen_1_1G1, CreateScene<Board>}};

class CarriedPieces : public testing::Test {
protected:
    CarriedPieces() { player.StartNewGame(Difficulty::Casual); }

    static int Dropped() { return FieldOf(Screen_1_1G1, "m_iDropped"); }

    // The switch carries the board's key, 1011, so the new game opens on it.
    TestPlayer player{{.scenes = kBoard, .switches = "-screen1011", .drawsEveryFrame = false}};
};

TEST(CarriedPiecesNames, OnlyTheFamilyCounts)
{
    const TCarriedPieces pointers{"red", 1, 4};
    EXPECT_EQ(pointers.NumberOf("red1"), 1);
    EXPECT_EQ(pointers.NumberOf("red4"), 4);
    // The prefix must match exactly, and the rest must be a plain number from 1 to 4, with no
    // leading zero and nothing after it.
    for (const char* other : {"red", "red0", "red5", "red03", "red1a", "red_b1", "Red2", "ared2", ""})
        EXPECT_EQ(pointers.NumberOf(other), std::nullopt) << other;
    EXPECT_EQ(pointers.Name(3), "red3");
}

TEST_F(CarriedPieces, ADropGivesTheHeldPieceAndWhereItFell)
{
    player.Click("game_horse2");
    const hxVec2 centre = Widget("target_cell21").GetCentre();
    // Cut to whole pixels, as the board cuts its drop point, so the saved numbers can be compared
    // exactly.
    const TPoint cell{int(centre.x), int(centre.y)};
    player.ClickAt(cell);
    player.Settle();
    EXPECT_EQ(Dropped(), 2);
    EXPECT_EQ(FieldOf(Screen_1_1G1, "m_iDropX"), cell.x);
    EXPECT_EQ(FieldOf(Screen_1_1G1, "m_iDropY"), cell.y);
    EXPECT_TRUE(IsEmptyHanded());
}

TEST_F(CarriedPieces, TheHeldPieceIsKnownAfterARestart)
{
    player.Click("game_horse2");
    player.Restart();
    // The board saves nothing about the held piece, so after loading its number has to come from
    // the name in the hand.
    ASSERT_EQ(HeldName(), "game_horse2");
    player.Click("target_cell12");
    player.Settle();
    EXPECT_EQ(Dropped(), 2);
}

TEST_F(CarriedPieces, WhatIsNoPieceOfTheFamilyIsNotDroppedAndGoesBack)
{
    // Read before the pick-up, since a carried piece moves with the cursor.
    const hxVec2 home = Widget("game_horse4").GetPosition();
    player.Click("game_horse4");
    player.Click("target_cell21");
    player.Settle();
    EXPECT_EQ(Dropped(), 0);
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_EQ(Widget("game_horse4").GetPosition(), home);

    player.Use("inventory_pliers1_11", "target_cell21");
    player.Settle();
    EXPECT_EQ(Dropped(), 0);
    EXPECT_TRUE(Has("inventory_pliers1_11"));
}

TEST_F(CarriedPieces, APieceCarriedForeverOutlastsAMiss)
{
    player.Click("game_horse3");
    player.ClickAt({900, 610});
    player.Settle();
    EXPECT_EQ(HeldName(), "game_horse3");
    player.Click("target_cell21");
    player.Settle();
    EXPECT_EQ(Dropped(), 3);
}

// A piece hangs by its pointer point where it has one, else by its centre, so that it lands where the player sees it.
TEST_F(CarriedPieces, APieceHangsByItsPointerPoint)
{
    Widget("game_horse1").SetFloat("PointerX", 10).SetFloat("PointerY", 20);
    const TWidgetRef plain = Widget("game_horse2");
    ASSERT_EQ(plain.GetFloat("PointerX"), 0);
    const hxVec2 centre{float(plain.GetInt("Width")) / 2, float(plain.GetInt("Height")) / 2};
    for (const auto& [horse, grip] : {std::pair{"game_horse1", hxVec2{10, 20}}, {"game_horse2", centre}}) {
        player.Click(horse);
        player.HoverAt({600, 300});
        // For horse 1 the grip is (10, 20), so with the cursor at (600, 300) its corner must be at
        // (590, 280).
        EXPECT_EQ(Widget(horse).GetPosition() + grip, (hxVec2{600, 300})) << horse;
        // A miss sends a scene piece back. Were horse 1 still held, the next round's click on
        // horse 2 would count as a drop.
        player.ClickAt({900, 610});
        player.Settle();
    }
}

} // namespace
} // namespace Testing
