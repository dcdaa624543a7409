#pragma once

#include <string>

#include "engine/singleton.h"
#include "records/purchase_records.h"

namespace ostrevan {

// Takes a purchase from the store to the server, and has the store consume it once it is credited.
class RechargeManager : public Singleton<RechargeManager> {
public:
    // Once the store has said what is owned.
    static inline bool can_purchase = false;

    static void QueryInventory();
    static void PurchaseProduct(uint32_t ProductID);
    static void CheckReceipt(const std::string& receipt);
    static void CheckNewReceipt(const std::string& receipt);
    static void PurchaseSuccess(const STC_GAMECMD_RECHARGE_DIAMOND_T& reply);

private:
    void OnStart() override;
    static void RechargeOKConfirm();
};

}  // namespace ostrevan
