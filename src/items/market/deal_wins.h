#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/amount_picker.h"
#include "items/market/resource_choice.h"

namespace ostrevan {

// "2/3", in yellow when none is left.
std::string LeftOfAll(uint64_t left, uint64_t all);

// Posts an offer of one resource for another.
class MarketOfferWin : public Window<MarketOfferWin> {
public:
    static constexpr auto kPath = PrefabName::MarketOfferWin;

    // The realm refused the offer for the caravans that it needs, and the market has counted those left since: the
    // offer comes down to what they can carry, and says so.
    void FitFreeCaravans();

private:
    OPERATIONS(RereshMaxResNum, RrefreshLookingforMaxMin, RefreshBenefit, ReqMakeOffer);

    void OnCreated() override;
    // What he holds of the offered resource, as far as his free caravans can carry it.
    uint32_t MostOffered() const;
    // Brings the offer within what he holds and his free caravans carry; answers what is offered now.
    uint32_t KeepWithinReach();
    void FollowStock();
    void RereshMaxResNum();
    void RrefreshLookingforMaxMin();
    void SlideLookingfor(float share);
    void RefreshBenefit();
    void ReqMakeOffer();

    WIDGET(ResourceChoice, offering_res);
    WIDGET(AmountPicker, offering);
    WIDGET(Label, stock_label);
    WIDGET(ResourceChoice, lookingfor_res);
    WIDGET(AmountPicker, lookingfor);
    WIDGET(Label, benefit_label);
    WIDGET(Label, caravan_label);
    WIDGET(Label, capacity_label);

    // The wanted amount's slider runs from the least that may be asked to the most, not from nothing.
    Handle<Slider> lookingfor_slider_;
    uint32_t lookingfor_least_ = 0;
};

// Asks the alliance for a resource.
class MarketAllianceRequestWin : public Window<MarketAllianceRequestWin> {
public:
    static constexpr auto kPath = PrefabName::MarketAllianceRequestWin;

private:
    OPERATIONS(RrefreshLookingfor, RequestAllianceTrade);

    void OnCreated() override;
    void RrefreshLookingfor();
    void RequestAllianceTrade();

    WIDGET(ResourceChoice, lookingfor_res);
    WIDGET(AmountPicker, lookingfor);
    WIDGET(Label, level_label);
    WIDGET(Label, next_level_label);
    WIDGET(Label, capacity_label);
    WIDGET(Label, next_capacity_label);
    WIDGET(Label, num_label);
    WIDGET(Label, next_num_label);
    WIDGET(Label, left_label);
};

}  // namespace ostrevan
