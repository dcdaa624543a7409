#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace ostrevan {

enum class AnimType : int32_t { STATIC = 1, ATTACK = 2, DEFENSE = 3, DEAD = 4, MARCH = 5 };

// How a special troop stands alone in its block. The shifts are those of the left side.
struct LoneFigure {
    float scale = 0;
    Vec2 label_shift;
    Vec2 impact_shift;
    float rotation = 0;
};

// How a type and level of troop looks and sounds in a replay.
struct TroopLook {
    int32_t type = 0;
    int32_t level = 0;

    std::string GetAnimName(AnimType anim) const;
    // Itself if it has art, or else the nearest troop that has: a log may name any type and level.
    TroopLook Drawable() const;
    // Where its cell lies from its position on the left side.
    Vec3 CellShift() const;
    // None for the troops that stand nine to a block.
    std::optional<LoneFigure> Lone() const;

    // It runs at its target; the others shoot.
    bool Charges() const;
    std::string_view MissileSprite() const;
    // The effect of its blow; empty for an unknown type.
    std::string_view GetDefenseAnim() const;
    // How far that effect lies from its resting place on a target of the left side.
    Vec2 ImpactShift() const;

    void PlayBattleCry() const;
    void PlayAttackSound() const;
};

}  // namespace ostrevan
