#include "alliance/instance/guild_instance_manager.h"

#include "alliance/guild_texts.h"
#include "alliance/instance/guild_instance_scene.h"
#include "alliance/instance/guild_instance_stage_win.h"
#include "connection/requests.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "troops/battle/battle_manager.h"
#include "world/deploy/soldier_deploy_win.h"

namespace ostrevan {
namespace {

// What the realm answers for a chest that has been opened, or whose stage is not cleared.
constexpr int32_t kChestRefused = -1;
// What the realm answers for the stages to a lord in no alliance.
constexpr int32_t kNotInAlliance = -1;

}  // namespace

void GuildInstanceManager::OpenInstanceScene() {
    GuildInstanceScene::OpenWindow();
    GetInstanceInfo(true);
}

void GuildInstanceManager::GetInstanceInfo(bool show_loading) {
    const CTS_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T request;
    show_loading ? SendAndAwait(request) : SendRequest(request);
}

void GuildInstanceManager::GetInstanceInfoRst(const InstanceStatus& reply) {
    // Also asked after a fight, when the map may have closed; it closes too as he leaves the alliance, so a refusal
    // that comes after that says nothing.
    if (Refused(reply.head.nRst1, {{kNotInAlliance, Refusal::NotInAlliance}},
                {.shown_in = {PrefabName::GuildInstanceScene}})) {
        return;
    }
    left_num = reply.head.nLeftNum2;
    if (auto* map = GuildInstanceScene::Find()) map->InitialData(reply.units);
}

void GuildInstanceManager::GetInstanceDetailInfo(uint32_t stage) {
    SendAndAwait(CTS_GAMECMD_GET_ELITE_CHALLENGE_STAGE_INFO_T{.nStage3 = stage});
}

void GuildInstanceManager::GetInstanceDetailInfoRst(const InstanceStageArmy& reply) {
    if (RefusedAfterLeavingTheAlliance(reply.head.nRst1)) return;
    if (Refused(reply.head.nRst1)) return;
    if (auto* window = GuildInstanceStageWin::OpenWindow()) window->InitialArmy(reply.head.nStage2, reply.units);
}

void GuildInstanceManager::StartCombat(uint32_t stage, std::span<const ArmyDeploy> army_array) {
    now_stage = stage;
    const CTS_GAMECMD_START_COMBAT_ELITECHALLENGE_T request{.nStage3 = stage,
                                                            .nArmyData5 = DataConvert::StructArrayToByte(army_array)};
    if (SendRequest(request)) LoadingManager::instance().ShowLoading();
}

void GuildInstanceManager::StartBattleRst(const STC_GAMECMD_START_COMBAT_ELITECHALLENGE_T& reply) {
    using enum STC_GAMECMD_START_COMBAT_ELITECHALLENGE_T::enum_rst;
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return LoadingManager::instance().HideLoading();
    // Another member cleared the stage as the troops were chosen: the map is asked again.
    if (Refused(reply.nRst1,
                {{RST_NO_LEFT_NUM, MB_TEXT::WC_TRY_NUM_FULL},
                 {RST_NO_LEVEL, MB_TEXT::STAGE_ALREADY_CLEARED, Refusal::Gone},
                 {RST_NEED_ARMY, MB_TEXT::NO_ARMY_SELECT},
                 {RST_ARMY_NOT_ENOUGH, MB_TEXT::TROOPS_PLACED_GONE},
                 {RST_NOT_IN_GUILD, Refusal::NotInAlliance}},
                {.ask_again = [this] { GetInstanceInfo(false); }})) {
        return LoadingManager::instance().HideLoading();
    }
    SoldierDeployWin::StartTaken(COMBAT_TYPE::combat_type_elite_challenge);
}

void GuildInstanceManager::ComplexCombatLogRst(ByteView buff) {
    LoadingManager::instance().HideLoading();
    WireReader reader(buff);
    if (!reader.Read<STC_GAMECMD_COMBAT_RESULT_ELITECHALLENGE_T>()) return;
    if (const auto combat = BattleManager::CombatDataConvert(reader.Rest())) {
        BattleManager::instance().LaunchGIBattleWin(*combat, now_stage);
    }
}

void GuildInstanceManager::GetReward(uint32_t stage) {
    SendAndAwait(CTS_GAMECMD_FETCH_ELITE_CHALLENGE_AWARD_T{.nStage3 = stage});
}

void GuildInstanceManager::GetRewardRst(const STC_GAMECMD_FETCH_ELITE_CHALLENGE_AWARD_T& reply) {
    // The chest was opened already, on another device, or the alliance's progress is not what the map showed.
    // A chest whose items cannot all be held stays shut, to be opened once there is room.
    constexpr int32_t kHeldTooMany = -11;
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    if (Refused(reply.nRst1, {{kChestRefused, Refusal::Gone}, {kHeldTooMany, MB_TEXT::REWARD_HELD_TOO_MANY}},
                {.ask_again = [this] { GetInstanceInfo(false); }})) {
        return;
    }
    if (auto* map = GuildInstanceScene::Find()) map->SetStageGotReard(reply.nStage2);
    if (const std::string chest = InstanceChestText(reply.nStage2, '*'); !chest.empty())
        Prompt(MB_TEXT::DRAW_RESULT, chest);
}

void GuildInstanceManager::AddChallengeTry() { SendAndAwait(CTS_GAMECMD_RESET_ELITE_CHALLENGE_T{}); }

void GuildInstanceManager::AddChallengeTryRst(const STC_GAMECMD_RESET_ELITE_CHALLENGE_T& reply) {
    using enum STC_GAMECMD_RESET_ELITE_CHALLENGE_T::enum_rst;
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    if (Refused(reply.nRst1, {{DIAMOND_NOT_ENOUGH, Refusal::Recharge},
                              {NO_RESET_NUM_LEFT, MB_TEXT::CANNOT_BUY_GUILD_CHALLENGE},
                              {RST_NOT_IN_GUILD, Refusal::NotInAlliance}})) {
        return;
    }
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond2);
    ++left_num;
    ZelCmn::SendMessage(PrefabName::GuildInstanceStageWin, "RefreshTryNum");
}

}  // namespace ostrevan
