/*
 * Replays a combat log, one action at a time, on two sides of six cells. BattleTick asks the logic
 * manager for an action, which arrives in BattleTickCallback; the attacker's clip leads to
 * AttackFinish, and the last target's damage number leads back to BattleTick. When Tick returns
 * true the battle is over: the end callback runs and the window closes a second later.
 */
#include "troops/battle/battle_scene.h"

#include "engine/services/screen.h"
#include "engine/view.h"
#include "foundation/icon_names.h"
#include "foundation/sound_manager.h"
#include "foundation/texts.h"
#include "troops/battle/calculator/byte_interface.h"

namespace ostrevan {
namespace {

// Listed by cell index, the three nearer the middle first; the same index picks the block in the
// logic manager.
constexpr Vec3 kSelfPositions[] = {{-55, 80, -1},  {-70, 0, -3},  {-85, -80, -5},
                                   {-150, 80, -1}, {-165, 0, -3}, {-180, -80, -5}};
constexpr Vec3 kEnemyPositions[] = {{68, 79, -1},  {83, -1, -3},  {98, -81, -5},
                                    {163, 79, -1}, {178, -1, -3}, {193, -81, -5}};

constexpr std::string_view kNextStep = "NextStep";
constexpr float kClosingSeconds = 1;

}  // namespace

COMPONENT(BattleLord);
COMPONENT(BattleScene);

void BattleLord::InitialData(uint32_t head_id, const std::string& lord_name, uint32_t lord_level) {
    const SpriteInfo* portrait = CurrentScreen().FindSprite(ZelCmn::GetCharSmpIconName(head_id));
    // A head without a portrait on this screen falls back to the first one.
    head->SetSprite(portrait ? portrait->name : ZelCmn::GetCharSmpIconName(1));
    name->SetLiteral(lord_name);
    level->SetText(Text(MB_TEXT::LORD_LEVEL, lord_level));
}

BattleScene* BattleScene::LaunchBattleScene() {
    BattleScene* scene = OpenWindow();
    if (!scene) return nullptr;
    // Read before the music is stopped. A flag already set is kept, since on a relaunch the battle
    // music would hide where the player came from.
    scene->over_world_map_ |= SoundManager::palying_music == BG_MUSIC::WORLD_MUSIC;
    SoundManager::StopWorldSound();
    SoundManager::StopMainSceneSound();
    SoundManager::PlayBattleSound();
    return scene;
}

void BattleScene::StartBattleWithLog(const CombatData& combat) {
    // A copy, because the end callback needs the log after the caller's has gone.
    now_combat_data_ = combat;
    left_info->InitialData(combat.AttackerHeadID, combat.AttackerName, combat.AttackerLevel);
    right_info->InitialData(combat.DefenderHeadID, combat.DefenderName, combat.DefenderLevel);
    // Must precede InitialBattleData, which reads the blocks from the manager.
    logic_manager_.InitialData(combat, CommonMB::SoldierCounterList);
    logic_manager_.ShowAnimationCallBack = [this](const BattleTickData& action) { BattleTickCallback(action); };
    InitialBattleData(true);
    InitialBattleData(false);
    ShowRound();
    // Not before the next frame: whoever launched the battle has yet to set the end callback.
    After(
        0, [this] { BattleTick(); }, kNextStep);
}

void BattleScene::InitialBattleData(bool attacker) {
    Object& side = attacker ? *SelfScene : *EnemyScene;
    Cells& cells = attacker ? self_objs_ : enemy_objs_;
    side.DestroyChildren();
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i] = &cell->Add<BattleMatrix>(side);
        cells[i]->object().position = (attacker ? kSelfPositions : kEnemyPositions)[i];
        cells[i]->InitialMatrixData(logic_manager_.Blocks(attacker)[i]);
    }
}

BattleMatrix& BattleScene::CellAt(bool attacker, int32_t row, int32_t column) {
    return *(attacker ? self_objs_ : enemy_objs_)[BattleLogicManager::CellOf(row, column)];
}

void BattleScene::BattleTick() {
    if (!logic_manager_.Tick()) return;
    // The counter keeps the round of the last action. A side that has no soldiers left counts as having finished its
    // round, which would name a round that was never played.
    After(
        kClosingSeconds, [this] { DismissPanel(); }, kNextStep);
    // Reported at once, without waiting for the window to close.
    ReportEnd();
}

void BattleScene::BattleTickCallback(const BattleTickData& action) {
    // Kept until the attacker's clip ends, when AttackFinish reads it.
    battle_tick_data_ = action;
    std::vector<BattleMatrix*> targets;
    for (const BattleResultData& row : action.DefenseData) targets.push_back(&CellAt(row.Attack, row.PosX, row.PosY));
    BattleMatrix& actor = CellAt(action.AttackData.Attack, action.AttackData.PosX, action.AttackData.PosY);
    actor.AnimEndCallBack = [this] { AttackFinish(); };
    actor.Attack(targets);
    ShowRound();
}

void BattleScene::AttackFinish() {
    const auto& [attacker, rows] = battle_tick_data_;
    if (rows.empty()) return BattleTick();  // a troop of an unknown type strikes nobody
    for (const BattleResultData& row : rows) {
        BattleMatrix& target = CellAt(row.Attack, row.PosX, row.PosY);
        // With three targets only the third carries the replay on; a callback on each would start
        // three actions.
        if (&row == &rows.back()) target.HurtEndCallBack = [this] { BattleTick(); };
        target.Defense(attacker, row);
    }
    TroopLook{attacker.SoldierID, attacker.SoldierLevel}.PlayAttackSound();
}

void BattleScene::ShowRound() {
    constexpr int32_t kLast = BattleLogicManager::max_tick;
    // Counts from 1 while rounds are being played, and the limit stops it from going one past the
    // last round.
    battle_round->SetText(Text(MB_TEXT::ROUND_TITLE, std::min(logic_manager_.RoundsPlayed() + 1, kLast), kLast));
}

void BattleScene::ReportEnd() {
    // Cleared before the call, so it runs once and may launch another battle with its own
    // callback. It gets a temporary copy, as that launch would overwrite the stored log.
    if (const auto callback = std::exchange(EndBattleCallback, nullptr)) callback(CombatData(now_combat_data_));
}

void BattleScene::SkipBattle() {
    DismissPanel();
    // Does nothing if the battle had already reported its end and was only waiting to close.
    ReportEnd();
}

void BattleScene::DismissPanel() {
    WindowBase::DismissPanel();
    SoundManager::StopBattleSound();
    over_world_map_ ? SoundManager::PlayWorldSceneSound() : SoundManager::PlayMainSceneSound();
}

void BattleScene::InitialServerData() {
    constexpr int kRuns = 3;
    const auto [soldier_data, counter_data] = SelfTestBattle();
    BattleLogicManager simulation;
    for (int run = 0; run < kRuns; ++run) {
        // Runs the self-test battle without drawing it, reusing one simulation, and passes over a
        // run whose set-up is not ready.
        if (simulation.InitialServerData(soldier_data, counter_data) == BattleLogicManager::SetUp::kReady) {
            simulation.StartBattle();
        }
    }
}

}  // namespace ostrevan
