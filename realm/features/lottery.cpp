// The two lotteries.

#include <algorithm>

#include "realm/core/feature.h"
#include "realm/features/items.h"
#include "realm/features/rank_events.h"
#include "records/purchase_records.h"
#include "tables/purchase_tables.h"

namespace ostrevan::realm {
namespace {

using enum LOTTERY_AWARD_TYPE;
using Prizes = std::vector<LotteryUnit>;

// From the commonest to the rarest.
Prizes PrizesOf(DrawType kind) {
    // A kind outside these two cases falls through to the empty list at the end, and both callers
    // read an empty list as a refusal. Order matters here, because Pick favours the front of the
    // list.
    switch (kind) {
        case DrawType::NORMAL_DRAW:
            return {{1, ITEM, 2001},  {2, ITEM, 2011}, {3, ITEM, 2021}, {4, ITEM, 3002}, {5, ITEM, 50001},
                    {6, ITEM, 11001}, {7, ITEM, 9001}, {8, EQUIP, 201}, {9, EQUIP, 204}};
        case DrawType::HIGH_DRAW:
            return {{1, ITEM, 2033}, {2, ITEM, 3004},  {3, ITEM, 50003}, {4, ITEM, 8001}, {5, ITEM, 1101},
                    {6, ITEM, 9002}, {7, ITEM, 40001}, {8, EQUIP, 402},  {9, EQUIP, 504}};
    }
    return {};
}

LotteryContent GetPrizes(Lord&, const CTS_GAMECMD_GET_LOTTERY_CONTENT_T& request) {
    const Prizes prizes = PrizesOf(request.nType3);
    // An unknown kind is refused here, so a reply that lists prizes has at least one.
    if (prizes.empty()) return Refuse(-1);
    return {{.nType2 = request.nType3}, prizes};
}

// The lower of two throws.
LotteryUnit Pick(Realm& realm, const Prizes& prizes) {
    // The list must not be empty. If throws are even, nine prizes give the first 17 chances in 81
    // and the last just 1, since both throws must land on the last.
    const auto count = static_cast<uint32_t>(prizes.size());
    const uint32_t first = realm.dice.Below(count);
    return prizes[std::min<uint32_t>(first, realm.dice.Below(count))];
}

// Refusals come first, then payment, then the pick and the grant, so a lord without room is turned
// away before he pays.
DrawReply Draw(Lord& lord, const CTS_GAMECMD_DRAW_LOTTERY_T& request) {
    using enum STC_GAMECMD_DRAW_LOTTERY_T::enum_rst;
    const Prizes prizes = PrizesOf(request.nType3);
    if (prizes.empty()) return Refuse(RST_NO_SUCH_DRAW);
    const LotteryMBInfo& terms = ZelCmn::GetLotteryInfo(static_cast<uint32_t>(request.nType3));
    // Whatever the draw gives must find its place: it is paid before it is known.
    const bool may_give_equipment =
        std::ranges::any_of(prizes, [](const LotteryUnit& prize) { return prize.nAwardType2 == EQUIP; });
    // Both lists hold equipment, so a lord without room for it is refused even if an item would
    // have come up.
    if (may_give_equipment && !HasRoomForEquipment(lord)) return Refuse(RST_EQUIP_FULL);
    const auto has_no_room = [&](const LotteryUnit& prize) {
        return prize.nAwardType2 == ITEM && !lord.HasRoomFor(prize.nAwardID3, 1);
    };
    // One item he can't hold one more of is enough to refuse the whole draw.
    if (std::ranges::any_of(prizes, has_no_room)) return Refuse(RST_HELD_TOO_MANY);

    // The kind of draw sets its price, whatever the request says it means to pay with.
    DrawReply reply;
    if (request.nType3 == DrawType::HIGH_DRAW) {
        if (!lord.Pay(Goods{.diamonds = terms.DiamondPrice})) return Refuse(RST_DIAMOND_NOT_ENOUGH);
        reply.head.bUseDiamond7 = 1;
        reply.head.nDiamond6 = terms.DiamondPrice;
    } else {
        // The item spent is taken silently and listed in the reply instead.
        if (!lord.TakeItem(terms.DrawPointID, terms.DrawPointNum, Notice::kSilent)) return Refuse(RST_ITEM_NOT_ENOUGH);
        reply.units.push_back({terms.DrawPointID, terms.DrawPointNum});
    }

    const LotteryUnit prize = Pick(lord.realm, prizes);
    reply.head.nAwardChanceType2 = prize.nChanceType1;
    reply.head.nAwardType3 = prize.nAwardType2;
    reply.head.nAwardID4 = prize.nAwardID3;
    if (prize.nAwardType2 == ITEM) {
        lord.GrantItem(prize.nAwardID3, 1, Notice::kSilent);
    } else {
        // One piece is asked for, and its id goes into the reply.
        for (const EquipUnit& piece : MakeEquipment(lord, prize.nAwardID3, 1)) reply.head.nEquipID5 = piece.nEquipID1;
    }
    // The score depends on the kind of draw, not on the prize.
    if (TuningOf(EventId::RiseofEmpire).Counts(RISEOFEMPIRE_EVENT_TYPE::LOTTERY)) {
        AddScore(lord, EventId::RiseofEmpire, terms.DevelopPoint);
    }
    return reply;
}

const Feature kLottery("lottery", {GetPrizes, Draw});

}  // namespace
}  // namespace ostrevan::realm
