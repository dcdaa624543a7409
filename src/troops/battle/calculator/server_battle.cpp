/*
 * Reads two sides from text, fights them with GuildBattle and spells the outcome as text.
 * BattleCal::Init parses and stores the input, and GetResult hands it to a new GB, whose
 * constructor sets up the battle and whose Start plays it. A stack with too few fields is noticed
 * in Init but fails only in GetResult.
 */
#include "troops/battle/calculator/server_battle.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace ostrevan::ServerBattle {
namespace {

using TinyWar::BattleWarrior;
using TinyWar::TagType;

constexpr size_t kStackFields = 5;

std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Empty pieces are kept, so "a,,b" gives three and an empty text gives one. The last piece
    // moves start past the end of the text, which ends the loop.
    for (size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    }
    return pieces;
}

template <class T>
T Number(std::string_view field) {
    T number{};
    const auto [end, error] = std::from_chars(field.begin(), field.end(), number);
    // The whole field has to be a number: "12x", an empty field and a value too large for T all
    // throw.
    if (error != std::errc{} || end != field.end()) throw std::invalid_argument(fmt::format("Not a number: {}", field));
    return number;
}

StackList ReadSide(std::string_view text) {
    StackList stacks;
    // Without this, an empty side would become one unreadable stack and fail the battle.
    if (text.empty()) return stacks;
    for (const std::string_view stack : Pieces(text, ',')) stacks.push_back(BattleCal::ConvertToBW(stack));
    return stacks;
}

std::vector<BattleWarrior> Complete(const StackList& stacks) {
    std::vector<BattleWarrior> complete;
    for (const auto& stack : stacks) {
        if (!stack) throw std::invalid_argument("A stack lacks a field");
        complete.push_back(*stack);
    }
    return complete;
}

std::string BattleResult(const TinyWar::GuildBattle::Warriors& warriors, TagType side) {
    std::vector<std::string> items;
    for (const TinyWar::Warrior* warrior : warriors) {
        items.push_back(
            fmt::format("{}*{}*{}", warrior->ID, static_cast<int64_t>(warrior->HP()), side == TagType::Left ? 1 : 2));
    }
    return fmt::to_string(fmt::join(items, ","));
}

}  // namespace

GB::GB(int32_t seed, float atkRatio, const StackList& left, const StackList& right, const TinyWar::Config& field)
    : battle_(field) {
    // Has to come before the sides are placed, because it empties both lines and the grid.
    battle_.Prepare(seed);
    battle_.AttackEnhanceRatio(atkRatio);
    battle_.ConvertToWarriorList(Complete(left), TagType::Left);
    battle_.ConvertToWarriorList(Complete(right), TagType::Right);
}

std::string GB::Start() {
    while (!battle_.Tick()) {
    }
    std::string outcome = battle_.InnerWin() ? "1" : "2";
    // Replaces the winner, though Tick has also compared the forces by then.
    if (battle_.ExceedMaxTick()) outcome = fmt::format("0,maxTick-{}", TinyWar::Config::MAX_TICK_NUM);
    return fmt::format("{},{},{}", outcome, BattleResult(battle_.WarriorLeft(), TagType::Left),
                       BattleResult(battle_.WarriorRight(), TagType::Right));
}

void BattleCal::Init(int32_t seed, float attackEnhanceRatio, std::string_view left, std::string_view right,
                     int32_t smallField) {
    seed_ = seed;
    attack_ratio_ = attackEnhanceRatio;
    left_ = ReadSide(left);
    right_ = ReadSide(right);
    field_ = smallField == 1 ? TinyWar::Config::SmallField() : TinyWar::Config{};
}

std::optional<BattleWarrior> BattleCal::ConvertToBW(std::string_view stack) {
    const auto fields = Pieces(stack, '*');
    // Fields beyond the fifth are ignored. Too few give none, while a bad number throws.
    if (fields.size() < kStackFields) {
        fmt::print("team str contains 6 properties\n");
        return std::nullopt;
    }
    BattleWarrior warrior;
    warrior.ID = Number<uint64_t>(fields[0]);
    warrior.Name = fields[0];
    warrior.Sequence = Number<int32_t>(fields[1]);
    warrior.TeamID = Number<int32_t>(fields[2]);
    warrior.Force = Number<float>(fields[3]);
    warrior.ArmType = TinyWar::Util::ConvertSoldierSort2WarriorType(Number<int32_t>(fields[4]));
    return warrior;
}

std::string BattleCal::GetResult() const {
    try {
        // A new battle for each call, so repeated calls give the same text.
        return GB(seed_, attack_ratio_, left_, right_, field_).Start();
    } catch (const std::logic_error& failure) {
        // Catches the std::invalid_argument of an incomplete stack and the std::out_of_range of a
        // stack beyond the limits, as both derive from std::logic_error.
        return fmt::format("0,{}--BattleCal::GetResult", failure.what());
    }
}

}  // namespace ostrevan::ServerBattle
