#pragma once

#include <functional>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite_clip.h"
#include "engine/ui/tween.h"
#include "troops/battle/simulation/battle_logic_manager.h"
#include "troops/battle/troop_look.h"

namespace ostrevan {

// One block of a replay: its figures, their number, and the blows that they give and take.
class BattleMatrix : public Component {
public:
    // Also moves the cell to suit the troop's art. A block without soldiers hides it.
    void InitialMatrixData(const BattleMatrixData& block);
    // Charges at the first of the targets or shoots at them all. The blow lands when the clip ends.
    void Attack(const std::vector<BattleMatrix*>& targets);
    // Ends when the damage number has risen.
    void Defense(const BattleMatrixData& attacker, const BattleResultData& row);

    // Each called, and dropped, at its own end: the next attack's clip, and the next damage number's rise. A block
    // may strike while the number of an earlier blow still rises over it, and the two must not be taken for each other.
    std::function<void()> AnimEndCallBack;
    std::function<void()> HurtEndCallBack;

private:
    OPERATIONS(HurtTweenPosEnd);

    void DrawUpFigures();
    void MatrixPlay(AnimType anim, std::function<void()> on_finish);
    void MatrixLoop(AnimType anim);
    void Face(bool forward);
    void Charge(const BattleMatrix& target);
    void Shoot(const std::vector<Vec2>& marks);
    void AnimComplete();
    void DefenseAnimComplete();
    void ShowHurt(const BattleResultData& row);
    void HurtTweenPosEnd();
    static void ReportEnd(std::function<void()>& callback);

    // Turns what is given for the left side into this side's.
    Vec2 Mirrored(Vec2 shift) const { return on_left_ ? shift : Vec2{-shift.x, shift.y}; }

    WIDGET(Object, facing);
    WIDGET(Object, ranks);
    WIDGET(SpriteClip, banner);
    WIDGET(SpriteClip, fire_anim);
    WIDGET(SpriteClip, defense_anim);
    WIDGET(Label, soldier_num_label);
    WIDGET(Label, hurt_label);
    WIDGET(Tween, tween_position);
    WIDGET(Tween, tween_color);
    WIDGET(Tween, tween_scale);

    std::vector<Handle<SpriteClip>> figures_;
    TroopLook troop_;
    TroopLook art_;
    bool on_left_ = true;
    bool alive_ = true;
    Vec2 defense_anim_pos_;
};

}  // namespace ostrevan
