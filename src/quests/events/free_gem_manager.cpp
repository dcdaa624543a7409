/*
 * Keeps the state of the free diamond offers and decides which of them are listed. A status reply
 * replaces the whole map; a successful claim pays the diamonds and closes its one offer. After
 * either, an open FreeGemWin is refilled and picks its rows by asking IsListed.
 */
#include "quests/events/free_gem_manager.h"

#include "connection/requests.h"
#include "foundation/common_data.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "quests/events/free_gem_win.h"
#include "tables/server_tables.h"

namespace ostrevan {
namespace {

bool IsOn(CMN_DEF define) { return ZelCmn::GetCmnDefNum(define) == 1; }

// Keeps the web offer wall out of the Google Play and Amazon builds.
bool StoreAllowsWebOffers() {
    return CommonData::VERSION != VERSION_TYPE::GOOGLE_PLAY && CommonData::VERSION != VERSION_TYPE::AMAZON_STORE;
}

}  // namespace

void FreeGemManager::ReqFreeGemData() { SendAndAwait(CTS_GAMECMD_GET_FREE_DIAMOND_STATUS_T{}); }

void FreeGemManager::ReqClaimFreeGem(FreeOffer excel_id) {
    SendAndAwait(CTS_GAMECMD_FETCH_FREE_DIAMOND_T{.nExcelID3 = excel_id});
}

void FreeGemManager::ReqFreeGemDataRst(const FreeDiamondList& reply) {
    // Asked at login as well as as the offers open.
    if (Refused(reply.head.nRst1, {}, {.shown_in = {PrefabName::FreeGemWin}})) return;
    // Offers absent from the new reply must go, because IsListed trusts an entry here over the
    // defines.
    FreeGemStatusMap.clear();
    for (const FreeDiamondStatus& unit : reply.units) FreeGemStatusMap[unit.nExcelID1] = unit;
    if (auto* window = FreeGemWin::Find()) window->InitialData();
}

void FreeGemManager::ReqClaimFreeGemRst(const STC_GAMECMD_FETCH_FREE_DIAMOND_T& reply) {
    // Already paid, on another device: the offers show what is left. Whatever the code, nothing was paid; diamonds
    // that cannot be held leave the offer to claim later.
    constexpr int32_t kHeldAtMost = -11;
    if (Refused(reply.nRst1,
                {{kHeldAtMost, MB_TEXT::FREE_DIAMONDS_HELD_AT_MOST}, {Refusal::kEveryOtherCode, Refusal::Gone}},
                {.ask_again = [this] { ReqFreeGemData(); }})) {
        return;
    }
    PlayerInfoManager::instance().AddDiamonds(reply.nDiamond3);
    // Looked up with find, since operator[] would add a zeroed entry, and that would hide an offer
    // listed through its define.
    if (const auto status = FreeGemStatusMap.find(reply.nExcelID2); status != FreeGemStatusMap.end()) {
        // Takes the offer off the list right away, without asking the server again. It must
        // precede the refill below.
        status->second.CanFetch4 = 0;
    }
    if (auto* window = FreeGemWin::Find()) window->InitialData();
    Prompt(MB_TEXT::GOT_GEM_REARD, reply.nDiamond3);
}

bool FreeGemManager::IsListed(FreeOffer offer) const {
    if (offer == FreeOffer::kOtherStore || (offer == FreeOffer::kRate && !can_rate)) return false;
    // The server's word comes first: with bOnOff2 at 1 and CanFetch4 at 0, a video offer is hidden
    // even if its define is on. The defines decide only for offers without a status.
    if (const auto status = FreeGemStatusMap.find(offer); status != FreeGemStatusMap.end()) {
        return status->second.bOnOff2 == 1 && status->second.CanFetch4 == 1;
    }
    switch (offer) {
        case FreeOffer::kVideo: return IsOn(CMN_DEF::OPEN_ADCOLONY) || IsOn(CMN_DEF::OPEN_FLURRY);
        case FreeOffer::kOfferWall: return IsOn(CMN_DEF::OPEN_TAPJOY);
        case FreeOffer::kWebOfferWall: return IsOn(CMN_DEF::OPEN_TAPJOY) && StoreAllowsWebOffers();
        // Other offers, such as kRate and kSecondVideo, need a status to be listed.
        default: return false;
    }
}

}  // namespace ostrevan
