#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "troops/battle/calculator/guild_battle.h"

// The text front end of the alliance battle calculator.
namespace ostrevan::ServerBattle {

// A stack that could not be read keeps its place, and fails the battle.
using StackList = std::vector<std::optional<TinyWar::BattleWarrior>>;

// Runs one battle and spells its result.
class GB {
public:
    GB(int32_t seed, float atkRatio, const StackList& left, const StackList& right, const TinyWar::Config& field);
    std::string Start();

private:
    TinyWar::GuildBattle battle_;
};

class BattleCal {
public:
    // A side is "id*sequence*team*force*sort" for each stack, joined by ",". Throws std::invalid_argument for a field
    // that is not a number.
    void Init(int32_t seed, float attackEnhanceRatio, std::string_view left, std::string_view right,
              int32_t smallField);
    static std::optional<TinyWar::BattleWarrior> ConvertToBW(std::string_view stack);

    // "1" when the left side won, "2" when it lost or "0,maxTick-10000", then "id*hit points*side" for each stack, all
    // joined by ",". A failure is "0,message--place".
    std::string GetResult() const;

private:
    int32_t seed_ = 0;
    float attack_ratio_ = 0;
    StackList left_;
    StackList right_;
    TinyWar::Config field_;
};

}  // namespace ostrevan::ServerBattle
