/*
 * Lets the player place troops for a march, fight or deployment and sends them off. The opener
 * calls OpenWindow, then one of the mode setters, which store the target; the first fill waits for
 * OnLateFrame, so the mode is known by then. The panel, MaxForce and some setters work on the
 * static select_soldier_map. StartBattle checks it, SendStart passes it to the manager for the
 * mode, and the window then waits for MarchStarted, StartTaken or MarchStartedLate to lead to
 * Started, which calls the opener's callback and closes.
 */
#include "world/deploy/soldier_deploy_win.h"

#include <fmt/format.h>

#include <algorithm>

#include "alliance/instance/guild_instance_manager.h"
#include "alliance_events/crystal/alliance_crystal_manager.h"
#include "city/kingdom_status_manager.h"
#include "city/kingdom_status_win.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/widgets/countdown_label.h"
#include "modes/buried_treasure/bt_level_troop_win.h"
#include "modes/buried_treasure/bt_manager.h"
#include "modes/victor_path/vp_manager.h"
#include "modes/world_conquest/wc_manager.h"
#include "quests/newbie_quest_manager.h"
#include "tables/lord_tables.h"
#include "tables/mode_tables.h"
#include "tables/troop_tables.h"
#include "troops/skill_manager.h"
#include "troops/soldier_manager.h"
#include "world/deploy/army_formation_win.h"
#include "world/deploy/placement.h"
#include "world/deploy/placement_panel.h"
#include "world/deploy/select_soldier_win.h"
#include "world/map/tile_window.h"
#include "world/map/tiled_storge_cache_data.h"
#include "world/march_manager.h"
#include "world/marches/army_panels.h"

namespace ostrevan {

using enum COMBAT_TYPE;

namespace {

constexpr uint32_t kAttackBoost = 7;
constexpr uint32_t kDefenseBoost = 8;

// Sieges do not count here.
size_t MarchCount() {
    const MarchManager& marches = MarchManager::instance();
    return marches.MarchMap.size() + marches.CollectMap.size() + marches.SentAssistMap.size();
}

void CountDownBoost(Object& label, uint32_t status) {
    label.Get<CountdownLabel>()->Start({
        .end = KingdomStatusManager::instance().GetStatus(status).nLeftTime3,
        .text = [](int32_t left) { return left > 0 ? ZelCmn::GetSmpTimeStrFromSec(left) : "00:00"; },
    });
}

std::vector<CombatArmyUnit> GuardsOf(const EnemyArmy& enemy) {
    std::vector<CombatArmyUnit> guards;
    for (uint32_t i = 0; i < enemy.StackCount(); ++i) {
        // The list index gives the cell: with three columns, index 4 would be row 1, column 1. The
        // bonuses are fractions, so an AtkAdd of 0.2 turns an ATK of 50 into 60.
        const SoldierMBInfo& troop = ZelCmn::GetSoldierInfoFromMb(static_cast<int32_t>(enemy.ArmyList[i]),
                                                                  static_cast<int32_t>(enemy.ArmyLevelList[i]));
        guards.push_back({i / kArmyColumns, i % kArmyColumns, enemy.ArmyList[i], enemy.ArmyLevelList[i],
                          (1 + enemy.AtkAdd) * static_cast<float>(troop.ATK),
                          (1 + enemy.DefAdd) * static_cast<float>(troop.DEF), enemy.ArmyNumList[i]});
    }
    return guards;
}

}  // namespace

// The deploy tab: the positions, and what is known of the march.
class SoldierDeployPanel : public PlacementPanel {
public:
    void InitialData() override;

private:
    WIDGET(Object, march_facts);
    WIDGET(Object, advice);
    WIDGET(Label, target_label);
    WIDGET(Label, transport_label);
    WIDGET(Label, march_time_label);
    WIDGET(Label, march_label);

    // The window's own static map, so MaxForce and the setters change the same placement that taps
    // on this panel edit.
    Selection& placement() override { return SoldierDeployWin::select_soldier_map; }
    std::vector<ArmyDeploy> Stationed() const override;
};

COMPONENT(SoldierDeployPanel);
COMPONENT(SoldierDeployWin);

void SoldierDeployPanel::InitialData() {
    PlacementPanel::InitialData();

    // Needs the window open, since the mode and the target are read from it.
    const SoldierDeployWin& window = *SoldierDeployWin::Find();
    const COMBAT_TYPE mode = window.now_combat_type;
    // The three flags nest: carries lies within names_target, which lies within timed. A
    // reinforcement shows target and time but no load; the cup war shows time and march count
    // alone; a mode outside all three shows the advice instead.
    const bool carries = mode == combat_type_pvp || mode == combat_type_worldres || mode == combat_type_occupy;
    const bool names_target = carries || mode == combat_type_assist_defender;
    const bool timed = names_target || mode == combat_type_cup_war || mode == combat_type_diamond_ore;
    march_facts->Show(timed);
    advice->Show(!timed);
    if (!timed) return;

    target_label->Show(names_target);
    target_label->SetText(Text(MB_TEXT::TARGET, CoordinatesText(window.now_posx, window.now_posy)));
    transport_label->Show(carries);
    transport_label->SetText(
        Text(MB_TEXT::TRANSPORT, ZelCmn::GetNumStr(LoadOf(SoldierManager::ArmyUnitToDeploy(placement())))));
    march_time_label->SetText(MarchTimeText(window.now_posx, window.now_posy));
    const VipRightInfo& rights = ZelCmn::GetVipInfo(static_cast<int32_t>(CommonData::player_online_info.Vip));
    march_label->SetText(Text(MB_TEXT::MARCH_QUEUE, MarchCount(), rights.MarchNum));
}

std::vector<ArmyDeploy> SoldierDeployPanel::Stationed() const {
    // Only the two deployments replace troops that stand somewhere already; counting those as
    // available lets the player keep or move them. Elsewhere the roster alone counts.
    switch (SoldierDeployWin::Find()->now_combat_type) {
        case combat_type_bt_deploy: return BTManager::instance().my_deploy_array;
        case combat_type_alliance_crystal_deploy: return AllianceCrystalManager::instance().my_deploy_array;
        default: return {};
    }
}

void SoldierDeployWin::CallAtStart(Component* opener, StartBattleDelegate callback) {
    // Must follow OpenWindow: closing an earlier window there would empty a callback set before
    // it.
    StartBattleCallBack = [opener = Handle(opener), callback = std::move(callback)] {
        if (opener) callback();
    };
}

SoldierDeployWin* SoldierDeployWin::OpenWindow() {
    // Nothing of an earlier opening's mode may stay.
    if (SoldierDeployWin* earlier = Find()) earlier->DismissPanel();
    // The map is static and outlives the window, so an old placement would show up again without
    // this. Setters that load stationed troops must therefore run after OpenWindow.
    select_soldier_map.clear();
    SoldierDeployWin* window = Window::OpenWindow();
    if (window) window->initial_ui = true;
    return window;
}

void SoldierDeployWin::DismissPanel() {
    // Windows opened from this one go first, so that none is left working for a closed opener. The
    // start callback is emptied uncalled; Started takes it out before coming here.
    if (auto* picker = SelectSoldierWin::Find()) picker->DismissPanel();
    if (auto* formations = ArmyFormationWin::Find()) formations->DismissPanel();
    NewbieQuestManager::instance().HideUIPromptArrow();
    StartBattleCallBack = nullptr;
    WindowBase::DismissPanel();
}

// The modes.

void SoldierDeployWin::InitialMarchData(uint32_t PosX, uint32_t PosY, COMBAT_TYPE CombatType) {
    // Storing the target draws nothing; the late frame does that. For march modes the coordinates
    // also serve to match a late answer to this window, in MarchesOn.
    now_posx = PosX;
    now_posy = PosY;
    now_combat_type = CombatType;
}

void SoldierDeployWin::InitialSiegeData(uint32_t PosX, uint32_t PosY, COMBAT_TYPE CombatType) {
    InitialMarchData(PosX, PosY, CombatType);
    SetCaption(MB_TEXT::BESIEGE_TITLE);
}

void SoldierDeployWin::InitialRescueData(uint32_t PosX, uint32_t PosY, uint64_t AccountID, COMBAT_TYPE CombatType) {
    InitialMarchData(PosX, PosY, CombatType);
    now_account_id = AccountID;
    SetCaption(MB_TEXT::RESCUE_TITLE);
}

void SoldierDeployWin::InitialBeatBackSiegeData(uint32_t PosX, uint32_t PosY, COMBAT_TYPE CombatType) {
    InitialMarchData(PosX, PosY, CombatType);
}

void SoldierDeployWin::InitialAssistData(uint32_t PosX, uint32_t PosY, uint64_t AccountID, COMBAT_TYPE CombatType) {
    InitialRescueData(PosX, PosY, AccountID, CombatType);
    // Replaces the rescue caption that the call above has set, so it has to come second.
    SetCaption(MB_TEXT::ASSIST_TITLE);
}

void SoldierDeployWin::InitialVPData(uint32_t stage, uint32_t level, COMBAT_TYPE CombatType) {
    vp_stage = stage;
    vp_level = level;
    now_combat_type = CombatType;
    // The first of two steps of the guide: MaxForce calls GuideMarchStart in this mode once it has
    // filled the placement.
    NewbieQuestManager::instance().GuideMarchMaxForce();
}

void SoldierDeployWin::InitialWCData(uint32_t stage, COMBAT_TYPE CombatType) {
    wc_stage = stage;
    now_combat_type = CombatType;
}

void SoldierDeployWin::InitialGuildInstanceData(uint32_t stage, COMBAT_TYPE CombatType) {
    guild_instance_stage = stage;
    now_combat_type = CombatType;
}

void SoldierDeployWin::InitialHolyGrailWarData(uint32_t PosX, uint32_t PosY, COMBAT_TYPE CombatType) {
    InitialMarchData(PosX, PosY, CombatType);
}

void SoldierDeployWin::InitialDragonData(uint32_t PosX, uint32_t PosY, COMBAT_TYPE CombatType) {
    InitialMarchData(PosX, PosY, CombatType);
}

void SoldierDeployWin::InitialAllianceWarData(uint32_t pos, uint32_t PosX, uint32_t PosY, COMBAT_TYPE CombatType) {
    InitialMarchData(PosX, PosY, CombatType);
    // Sent only for combat_type_guild_war_defend; combat_type_guild_war passes 0 in its place.
    now_pos = pos;
}

void SoldierDeployWin::InitialAllianceCrystalAttackData(uint32_t CaveID, COMBAT_TYPE CombatType) {
    alliance_crystal_cave_id = CaveID;
    now_combat_type = CombatType;
}

void SoldierDeployWin::InitialAllianceCrystalDefendData(uint32_t CaveID, uint32_t Position, COMBAT_TYPE CombatType) {
    InitialAllianceCrystalAttackData(CaveID, CombatType);
    alliance_crystal_postion_id = Position;
    SetCaption(MB_TEXT::DEPLOY_TITLE);
}

void SoldierDeployWin::InitialBTData(COMBAT_TYPE CombatType, std::span<const ArmyDeploy> army_array) {
    now_combat_type = CombatType;
    select_soldier_map = SelectionOf(army_array);
    SetCaption(MB_TEXT::DEPLOY_TITLE);
}

void SoldierDeployWin::InitialAllianceCrystalDeployData(uint32_t CaveID, uint32_t Position, COMBAT_TYPE CombatType,
                                                        std::span<const ArmyDeploy> army_array) {
    InitialAllianceCrystalDefendData(CaveID, Position, CombatType);
    select_soldier_map = SelectionOf(army_array);
}

void SoldierDeployWin::SetCaption(MB_TEXT caption) { march_btn->SetText(Text(caption)); }

// The fill.

void SoldierDeployWin::OnLateFrame() {
    // The flag drops before the fill, so the first fill runs once and later frames do nothing
    // here.
    if (std::exchange(initial_ui, false)) InitialData();
}

void SoldierDeployWin::InitialData() {
    InitialEnhanceStatus();
    // Only the tab in front is filled; ChangePage calls this again when another comes forward. The
    // last branch stands for the treat tab, which has no toggle among this class's widgets.
    if (deploy_tab->checked()) {
        deploy_panel->Get<SoldierDeployPanel>()->InitialData();
        enemy_obj->Show(now_combat_type == combat_type_victor_path);
    } else if (situation_tab->checked()) {
        situation_panel->Get<SituationPanel>()->InitialData(/*overview=*/false);
    } else {
        treat_panel->Get<TreatPanel>()->InitialData();
    }
    // Refreshed whichever tab is filled, so the marks for marches under way and wounded troops
    // stay current on the deploy tab too.
    RereshWarnUI();
}

void SoldierDeployWin::ChangePage() {
    InitialData();
    NewbieQuestManager::instance().HideUIPromptArrow();
}

void SoldierDeployWin::InitialEnhanceStatus() {
    CountDownBoost(*atk_status_label, kAttackBoost);
    CountDownBoost(*def_status_label, kDefenseBoost);
}

void SoldierDeployWin::RereshWarnUI() {
    march_icon->Show(MarchCount() > 0);
    treat_icon->Show(!SoldierManager::instance().HurtSoldierMap.empty());
}

// The buttons.

void SoldierDeployWin::LoadFormation() { deploy_panel->Get<SoldierDeployPanel>()->LoadFormation(); }

void SoldierDeployWin::MaxForce() {
    const SoldierManager& roster = SoldierManager::instance();
    if (now_combat_type == combat_type_bt_deploy) {
        select_soldier_map = roster.MaxForceBTDefense();
    } else if (now_combat_type == combat_type_alliance_crystal_deploy) {
        select_soldier_map = roster.MaxForceAllianceCrystal();
    } else {
        select_soldier_map = roster.MaxForce();
        // Only this branch tells the player that nothing could be placed; in the two deployments
        // an empty result is simply drawn.
        if (select_soldier_map.empty()) PromptUntilTapped(MB_TEXT::NOT_ENOUGH_SOLDIER_DEPLOY);
    }
    InitialData();
    if (now_combat_type == combat_type_victor_path) NewbieQuestManager::instance().GuideMarchStart();
}

void SoldierDeployWin::OpenFormationWin() {
    if (auto* formations = ArmyFormationWin::OpenWindow()) formations->InitialData(FormationType::MARCH);
}

void SoldierDeployWin::OpenEnhanceAtkPanel() {
    KingdomStatusWin::show_atk_status_panel = true;
    KingdomStatusWin::OpenWindow();
}

void SoldierDeployWin::OpenEnhanceDefPanel() {
    KingdomStatusWin::show_def_status_panel = true;
    KingdomStatusWin::OpenWindow();
}

void SoldierDeployWin::AddCom() { SkillManager::instance().OpenAddComWin(); }

void SoldierDeployWin::OpenVPTroopsDetailWin() {
    const VictorPathInfo& level = ZelCmn::GetVPInfoByID(vp_stage, vp_level);
    if (auto* window = BTLevelTroopWin::OpenWindow()) window->InitialVPArmy(level, GuardsOf(level));
}

// The start.

bool SoldierDeployWin::CheckMarchTroops() {
    // A non-empty map is not enough, since FitToTroops leaves positions in it with 0 troops. Two
    // positions with 0 and 0 fail; 0 and 25 pass.
    return std::ranges::any_of(select_soldier_map, [](const auto& entry) { return entry.second.nNum3 > 0; });
}

bool SoldierDeployWin::CheckPvp() const {
    // The modes in which StartBattle asks before the shield is given up; combat_type_worldres and
    // the rest start without the question.
    return now_combat_type == combat_type_pvp || now_combat_type == combat_type_occupy ||
           now_combat_type == combat_type_rescue;
}

void SoldierDeployWin::StartBattle() {
    if (!CheckMarchTroops()) return Warn(MB_TEXT::NO_ARMY_SELECT);
    // The question comes up only with troops placed and a shield running. SureStartBattle reads
    // the placement and the mode when the player agrees, not when he is asked.
    if (CheckPvp() && KingdomStatusManager::instance().GetProtectStatus() > 0) {
        return Confirm(this, Text(MB_TEXT::SURE_MARCH_REMOVE_SHIELD), [this] { SureStartBattle(); });
    }
    SureStartBattle();
}

void SoldierDeployWin::SureStartBattle() {
    // False means that the mode has no start, not that the realm refused; the window then closes
    // without calling the opener's callback.
    if (!SendStart(SoldierManager::ArmyUnitToDeploy(select_soldier_map))) {
        Warn(MB_TEXT::TARGET_NOT_EXIST);
        return DismissPanel();
    }
    // Every start waits for the realm (MarchStarted, StartTaken). A refused march closes this window and says why; the
    // target's window that opened it stays to try again from, unless the refusal means that the target is gone.
}

void SoldierDeployWin::Started() {
    // Taken out before the call, so it runs once at most even if it closes the window itself, and
    // before DismissPanel, which would empty it unheard.
    if (const StartBattleDelegate callback = std::exchange(StartBattleCallBack, nullptr)) callback();
    DismissPanel();
}

void SoldierDeployWin::MarchStarted() {
    if (SoldierDeployWin* window = Find(); window && IsMarch(window->now_combat_type)) window->Started();
}

void SoldierDeployWin::StartTaken(COMBAT_TYPE mode) {
    // The mode must match exactly, so a start taken in one mode cannot close a window since opened
    // for another.
    if (SoldierDeployWin* window = Find(); window && window->now_combat_type == mode) window->Started();
}

bool SoldierDeployWin::AwaitsMarch() const {
    return IsMarch(now_combat_type) && MarchManager::instance().AwaitsStartTo(now_posx, now_posy);
}

bool SoldierDeployWin::MarchesOn(uint32_t x, uint32_t y) const {
    // The mode is tested first, because a window set for a fight may still hold coordinates of 0,
    // 0 that name no target.
    return IsMarch(now_combat_type) && now_posx == x && now_posy == y;
}

bool SoldierDeployWin::MarchStartedLate(uint32_t x, uint32_t y) {
    // An answer for 120, 45 leaves a window on 120, 46 alone, so troops now being placed for
    // another target are not lost.
    if (!MarchesOn(x, y)) return false;
    Started();
    return true;
}

void SoldierDeployWin::CloseIn(COMBAT_TYPE mode) {
    // Goes straight to DismissPanel and not through Started, so the callback is emptied uncalled.
    if (SoldierDeployWin* window = Find(); window && window->now_combat_type == mode) window->DismissPanel();
}

void SoldierDeployWin::CloseHelpForFormerFellows() {
    SoldierDeployWin* window = Find();
    if (!window) return;
    if (window->now_combat_type == combat_type_assist_defender || window->now_combat_type == combat_type_rescue) {
        window->friendship_in_doubt_ = true;
        window->FollowMap();
    }
}

// A block that does not hold his city tells nothing: should none come, the realm decides as the troops set out.
void SoldierDeployWin::FollowMap() {
    if (!friendship_in_doubt_) return;
    // The entry may be something other than a city, which gives null here, or another lord's city
    // may stand on the spot. In both cases the doubt stays for the next block.
    const auto* city = std::get_if<TiledCityEntry>(&TiledStorgeCacheData::instance().EntryAt(now_posx, now_posy));
    if (!city || city->nAccountID != now_account_id) return;
    // The first block that shows the city settles it: for a friend the window stays, and later
    // blocks change nothing unless the doubt is raised again.
    friendship_in_doubt_ = false;
    if (!city->Friend) DismissPanel();
}

bool SoldierDeployWin::SendStart(const std::vector<ArmyDeploy>& army) const {
    MarchManager& marches = MarchManager::instance();
    const uint32_t x = now_posx;
    const uint32_t y = now_posy;
    // Each case relies on the fields its setter stored, so mode and setter have to agree:
    // combat_type_rescue set through InitialMarchData would go out with account 0.
    switch (now_combat_type) {
        case combat_type_pvp: marches.StartPvpMarch(PVP_TYPE::combat_pvp_mode_loot, x, y, army); break;
        case combat_type_occupy: marches.StartPvpMarch(PVP_TYPE::combat_pvp_mode_occupy, x, y, army); break;
        case combat_type_worldres: marches.StartResMarch(x, y, army); break;
        case combat_type_counter: marches.CounterSiege(0, 0, army); break;
        case combat_type_cup_war: marches.StartHolyCityMarch(x, y, army); break;
        case combat_type_diamond_ore: marches.StartCrystalMineMarch(x, y, army); break;
        case combat_type_assist_defender: marches.StartAssistMarch(x, y, now_account_id, army); break;
        case combat_type_rescue: marches.StartRescueMarch(x, y, now_account_id, army); break;
        case combat_type_world_boss: marches.StartDragonMarch(x, y, army); break;
        case combat_type_call_boss: marches.StartDragonSummonMarch(x, y, army); break;
        case combat_type_world_monster: marches.StartMonsterMarch(x, y, army); break;
        case combat_type_black_knight_city: marches.StartDarkKnightCityMarch(x, y, army); break;
        case combat_type_black_knight_castle: marches.StartAllianceCastleMarch(x, y, army); break;
        case combat_type_guild_war: marches.StartAllianceWarCastleMarch(0, x, y, army); break;
        case combat_type_guild_war_defend: marches.StartAllianceWarCastleMarch(now_pos, x, y, army); break;
        case combat_type_victor_path: VPManager::instance().StartCombat(vp_stage, vp_level, army); break;
        case combat_type_world_conquest: WCManager::instance().StartCombatSelf(wc_stage, army); break;
        case combat_type_bt_deploy: BTManager::instance().ReqDeployTroops(army); break;
        case combat_type_elite_challenge:
            GuildInstanceManager::instance().StartCombat(guild_instance_stage, army);
            break;
        case combat_type_global_mine:
            AllianceCrystalManager::instance().StartCombat(alliance_crystal_cave_id, army);
            break;
        case combat_type_alliance_crystal_deploy:
            AllianceCrystalManager::instance().DefendArmy(alliance_crystal_cave_id, alliance_crystal_postion_id, army);
            break;
        default: return false;
    }
    // Says only that the request was handed to a manager; the realm's answer comes later and leads
    // to Started.
    return true;
}

}  // namespace ostrevan
