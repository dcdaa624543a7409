/*
 * Plays six refused claims by tapping through the city menu, three codes for an alliance gift and
 * the same three for a free-diamond offer. Each row of kClaims pairs a lambda that opens the
 * window with one that taps the claim, and the test logs in before it hands the row to PlayRow.
 * The expected text is the same in all six rows; only the status request differs between gifts and
 * offers.
 */
#include <vector>

#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "realm/core/deeds.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"

// An alliance gift box or a free-diamond offer that the realm refuses, whatever the code it gives, was taken or has run
// out: the player hears that it has ended, and the window asks again for what is left.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;

class ClaimedElsewhere : public RefusalRows<AllianceJourney>,
                         public ::testing::WithParamInterface<RefusalRow<ClaimedElsewhere>> {
public:
    using Journey::Tap;

    // The alliance is joined first and AldricStone's purchase announced second, so that the gift
    // window, opened last, has a box for kOpenBox to tap.
    void OpenGifts() {
        JoinAlliance("DawnWardens");
        server().LordNamed("AldricStone").Announce(realm::DiamondsBought{500, true});
        Tap("CityMenu", "alliance_btn");
        Tap(PrefabName::GuildInfoWin, "gift_btn");
    }
};

using Claim = RefusalRow<ClaimedElsewhere>;

const auto kOpenGifts = [](ClaimedElsewhere& t) { t.OpenGifts(); };
// The fixture makes Tap public because these lambdas stand outside the class.
const auto kOpenBox = [](ClaimedElsewhere& t) { t.Tap(PrefabName::GuildGiftWin, "open_btn"); };
const auto kOpenOffers = [](ClaimedElsewhere& t) { t.Tap("CityMenu", "FreeGemBtn"); };
const auto kTakeOffer = [](ClaimedElsewhere& t) { t.Tap(PrefabName::FreeGemWin, "item00/get_btn"); };

const std::vector<Claim> kClaims = {
    {"a gift opened elsewhere", kOpenGifts, GAMECMD_FETCH_RECHARGE_GUILD_AWARD, -1, kOpenBox, MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_RECHARGE_GUILD_AWARD},
    {"a gift run out", kOpenGifts, GAMECMD_FETCH_RECHARGE_GUILD_AWARD, -2, kOpenBox, MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_RECHARGE_GUILD_AWARD},
    {"a gift refused with another code", kOpenGifts, GAMECMD_FETCH_RECHARGE_GUILD_AWARD, 7, kOpenBox,
     MB_TEXT::ALREADY_ENDED, GAMECMD_GET_RECHARGE_GUILD_AWARD},
    {"an offer paid elsewhere", kOpenOffers, GAMECMD_FETCH_FREE_DIAMOND, -1, kTakeOffer, MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_FREE_DIAMOND_STATUS},
    {"an offer gone", kOpenOffers, GAMECMD_FETCH_FREE_DIAMOND, -2, kTakeOffer, MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_FREE_DIAMOND_STATUS},
    {"an offer refused with another code", kOpenOffers, GAMECMD_FETCH_FREE_DIAMOND, 7, kTakeOffer,
     MB_TEXT::ALREADY_ENDED, GAMECMD_GET_FREE_DIAMOND_STATUS},
};

TEST_P(ClaimedElsewhere, SaysItHasEndedAndAsksAgain) {
    LogInAsVeteran();
    PlayRow(GetParam());
    // Code 7 must lead to ALREADY_ENDED just as -1 and -2 do, without the general REFUSED_NOW
    // showing as well.
    EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::REFUSED_NOW)));
}

INSTANTIATE_TEST_SUITE_P(Refusals, ClaimedElsewhere, ::testing::ValuesIn(kClaims), RowName{});

}  // namespace
}  // namespace ostrevan::test
