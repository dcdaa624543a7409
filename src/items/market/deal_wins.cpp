#include "items/market/deal_wins.h"

#include <algorithm>
#include <cmath>

#include "city/building_manager.h"
#include "foundation/formats.h"
#include "foundation/player_info_manager.h"
#include "foundation/player_lookups.h"
#include "foundation/popups.h"
#include "foundation/reward_names.h"
#include "items/market/market_manager.h"

namespace ostrevan {
namespace {

// Resources are traded by the thousand.
constexpr double kLot = 1000;

uint32_t Lots(double lots) { return static_cast<uint32_t>(std::clamp(lots, 0., std::floor(UINT32_MAX / kLot)) * kLot); }
uint32_t CutDown(double amount) { return Lots(std::floor(amount / kLot)); }
uint32_t RoundUp(double amount) { return Lots(std::ceil(amount / kLot)); }

}  // namespace

COMPONENT(MarketOfferWin);
COMPONENT(MarketAllianceRequestWin);

std::string LeftOfAll(uint64_t left, uint64_t all) {
    const std::string text = ZelCmn::GetNumStr(left) + "/" + ZelCmn::GetNumStr(all);
    return left > 0 ? text : "[FFFF00]" + text + "[-]";
}

void MarketOfferWin::OnCreated() {
    lookingfor_slider_ = lookingfor->object().FindInside("num_slider")->Get<Slider>();
    lookingfor_slider_->on_change = [this](float share) { SlideLookingfor(share); };
    lookingfor_res->Select(1);
    RereshMaxResNum();
    PlayerInfoManager::RefreshPlayerDataCallBack.Subscribe(this, [this] { FollowStock(); });
}

uint32_t MarketOfferWin::MostOffered() const {
    const uint64_t stock = ZelCmn::GetOwnResNumByType(offering_res->type());
    return CutDown(static_cast<double>(std::min(stock, MarketManager::instance().FreeCapacity())));
}

void MarketOfferWin::RereshMaxResNum() { offering->SetRange(MostOffered()); }

// What is wanted comes down with what is offered, at the rate that he asked, within the rates allowed.
uint32_t MarketOfferWin::KeepWithinReach() {
    const uint32_t offered = offering->value();
    const uint32_t wanted = lookingfor->value();
    const uint32_t most = MostOffered();
    const uint32_t kept = std::min(offered, most);
    offering->SetRange(most, kept);
    if (wanted > 0 && kept > 0) {
        const uint64_t at_the_rate = uint64_t{wanted} * kept / offered;
        lookingfor->SetValue(std::max(lookingfor_least_, CutDown(static_cast<double>(at_the_rate))));
    }
    return kept;
}

// The stock went up or down since the window counted it, here or elsewhere: what is left in store after the offer
// follows it. While what he offers still lies within it, only the most that he may offer follows: both fields stay as
// he typed them, even a figure that he is still typing. An offer that gave more than he now holds comes down to it, and
// says so; so does one that still lies within the stock but no longer within the free caravans, which a market page may
// have counted meanwhile, or that no caravan is free to carry at all.
void MarketOfferWin::FollowStock() {
    const uint32_t most = MostOffered();
    if (most == offering->maximum()) return RefreshBenefit();
    const uint32_t offered = offering->value();
    if (offered <= most) {
        offering->SetMaximum(most);
        return RefreshBenefit();
    }
    const uint64_t stock = ZelCmn::GetOwnResNumByType(offering_res->type());
    const uint32_t kept = KeepWithinReach();
    const std::string given = ZelCmn::GetResName(offering_res->type());
    if (stock < kLot)
        return Prompt(MB_TEXT::OFFER_STOCK_UNDER_A_LOT, ZelCmn::GetNumStr(static_cast<uint32_t>(kLot)), given);
    // The stock covers a lot, so it is the caravans that carry none: no caravan is free.
    if (kept == 0) return Prompt(MB_TEXT::OFFER_NO_CARAVAN_FREE, given);
    Prompt(stock >= offered ? MB_TEXT::OFFER_CUT_TO_FEWER_CARAVANS : MB_TEXT::OFFER_CUT_TO_STOCK,
           ZelCmn::GetNumStr(offering->value()), given, ZelCmn::GetNumStr(lookingfor->value()),
           ZelCmn::GetResName(lookingfor_res->type()));
}

void MarketOfferWin::FitFreeCaravans() {
    const uint32_t offered = offering->value();
    const uint32_t kept = KeepWithinReach();
    if (kept == 0 && MarketManager::instance().left_caravan_num == 0) return Prompt(MB_TEXT::OFFER_NO_CARAVAN_LEFT);
    // Caravans that have come home meanwhile carry it as it stands.
    if (kept > 0 && kept == offered) return Prompt(MB_TEXT::OFFER_CARAVANS_HOME_AGAIN);
    if (kept == 0) return Prompt(MB_TEXT::OFFER_CARAVANS_CANNOT_CARRY);
    Prompt(MB_TEXT::OFFER_CUT_TO_FREE_CARAVANS, ZelCmn::GetNumStr(kept), ZelCmn::GetResName(offering_res->type()),
           ZelCmn::GetNumStr(lookingfor->value()), ZelCmn::GetResName(lookingfor_res->type()));
}

void MarketOfferWin::RrefreshLookingforMaxMin() {
    const auto offered = static_cast<float>(offering->value());
    lookingfor_least_ = RoundUp(CommonMB::MarketConfig_Cfg.MinBenefit * offered);
    lookingfor->SetLeast(lookingfor_least_);
    lookingfor->SetRange(CutDown(CommonMB::MarketConfig_Cfg.MaxBeneift * offered));
}

void MarketOfferWin::SlideLookingfor(float share) {
    const uint32_t most = lookingfor->maximum();
    const uint32_t span = most - std::min(most, lookingfor_least_);
    lookingfor->SetValue(lookingfor_least_ + CutDown(double{share} * span));
}

void MarketOfferWin::RefreshBenefit() {
    const MarketManager& market = MarketManager::instance();
    const uint32_t offered = offering->value();
    const uint32_t wanted = lookingfor->value();
    const uint32_t most = lookingfor->maximum();
    const bool between = wanted > lookingfor_least_ && most > lookingfor_least_;
    lookingfor_slider_->SetValueQuietly(
        between ? static_cast<float>(wanted - lookingfor_least_) / static_cast<float>(most - lookingfor_least_) : 0);
    const uint32_t stock = ZelCmn::GetOwnResNumByType(offering_res->type());
    const uint64_t capacity = market.now_market_info.Capacity;
    const uint64_t caravans = capacity > 0 ? (offered + capacity - 1) / capacity : 0;

    stock_label->SetText(ZelCmn::GetNumStr(stock - std::min(stock, offered)));
    benefit_label->SetText(
        ZelCmn::GetFloatStr(wanted > 0 ? static_cast<float>(offered) / static_cast<float>(wanted) : 0, 1));
    caravan_label->SetText(fmt::format("{}/{}", market.left_caravan_num, caravans));
    capacity_label->SetText(HeldOfNeeded(offering->maximum(), offered));
}

// A figure that he is still typing may lie below the least that may be asked, or between two thousands, while the
// offer holds the figure that it comes to. That figure is shown before it goes, so that he posts only what he saw. A
// wanted figure lifted to the least is told with that least; one only cut to whole thousands, with the lots.
void MarketOfferWin::ReqMakeOffer() {
    const bool offered_changed = offering->Settle();
    const bool wanted_lifted = lookingfor->ShowsLessThanTheLeast();
    const bool wanted_changed = lookingfor->Settle();
    if (offering->value() == 0 || lookingfor->value() == 0) return Warn(MB_TEXT::TRADE_RES_CANNOT_NULL);
    if (offering_res->type() == lookingfor_res->type()) return Warn(MB_TEXT::TRADE_RES_CANNOT_SAME);
    const std::string given = ZelCmn::GetResName(offering_res->type());
    const std::string wanted = ZelCmn::GetResName(lookingfor_res->type());
    if (wanted_lifted) {
        return Prompt(MB_TEXT::OFFER_FIGURES_SETTLED, ZelCmn::GetNumStr(offering->value()), given,
                      ZelCmn::GetNumStr(lookingfor_least_), wanted, ZelCmn::GetNumStr(lookingfor->value()));
    }
    if (wanted_changed) return lookingfor->SaySettled(wanted);
    if (offered_changed) return offering->SaySettled(given);
    MarketManager::instance().AddResourceDeal(offering_res->type(), offering->value(), lookingfor_res->type(),
                                              lookingfor->value());
}

void MarketAllianceRequestWin::OnCreated() {
    const MarketManager& market = MarketManager::instance();
    const MarketInfo& now = market.now_market_info;
    const MarketInfo& above = ZelCmn::GetMarketInfo(BuildingManager::MarketLevel + 1);
    const MarketInfo& next = above.Level != 0 ? above : now;
    level_label->SetNumber(now.Level);
    next_level_label->SetNumber(next.Level);
    capacity_label->SetText(ZelCmn::GetNumStr(now.AllianceTradeCapacity));
    next_capacity_label->SetText(ZelCmn::GetNumStr(next.AllianceTradeCapacity));
    num_label->SetText(ZelCmn::GetNumStr(now.AllianceTradeNum));
    next_num_label->SetText(ZelCmn::GetNumStr(next.AllianceTradeNum));
    const uint64_t allowed = now.AllianceTradeNum;
    left_label->SetText(LeftOfAll(allowed - std::min(allowed, market.finish_requst_num), allowed));
    lookingfor->SetRange(CutDown(now.AllianceTradeCapacity));
}

void MarketAllianceRequestWin::RrefreshLookingfor() { lookingfor->SetValue(0); }

// The window closes once the realm has the request, so a figure typed between two thousands is shown as it would go,
// and goes at the next tap.
void MarketAllianceRequestWin::RequestAllianceTrade() {
    const bool changed = lookingfor->Settle();
    if (lookingfor->value() == 0) return Warn(MB_TEXT::RES_REQUEST_NULL);
    if (changed) return lookingfor->SaySettled(ZelCmn::GetResName(lookingfor_res->type()));
    MarketManager::instance().RequestAllianceTrade(lookingfor_res->type(), lookingfor->value());
}

}  // namespace ostrevan
