/*
 * Runs a path of levels that a lord clears in order, with a limited number of tries. The length of
 * Progress::stars is the progress itself: stage, level and quest count are all derived from it, so
 * an entry may be appended for the next uncleared level and no other. StartCombat checks the
 * request, spends a try, fights, then records the stars and grants the loot. The tries are reached
 * through TriesOf, which renews them first.
 */
#include <numeric>

#include "realm/core/feature.h"
#include "realm/features/quests.h"
#include "realm/features/social/ranks.h"
#include "realm/features/tries.h"
#include "realm/fights.h"
#include "records/victor_path_records.h"
#include "tables/lord_tables.h"
#include "tables/mode_tables.h"

namespace ostrevan::realm {
namespace {

// The share of the army that must come through for a second and a third star.
constexpr uint32_t kPercentForStar[] = {50, 80};
// For each level up to the one that was won.
constexpr int32_t kResourcesPerLevel = 200;
constexpr int32_t kExperiencePerLevel = 5;
constexpr uint32_t kVeteranLevels = kVictorPathLevels + 3;
constexpr uint32_t kSeededLevelsPerCastle = 8;

struct Progress {
    std::vector<uint32_t> stars;  // of the levels that are cleared, through all stages in order
    Tries tries;
};

// Handlers take the tries from here and not from Progress, so that Renew has run before left or
// resets is read or changed.
Tries& TriesOf(Lord& lord) {
    return lord.State<Progress>().tries.Renew(lord.realm, CommonMB::VictorPath_Cfg.BattleNum);
}

STC_GAMECMD_GET_VICTOR_PATH_STATUS_T GetStatus(Lord& lord, const CTS_GAMECMD_GET_VICTOR_PATH_STATUS_T&) {
    const Tries& tries = TriesOf(lord);
    STC_GAMECMD_GET_VICTOR_PATH_STATUS_T reply{.nLeftNum2 = tries.left, .nResetNum3 = tries.resets};
    // The last cleared level has index cleared - 1, which would wrap at zero, hence the guard.
    // Were there 10 levels to a stage, 20 cleared would give stage 2, level 10, and 21 would give
    // stage 3, level 1.
    if (const auto cleared = static_cast<uint32_t>(lord.State<Progress>().stars.size()); cleared > 0) {
        reply.nStage4 = (cleared - 1) / kVictorPathLevels + 1;
        reply.nLevel5 = (cleared - 1) % kVictorPathLevels + 1;
    }
    return reply;
}

VictorPathStars GetStars(Lord& lord, const CTS_GAMECMD_GET_VICTOR_PATH_STAR_T& request) {
    VictorPathStars reply{.head = {.nStage2 = request.nStage3}};
    // Stages are not stored, so the whole list is walked and each entry's stage is worked out from
    // its index. A stage not yet reached gives an empty list.
    for (uint32_t index = 0; const uint32_t stars : lord.State<Progress>().stars) {
        if (index / kVictorPathLevels + 1 == request.nStage3) {
            reply.units.push_back({index % kVictorPathLevels + 1, stars});
        }
        ++index;
    }
    return reply;
}

// A win is worth at least one star. From a force of 1000, survivors worth 499 give 1 star, 500
// give 2 and 800 give 3. The products are 64-bit because a force times 100 can pass the 32-bit
// range.
uint32_t StarsFor(const Stacks& army, const Stacks& survivors) {
    uint32_t stars = 1;
    for (const uint32_t percent : kPercentForStar) {
        if (uint64_t{ForceOf(survivors)} * 100 >= uint64_t{ForceOf(army)} * percent) ++stars;
    }
    return stars;
}

STC_GAMECMD_START_COMBAT_VICTORPATH_T StartCombat(Lord& lord, CTS_GAMECMD_START_COMBAT_VICTORPATH_T& request) {
    KeepArmy(request.nArmyData6);
    using enum STC_GAMECMD_START_COMBAT_VICTORPATH_T::enum_rst;
    const VictorPathInfo& level = ZelCmn::GetVPInfoByID(request.nStage3, request.nLevel4);
    if (level.Stage == 0) return Refuse(RST_NO_LEVEL);
    std::vector<uint32_t>& stars = lord.State<Progress>().stars;
    const uint32_t index = (level.Stage - 1) * kVictorPathLevels + level.Level - 1;
    // An index equal to the size is the next uncleared level and a smaller one is a replay; a
    // larger one would skip a level.
    if (index > stars.size()) return Refuse(RST_CANNOT_ATTACK);
    if (TriesOf(lord).left == 0) return Refuse(RST_NO_LEFT_NUM);
    const Stacks army = StacksIn(request.nArmyData6);
    if (army.empty()) return Refuse(RST_NEED_ARMY);
    if (!CanField(lord, army)) return Refuse(RST_ARMY_NOT_ENOUGH);

    // No refusal follows from here on, so the try is spent whether the fight is won or lost.
    --TriesOf(lord).left;
    Battle battle =
        Fight(lord.realm, COMBAT_TYPE::combat_type_victor_path, ArmyOf(lord, army), ArmyOf(level.Name, level));
    SufferLosses(lord, battle.attacker);
    STC_GAMECMD_COMBAT_RESULT_VICTORPATH_T result;
    if (battle.won()) {
        result.nStar1 = StarsFor(army, battle.attacker.survivors);
        // A first win appends the slot that the next line fills. A replay can raise the stars but
        // not lower them.
        if (index == stars.size()) stars.push_back(0);
        stars[index] = std::max(stars[index], result.nStar1);
        // Loot grows with the place in the whole path and is granted on replays too: index 12
        // gives 2600 food, 2600 wood and 65 experience.
        const auto worth = static_cast<int32_t>(index + 1);
        const LootUnit spoils[] = {{LOOT_TYPE::FOOD, 0, worth * kResourcesPerLevel},
                                   {LOOT_TYPE::WOOD, 0, worth * kResourcesPerLevel},
                                   {LOOT_TYPE::EXP, 0, worth * kExperiencePerLevel}};
        battle.combat.LootArray = lord.Grant(spoils);
    }
    lord.Push(GAME_MSG::GAMECMD_COMBAT_RESULT_VICTORPATH, result, battle.Log());
    return {};
}

ResetTriesReply Reset(Lord& lord, const ResetTriesRequest& request) {
    const auto allowed = static_cast<uint32_t>(ZelCmn::GetVipInfo(static_cast<int32_t>(lord.vip)).ResetVPNum);
    return TriesOf(lord).Reset(lord, request, ItemExcelID::VP_RESET, CommonMB::VictorPath_Cfg.AddNum, allowed);
}

void OnCreated(Lord& lord, const Created&) {
    uint32_t cleared = lord.origin == Origin::kVeteran ? kVeteranLevels : 0;
    // For a seeded lord the castle level replaces the veteran's head start: castle 5 gives 40
    // cleared levels.
    if (lord.IsSeeded()) cleared = lord.BuildingLevel(kCastle) * kSeededLevelsPerCastle;
    for (uint32_t index = 0; index < cleared; ++index) {
        // Only a remainder of 2 gives 1 after the division, so every third level is one star
        // short, at an offset set by the lord's id.
        lord.State<Progress>().stars.push_back(kVictorPathStars - static_cast<uint32_t>((index + lord.id) % 3 / 2));
    }
}

void OnStarsAsked(Lord& lord, const StarsAsked& asked) {
    const std::vector<uint32_t>& stars = lord.State<Progress>().stars;
    asked.stars = std::accumulate(stars.begin(), stars.end(), 0u);
}

void OnProgressAsked(Lord& lord, const QuestProgressAsked& asked) {
    if (asked.kind == CharQuestKind::VictorPath) asked.progress = lord.State<Progress>().stars.size();
}

const Feature kVictorPath("victor_path", {GetStatus,
                                          GetStars,
                                          StartCombat,
                                          OnCreated,
                                          OnStarsAsked,
                                          OnProgressAsked,
                                          {GAME_MSG::GAMECMD_RESET_VICTOR_PATH, Reset}});

}  // namespace
}  // namespace ostrevan::realm
