/*
 * Keeps the latest prize list of each lottery, so that a window can read them without waiting.
 */
#pragma once

#include <array>

#include "engine/singleton.h"
#include "records/purchase_records.h"

namespace ostrevan {

// The prizes of the two lotteries.
class DrawManager : public Singleton<DrawManager> {
public:
    static constexpr size_t box_num = 9;
    using Prizes = std::array<LotteryUnit, box_num>;

    void GetDrawLottery(DrawType draw_type);
    void GetDrawLotteryRst(const LotteryContent& reply);

    // Any type but HIGH_DRAW gets the free list. The reference sees later replies, and all zeros
    // before the first.
    const Prizes& PrizesOf(DrawType draw_type) const {
        return draw_type == DrawType::HIGH_DRAW ? spend_lottery_array : free_lottery_array;
    }

private:
    Prizes free_lottery_array{};
    Prizes spend_lottery_array{};
};

}  // namespace ostrevan
