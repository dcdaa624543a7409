/*
 * Draws the market window: open offers, the alliance's requests, and the caravans on the road, one
 * tab for each. A change of tab, filter or page asks MarketManager for data, and its answer comes
 * back as a named operation, usually RefreshData, which draws the checked tab from the manager's
 * lists. Rows keep callbacks with the deal's number and hand the player's choice back to the
 * manager. The page asked for and the page shown must agree, so the pager is corrected after each
 * total, and the page is asked for again if it moved.
 */
#include "items/market/market_win.h"

#include "foundation/common_data.h"
#include "foundation/icon_names.h"
#include "foundation/popups.h"
#include "foundation/reward_names.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/row_list.h"
#include "foundation/windows/setting_win.h"
#include "items/market/deal_wins.h"
#include "items/market/market_manager.h"

namespace ostrevan {
namespace {

// Used both as the page size asked for and as the pager's divisor. If the two differed, the pager
// would count pages that do not match the realm's.
constexpr int32_t item_num_max = 10;

MarketManager& Market() { return MarketManager::instance(); }

// An offer, or an ally's request: either way, what somebody wants of the player.
class ResourceTradeItem : public Component {
public:
    // One row type serves both tabs through these overloads: the record's type picks which one
    // runs, and so which requests the buttons send.
    void InitialData(const MarketResourceDeal_Browse& offer) {
        from_icon->SetSprite(ZelCmn::GetResIconName(offer.nResType4));
        from_label->SetText(ZelCmn::GetNumStr(offer.nResNum5));
        benefit_label->SetText(ZelCmn::GetFloatStr(offer.fBenefit8, 1));
        ShowWanted(offer.nAccountID2, offer.nRequireResType6, offer.nRequireResNum7, offer.nTradeTime9);
        // Captures the number by value, since the record belongs to a list that the next answer
        // replaces while the row may still be on screen.
        accept_ = [id = offer.nEventID1] { Market().TradeResource(id); };
        cancel_ = [id = offer.nEventID1] { Market().CancelResourceDeal(id); };
        cancel_question_ = MB_TEXT::SURE_CANCEL_MARKET_OFFER;
    }

    void InitialData(const GuildMarketResourceDeal_Browse& request) {
        from_icon->SetSprite("icon_alliance");
        from_label->SetLiteral(request.szName7);
        // An ally's request offers nothing in return, so there is no benefit to show.
        benefit_obj->Hide();
        ShowWanted(request.nCharID2, request.nRequireResType3, request.nRequireResNum4, request.nTradeTime5);
        accept_ = [id = request.nEventID1] { Market().TradeAllianceResRequest(id); };
        cancel_ = [id = request.nEventID1] { Market().CancelAllianceTrade(id); };
        cancel_question_ = MB_TEXT::SURE_CANCEL_RES_REQUEST;
    }

private:
    OPERATIONS(AcceptDeal, CancelDeal);

    void ShowWanted(uint64_t owner, RESOURCE_TYPE type, uint32_t amount, uint32_t seconds) {
        const std::string amount_text = ZelCmn::GetNumStr(amount);
        to_icon->SetSprite(ZelCmn::GetResIconName(type));
        to_label->SetText(amount_text);

        const bool own = owner == CommonData::player_online_info.AccountID;
        const uint64_t capacity = Market().FreeCapacity();
        // Measured against the capacity as the row is drawn; a later change in free caravans shows
        // once the rows are filled again. With 1200 wanted and 1000 free, the amount turns red
        // beside the capacity and the accept button is disabled.
        const bool fits = amount <= capacity;
        // His own row has no travel time or capacity to compare, since his caravans would not be
        // answering it. It offers withdrawal in place of acceptance.
        time_label->SetText(own ? "------" : ZelCmn::GetTimeStrFromSec(static_cast<int32_t>(seconds)));
        term_label->SetText(own ? amount_text
                                : (fits ? amount_text : InRed(amount_text)) + "/" + ZelCmn::GetNumStr(capacity));
        accept_btn->SetEnabled(fits);
        accept_btn->Show(!own);
        cancel_btn->Show(own);
    }

    // The realm has the last word on the stock, which the client may know only as it stood a while ago: a stock that
    // looks short is not told here, since the realm's answer says what stopped the trade, or that it went.
    void AcceptDeal() { Fire(accept_); }

    // The question was chosen when the row was filled, so the same button suits an offer and a
    // request.
    void CancelDeal() { Confirm(this, Text(cancel_question_), cancel_); }

    WIDGET(Sprite, from_icon);
    WIDGET(Label, from_label);
    WIDGET(Sprite, to_icon);
    WIDGET(Label, to_label);
    WIDGET(Object, benefit_obj);
    WIDGET(Label, benefit_label);
    WIDGET(Label, time_label);
    WIDGET(Label, term_label);
    WIDGET(Button, accept_btn);
    WIDGET(Button, cancel_btn);

    // Both are empty until InitialData has run.
    std::function<void()> accept_;
    std::function<void()> cancel_;
    MB_TEXT cancel_question_{};
};

// One party of a trade: its portrait, its load, and its caravans on their way out or home.
class CaravanLane : public Component {
public:
    void InitialData(const TradeSide& side, const std::function<void()>& on_arrival) {
        head_icon->SetSprite(ZelCmn::GetCharIconName(side.HeadID));
        name_label->SetLiteral(side.Name);
        // The name stands in when there is no load to show. A side with 3 caravans and no known
        // name, as in an open market trade, shows its load alone.
        name_label->Show(side.ToolNum == 0 || !side.Name.empty());
        load_obj->Show(side.ToolNum > 0);
        res_icon->SetSprite(ZelCmn::GetResIconName(side.ResType));
        res_label->SetText(ZelCmn::GetNumStr(side.ResNum));
        caravan_label->SetNumber(side.ToolNum);

        road_obj->Show(side.MarchType != march_enum{});
        // Without a march there is no end time to count to, so the countdown is not started.
        if (side.MarchType == march_enum{}) return;
        const bool returning = side.MarchType == march_enum::BACK;
        go_slider->Show(!returning);
        back_slider->Show(returning);
        // The label drives whichever bar is shown, and at zero calls on_arrival, which fetches the
        // trades again: the caravans may have turned back or come home by then.
        time_label->Start({.end = side.EndTime,
                           .text = ZelCmn::GetTimeStrFromSec,
                           .bar = returning ? back_slider.get() : go_slider.get(),
                           .total = side.TotalTime,
                           .on_end = on_arrival,
                           .end_when = CountdownEnd::kAtZero});
    }

private:
    WIDGET(Sprite, head_icon);
    WIDGET(Label, name_label);
    WIDGET(Object, load_obj);
    WIDGET(Sprite, res_icon);
    WIDGET(Label, res_label);
    WIDGET(Label, caravan_label);
    WIDGET(Object, road_obj);
    WIDGET(ProgressBar, go_slider);
    WIDGET(ProgressBar, back_slider);
    WIDGET(CountdownLabel, time_label);
};

class CaravanItem : public Component {
public:
    void InitialTradeData(const ResourceTradingData& trade, const std::function<void()>& on_arrival) {
        // Each lane runs its own countdown with the same callback, so the two sides of a trade can
        // each bring a refresh.
        from_lane->InitialData(trade.From, on_arrival);
        to_lane->InitialData(trade.To, on_arrival);
    }

    // An ally's caravan that comes to the player is all on the other side.
    void InitialAllianceTradeData(const ResourceTradingData& trade, const std::function<void()>& on_arrival) {
        InitialTradeData(trade, on_arrival);
        // From is the player's side, so a ToolNum of 0 there means that the ally is the one who
        // sends.
        from_lane->object().Show(trade.From.ToolNum > 0);
    }

private:
    WIDGET(CaravanLane, from_lane);
    WIDGET(CaravanLane, to_lane);
};

}  // namespace

COMPONENT(ResourceTradeItem);
COMPONENT(CaravanLane);
COMPONENT(CaravanItem);
COMPONENT(MarketWin);

void MarketWin::ChangePanel() {
    // Hidden until an answer arrives, so the former tab's deals do not stand under the new one;
    // ShowDeals brings it back.
    trade_obj->Hide();
    caravan_grid->Clear();
    no_caravans->Hide();
    offering_res->Reset();
    lookingfor_res->Reset();
    alliance_trade_res->Reset();
    // The caravans have neither filters nor pages, so the pager is left alone.
    if (caravan_tab->checked()) return GetTradingData();
    ChangeFilter();
}

void MarketWin::ChangeTradingPanel() {
    // With the tab already checked, checking it again changes nothing, so the data is loaded
    // directly. Otherwise the tab is just checked, and loading rests on that change reaching
    // ChangePanel.
    if (caravan_tab->checked()) return ChangePanel();
    caravan_tab->SetChecked(true);
}

void MarketWin::ChangeFilter() {
    // Goes before the request, which reads the pager: a narrower filter may not have the page he
    // was on.
    pager->Reset();
    TurnPage();
}

void MarketWin::TurnPage() {
    trade_grid->ScrollToStart();
    // On the caravans tab neither condition holds, and nothing is asked for.
    if (trade_tab->checked()) GetResourceDealData();
    if (alliance_tab->checked()) GetAllianceResourceDealData();
}

void MarketWin::GetResourceDealData() {
    Market().GetTradeResourceData(offering_res->type(), lookingfor_res->type(), pager->index(), item_num_max,
                                  check_my_offer->checked());
}

void MarketWin::GetAllianceResourceDealData() {
    Market().GetAllianceTradeResourceData(alliance_trade_res->type(), pager->index(), item_num_max,
                                          check_my_demond->checked());
}

void MarketWin::GetTradingData() {
    // The two answers come separately and each redraws the whole tab, so the first is drawn beside
    // the other list as it last stood.
    Market().GetAllianceResourceTradingData();
    Market().GetResourceTradingData();
}

void MarketWin::RefreshData() {
    // Goes by the tab checked now, not by which answer came: a page of offers that arrives after
    // he has moved to the caravans redraws the caravans.
    if (trade_tab->checked()) {
        FillRows<ResourceTradeItem>(*trade_grid, *trade_item, Market().resource_deal_list);
        ShowDeals(Market().ressource_deal_total_num);
    } else if (alliance_tab->checked()) {
        // The prompt does not stop the drawing; the list below shows whatever the manager still
        // holds.
        if (CommonData::player_online_info.AllianceID == 0) Prompt(MB_TEXT::YOU_NEED_JOIN_ALLIANCE);
        ListAllianceDeals();
    } else if (caravan_tab->checked()) {
        ListCaravans();
    }
}

void MarketWin::ListAllianceDeals() {
    // The manager calls this by name when he leaves the alliance, whichever tab is open; without
    // the check, requests would overwrite another tab's rows.
    if (!alliance_tab->checked()) return;
    FillRows<ResourceTradeItem>(*trade_grid, *trade_item, Market().guild_resource_deal_list);
    ShowDeals(Market().alliance_deal_total_num);
}

void MarketWin::ShowDeals(uint32_t total) {
    trade_obj->Show();
    offering_obj->Show(trade_tab->checked());
    demond_obj->Show(alliance_tab->checked());
    offer_btn->Show(trade_tab->checked());
    request_btn->Show(alliance_tab->checked());
    // Counts the rows in the grid, so the grid must be filled before this method is called.
    no_deals->Show(trade_grid->object().children().empty());

    const MarketInfo& market = Market().now_market_info;
    // Widened before multiplying, as 100,000 caravans at 50,000 each would pass the 32-bit limit.
    // With 2 of 5 free at 500 each, it shows 1000 of 2500.
    total_capacity_label->SetText(LeftOfAll(Market().FreeCapacity(), uint64_t{market.CaravanNum} * market.Capacity));
    caravan_label->SetText(LeftOfAll(Market().left_caravan_num, market.CaravanNum));

    // Withdrawing the last page's only deal leaves that page behind.
    const int32_t asked_for = pager->page();
    pager->SetTotal(total, item_num_max);
    if (pager->page() != asked_for) TurnPage();
}

void MarketWin::ListCaravans() {
    const auto new_row = [this] { return AddRow(*caravan_grid, *caravan_item).Get<CaravanItem>(); };
    caravan_grid->Clear();
    for (const ResourceTradingData& trade : Market().alliance_resource_trading_list) {
        // On arrival the list that the row came from is fetched, so the callbacks of the two loops
        // differ.
        new_row()->InitialAllianceTradeData(trade, [] { Market().GetAllianceResourceTradingData(); });
    }
    for (const auto& [transaction, trade] : Market().resource_trading_map) {
        // A trade is listed while the player's own caravans are out; one where just the partner's
        // are still travelling is left out.
        if (trade.From.MarchType == march_enum{}) continue;
        new_row()->InitialTradeData(trade, [] { Market().GetResourceTradingData(); });
    }
    no_caravans->Show(caravan_grid->object().children().empty());
}

void MarketWin::OpenNewOfferWin() {
    // Goes by the count from the last answer; the realm checks again when the offer is posted.
    if (Market().left_caravan_num == 0) return Warn(MB_TEXT::NOT_ENOUGH_CARAVAN);
    MarketOfferWin::OpenWindow();
}

void MarketWin::OpenAllianceRequestWin() {
    // An AllianceID of 0 means that he is in no alliance, so there is nobody to ask.
    if (CommonData::player_online_info.AllianceID == 0) return Warn(MB_TEXT::YOU_NEED_JOIN_ALLIANCE);
    MarketAllianceRequestWin::OpenWindow();
}

// No market level has more caravans than the top one.
void MarketWin::ShowCavaranHelp() {
    const uint32_t next = ZelCmn::GetNextMarketLevelForCaravan(Market().now_market_info.CaravanNum);
    // A next level of 0 means that no higher level adds a caravan.
    if (next == 0) return Warn(MB_TEXT::MARKET_ALL_CARAVANS);
    Warn(MB_TEXT::CARAVAN_NEXT_MARKET_LEVEL, next);
}

void MarketWin::OpenMarketHelp() { SettingWin::OpenHelp(HelpTopic::OpenMarket); }

}  // namespace ostrevan
