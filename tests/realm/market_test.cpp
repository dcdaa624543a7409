/*
 * Checks that the realm refills its market: an offer taken by a lord lowers the number on offer by
 * one, and two hours later the number is back where it was.
 */
#include "realm/core/realm.h"
#include "records/market_records.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace std::chrono_literals;

TEST_F(RealmTest, ASeededOfferThatIsTakenIsFollowedByAnother) {
    realm::Lord& lord = server.AddLord("Baldwyn");
    // Reads the total in the reply's head, not the size of the page, so the page size of 10 does
    // not limit the count.
    const auto offers = [&] {
        return server
            .Ask<OfferPage>(lord, CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T{.nOfferResType3 = RESOURCE_TYPE::ALL,
                                                                       .nRequireResType4 = RESOURCE_TYPE::ALL,
                                                                       .nPageSize6 = 10})
            .head.nTotalNum3;
    };
    const uint32_t standing = offers();
    // A page of one gives the id of an offer that certainly stands when it is taken.
    const auto newest = server.Ask<OfferPage>(
        lord, CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T{
                  .nOfferResType3 = RESOURCE_TYPE::ALL, .nRequireResType4 = RESOURCE_TYPE::ALL, .nPageSize6 = 1});
    ASSERT_EQ(server
                  .Ask<STC_GAMECMD_MARKET_RESOURCE_TRADE_T>(
                      lord, CTS_GAMECMD_MARKET_RESOURCE_TRADE_T{.nEventID3 = newest.units.at(0).nEventID1})
                  .nRst1,
              STC_GAMECMD_MARKET_RESOURCE_TRADE_T::enum_rst::RST_OK);
    EXPECT_EQ(offers(), standing - 1);
    PassTime(2h);
    EXPECT_EQ(offers(), standing);
}

}  // namespace
}  // namespace ostrevan::test
