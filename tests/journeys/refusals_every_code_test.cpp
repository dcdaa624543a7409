#include <ostream>
#include <string>
#include <vector>

#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "realm/core/deeds.h"
#include "tests/support/alliance_journey.h"

// An alliance gift box or a free-diamond offer that the realm refuses, whatever the code it gives, was taken or has run
// out: the player hears that it has ended, and the window asks again for what is left.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;

enum class Claim { kGift, kFreeDiamonds };

struct Refused {
    const char* name;
    Claim claim;
    int32_t code;
};

void PrintTo(const Refused& row, std::ostream* out) { *out << row.name; }

class ClaimedElsewhere : public AllianceJourney, public ::testing::WithParamInterface<Refused> {};

TEST_P(ClaimedElsewhere, SaysItHasEndedAndAsksAgain) {
    const Refused& row = GetParam();
    LogInAsVeteran();
    const bool gift = row.claim == Claim::kGift;
    const GAME_MSG list = gift ? GAMECMD_GET_RECHARGE_GUILD_AWARD : GAMECMD_GET_FREE_DIAMOND_STATUS;
    if (gift) {
        JoinAlliance("DawnWardens");
        server().LordNamed("AldricStone").Announce(realm::DiamondsBought{500, true});
        Tap("CityMenu", "alliance_btn");
        Tap(PrefabName::GuildInfoWin, "gift_btn");
    } else {
        Tap("CityMenu", "FreeGemBtn");
    }
    const size_t asked = server().RawRequests(list).size();
    server().RefuseNext(gift ? GAMECMD_FETCH_RECHARGE_GUILD_AWARD : GAMECMD_FETCH_FREE_DIAMOND, row.code);
    if (gift) {
        Tap(PrefabName::GuildGiftWin, "open_btn");
    } else {
        Tap(PrefabName::FreeGemWin, "item00/get_btn");
    }
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
    EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::REFUSED_NOW)));
    EXPECT_GT(server().RawRequests(list).size(), asked);
}

INSTANTIATE_TEST_SUITE_P(Refusals, ClaimedElsewhere,
                         ::testing::Values(Refused{"GiftOpened", Claim::kGift, -1},
                                           Refused{"GiftRunOut", Claim::kGift, -2},
                                           Refused{"GiftOtherCode", Claim::kGift, 7},
                                           Refused{"OfferPaid", Claim::kFreeDiamonds, -1},
                                           Refused{"OfferGone", Claim::kFreeDiamonds, -2},
                                           Refused{"OfferOtherCode", Claim::kFreeDiamonds, 7}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ostrevan::test
