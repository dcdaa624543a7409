/*
 * Carries a battle across a byte boundary: InitialServerData decodes two buffers into the manager,
 * and StartBattle plays that battle out and encodes each side's losses. InitialServerData has to
 * come first and return kReady, because StartBattle works on the state it leaves. SelfTestBattle
 * builds an input pair in the same layout.
 */
#include "troops/battle/calculator/byte_interface.h"

#include "engine/log.h"
#include "troops/battle/simulation/battle_logic_manager.h"

namespace ostrevan {
namespace {

constexpr int32_t kCounterRows = 4;
static_assert(WireSize<SoldierCounterData>() == 12);

// None when the count or the rates make no sense.
std::optional<std::vector<BattleMatrixData>> ReadBlocks(WireReader& reader, int32_t count, const BattleRates& rates) {
    // Reading moves the reader on, so the attacker's call has to come before the defender's.
    const auto records = reader.ReadArray<ServerBattleMatrixData>(count);
    // Rates count only for a side that has blocks; an empty side passes with whatever rates came
    // along.
    if (!records || (count > 0 && !rates.InRange())) return std::nullopt;
    std::vector<BattleMatrixData> blocks;
    for (const auto& [row, column, type, level, attack, defense, soldiers] : *records) {
        blocks.push_back({true, row, column, type, level, attack, defense, soldiers, soldiers});
        rates.ApplyTo(blocks.back());
    }
    return blocks;
}

std::vector<ServerBattleResultData> DeadOf(const BattleLogicManager::Grid& grid) {
    std::vector<ServerBattleResultData> rows;
    for (const BattleMatrixData& block : grid) {
        // A cell whose original number is 0 gets no row. A block of 50 with 38 left gives 12, and
        // one without losses still gives a row with 0.
        if (block.OriginalNum > 0) rows.push_back({block.PosX, block.PosY, block.OriginalNum - block.Num});
    }
    return rows;
}

BattleLogicManager::SetUp Unreadable(std::string_view why) {
    Log("{}--InitialServerData", why);
    return BattleLogicManager::SetUp::kUnreadable;
}

}  // namespace

BattleLogicManager::SetUp BattleLogicManager::InitialServerData(ByteView soldier_data, ByteView counter_data) {
    // Exactly 4 * 12 = 48 bytes pass, which is what lets the next line use the array unchecked.
    if (counter_data.size() != kCounterRows * WireSize<SoldierCounterData>()) return SetUp::kNotFourCounters;
    counter_list_ = *DataProcesser::ByteToStructArray<SoldierCounterData>(counter_data, kCounterRows);
    last_counter_.reset();

    WireReader reader(soldier_data);
    const auto head = reader.Read<ServerBattleParam>();
    if (!head) return Unreadable("The battle is shorter than its head");
    // Added in 64 bits, as two large counts could overflow 32. Six blocks against six need exactly
    // 12 * 28 = 336 bytes after the head. Counts of 3 and -1 would pass as two blocks, so the
    // result of ReadBlocks still has to be checked.
    const int64_t blocks = int64_t{head->AttackNum11} + head->DefenseNum12;
    if (std::ssize(reader.Rest()) != blocks * int64_t{WireSize<ServerBattleMatrixData>()})
        return SetUp::kBlocksMismatch;

    const auto attackers =
        ReadBlocks(reader, head->AttackNum11,
                   {head->AttackCrit3, head->AttackResistance4, head->AttackAvoid5, head->AttackAccurate6});
    const auto defenders =
        ReadBlocks(reader, head->DefenseNum12,
                   {head->DefenseCrit7, head->DefenseResistance8, head->DefenseAvoid9, head->DefenseAccurate10});
    if (!attackers || !defenders) return Unreadable("A count or a rate is out of range");
    InitialData(*attackers, *defenders, counter_list_, head->RandomSeed1, head->AttackFirst2 == 1);
    return SetUp::kReady;
}

Bytes BattleLogicManager::StartBattle() {
    // Has to run before DeadOf, which compares what is left with what stood at first.
    const auto result = static_cast<uint8_t>(PlayToEnd());
    const auto attackers = DeadOf(attack_.blocks);
    const auto defenders = DeadOf(defense_.blocks);
    const ServerBattleRst head{result, static_cast<int32_t>(attackers.size()), static_cast<int32_t>(defenders.size())};
    return WireWriter().Write(head).WriteArray(attackers).WriteArray(defenders).Finish();
}

ServerBattleInput SelfTestBattle() {
    constexpr int32_t kColumns = BattleLogicManager::MAX_COLUMN;
    constexpr int32_t kBlocks = BattleLogicManager::MAX_ROW * kColumns;
    WireWriter soldiers;
    soldiers.Write(ServerBattleParam{.AttackFirst2 = 1, .AttackNum11 = kBlocks, .DefenseNum12 = kBlocks});
    for (ServerBattleMatrixData block : {ServerBattleMatrixData{0, 0, SoldierKind::kArcher, 1, 10, 10, 50},
                                         ServerBattleMatrixData{0, 0, SoldierKind::kCavalry, 1, 10.1f, 10.1f, 1}}) {
        for (int32_t i = 0; i < kBlocks; ++i) {
            block.PosX1 = i / kColumns;
            block.PosY2 = i % kColumns;
            soldiers.Write(block);
        }
    }
    WireWriter counters;
    // The pairs come out as 1 and 2, 2 and 3, 3 and 0, 4 and 1.
    for (int32_t k = 0; k < kCounterRows; ++k) counters.Write(SoldierCounterData{k + 1, (k + 2) % kCounterRows, 1.2f});
    return {soldiers.Finish(), counters.Finish()};
}

}  // namespace ostrevan
