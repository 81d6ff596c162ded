// The socket, on a made-up scene that borrows the first location's data: the hood takes the pliers and the rag.
#include "scenes/common/ItemSocket.h"

#include "scenes/common/Scene.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kPliers = "inventory_pliers1_11";
constexpr const char* kRag = "inventory_rag_2_01";
constexpr const char* kBattery = "inventory_akum1_01";

class Altar final : public TScene {
public:
    Altar()
        : TScene({.state = Screen_1_1, .key = 101, .layout = "screen\\Screen1_01\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargetObject("target_hood", CursorKind::Action);
        Restore();
        FadeIn();
    }

    void OnTargetClick(hxWidget& /*target*/) override
    {
        if (m_Socket.PlaceHeld())
            return Refresh();
        RemarkIfEmptyHanded("Something is missing here.");
    }

    bool MakeHint() override { return m_Socket.CanPlace() ? SpendHint("target_hood") : HintNothingToDo(); }
    bool HasWork(VisitedScenes& /*visited*/) override { return m_Socket.CanPlace(); }

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bPliersSet", m_Socket.PlacedFlag(0));
        saved.Field("m_bRagSet", m_Socket.PlacedFlag(1));
        saved.Field("m_iSteps", m_iSteps);
    }

    int m_iSteps = 0;
    TItemSocket m_Socket{{kPliers, kRag}, [this] { ++m_iSteps; }};
};

// Two bare names in one pair of braces would build one name from the two pointers, and a null step after them would
// be read as a name of its own; neither form may compile. The names listed directly still do, and so does the braced
// list with a step after it (the altar below).
template <class Socket>
concept BuildsFromTwoBracedNames = requires
{
    Socket{{"inventory_eye_l", "inventory_eye_r"}};
};
template <class Socket>
concept BuildsFromTwoBracedPointers = requires(const char* first, const char* second)
{
    Socket{{first, second}};
};
template <class Socket>
concept BuildsFromBracedNamesAndANullStep = requires
{
    Socket{{"inventory_eye_l", "inventory_eye_r"}, nullptr};
};
static_assert(!BuildsFromTwoBracedNames<TItemSocket>);
static_assert(!BuildsFromTwoBracedPointers<TItemSocket>);
static_assert(!BuildsFromBracedNamesAndANullStep<TItemSocket>);
static_assert(requires(std::string_view second) { TItemSocket{kPliers, second}; });

constexpr SceneFactory kAltar[] = {{Screen_1_1, CreateScene<Altar>}};

class ItemSocket : public testing::Test {
protected:
    ItemSocket() { player.StartNewGame(Difficulty::Casual); }

    TestPlayer player{{.scenes = kAltar, .switches = "-screen101", .drawsEveryFrame = false}};
};

TEST_F(ItemSocket, TakesEachOfItsThingsOnceInAnyOrderAndStepsOnTheLast)
{
    for (const char* item : {kBattery, kRag, kPliers})
        GiveItem(item, item);
    EXPECT_TRUE(ScenePlayer::HasWork(Screen_1_1));

    // A stranger goes back, and the socket still waits for both.
    player.Use(kBattery, "target_hood");
    player.Settle();
    EXPECT_TRUE(Has(kBattery));
    EXPECT_FALSE(FlagOf(Screen_1_1, "m_bPliersSet") || FlagOf(Screen_1_1, "m_bRagSet"));

    player.Use(kRag, "target_hood");
    player.Settle();
    EXPECT_FALSE(Has(kRag));
    EXPECT_TRUE(FlagOf(Screen_1_1, "m_bRagSet"));
    EXPECT_EQ(FieldOf(Screen_1_1, "m_iSteps"), 0);

    // Read back, the flags hold and the step does not run again.
    player.Restart();
    EXPECT_TRUE(FlagOf(Screen_1_1, "m_bRagSet"));
    player.Use(kPliers, "target_hood");
    player.Settle();
    EXPECT_EQ(FieldOf(Screen_1_1, "m_iSteps"), 1);
    EXPECT_FALSE(ScenePlayer::HasWork(Screen_1_1));
    player.Restart();
    EXPECT_EQ(FieldOf(Screen_1_1, "m_iSteps"), 1);
    EXPECT_TRUE(FlagOf(Screen_1_1, "m_bPliersSet"));
}

TEST_F(ItemSocket, AThingAlreadyPlacedIsRefusedAndAnEmptyHandHearsTheRemark)
{
    GiveItem(kRag, kRag);
    player.Use(kRag, "target_hood");
    player.Settle();
    // A second rag of the same name, which the player should never have.
    GiveItem(kRag, kRag);
    player.Use(kRag, "target_hood");
    player.Settle();
    EXPECT_TRUE(Has(kRag));
    EXPECT_FALSE(ScenePlayer::HasWork(Screen_1_1));

    player.Click("target_hood");
    EXPECT_TRUE(ScenePlayer::Says("Something is missing"));
}

} // namespace
} // namespace Testing
