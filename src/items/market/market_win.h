#pragma once

#include "city/windows/building_window.h"
#include "engine/ui/widgets.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/pager.h"
#include "items/market/resource_choice.h"

namespace ostrevan {

// The market: the building, everybody's offers, the alliance's requests, and the caravans on the road.
class MarketWin : public Window<MarketWin, BuildingWindow> {
public:
    static constexpr auto kPath = PrefabName::MarketWin;

private:
    OPERATIONS(ChangePanel, ChangeTradingPanel, RefreshData, ListAllianceDeals, ChangeFilter, TurnPage,
               GetResourceDealData, GetAllianceResourceDealData, OpenNewOfferWin, OpenAllianceRequestWin,
               ShowCavaranHelp, OpenMarketHelp);

    MB_TEXT TitleText() const override { return MB_TEXT::MARKET_TITLE; }
    void OnBuildingShown() override { ChangePanel(); }

    void ChangePanel();
    void ChangeTradingPanel();
    void ChangeFilter();
    void TurnPage();
    void GetResourceDealData();
    void GetAllianceResourceDealData();
    void GetTradingData();

    void RefreshData();
    // The alliance's requests as the client has them, without a word: emptied as he leaves the alliance.
    void ListAllianceDeals();
    void ShowDeals(uint32_t total);
    void ListCaravans();

    void OpenNewOfferWin();
    void OpenAllianceRequestWin();
    void ShowCavaranHelp();
    void OpenMarketHelp();

    WIDGET(Toggle, trade_tab);
    WIDGET(Toggle, alliance_tab);
    WIDGET(Toggle, caravan_tab);

    // The offers and the requests share one page; each has its own filters.
    WIDGET(Object, trade_obj);
    WIDGET(Object, offering_obj);
    WIDGET(ResourceChoice, offering_res);
    WIDGET(ResourceChoice, lookingfor_res);
    WIDGET(Toggle, check_my_offer);
    WIDGET(Object, demond_obj);
    WIDGET(ResourceChoice, alliance_trade_res);
    WIDGET(Toggle, check_my_demond);
    WIDGET(ScrollView, trade_grid);
    WIDGET(Object, no_deals);
    WIDGET(Label, total_capacity_label);
    WIDGET(Label, caravan_label);
    WIDGET(Pager, pager);
    WIDGET(Object, offer_btn);
    WIDGET(Object, request_btn);
    WIDGET(Template, trade_item);

    WIDGET(ScrollView, caravan_grid);
    WIDGET(Object, no_caravans);
    WIDGET(Template, caravan_item);
};

}  // namespace ostrevan
