/*
 * Lets a lord storm numbered stages, against armies that keep their losses from one attack to the
 * next. Attack makes the checks and payments, opens a run where none is open, and passes the army
 * to Storm, which fights, grants the spoils and closes the run on a win or on the last attack. The
 * army is the lord's own or that of a shadow, another lord whose troops are hired for diamonds
 * from a list drawn at random. The state of each lord is one Conqueror, reached only through
 * ConquerorOf, so that his tries are renewed before they are read.
 */
#include <algorithm>
#include <optional>

#include "realm/core/feature.h"
#include "realm/features/tries.h"
#include "realm/fights.h"
#include "records/conquest_records.h"
#include "tables/lord_tables.h"
#include "tables/mode_tables.h"
#include "tables/reward_text.h"

namespace ostrevan::realm {
namespace {

using CommonMB::WorldConquest_Cfg;

constexpr size_t kShadowsOffered = 6;
// In seconds, as it is added to Now(): a list drawn at 7200 stands until 10800.
constexpr uint32_t kShadowPeriod = 3600;

struct Run {
    uint32_t stage = 0;
    // At least 1 while the run is open: Attack starts it so, and Storm closes the run at 0, so the
    // decrement there cannot wrap.
    uint32_t attacks_left = 0;
    Army enemy;  // as the earlier attacks have left it
};

struct Conqueror {
    uint32_t stages_won = 0;
    Tries tries;
    std::optional<Run> run;
    // Not owned: these point at lords of the realm, whose troops are looked up only when the list
    // is shown or one of them is hired.
    std::vector<Lord*> shadows;
    // Zero until the first draw, so the first GetShadows fills the list.
    UnixTime shadows_end = 0;
};

Conqueror& ConquerorOf(Lord& lord) {
    Conqueror& conqueror = lord.State<Conqueror>();
    conqueror.tries.Renew(lord.realm, WorldConquest_Cfg.BattleNum);
    return conqueror;
}

const WorldConquestInfo& InfoOf(uint32_t stage) { return RowOrZero(CommonMB::WorldConquestInfo_Map, stage); }

uint32_t ForceLeft(const std::optional<Run>& run) {
    return run ? ForceLeftOf(InfoOf(run->stage), run->enemy.stacks) : 0;
}

STC_GAMECMD_GET_WORLD_CONQUEST_STATUS_T GetStatus(Lord& lord, const CTS_GAMECMD_GET_WORLD_CONQUEST_STATUS_T&) {
    const Conqueror& conqueror = ConquerorOf(lord);
    const auto& run = conqueror.run;
    return {.nMaxStage2 = conqueror.stages_won,
            .nCurStage3 = run ? run->stage : 0,
            .nStatus4 = run ? WC_STATUS::instance_status_start : WC_STATUS::instance_status_none,
            .nLeftRetryTimes5 = run ? run->attacks_left : WorldConquest_Cfg.RetryNum,
            .nLeftNum6 = conqueror.tries.left,
            .nResetNum7 = conqueror.tries.resets,
            .nLeftArmyForce8 = ForceLeft(run)};
}

std::vector<LootUnit> SpoilsOf(Realm& realm, const WorldConquestInfo& stage) {
    std::vector<LootUnit> loot = ParseItemRewards(stage.DropItem);
    if (!stage.DropEquipList.empty()) loot.push_back({LOOT_TYPE::EQUIP, realm.dice.Pick(stage.DropEquipList), 1});
    return loot;
}

// Needs an open run, as it dereferences the optional; Attack makes sure of one before the call.
void Storm(Lord& lord, const Army& army, bool own_troops) {
    Conqueror& conqueror = ConquerorOf(lord);
    Run& run = *conqueror.run;
    Battle battle = Fight(lord.realm, COMBAT_TYPE::combat_type_world_conquest, army, run.enemy);
    // The losses of a hired army are charged to nobody.
    if (own_troops) SufferLosses(lord, battle.attacker);
    run.enemy.stacks = battle.defender.survivors;
    if (battle.won()) {
        // A stage already won may be stormed again: with 5 won, a win at stage 3 pays its spoils
        // and leaves the 5.
        conqueror.stages_won = std::max(conqueror.stages_won, run.stage);
        battle.combat.LootArray = lord.Grant(SpoilsOf(lord.realm, InfoOf(run.stage)));
    }
    // This ends the life of `run`, which refers into the optional. The spoils, which need its
    // stage, therefore come before, and the push below reads conqueror.run, reporting a force of 0
    // once it is closed. With 3 attacks, the third defeat closes the run.
    if (battle.won() || --run.attacks_left == 0) conqueror.run.reset();
    lord.Push(GAME_MSG::GAMECMD_COMBAT_RESULT_WORLDCONQUEST,
              STC_GAMECMD_COMBAT_RESULT_WORLDCONQUEST_T{ForceLeft(conqueror.run)}, battle.Log());
}

STC_GAMECMD_START_COMBAT_WORLDCONQUEST_T Attack(Lord& lord, CTS_GAMECMD_START_COMBAT_WORLDCONQUEST_T& request) {
    KeepArmy(request.nArmyData7);
    using enum STC_GAMECMD_START_COMBAT_WORLDCONQUEST_T::enum_rst;
    Conqueror& conqueror = ConquerorOf(lord);
    const uint32_t stage = request.nStage3;
    // With 4 stages won, stage 5 is open and stage 6 is not. An ID of 0 marks a stage that has no
    // row.
    if (InfoOf(stage).ID == 0 || stage > conqueror.stages_won + 1) return Refuse(RST_ERR_STAGE);
    if (conqueror.run && conqueror.run->stage != stage) return Refuse(RST_ERR_STAGE);
    // One try pays for a whole run, so the later attacks of an open run go ahead with none left.
    if (!conqueror.run && conqueror.tries.left == 0) return Refuse(RST_CREATE_FAIL);

    const bool own_troops = request.nShadowID5 == 0;
    const uint32_t price = own_troops ? 0 : CommonMB::WCShadowPrice;
    Stacks stacks = StacksIn(request.nArmyData7);
    if (own_troops) {
        if (!CanField(lord, stacks)) return Refuse(stacks.empty() ? RST_NEED_ARMY : RST_ARMY_NOT_ENOUGH);
    } else {
        // A shadow fights with the troops that his lord has now, who may have none left since he was offered.
        const auto shadow = std::ranges::find(conqueror.shadows, request.nShadowID5, &Lord::id);
        if (shadow == conqueror.shadows.end()) return Refuse(RST_HIRE_SHADOW_FAIL);
        stacks = BestStacks(**shadow);
        if (stacks.empty()) return {.nRst1 = RST_NEED_ARMY, .nShadowID2 = request.nShadowID5};
        // Paid after the other refusals, so a shadow who turns out to have no troops costs nothing
        // and stays on the list.
        if (!lord.Pay({.diamonds = price})) return Refuse(RST_HIRE_SHADOW_FAIL);
        conqueror.shadows.erase(shadow);
    }

    if (!conqueror.run) {
        --conqueror.tries.left;
        const std::string& name = RowOrZero(CommonMB::WorldConquestDesc_Map, stage).Name;
        // One attack at the least: with a RetryNum of 0 the decrement in Storm would wrap round.
        conqueror.run = {stage, std::max(WorldConquest_Cfg.RetryNum, 1u), ArmyOf(name, InfoOf(stage))};
    }
    Storm(lord, ArmyOf(lord, std::move(stacks)), own_troops);
    return {.nShadowID2 = request.nShadowID5, .nHireDiamond3 = price};
}

// The try spent on opening the run is not given back.
STC_GAMECMD_DESTROY_WORLD_CONQUEST_T GiveUp(Lord& lord, const CTS_GAMECMD_DESTROY_WORLD_CONQUEST_T&) {
    if (!ConquerorOf(lord).run) return Refuse(STC_GAMECMD_DESTROY_WORLD_CONQUEST_T::enum_rst::NOT_CREATE);
    ConquerorOf(lord).run.reset();
    return {};
}

ResetTriesReply Reset(Lord& lord, const ResetTriesRequest& request) {
    const auto most = static_cast<uint32_t>(ZelCmn::GetVipInfo(static_cast<int32_t>(lord.vip)).ResetWCNum);
    return ConquerorOf(lord).tries.Reset(lord, request, ItemExcelID::BT_RESET, WorldConquest_Cfg.AddNum, most);
}

void DrawShadows(Lord& lord) {
    Conqueror& conqueror = ConquerorOf(lord);
    std::vector<Lord*> others = lord.realm.Lords();
    std::erase_if(others, [&lord](const Lord* other) { return other == &lord || other->troops.empty(); });
    conqueror.shadows.clear();
    // Each pick leaves the pool, so nobody is offered twice. With only 4 other lords in arms, the
    // list holds 4.
    while (!others.empty() && conqueror.shadows.size() < kShadowsOffered) {
        conqueror.shadows.push_back(lord.realm.dice.Pick(others));
        std::erase(others, conqueror.shadows.back());
    }
    conqueror.shadows_end = lord.realm.Now() + kShadowPeriod;
}

ShadowList GetShadows(Lord& lord, const CTS_GAMECMD_GET_SHADOW_LIST_T&) {
    const Conqueror& conqueror = ConquerorOf(lord);
    if (lord.realm.Now() >= conqueror.shadows_end) DrawShadows(lord);
    ShadowList reply{{.nTotalTime2 = kShadowPeriod, .nLeftTime3 = lord.realm.Until(conqueror.shadows_end)}};
    for (const Lord* shadow : conqueror.shadows) {
        reply.units.push_back(
            {shadow->id, shadow->name, shadow->level, ForceOf(BestStacks(*shadow)), shadow->portrait});
    }
    return reply;
}

STC_GAMECMD_REFRESH_SHADOW_LIST_T RenewShadows(Lord& lord, const CTS_GAMECMD_REFRESH_SHADOW_LIST_T&) {
    using enum STC_GAMECMD_REFRESH_SHADOW_LIST_T::enum_rst;
    // The price buys a new draw, which also starts the period afresh.
    if (!lord.Pay({.diamonds = CommonMB::WCShadowPrice})) return Refuse(DIAMOND_NOT_ENOUGH);
    DrawShadows(lord);
    return {.nDiamond2 = CommonMB::WCShadowPrice};
}

const Feature kConquest(
    "conquest", {GetStatus, Attack, GiveUp, {GAME_MSG::GAMECMD_RESET_WORLD_CONQUEST, Reset}, GetShadows, RenewShadows});

}  // namespace
}  // namespace ostrevan::realm
