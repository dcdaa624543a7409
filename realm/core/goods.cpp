/*
 * Does the arithmetic on prices and holdings. One table ties each currency to its signed amount in
 * Goods and its unsigned count in Wallet, so that checks, payments and gains can loop over all
 * five alike.
 */
#include "realm/core/goods.h"

#include <algorithm>
#include <array>

#include "realm/core/stock.h"

namespace ostrevan::realm {
namespace {

struct Currency {
    RESOURCE_TYPE type;
    int64_t Goods::*amount;
    uint32_t Wallet::*held;
};

constexpr std::array<Currency, 5> kCurrencies{{
    {RESOURCE_TYPE::FOOD, &Goods::food, &Wallet::food},
    {RESOURCE_TYPE::WOOD, &Goods::wood, &Wallet::wood},
    {RESOURCE_TYPE::ORE, &Goods::ore, &Wallet::ore},
    {RESOURCE_TYPE::GOLD, &Goods::gold, &Wallet::gold},
    {RESOURCE_TYPE::ALL, &Goods::diamonds, &Wallet::diamonds},
}};

// The result of the search is used without a check, so every type that IsResource accepts needs a
// row above.
const Currency* FindResource(RESOURCE_TYPE type) {
    return IsResource(type) ? &*std::ranges::find(kCurrencies, type, &Currency::type) : nullptr;
}

}  // namespace

Goods Goods::Of(RESOURCE_TYPE type, int64_t amount) {
    Goods goods;
    if (const Currency* resource = FindResource(type)) goods.*resource->amount = amount;
    return goods;
}

int64_t Goods::Amount(RESOURCE_TYPE type) const {
    const Currency* resource = FindResource(type);
    return resource ? this->*resource->amount : 0;
}

Goods Goods::operator+(const Goods& other) const {
    return {food + other.food, wood + other.wood, ore + other.ore, gold + other.gold, diamonds + other.diamonds};
}

Goods Goods::operator-(const Goods& other) const {
    return {food - other.food, wood - other.wood, ore - other.ore, gold - other.gold, diamonds - other.diamonds};
}

Goods Goods::operator*(int64_t count) const {
    return {food * count, wood * count, ore * count, gold * count, diamonds * count};
}

// Rounds each part toward zero, so 7 / 2 gives 3. The divisor must not be 0.
Goods Goods::operator/(int64_t divisor) const {
    return {food / divisor, wood / divisor, ore / divisor, gold / divisor, diamonds / divisor};
}

uint32_t Wallet::Amount(RESOURCE_TYPE type) const {
    const Currency* resource = FindResource(type);
    return resource ? this->*resource->held : 0;
}

bool Wallet::Covers(const Goods& price) const {
    return std::ranges::all_of(kCurrencies, [&](const Currency& currency) {
        return price.*currency.amount >= 0 && price.*currency.amount <= this->*currency.held;
    });
}

// All parts are checked before any is taken: with 100 food and 50 wood, a price of 60 each fails
// and leaves the food at 100. Once Covers agrees, each part lies between 0 and the held count, so
// no subtraction can wrap.
bool Wallet::Pay(const Goods& price) {
    if (!Covers(price)) return false;
    for (const Currency& currency : kCurrencies) this->*currency.held -= static_cast<uint32_t>(price.*currency.amount);
    return true;
}

bool Wallet::HasRoomFor(const Goods& gain) const {
    return std::ranges::all_of(kCurrencies, [&](const Currency& currency) {
        return gain.*currency.amount <= 0 || this->*currency.held + gain.*currency.amount <= int64_t{kMaxAmount};
    });
}

void Wallet::Add(const Goods& gain) {
    for (const Currency& currency : kCurrencies) {
        if (gain.*currency.amount > 0) this->*currency.held = CappedSum(this->*currency.held, gain.*currency.amount);
    }
}

}  // namespace ostrevan::realm
