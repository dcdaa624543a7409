// Runs battles through the simulation's byte interface, so that its answers can be compared with a server's.
// Each input line is "SOLDIER_DATA_HEX COUNTER_DATA_HEX"; each output line is the answer in hex, or the negative code.

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>

#include "troops/battle/simulation/battle_logic_manager.h"

namespace ostrevan {
namespace {

using SetUp = BattleLogicManager::SetUp;

std::optional<Bytes> FromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    Bytes bytes(digits.size() / 2);
    const char* next = digits.data();
    for (uint8_t& byte : bytes) {
        if (std::from_chars(next, next + 2, byte, 16).ptr != next + 2) return std::nullopt;
        next += 2;
    }
    return bytes;
}

// Either half of the line may be empty.
std::string Answer(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r";
    line = line.substr(0, line.find_last_not_of(kBlanks) + 1);
    const size_t gap = std::min(line.find_first_of(kBlanks), line.size());
    const auto soldiers = FromHex(line.substr(0, gap));
    const auto counters = FromHex(line.substr(std::min(line.find_first_not_of(kBlanks, gap), line.size())));

    BattleLogicManager battle;
    const SetUp code = soldiers && counters ? battle.InitialServerData(*soldiers, *counters) : SetUp::kUnreadable;
    if (code != SetUp::kReady) return std::to_string(static_cast<int32_t>(code));
    return fmt::format("{:02x}", fmt::join(battle.StartBattle(), ""));
}

}  // namespace
}  // namespace ostrevan

int main() {
    for (std::string line; std::getline(std::cin, line);) std::cout << ostrevan::Answer(line) << '\n';
}
