#include "quests/platform/recharge_manager.h"

#include <map>

#include "connection/requests.h"
#include "connection/server_time.h"
#include "engine/log.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/settings.h"
#include "quests/events/free_gem_manager.h"
#include "quests/platform/store_billing.h"
#include "quests/quest_manager.h"

namespace ostrevan {
namespace {

constexpr std::string_view IAP_Signature_Android = kDiamondProductPrefix;
constexpr uint32_t androidproduct[] = {50, 100, 200, 300, 500, 1000};
constexpr int32_t kPurchaseSeconds = 50;  // for the realm to credit a purchase

std::string ProductOf(uint32_t diamonds) { return std::string(IAP_Signature_Android) + std::to_string(diamonds); }

template <class Request>
void SendReceipt(const std::string& receipt) {
    SendRequest(Request{.nClientTime3 = static_cast<uint32_t>(DataConvert::DateTimeToInt()), .szBill5 = receipt});
}

// The product of each receipt sent, by which a refusal that echoes the receipt finds what to give up.
std::map<std::string, std::string>& ForwardedProducts() {
    static std::map<std::string, std::string> products;
    return products;
}

void Forward(const StorePurchase& purchase) {
    const std::string receipt =
        fmt::format("{} {} {} {}", purchase.order_id, purchase.product_id, purchase.package_name, purchase.token);
    ForwardedProducts()[receipt] = purchase.product_id;
    RechargeManager::CheckReceipt(receipt);
}

// Acts on what the store reports.
class GoogleIABEventListener : public Component {
    void OnCreated() override {
        StoreBilling& store = StoreBilling::instance();
        store.billing_supported.Subscribe(this, [] { RechargeManager::QueryInventory(); });
        store.billing_not_supported.Subscribe(this, [](auto& error) { Log("billingNotSupportedEvent: {}", error); });
        store.query_succeeded.Subscribe(this, [](auto purchases, auto) {
            for (const StorePurchase& purchase : purchases) Forward(purchase);
            RechargeManager::can_purchase = true;
            FreeGemManager::can_rate = true;
        });
        store.query_failed.Subscribe(this, [](auto& error) {
            FreeGemManager::can_rate = false;
            Log("queryInventoryFailedEvent: {}", error);
        });
        // The wait for the diamonds starts once the player has agreed to the store's sheet, which may wait for him
        // as long as he likes.
        store.purchase_succeeded.Subscribe(this, [](const StorePurchase& purchase) {
            LoadingManager::instance().ShowLoading(kPurchaseSeconds, true, MB_TEXT::RECHARGE_TIMEOUT);
            Forward(purchase);
        });
        store.purchase_failed.Subscribe(this, [](auto& error, int response) {
            Log("purchaseFailedEvent: {}, response: {}", error, response);
            LoadingManager::instance().HideLoading();
        });
        store.consume_failed.Subscribe(this, [](auto& error) { Log("consumePurchaseFailedEvent: {}", error); });
        store.acknowledge_failed.Subscribe(this, [](auto& error) { Log("acknowledgePurchaseFailedEvent: {}", error); });
    }
};

}  // namespace

COMPONENT(GoogleIABEventListener);
COMPONENT(RechargeManager);

void RechargeManager::OnStart() { StoreBilling::instance().Init(AppSettings().store_key); }

void RechargeManager::QueryInventory() {
    std::vector<std::string> products;
    for (const uint32_t diamonds : androidproduct) products.push_back(ProductOf(diamonds));
    StoreBilling::instance().QueryInventory(std::move(products));
}

void RechargeManager::PurchaseProduct(uint32_t ProductID) {
    if (!can_purchase) {
        Warn(MB_TEXT::PURCHASE_NOT_READY);
        return QueryInventory();
    }
    StoreBilling::instance().PurchaseProduct(ProductOf(ProductID));
}

void RechargeManager::CheckReceipt(const std::string& receipt) { SendReceipt<CTS_GAMECMD_STORE_BILL_T>(receipt); }
void RechargeManager::CheckNewReceipt(const std::string& receipt) { SendReceipt<CTS_GAMECMD_STORE_RECEIPT_T>(receipt); }

void RechargeManager::PurchaseSuccess(const STC_GAMECMD_RECHARGE_DIAMOND_T& reply) {
    using enum STC_GAMECMD_RECHARGE_DIAMOND_T::enum_rst;
    if (reply.nRst1 == RST_BAD_RECEIPT) {
        // It never will be credited, so the store gives it up rather than offer it again at every start.
        Warn(MB_TEXT::PURCHASE_REFUSED);
        const auto product = ForwardedProducts().find(reply.szReceipt7);
        if (product != ForwardedProducts().end()) StoreBilling::instance().ConsumeProduct(product->second);
        return;
    }
    if (reply.nRst1 == RST_DIAMONDS_AT_MOST || reply.nRst1 == RST_GIFT_HELD_TOO_MANY) {
        // Kept as with any refusal that may pass, but the player can make this one pass himself.
        LoadingManager::instance().HideLoading();
        return Warn(reply.nRst1 == RST_DIAMONDS_AT_MOST ? MB_TEXT::DIAMONDS_HELD_AT_MOST : MB_TEXT::GIFT_HELD_AT_MOST);
    }
    // Any other refusal may pass: the purchase stays owned, and is offered again at the next start.
    if (reply.nRst1 != RST_OK && reply.nRst1 != RST_ALREADY_CREDITED) return Warn(MB_TEXT::RECHARGE_TIMEOUT);
    LoadingManager::instance().HideLoading();
    StoreBilling::instance().ConsumeProduct(ProductOf(reply.nAddedDiamond2));
    if (reply.nRst1 == RST_ALREADY_CREDITED) return;

    // The balance itself comes with the player's record.
    const uint32_t diamonds = reply.nAddedDiamond2 + reply.nGiftDiamond3;
    CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    player.TotalDiamond += diamonds;
    player.Vip = reply.nVip4;
    player.VipPoint += reply.nAddedVipPoint5;
    PlayerInfoManager::instance().RefreshPlayerDataUI();

    for (const char* window : {PrefabName::EventWin, PrefabName::FirstBuyWin, PrefabName::TotalBuyWin}) {
        ZelCmn::SendMessage(window, "DismissPanel");
    }
    ZelCmn::ShowWarnWindowCallback(Text(MB_TEXT::RECHARGE_SUCCESS_NO_GIFT, diamonds, reply.nAddedVipPoint5),
                                   RechargeOKConfirm);
}

void RechargeManager::RechargeOKConfirm() { QuestManager::instance().CloseRewardWin(); }

}  // namespace ostrevan
