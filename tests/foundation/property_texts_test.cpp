/*
 * Checks how bonuses become text, with a few tip rows loaded in place of the full table. Shares
 * are shown as whole percentages, and an item's negative bonus gets no entry.
 */
#include "foundation/property_texts.h"

#include <gmock/gmock.h>

#include "tables/item_tables.h"
#include "tables/troop_tables.h"
#include "tests/tables/table_fixture.h"

namespace ostrevan::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(PropertyTexts, NameOnlyPositiveBonusesAndRoundHalvesToEven) {
    LoadRows("warn_err_tips", "127|Attack\n129|Critical\n138|No talent\n282|{0} +{1}%\n");

    EquipInfo ring;
    // Both shares are exact in binary, so they are true halves: 12.5 goes down to 12 and 37.5 up
    // to 38.
    ring.Attack = 0.125f;
    ring.Defense = -0.5f;
    ring.Crit = 0.375f;
    EXPECT_THAT(ZelCmn::GetEquipValidProperty(ring),
                ElementsAre(FieldsAre("atk_icon", "Attack", 12), FieldsAre("crit_icon", "Critical", 38)));

    SoldierMBInfo troop;
    EXPECT_EQ(ZelCmn::GetSoldierTalentStr(troop), "No talent");
    troop.ATKAdd = 0.1f;
    troop.CritAdd = 0.05f;
    EXPECT_EQ(ZelCmn::GetSoldierTalentStr(troop), "Critical +5%");
}

}  // namespace
}  // namespace ostrevan::test
