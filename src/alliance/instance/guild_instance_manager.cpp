#include "alliance/instance/guild_instance_manager.h"

#include "alliance/instance/gi_battle_log_win.h"
#include "connection/requests.h"
#include "engine/ui/widgets.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/widgets/enemy_troops.h"
#include "foundation/widgets/row_list.h"
#include "tables/alliance_tables.h"
#include "tables/item_tables.h"
#include "tables/reward_text.h"
#include "troops/battle/battle_manager.h"
#include "world/deploy/soldier_deploy_win.h"

namespace ostrevan {
namespace {

GuildInstanceManager& Instance() { return GuildInstanceManager::instance(); }

// The item in a stage's chest, `sign`, and its count. Empty when the table names none.
std::string ChestOf(uint32_t stage, char sign) {
    const auto items = ParseNumberGroups(ZelCmn::GetGuildInstanceInfo(stage).ItemStr, 2);
    return items.size() == 1 ? ZelCmn::GetItemInfo(items[0][0]).Name + sign + std::to_string(items[0][1]) : "";
}

}  // namespace

// A stage on the map: its enemy, or the chest that he has left.
class GuildInstanceStageItem : public Component {
public:
    void InitialStage(const GuildInstanceInfo& info) {
        object().Get<Widget>()->MoveTo({info.PosX, info.PosY});
        stage_icon->object().SetScale(info.Scale);
        star_label->SetNumber(info.ID);
    }

    void InitialStageInfo(const EliteChallengeStageStatus& info) {
        now_status = info;
        const bool cleared = info.bFinished4 == 1;
        Show();
        stage_icon->Show(!cleared);
        box_icon->Show(cleared);
        box_icon->SetSprite(info.bFetched5 == 1 ? "draw_box2_open" : "draw_box2");
        blood_slider->Show(!cleared);
        blood_slider->SetRatio(info.nTotalForce2 > 0 ? info.nLeftForce3 : 1, std::max(info.nTotalForce2, 1u));
    }

private:
    OPERATIONS(OpenStageInfoWin);
    WIDGET(Sprite, stage_icon);
    WIDGET(Sprite, box_icon);
    WIDGET(Label, star_label);
    WIDGET(ProgressBar, blood_slider);

    void OpenStageInfoWin() {
        if (now_status.bFinished4 != 1) return Instance().GetInstanceDetailInfo(now_status.nStage1);
        if (now_status.bFetched5 != 1) Instance().GetReward(now_status.nStage1);
    }

    EliteChallengeStageStatus now_status;
};

// The map of the stages.
class GuildInstanceScene : public Window<GuildInstanceScene> {
public:
    static constexpr auto kPath = PrefabName::GuildInstanceScene;

    void InitialData(std::span<const EliteChallengeStageStatus> stage_data) {
        for (const auto& status : stage_data) ShowStage(status);
    }

    void SetStageGotReard(uint32_t stage) { ShowStage({.nStage1 = stage, .bFinished4 = 1, .bFetched5 = 1}); }

private:
    OPERATIONS(SetStageGotReard);
    WIDGET(Widget, stage_root);
    WIDGET(Template, stage_item);

    void OnCreated() override {
        FillRows<GuildInstanceStageItem>(*stage_root, *stage_item, CommonMB::GuildInstanceInfo_List,
                                         [this](GuildInstanceStageItem& marker, const GuildInstanceInfo& info) {
                                             marker.InitialStage(info);
                                             marker.Hide();
                                             stage_array[info.ID] = &marker;
                                         });
    }

    // A stage that the table lacks is left out.
    void ShowStage(const EliteChallengeStageStatus& status) {
        const auto marker = stage_array.find(status.nStage1);
        if (marker != stage_array.end()) marker->second->InitialStageInfo(status);
    }

    std::map<uint32_t, Handle<GuildInstanceStageItem>> stage_array;
};

// A stage's army and reward, before the attack.
class GuildInstanceStageWin : public Window<GuildInstanceStageWin> {
public:
    static constexpr auto kPath = PrefabName::GuildInstanceStageWin;

    void InitialArmy(uint32_t stage, std::span<const CombatArmyUnit> army_array) {
        now_stage = stage;
        const GuildInstanceInfo& info = ZelCmn::GetGuildInstanceInfo(stage);
        title_label->SetText(Text(MB_TEXT::STAGE_TITLE, stage));
        reward_label->SetText(Text(MB_TEXT::GUILD_LEVEL_POINT, info.Dev) + "      " + ChestOf(stage, '+'));
        troops_obj->SetArmy(army_array, std::string_view(info.ArmyLevelStr));
        RefreshTryNum();
    }

private:
    OPERATIONS(RefreshTryNum, AttackTarget, ResetTryNum);
    WIDGET(Label, title_label);
    WIDGET(Label, reward_label);
    WIDGET(Label, try_num_label);
    WIDGET(Button, attack_btn);
    WIDGET(EnemyTroops, troops_obj);

    void RefreshTryNum() {
        attack_btn->SetEnabled(Instance().left_num > 0);
        try_num_label->SetText(Text(MB_TEXT::WC_TRY_NUM, Instance().left_num));
    }

    void AttackTarget() {
        if (auto* window = SoldierDeployWin::OpenWindow()) {
            window->InitialGuildInstanceData(now_stage, COMBAT_TYPE::combat_type_elite_challenge);
            SoldierDeployWin::CallAtStart(this, [this] { DismissPanel(); });
        }
    }

    void ResetTryNum() {
        Confirm(this, Text(MB_TEXT::SURE_ADD_GUILD_CHALLENGE, CommonMB::AddGuildInstancePrice), [] {
            if (RequireDiamonds(CommonMB::AddGuildInstancePrice)) Instance().AddChallengeTry();
        });
    }

    uint32_t now_stage = 0;
};

COMPONENT(GuildInstanceStageItem);
COMPONENT(GuildInstanceScene);
COMPONENT(GuildInstanceStageWin);
COMPONENT(GIBattleLogWin);

void GIBattleLogWin::InitialData(uint32_t dev) { guild_dev_label->SetText(Text(MB_TEXT::GUILD_LEVEL_POINT, dev)); }

void GuildInstanceManager::OpenInstanceScene() {
    GuildInstanceScene::OpenWindow();
    GetInstanceInfo(true);
}

void GuildInstanceManager::GetInstanceInfo(bool show_loading) {
    const CTS_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T request;
    show_loading ? SendAndAwait(request) : SendRequest(request);
}

void GuildInstanceManager::GetInstanceInfoRst(const InstanceStatus& reply) {
    if (reply.head.nRst1 != 0) return;
    left_num = reply.head.nLeftNum2;
    if (auto* map = GuildInstanceScene::Find()) map->InitialData(reply.units);
}

void GuildInstanceManager::GetInstanceDetailInfo(uint32_t stage) {
    SendAndAwait(CTS_GAMECMD_GET_ELITE_CHALLENGE_STAGE_INFO_T{.nStage3 = stage});
}

void GuildInstanceManager::GetInstanceDetailInfoRst(const InstanceStageArmy& reply) {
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
    if (reply.nRst1 == RST_OK) return;
    LoadingManager::instance().HideLoading();
    reply.nRst1 == RST_NO_LEFT_NUM ? Warn(MB_TEXT::WC_TRY_NUM_FULL) : GetInstanceInfo(false);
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
    if (reply.nRst1 != 0) return;
    if (auto* map = GuildInstanceScene::Find()) map->SetStageGotReard(reply.nStage2);
    if (const std::string chest = ChestOf(reply.nStage2, '*'); !chest.empty()) Prompt(MB_TEXT::DRAW_RESULT, chest);
}

void GuildInstanceManager::AddChallengeTry() { SendAndAwait(CTS_GAMECMD_RESET_ELITE_CHALLENGE_T{}); }

void GuildInstanceManager::AddChallengeTryRst(const STC_GAMECMD_RESET_ELITE_CHALLENGE_T& reply) {
    using enum STC_GAMECMD_RESET_ELITE_CHALLENGE_T::enum_rst;
    if (Refused(reply.nRst1,
                {{DIAMOND_NOT_ENOUGH, Refusal::Recharge}, {NO_RESET_NUM_LEFT, MB_TEXT::CANNOT_BUY_GUILD_CHALLENGE}})) {
        return;
    }
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond2);
    ++left_num;
    ZelCmn::SendMessage(PrefabName::GuildInstanceStageWin, "RefreshTryNum");
}

}  // namespace ostrevan
