/*
 * Plays the part of a store on this device: a purchase is a token saved under a key made from the
 * product name, and owning a product means that the token is there. Buying opens StoreSheet, whose
 * answer goes to Conclude; consuming deletes the key, after which the product can be bought anew.
 * Results reach callers through signals, not return values.
 */
#include "quests/platform/store_billing.h"

#include "engine/services/services.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "quests/platform/api_base.h"

namespace ostrevan {
namespace {

constexpr auto kPackageName = "ostrevan";
constexpr int kUserCancelled = 1;

std::string KeyOf(const std::string& product) { return "store_owned_" + product; }

std::optional<StorePurchase> Owned(const std::string& product) {
    const std::string token = Services().store.GetString(KeyOf(product));
    // An empty string counts as not owned. The order id is the token up to its first dash, so a
    // purchase queried twice reports the same order: "ab12-cd34" gives "LOCAL.ab12". A token
    // without a dash is used whole.
    if (token.empty()) return std::nullopt;
    return StorePurchase{"LOCAL." + token.substr(0, token.find('-')), product, kPackageName, token};
}

// The store's own question, in front of the loading overlay.
class StoreSheet : public Window<StoreSheet> {
public:
    static constexpr auto kPath = "RechargeWin/StoreSheet";

    void Ask(const std::string& product, std::function<void(bool agreed)> on_answer) {
        // Shows what follows the last dot: "shop.500" reads "500 Diamonds". Without a dot, npos +
        // 1 wraps to 0 and the whole name is shown.
        product_label->SetLiteral(product.substr(product.rfind('.') + 1) + " Diamonds");
        on_answer_ = std::move(on_answer);
    }

private:
    OPERATIONS(Agree, Decline);
    WIDGET(Label, product_label);

    void Agree() { Answer(true); }
    void Decline() { Answer(false); }
    void Answer(bool agreed) {
        DismissPanel();
        on_answer_(agreed);
    }

    std::function<void(bool)> on_answer_;
};

}  // namespace

COMPONENT(StoreSheet);

void StoreBilling::Init(const std::string& /*public_key*/) {
    After(0, [this] { billing_supported(); });
}

void StoreBilling::QueryInventory(std::vector<std::string> products) {
    After(0, [this, products = std::move(products)] {
        std::vector<StorePurchase> owned;
        for (const std::string& product : products) {
            if (const auto purchase = Owned(product)) owned.push_back(*purchase);
        }
        query_succeeded(owned, products);
    });
}

void StoreBilling::PurchaseProduct(const std::string& product) {
    if (auto* sheet = StoreSheet::FindOrLoad()) {
        sheet->Ask(product, [product](bool agreed) { instance().Conclude(product, agreed); });
    }
}

// What is still owned is delivered again, not sold twice.
void StoreBilling::Conclude(const std::string& product, bool agreed) {
    if (!agreed) return purchase_failed("cancelled", kUserCancelled);
    if (!Owned(product)) Services().store.SetString(KeyOf(product), APIBase::getGUID());
    // Read back from the store, so success is signalled just for a purchase that was really saved.
    if (const auto purchase = Owned(product)) purchase_succeeded(*purchase);
}

void StoreBilling::ConsumeProduct(const std::string& product) {
    if (!Owned(product)) return consume_failed("not owned");
    Services().store.DeleteKey(KeyOf(product));
    consume_succeeded();
}

}  // namespace ostrevan
