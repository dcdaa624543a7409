/*
 * Shows a stage's army, reward and remaining tries, and leads on to choosing troops or buying
 * another try. InitialArmy has to come first, since AttackTarget hands on the now_stage it stores.
 * The number of tries isn't kept here: RefreshTryNum reads left_num from GuildInstanceManager,
 * which calls it again by name once a bought try is granted.
 */
#include "alliance/instance/guild_instance_stage_win.h"

#include "alliance/guild_texts.h"
#include "alliance/instance/guild_instance_manager.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/texts.h"
#include "tables/alliance_tables.h"
#include "world/deploy/soldier_deploy_win.h"

namespace ostrevan {

COMPONENT(GuildInstanceStageWin);

void GuildInstanceStageWin::InitialArmy(uint32_t stage, std::span<const CombatArmyUnit> army_array) {
    now_stage = stage;
    const GuildInstanceInfo& info = ZelCmn::GetGuildInstanceInfo(stage);
    title_label->SetText(Text(MB_TEXT::STAGE_TITLE, stage));
    reward_label->SetText(Text(MB_TEXT::GUILD_LEVEL_POINT, info.Dev) + "      " + InstanceChestText(stage, '+'));
    troops_obj->SetArmy(army_array, std::string_view(info.ArmyLevelStr));
    RefreshTryNum();
}

void GuildInstanceStageWin::RefreshTryNum() {
    attack_btn->SetEnabled(GuildInstanceManager::instance().left_num > 0);
    try_num_label->SetText(Text(MB_TEXT::WC_TRY_NUM, GuildInstanceManager::instance().left_num));
}

void GuildInstanceStageWin::AttackTarget() {
    if (auto* window = SoldierDeployWin::OpenWindow()) {
        window->InitialGuildInstanceData(now_stage, COMBAT_TYPE::combat_type_elite_challenge);
        // Dismissal waits for the deploy window's start callback, so this window stays while
        // troops are chosen.
        SoldierDeployWin::CallAtStart(this, [this] { DismissPanel(); });
    }
}

void GuildInstanceStageWin::ResetTryNum() {
    Confirm(this, Text(MB_TEXT::SURE_ADD_GUILD_CHALLENGE, CommonMB::AddGuildInstancePrice), [] {
        // Checked only after he confirms; AddChallengeTryRst takes the diamonds off when the reply
        // comes.
        if (RequireDiamonds(CommonMB::AddGuildInstancePrice)) GuildInstanceManager::instance().AddChallengeTry();
    });
}

}  // namespace ostrevan
