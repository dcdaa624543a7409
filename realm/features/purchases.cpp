// Diamonds bought and given: the store's receipts, the gifts that purchases earn, and the reward for a rating.

#include <algorithm>
#include <map>
#include <set>

#include "realm/core/feature.h"
#include "records/purchase_records.h"
#include "tables/purchase_tables.h"
#include "tables/reward_text.h"

namespace ostrevan::realm {
namespace {

constexpr uint32_t kRatingDiamonds = 20;

struct Till {
    std::set<std::string> receipts;
};

struct Rating {
    bool rewarded = false;
};

// The product id is the receipt's second word: the game's prefix and the package's diamonds.
const RechargeDiamond* PackageOf(std::string_view receipt) {
    if (std::ranges::count(receipt, ' ') != 3) return nullptr;
    std::string_view product = receipt.substr(receipt.find(' ') + 1);
    product = product.substr(0, product.find(' '));
    if (!product.starts_with(kDiamondProductPrefix)) return nullptr;
    const auto diamonds = ParseCount(product.substr(kDiamondProductPrefix.size()));
    for (const auto& [price, package] : CommonMB::RechargeDiamond_Map) {
        if (diamonds == package.DiamondNum) return &package;
    }
    return nullptr;
}

// The client adds the items itself when it is told of the gift.
std::vector<ItemUnit> GrantGift(Lord& lord, uint32_t diamonds, std::string_view item_text) {
    lord.Grant(Goods{.diamonds = diamonds});
    std::vector<ItemUnit> items;
    for (const LootUnit& item : ParseItemRewards(item_text)) {
        items.push_back({item.nExtData2, static_cast<uint32_t>(item.nNum3)});
        lord.GrantItem(item.nExtData2, items.back().nNum2, Notice::kSilent);
    }
    return items;
}

// The diamonds of the gifts that buying from `before` to `after` earns.
uint64_t EarnedGiftDiamonds(uint32_t before, uint64_t after) {
    uint64_t diamonds = before == 0 ? static_cast<uint64_t>(CommonMB::FirstBuyReward_Info.Gems) : 0;
    for (const auto& [key, tier] : CommonMB::TotalBuyReward_Map) {
        const auto needed = static_cast<uint32_t>(tier.TotalGems);
        if (needed > before && needed <= after) diamonds += static_cast<uint32_t>(tier.RewardGems);
    }
    return diamonds;
}

// Whether he can hold every item of the gifts that buying from `before` to `after` earns.
bool HasRoomForGiftItems(const Lord& lord, uint32_t before, uint64_t after) {
    std::map<uint32_t, uint64_t> items;
    const auto add = [&](std::string_view text) {
        for (const LootUnit& item : ParseItemRewards(text)) items[item.nExtData2] += static_cast<uint64_t>(item.nNum3);
    };
    if (before == 0) add(CommonMB::FirstBuyReward_Info.ItemStr);
    for (const auto& [key, tier] : CommonMB::TotalBuyReward_Map) {
        const auto needed = static_cast<uint32_t>(tier.TotalGems);
        if (needed > before && needed <= after) add(tier.ItemStr);
    }
    return std::ranges::all_of(items, [&](const auto& item) { return lord.HasRoomFor(item.first, item.second); });
}

void GrantEarnedGifts(Lord& lord, uint32_t bought_before) {
    if (bought_before == 0) {
        const FirstBuyReward& gift = CommonMB::FirstBuyReward_Info;
        const auto diamonds = static_cast<uint32_t>(gift.Gems);
        lord.Push(GAME_MSG::GAMECMD_FIRST_RECHARGE_AWARD,
                  FirstRechargeAward{{.nAwardDiamond1 = diamonds}, GrantGift(lord, diamonds, gift.ItemStr)});
    }
    for (const auto& [key, tier] : CommonMB::TotalBuyReward_Map) {
        const auto needed = static_cast<uint32_t>(tier.TotalGems);
        if (needed <= bought_before || needed > lord.diamonds_bought) continue;
        const auto diamonds = static_cast<uint32_t>(tier.RewardGems);
        lord.Push(GAME_MSG::GAMECMD_TOTAL_RECHARGE_AWARD,
                  TotalRechargeAward{{.nTotalDiamond1 = needed, .nAwardDiamond2 = diamonds},
                                     GrantGift(lord, diamonds, tier.ItemStr)});
    }
}

void NoteAttempt(Lord&, const CTS_GAMECMD_LOG_RECHARGE_TRY_T&) {}

// No money changes hands, so any well-formed receipt is honoured, once.
void Redeem(Lord& lord, const CTS_GAMECMD_STORE_BILL_T& request) {
    using enum STC_GAMECMD_RECHARGE_DIAMOND_T::enum_rst;
    const auto answer = [&](STC_GAMECMD_RECHARGE_DIAMOND_T reply) {
        reply.szReceipt7 = request.szBill5;
        lord.Push(GAME_MSG::GAMECMD_RECHARGE_DIAMOND, reply);
    };
    const RechargeDiamond* package = PackageOf(request.szBill5);
    if (!package) return answer({.nRst1 = RST_BAD_RECEIPT});
    std::set<std::string>& receipts = lord.realm.State<Till>().receipts;
    if (receipts.contains(request.szBill5)) {
        return answer({.nRst1 = RST_ALREADY_CREDITED, .nAddedDiamond2 = package->DiamondNum});
    }
    // Real money is not spent on a credit that the wallet would cut: the receipt stays unused, for a later start.
    const uint32_t diamonds = package->DiamondNum + package->GiftDiamondNum;
    const uint64_t credited =
        uint64_t{diamonds} + EarnedGiftDiamonds(lord.diamonds_bought, uint64_t{lord.diamonds_bought} + diamonds);
    if (!lord.HasRoomFor(Goods{.diamonds = static_cast<int64_t>(credited)})) {
        return answer({.nRst1 = RST_DIAMONDS_AT_MOST, .nAddedDiamond2 = package->DiamondNum});
    }
    if (!HasRoomForGiftItems(lord, lord.diamonds_bought, uint64_t{lord.diamonds_bought} + diamonds)) {
        return answer({.nRst1 = RST_GIFT_HELD_TOO_MANY, .nAddedDiamond2 = package->DiamondNum});
    }
    receipts.insert(request.szBill5);

    const uint32_t bought_before = std::exchange(lord.diamonds_bought, lord.diamonds_bought + diamonds);
    lord.Grant(Goods{.diamonds = diamonds});
    lord.GrantVipPoints(package->VIPPoint);
    answer({RST_OK, package->DiamondNum, package->GiftDiamondNum, lord.vip, package->VIPPoint});
    GrantEarnedGifts(lord, bought_before);
    lord.Announce(DiamondsBought{package->DiamondNum, package->AllianceGift == 1});
}

FreeDiamondList GetOffers(Lord& lord, const CTS_GAMECMD_GET_FREE_DIAMOND_STATUS_T&) {
    return {.units = {{FreeOffer::kRate, 1, kRatingDiamonds, !lord.State<Rating>().rewarded}}};
}

STC_GAMECMD_FETCH_FREE_DIAMOND_T ClaimOffer(Lord& lord, const CTS_GAMECMD_FETCH_FREE_DIAMOND_T& request) {
    // Diamonds that cannot all be held, beside those being cut, leave the offer for later.
    constexpr int32_t kHeldAtMost = -11;
    if (request.nExcelID3 != FreeOffer::kRate || lord.State<Rating>().rewarded) return Refuse(-1);
    if (!lord.HasRoomFor(Goods{.diamonds = kRatingDiamonds})) return Refuse(kHeldAtMost);
    lord.State<Rating>().rewarded = true;
    lord.Grant(Goods{.diamonds = kRatingDiamonds});
    return {.nExcelID2 = FreeOffer::kRate, .nDiamond3 = kRatingDiamonds};
}

const Feature kPurchases("purchases", {NoteAttempt, Redeem, GetOffers, ClaimOffer});

}  // namespace
}  // namespace ostrevan::realm
