// The player record, other lords' cards, the switches of the settings window, and gift codes.

#include "realm/core/feature.h"
#include "records/player_records.h"

namespace ostrevan::realm {
namespace {

constexpr int32_t kNoSuchLord = -1;
constexpr std::string_view kGiftCode = "WELCOME";
constexpr Goods kGift{.gold = 5'000, .diamonds = 200};

struct GiftCodes {
    bool redeemed = false;
};

// The client's login gate waits for the number of finished quests, which it never asks for or reads. Sending it here
// also keeps the record from being the reply that ends the gate, when the client would need it before it has read it.
Bytes GetRecord(Lord& lord, const CTS_GAMECMD_GET_CHAR_ATB_T&) {
    lord.Push(GAME_MSG::GAMECMD_GET_FINISHED_QUEST_NUM, BareReply{});
    return lord.TakeRecord();
}

Bytes GetShortRecord(Lord& lord, const CTS_GAMECMD_GET_SIMPLE_CHAR_ATB_T&) { return lord.ShortRecord(); }

STC_GAMECMD_GET_KICK_CLIENT_ALL_T GetRetiredClients(Lord&, const CTS_GAMECMD_GET_KICK_CLIENT_ALL_T&) { return {}; }

STC_GAMECMD_GET_PLAYER_CARD_T GetCard(Lord& lord, const CTS_GAMECMD_GET_PLAYER_CARD_T& request) {
    const Lord* other = lord.realm.FindLord(request.nAccountID3);
    if (!other) return Refuse(kNoSuchLord);
    return {
        .nAccountID2 = other->id,
        .szName4 = other->name,
        .nLevel5 = other->level,
        .nHeadID6 = other->portrait,
        .nVip7 = other->vip,
        .bVipDisplay8 = other->shows_vip,
        .nArmyForce9 = other->Force(),
        .nGuildID10 = other->AllianceNumber(),
        .szGuildName12 = other->AllianceName(),
    };
}

BareReply ShowVip(Lord& lord, const CTS_GAMECMD_SET_VIP_DISPLAY_T& request) {
    lord.shows_vip = request.bDisplay3 != 0;
    return {};
}

CTSCMD::STC_GAMECMD_OPERATE_SET_VIP_DISPLAY_T ShowVipTheOldWay(
    Lord& lord, const CTSCMD::CTS_GAMECMD_OPERATE_SET_VIP_DISPLAY_T& request) {
    lord.shows_vip = request.bVipDisplay3 != 0;
    return {.bVipDisplay2 = lord.shows_vip};
}

STC_GAMECMD_CLOSE_SELF_SCOUT_MAIL_T CloseScoutMail(Lord& lord, const CTS_GAMECMD_CLOSE_SELF_SCOUT_MAIL_T& request) {
    lord.refuses_scout_mail = request.bClose3 != 0;
    return {.bClose2 = lord.refuses_scout_mail};
}

STC_GAMECMD_USE_CARD_T Redeem(Lord& lord, const CTS_GAMECMD_USE_CARD_T& request) {
    using enum STC_GAMECMD_USE_CARD_T::enum_rst;
    constexpr int32_t kHeldTooMany = -30;  // the code stays unused until all that it gives can be held
    if (request.szCard4 != kGiftCode) return Refuse(RST_CHECK_ERROR);
    if (lord.State<GiftCodes>().redeemed) return Refuse(RST_ALREADY_USED);
    if (!lord.HasRoomFor(kGift)) return Refuse(kHeldTooMany);
    lord.State<GiftCodes>().redeemed = true;
    lord.Grant(kGift);
    return {};
}

const Feature kPlayer("player", {GetRecord, GetShortRecord, GetRetiredClients, GetCard, ShowVip, ShowVipTheOldWay,
                                 CloseScoutMail, Redeem});

}  // namespace
}  // namespace ostrevan::realm
