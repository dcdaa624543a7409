#pragma once

#include <cstdint>

#include "records/shared_types.h"

namespace ostrevan::realm {

constexpr bool IsResource(RESOURCE_TYPE type) { return type >= RESOURCE_TYPE::FOOD && type <= RESOURCE_TYPE::GOLD; }

// A price or a gain. Wide enough for a table's price times any count from the wire.
struct Goods {
    int64_t food = 0;
    int64_t wood = 0;
    int64_t ore = 0;
    int64_t gold = 0;
    int64_t diamonds = 0;

    // Nothing at all for a type that is no resource: check one from a request with IsResource.
    static Goods Of(RESOURCE_TYPE type, int64_t amount);

    // The Food, Wood, Ore and, if it has one, Gold columns of a table row.
    static Goods ResourcesOf(const auto& row) {
        Goods goods{row.Food, row.Wood, row.Ore};
        if constexpr (requires { row.Gold; }) goods.gold = row.Gold;
        return goods;
    }

    // 0 for a type that is no resource.
    int64_t Amount(RESOURCE_TYPE type) const;
    Goods operator+(const Goods& other) const;
    Goods operator-(const Goods& other) const;
    Goods operator*(int64_t count) const;
    Goods operator/(int64_t divisor) const;
    bool operator==(const Goods&) const = default;
};

// What a lord holds, in the widths of the wire.
struct Wallet {
    uint32_t food = 0;
    uint32_t wood = 0;
    uint32_t ore = 0;
    uint32_t gold = 0;
    uint32_t diamonds = 0;

    // 0 for a type that is no resource.
    uint32_t Amount(RESOURCE_TYPE type) const;
    // False for a price with a negative part.
    bool Covers(const Goods& price) const;
    // Takes all of the price, or nothing.
    bool Pay(const Goods& price);
    // Ignores negative parts, and stops at kMaxAmount.
    void Add(const Goods& gain);
    // Whether Add would count all of the gain.
    bool HasRoomFor(const Goods& gain) const;

    bool operator==(const Wallet&) const = default;
};

}  // namespace ostrevan::realm
