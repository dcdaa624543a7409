#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/signal.h"
#include "engine/singleton.h"

namespace ostrevan {

struct StorePurchase {
    std::string order_id;
    std::string product_id;
    std::string package_name;
    std::string token;
};

// Stands in for a store's billing: it asks the player, takes no money, and keeps each purchase on this device until it
// is consumed. It answers in a later frame, as a store would.
class StoreBilling : public Singleton<StoreBilling> {
public:
    using Error = const std::string&;

    // Nothing local is signed, so there is nothing to verify with the key.
    void Init(const std::string& public_key);
    void QueryInventory(std::vector<std::string> products);
    void PurchaseProduct(const std::string& product);
    void ConsumeProduct(const std::string& product);

    Signal<> billing_supported;
    Signal<Error> billing_not_supported;
    Signal<std::span<const StorePurchase>, std::span<const std::string> /*skus*/> query_succeeded;
    Signal<Error> query_failed;
    Signal<const StorePurchase&> purchase_succeeded;
    Signal<Error, int /*response*/> purchase_failed;
    Signal<> consume_succeeded, acknowledge_succeeded;
    Signal<Error> consume_failed, acknowledge_failed;

private:
    void Conclude(const std::string& product, bool agreed);
};

}  // namespace ostrevan
