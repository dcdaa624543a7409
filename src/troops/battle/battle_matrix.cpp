/*
 * Draws one block of a battle replay and animates the blows that it gives and takes.
 * InitialMatrixData comes first, since it sets the side and creates the figures that the rest loop
 * over. Attack plays a clip while the ranks charge or missiles fly, and the clip's end leads to
 * AnimComplete, which reports it and sends charged ranks home. Defense plays the hit or the death
 * and starts the damage number, whose end is reported by a callback of its own. Offsets are given
 * for the left side and mirrored for the right.
 */
#include "troops/battle/battle_matrix.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/clock.h"

namespace ostrevan {
namespace {

constexpr int kFiguresInLine = 3;
// The middle of the three by three block: 4 % 3 - 1 and 4 / 3 - 1 are both 0.
constexpr int kCentreFigure = 4;
constexpr float kFigureScale = 0.28f;
constexpr Vec2 kCentreFeet{0, -13};
constexpr Vec2 kLoneFeet{0, -24};
constexpr Vec2 kNextRank{23, 0};
constexpr Vec2 kNextFile{-5, -12};

constexpr float kActionRate = 11;  // frames a second
constexpr float kStandingRate = 5;
constexpr float kAttackSeconds = 10 / kActionRate;
// Missiles leave about 0.45 seconds into an attack of about 0.91 and fly for the rest of it.
constexpr float kReleaseSeconds = kAttackSeconds / 2;
constexpr float kRetreatSeconds = 0.55f;
constexpr float kChargeStopsAt = 56;  // from the target's centre
constexpr float kFallenAlpha = 0.55f;

constexpr Color kHurtColor = Color::Rgb(0xFFFFFF);
constexpr Color kCritColor = Color::Rgb(0xFFD23C);
constexpr Color kMissColor = Color::Rgb(0x9CD8FF);

// An arrow, a stone or a bolt of flame, which flies along an arc and is gone when it lands.
class Missile : public Component {
public:
    // The arc's height is a share of its length.
    Missile(Vec2 from, Vec2 to, float arc) : from_(from), to_(to), height_(arc * (to - from).Length()) {}

private:
    void OnCreated() override { Place(); }

    void OnFrame() override {
        progress_ += Clock::FrameDelta() / (kAttackSeconds - kReleaseSeconds);
        // Returns before Place, so no position beyond the target is drawn.
        if (progress_ >= 1) return object().Destroy();
        Place();
    }

    void Place() {
        // The factor 4p(1 - p) is 0 at both ends and 1 halfway, so height_ is the peak. A flight
        // of 200 with an arc of 0.12 rises 24 above the straight line.
        object().MoveTo(Lerp(from_, to_, progress_) + Vec2{0, 4 * height_ * progress_ * (1 - progress_)});
        // The derivative of the path above, so the missile points along its flight. In the same
        // example it starts along (200, 96), about 26 degrees up, and is level with the straight
        // line halfway.
        const Vec2 heading = to_ - from_ + Vec2{0, 4 * height_ * (1 - 2 * progress_)};
        object().rotation = std::atan2(heading.y, heading.x) * 180 / std::numbers::pi_v<float>;
    }

    Vec2 from_;
    Vec2 to_;
    float height_;
    float progress_ = 0;
};

void Flash(SpriteClip& effect, std::string_view clip) {
    effect.Show();
    effect.Play(clip);
    effect.on_finish = [&effect] { effect.Hide(); };
}

}  // namespace

COMPONENT(BattleMatrix);

void BattleMatrix::InitialMatrixData(const BattleMatrixData& block) {
    Show(block.Num > 0);
    // An empty block gets no figures, and MatrixPlay reads the last one, so such a block must not
    // be told to attack or defend.
    if (block.Num <= 0) return;
    troop_ = {block.SoldierID, block.SoldierLevel};
    art_ = troop_.Drawable();
    on_left_ = block.Attack;

    const Vec3 shift = troop_.CellShift();
    // Adds to the position that the scene gave the cell, so a second call would shift it again.
    object().position = object().position + Vec3{Mirrored(shift.xy()).x, shift.y, shift.z};
    facing->scale.x = defense_anim->object().scale.x = on_left_ ? 1 : -1;
    defense_anim->object().scale.x *= -1;  // a blow comes from the other side
    banner->Loop(on_left_ ? "banner/attacker" : "banner/defender");
    soldier_num_label->SetNumber(block.Num);
    if (const auto lone = troop_.Lone()) {
        soldier_num_label->MoveTo(soldier_num_label->offset() + Mirrored(lone->label_shift));
        // Kept for Defense, which places each impact from it.
        defense_anim_pos_ = Mirrored(lone->impact_shift);
    }
    DrawUpFigures();
    MatrixLoop(AnimType::STATIC);
}

void BattleMatrix::DrawUpFigures() {
    const auto add = [this](int index, Vec2 feet, float scale) -> Object& {
        Object& figure = Object::Create(fmt::format("Animation{}", index + 1), ranks.get());
        figure.MoveTo(feet);
        figure.SetScale(scale);
        figures_.emplace_back(&figure.Add<SpriteClip>());
        return figure;
    };
    if (const auto lone = troop_.Lone()) {
        // A lone figure takes the centre's index, and so its name, Animation5.
        add(kCentreFigure, kLoneFeet, lone->scale).rotation = lone->rotation;
        return;
    }
    for (int index = 0; index < kFiguresInLine * kFiguresInLine; ++index) {
        const auto rank = static_cast<float>(index % kFiguresInLine - 1);
        const auto file = static_cast<float>(index / kFiguresInLine - 1);
        // Figure 0 has rank -1 and file -1, which puts it at (0 - 23 + 5, -13 + 12), or (-18, -1).
        add(index, kCentreFeet + kNextRank * rank + kNextFile * file, kFigureScale);
    }
}

void BattleMatrix::MatrixPlay(AnimType anim, std::function<void()> on_finish) {
    Face(true);
    for (const auto& figure : figures_) {
        figure->frames_per_second = kActionRate;
        figure->Play(art_.GetAnimName(anim));
    }
    // All figures play at one rate, so the last one's end stands for the whole block and the
    // callback runs once, not nine times.
    figures_.back()->on_finish = std::move(on_finish);
}

void BattleMatrix::MatrixLoop(AnimType anim) {
    // Each keeps a pace of his own, so that they soon fall out of step.
    float rate = anim == AnimType::STATIC ? kStandingRate : kActionRate;
    for (const auto& figure : figures_) {
        // The rate carries over from figure to figure: nine standing ones run from 5.17 to 6.53
        // frames a second.
        figure->frames_per_second = rate += 0.17f;
        figure->Loop(art_.GetAnimName(anim));
    }
}

void BattleMatrix::Face(bool forward) {
    for (const auto& figure : figures_) {
        Vec3& scale = figure->object().scale;
        // Takes the size from y, which is never turned, so facing the same way twice changes
        // nothing.
        scale.x = forward ? scale.y : -scale.y;
    }
}

void BattleMatrix::Attack(const std::vector<BattleMatrix*>& targets) {
    // Started before the targets are looked at, so an attack on nobody still reports its end.
    MatrixPlay(AnimType::ATTACK, [this] { AnimComplete(); });
    troop_.PlayBattleCry();
    if (targets.empty()) return;
    if (troop_.Charges()) return Charge(*targets.front());

    // Both sides' cells are measured from one origin.
    std::vector<Vec2> marks;
    for (const BattleMatrix* target : targets) marks.push_back(target->object().position.xy() - object().position.xy());
    // The marks are copied offsets, so the delayed shot does not touch the target blocks.
    After(kReleaseSeconds, [this, marks] { Shoot(marks); });
}

void BattleMatrix::Charge(const BattleMatrix& target) {
    const Vec3 way = target.object().position - object().position;
    // Puts the ranks half a unit below the lower of the two cells' depths: a way.z of -4 gives
    // -4.5, and 4 gives -0.5.
    ranks->position.z = std::min(way.z, 0.0f) - 0.5f;
    // Stops short of the target: a way of (123, -1) from the left becomes (67, -1). The run takes
    // nine tenths of the attack, so the ranks arrive before it is over.
    Tween::Start(*ranks, Tween::Property::kPosition, Mirrored(way.xy()) - Vec2{kChargeStopsAt, 0},
                 kAttackSeconds * 0.9f, Tween::Ease::kInOut);
}

void BattleMatrix::Shoot(const std::vector<Vec2>& marks) {
    constexpr Vec2 kHand{6, 20};
    constexpr Vec2 kLoneHand{30, 44};
    constexpr float kMissileZ = -12;
    const bool lone = troop_.Lone().has_value();
    const bool engine = troop_.type == SoldierKind::kCatapult && !lone;
    if (engine) Flash(*fire_anim, "xie/fire");

    const float arc = lone ? 0.05f : engine ? 0.2f : 0.12f;
    // Every figure shoots and every mark is shot at. Nine figures on two marks send five and four
    // missiles; a lone figure on three sends three. The marks must not be empty, because of the
    // remainder below.
    for (size_t shot = 0; shot < std::max(figures_.size(), marks.size()); ++shot) {
        const Vec2 feet = figures_[shot % figures_.size()]->object().position.xy();
        // Repeats the shooters' formation around the mark at 0.7 of its size, so the missiles do
        // not all land on one point.
        const Vec2 scatter = lone ? Vec2{} : Mirrored(feet - kCentreFeet) * 0.7f;
        Object& missile = Object::Create("missile", &object());
        missile.position.z = kMissileZ;
        Object::Create("art", &missile).Add<Sprite>(troop_.MissileSprite());
        missile.Add<Missile>(Mirrored(feet + (lone ? kLoneHand : kHand)), marks[shot % marks.size()] + scatter, arc);
    }
}

void BattleMatrix::AnimComplete() {
    // Ranks that never left their place did not charge and need no way back.
    if (ranks->position.xy() == Vec2{}) {
        MatrixLoop(AnimType::STATIC);
    } else {
        Face(false);
        MatrixLoop(AnimType::MARCH);
        Tween::Start(*ranks, Tween::Property::kPosition, {}, kRetreatSeconds, Tween::Ease::kInOut).on_finish = [this] {
            ranks->position.z = 0;
            Face(true);
            // The block may have fallen during the retreat, and standing would then replace its
            // death clip.
            if (alive_) MatrixLoop(AnimType::STATIC);
        };
    }
    // Does not wait for the retreat, so the blow lands while the ranks are still walking home.
    ReportEnd(AnimEndCallBack);
}

void BattleMatrix::Defense(const BattleMatrixData& attacker, const BattleResultData& row) {
    const TroopLook blow{attacker.SoldierID, attacker.SoldierLevel};
    Flash(*defense_anim, blow.GetDefenseAnim());
    defense_anim->MoveTo(defense_anim_pos_ + Mirrored(blow.ImpactShift()));

    // Set before ShowHurt and MatrixPlay, since the number's scaling and the choice of clip depend
    // on it.
    alive_ = row.Num > 0;
    soldier_num_label->SetNumber(row.Num);
    soldier_num_label->Show(alive_);
    ShowHurt(row);
    MatrixPlay(alive_ ? AnimType::DEFENSE : AnimType::DEAD, [this] { DefenseAnimComplete(); });
}

void BattleMatrix::DefenseAnimComplete() {
    if (alive_) return MatrixLoop(AnimType::STATIC);
    banner->Hide();
    // The fallen stay on the field, faded to 0.55.
    Tween::Start(*ranks, Tween::Property::kAlpha, {kFallenAlpha, 0}, 1);
}

void BattleMatrix::ShowHurt(const BattleResultData& row) {
    hurt_label->SetText(row.Miss ? "Miss" : std::to_string(row.Hurt));
    hurt_label->SetColor(row.Miss ? kMissColor : row.Crit ? kCritColor : kHurtColor);
    tween_position->Restart();
    tween_color->Reset();
    tween_color->PlayForward();
    tween_scale->Reset();
    // A critical blow that kills keeps its colour but does not swell.
    if (row.Crit && alive_) tween_scale->PlayForward();
}

void BattleMatrix::HurtTweenPosEnd() {
    hurt_label->SetText("");
    ReportEnd(HurtEndCallBack);
}

void BattleMatrix::ReportEnd(std::function<void()>& callback) {
    // Emptied before the call, because the callback may start the next action and set a new one on
    // this same block.
    if (const auto call = std::exchange(callback, nullptr)) call();
}

}  // namespace ostrevan
