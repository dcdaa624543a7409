#pragma once

#include <map>

#include "engine/singleton.h"
#include "records/purchase_records.h"

namespace ostrevan {

// The offers that pay diamonds without a purchase.
class FreeGemManager : public Singleton<FreeGemManager> {
public:
    // False while the store cannot be reached.
    static inline bool can_rate = true;

    void ReqFreeGemData();
    void ReqClaimFreeGem(FreeOffer excel_id);
    void ReqFreeGemDataRst(const FreeDiamondList& reply);
    void ReqClaimFreeGemRst(const STC_GAMECMD_FETCH_FREE_DIAMOND_T& reply);

    bool IsListed(FreeOffer offer) const;

private:
    std::map<FreeOffer, FreeDiamondStatus> FreeGemStatusMap;
};

}  // namespace ostrevan
