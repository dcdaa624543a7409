/*
 * Answers how a troop looks and sounds by searching constant tables for its type and level. Lookup
 * takes the first matching row, so a narrow range of levels has to stand above the catch-all row
 * of its type. Where no row matches, the caller falls back to an empty name, a zero shift or
 * silence. Drawable is the step that swaps a troop without art for one that the tables know.
 */
#include "troops/battle/troop_look.h"

#include <fmt/format.h>

#include <limits>

#include "engine/ui/sprite_clip.h"
#include "foundation/sound_manager.h"
#include "troops/battle/simulation/battle_logic_manager.h"

namespace ostrevan {
namespace {

using namespace SoldierKind;

constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
constexpr int32_t kTopOrdinaryLevel = 10;

// A row of a table by troop. The first row that matches counts.
template <class Value>
struct ByTroop {
    int32_t type;
    int32_t first_level;
    int32_t last_level;
    Value value;
};

// Both ends of a range count. In kMissiles an archer of level 110 stops at the venom row, while
// one of level 5 passes it and takes the arrow.
template <class Value, size_t Rows>
std::optional<Value> Lookup(const ByTroop<Value> (&table)[Rows], const TroopLook& troop) {
    for (const auto& [type, first_level, last_level, value] : table) {
        if (troop.type == type && troop.level >= first_level && troop.level <= last_level) return value;
    }
    return std::nullopt;
}

// clang-format off
constexpr ByTroop<std::string_view> kPrefixes[] = {
    {kSwordsman, kLowest, kHighest, "bu/"},
    {kArcher,    kLowest, kHighest, "gong/"},
    {kCavalry,   kLowest, kHighest, "qi/"},
    {kCatapult,  kLowest, kHighest, "xie/"}};

// Cavalry of level 7 gets its own shift, and cavalry of level 8 falls to the catch-all. A catapult
// of level 6 has no row and stays unshifted.
constexpr ByTroop<Vec3> kCellShifts[] = {
    {kSwordsman, 7, 7, {0, -3, 0}},       {kSwordsman, 120, 139, {25, -2, -3}},
    {kArcher, 4, 4, {0, -1, 0}},          {kArcher, 5, 5, {0, -2, 0}},
    {kArcher, 100, 119, {24, 12, 0}},     {kArcher, 120, 139, {24, 8, 0}},
    {kCavalry, 7, 7, {4, -7, 0}},         {kCavalry, 120, 139, {0, -9, 0}},
    {kCavalry, kLowest, kHighest, {0, -3, 0}},
    {kCatapult, 1, 1, {0, -1, 0}},        {kCatapult, 2, 2, {0, -3, 0}},
    {kCatapult, 3, 3, {0, -4, 0}},        {kCatapult, 4, 4, {0, 5, 0}},
    {kCatapult, 5, 5, {0, 3, 0}},         {kCatapult, 7, 7, {13, 5, 0}},
    {kCatapult, 100, 119, {15, -6, 0}},   {kCatapult, 120, 129, {16, 5, -3}},
    {kCatapult, 130, 139, {34, -7, -3}}};

// A row here also decides that the troop stands alone, because Lone reports whether one was found.
// Values left out of a row keep the defaults of LoneFigure.
constexpr ByTroop<LoneFigure> kLoneFigures[] = {
    {kSwordsman, 100, 119, {0.45f, {15, 0}}},
    {kSwordsman, 120, 139, {0.45f, {4, 9}, {-20, 0}}},
    {kArcher,    100, 119, {0.5f, {-2, 0}, {-27, -18}}},
    {kArcher,    120, 139, {0.5f, {-10, 0}, {-27, -18}}},
    {kCavalry,   100, 119, {0.5f, {}, {}, 2.5f}},
    {kCavalry,   120, 139, {0.5f}},
    {kCatapult,  100, 119, {0.45f}},
    {kCatapult,  120, 129, {0.5f}},
    {kCatapult,  130, 139, {0.58f, {-20, 12}, {-20, 12}}}};

constexpr ByTroop<std::string_view> kImpacts[] = {
    {kSwordsman, 100, 119, "titan/defense"},
    {kSwordsman, 120, 139, "archangel/defense"},
    {kSwordsman, kLowest, kHighest, "bu/defense"},
    {kArcher,    100, 119, "medusa/defense"},
    {kArcher,    130, 139, "medusa/defense"},
    {kArcher,    kLowest, kHighest, "gong/defense"},
    {kCavalry,   100, 129, "pegasus/defense"},
    {kCavalry,   130, 139, "ghost/defense"},
    {kCavalry,   kLowest, kHighest, "qi/defense"},
    {kCatapult,  100, 119, "dragon/defense"},
    {kCatapult,  120, 129, "phoenix/defense"},
    {kCatapult,  130, 139, "icephoenix/defense"},
    {kCatapult,  kLowest, kHighest, "xie/defense"}};

constexpr ByTroop<Vec2> kImpactShifts[] = {
    {kSwordsman, 100, 119, {-10, 35}},
    {kCatapult,  120, kHighest, {-7, 0}}};

// The absence of swordsmen and cavalry carries meaning: Charges takes a troop without a missile
// for one that runs. A row added for them would make them shoot.
constexpr ByTroop<std::string_view> kMissiles[] = {
    {kArcher,   100, 119, "missile_venom"},
    {kArcher,   kLowest, kHighest, "missile_arrow"},
    {kCatapult, 8, 8, "missile_fire"},
    {kCatapult, 100, 129, "missile_fire"},
    {kCatapult, 130, 139, "missile_ice"},
    {kCatapult, kLowest, kHighest, "missile_stone"}};

constexpr ByTroop<void (*)()> kBattleCries[] = {
    {kCavalry,  120, 139, SoundManager::PlayGriffinSound},
    {kCatapult, 120, 139, SoundManager::PlayPhoenixSound}};

// Cavalry and catapults from level 120 up match no row, so PlayAttackSound is silent for them.
constexpr ByTroop<void (*)()> kAttackSounds[] = {
    {kSwordsman, 100, kHighest, SoundManager::PlayTitanSound},
    {kSwordsman, kLowest, 99, SoundManager::PlaySwordSound},
    {kArcher,    kLowest, kHighest, SoundManager::PlayArcherSound},
    {kCavalry,   kLowest, 119, SoundManager::PlayCavalrySound},
    {kCatapult,  kLowest, 99, SoundManager::PlayCatapultSound},
    {kCatapult,  100, 119, SoundManager::PlayDragonSound}};
// clang-format on

// The grades of a special troop share their clips.
int32_t ClipLevel(const TroopLook& troop) {
    // An archer of level 115 uses the clips of level 110, so its resting clip is
    // "gong/stay/level110".
    if (troop.level >= 100 && troop.level < 120) return 110;
    if (troop.level >= 120 && troop.level < 130) return 120;
    return troop.type == kCatapult && troop.level >= 130 && troop.level < 140 ? 130 : troop.level;
}

}  // namespace

std::string TroopLook::GetAnimName(AnimType anim) const {
    // The names are indexed by the value of AnimType, which starts at 1, hence the empty first
    // entry. The order has to follow the enum.
    constexpr std::string_view kNames[] = {"", "stay", "attack", "hit", "dead", "march"};
    return fmt::format("{}{}/level{}", Lookup(kPrefixes, *this).value_or(""), kNames[static_cast<size_t>(anim)],
                       ClipLevel(*this));
}

TroopLook TroopLook::Drawable() const {
    // The resting clip stands for the whole set; the other animations are not looked for.
    if (SpriteClip::Exists(GetAnimName(AnimType::STATIC))) return *this;
    // Level 120 has a row in kLoneFigures for each of the four types, so the substitute still
    // stands alone.
    if (Lone()) return {type, 120};
    // An unknown type becomes a swordsman, and the level is brought into 1 to 10: level 0 gives 1
    // and level 50 gives 10.
    return {Lookup(kPrefixes, *this) ? type : kSwordsman, std::clamp(level, 1, kTopOrdinaryLevel)};
}

Vec3 TroopLook::CellShift() const { return Lookup(kCellShifts, *this).value_or(Vec3{}); }
std::optional<LoneFigure> TroopLook::Lone() const { return Lookup(kLoneFigures, *this); }

// An unknown type has no missile either, so it counts as charging.
bool TroopLook::Charges() const { return MissileSprite().empty(); }
std::string_view TroopLook::MissileSprite() const { return Lookup(kMissiles, *this).value_or(""); }
std::string_view TroopLook::GetDefenseAnim() const { return Lookup(kImpacts, *this).value_or(""); }
Vec2 TroopLook::ImpactShift() const { return Lookup(kImpactShifts, *this).value_or(Vec2{}); }

void TroopLook::PlayBattleCry() const {
    if (const auto play = Lookup(kBattleCries, *this)) (*play)();
}

void TroopLook::PlayAttackSound() const {
    if (const auto play = Lookup(kAttackSounds, *this)) (*play)();
}

}  // namespace ostrevan
