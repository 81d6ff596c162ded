/*
 * Checks the rules of the skull puzzle on the board class alone, with no scene or player. A
 * computed solution is played from the start to the solved board, single moves probe what is
 * refused, and hand-written stacks probe which boards are accepted.
 */
#include "scenes/chapters2_3/SkullShafts.h"

#include "tests/scenes/chapters2_3/SkullShaftsSolver.h"

#include <gtest/gtest.h>

namespace {

TEST(SkullShafts, TheUsual31MovesSolveItAndNoneBreaksTheRule)
{
    const std::vector<Testing::ShaftMove> moves = Testing::SolveSkullShafts();
    // Five skulls take 2^5 - 1 = 31 moves.
    ASSERT_EQ(moves.size(), 31U);
    SkullShafts shafts = SkullShafts::AtStart();
    for (const auto& [skull, shaft] : moves) {
        // Asserted before every move, so the board may count as solved only after the last one.
        ASSERT_FALSE(shafts.IsSolved());
        ASSERT_TRUE(shafts.Move(skull, shaft)) << skull << " to " << shaft;
    }
    EXPECT_TRUE(shafts.IsSolved());
    EXPECT_EQ(shafts.GetStacks(), SkullShafts::Solved().GetStacks());
}

TEST(SkullShafts, ASkullGoesOnlyFromATopOntoALargerSkullOrAnEmptyShaft)
{
    SkullShafts shafts = SkullShafts::AtStart();
    EXPECT_FALSE(shafts.Move(2, 1)); // under skull 1
    EXPECT_TRUE(shafts.Move(1, 1));
    EXPECT_FALSE(shafts.Move(2, 1)); // onto a smaller one
    EXPECT_TRUE(shafts.Move(2, 2));
    EXPECT_TRUE(shafts.Move(1, 1)); // back onto its own shaft, which changes nothing
    EXPECT_EQ(shafts.GetStacks(), (SkullShafts::Stacks{{{5, 4, 3}, {1}, {2}}}));
    // Shafts run from 0 to 2 and skulls from 1 to 5, so 3 and 6 each lie one past the end.
    EXPECT_FALSE(shafts.Move(1, 3));
    EXPECT_FALSE(shafts.Move(6, 0));
    EXPECT_EQ(shafts.TopOf(0), 3);
    EXPECT_EQ(shafts.TopOf(5), std::nullopt);
}

TEST(SkullShafts, OnlyFiveDifferentSkullsEachOnALargerOneAreABoard)
{
    struct Case {
        SkullShafts::Stacks stacks;
        bool isBoard;
    };
    // Stacks run from bottom to top. Neighbours need not follow in number: 5 then 2 is fine, as 2
    // is the smaller.
    const Case cases[] = {
        {{{{5, 4, 3, 2, 1}, {}, {}}}, true},    {{{{5, 2}, {4, 3}, {1}}}, true},
        {{{{5, 4, 3, 2}, {}, {}}}, false},                                            // one is missing
        {{{{5, 4, 3, 2, 1}, {1}, {}}}, false},                                        // and one twice
        {{{{5, 4, 3, 1, 1}, {2}, {}}}, false},  {{{{4, 5, 3, 2, 1}, {}, {}}}, false}, // a larger on a smaller
        {{{{5, 4, 3, 2, 0}, {1}, {}}}, false},                                        // no such skull
        {{{{5, 4, 3, 2, 1}, {}, {-7}}}, false}, {{{{}, {}, {}}}, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(SkullShafts::FromStacks(test.stacks).has_value(), test.isBoard);
}

} // namespace
