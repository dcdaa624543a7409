/*
 * Checks how a formation is written and read as text, cut down to the troops at hand and rebuilt
 * from an army.
 */
#include "world/deploy/placement.h"

#include <gtest/gtest.h>

namespace ostrevan::test {

TEST(Formation, IsStoredAsTextAndAnythingUnsoundIsEmpty) {
    const Selection placement{{0, {3, 2, 250}}, {4, {1, 5, 80}}};
    EXPECT_EQ(FormationText(placement), "0*3*2*250:4*1*5*80");
    EXPECT_EQ(ParseFormation("4*1*5*80:0*3*2*250"), placement);
    // Cells run from 0 to 5, and one bad entry discards the whole text.
    for (const char* text : {"", "0*3*2", "0*3*2*x", "6*3*2*250", "-1*3*2*250", "0*3*2*250:1*1", "0*3*2*99999999999"}) {
        EXPECT_TRUE(ParseFormation(text).empty()) << text;
    }
}

TEST(Placement, SharesAStackOutUntilItIsGone) {
    const StackMap available{{"1_1", {1, 1, 400}}};
    Selection placement{{1, {1, 1, 300}}, {2, {2, 1, 50}}, {4, {1, 1, 300}}, {5, {1, 1, 10}}};
    EXPECT_TRUE(FitToTroops(placement, available));
    // Cell 1 takes 300 of the 400, cell 4 the remaining 100 and cell 5 nothing. A troop that is
    // not available drops to 0 but keeps its cell.
    EXPECT_EQ(placement, (Selection{{1, {1, 1, 300}}, {2, {2, 1, 0}}, {4, {1, 1, 100}}, {5, {1, 1, 0}}}));

    Selection exact{{0, {1, 1, 150}}, {3, {1, 1, 250}}};
    EXPECT_FALSE(FitToTroops(exact, available));
}

TEST(Placement, LeavesOutWhatLiesOffTheGrid) {
    const ArmyDeploy army[] = {{1, 2, 3, 4, 5}, {0, 3, 1, 1, 9}, {2, 0, 1, 1, 9}};
    // Row 1, column 2 is cell 1 * 3 + 2 = 5. Without a range check, column 3 of row 0 would pass
    // for cell 3.
    EXPECT_EQ(SelectionOf(army), (Selection{{5, {3, 4, 5}}}));
}

}  // namespace ostrevan::test
