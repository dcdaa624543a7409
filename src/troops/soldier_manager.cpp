/*
 * Keeps the player's healthy troops, wounded and training batches in step with the server, and
 * proposes strong formations from them. Methods that send a request leave these lists alone; the
 * handler of the reply changes them, and a refused reply returns before it does. Handlers update
 * the lists first and refresh the windows afterwards, because the windows read them. After changes
 * that affect the force, UploadArmyShadow asks the server for the new figures. The formation
 * methods work on a copy of the roster.
 */
#include "troops/soldier_manager.h"

#include <algorithm>
#include <limits>

#include "alliance_events/crystal/alliance_crystal_manager.h"
#include "city/building_manager.h"
#include "city/buildings/city_building.h"
#include "connection/requests.h"
#include "connection/server_time.h"
#include "connection/wire/codec.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/known_rows.h"
#include "foundation/player_info_manager.h"
#include "foundation/player_lookups.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "items/items_manager.h"
#include "modes/buried_treasure/bt_manager.h"
#include "quests/newbie_quest_manager.h"
#include "tables/troop_tables.h"
#include "world/defense_manager.h"
#include "world/march_manager.h"

namespace ostrevan {
namespace {

using QueueResult = STC_GAMECMD_CONSCRIPT_ARMY_T::enum_rst;

// Turns the seconds left into the time at which they run out, so that a stored batch needs no
// counting down: at 1000 with 60 left it gives 1060. The result is capped at what the 32-bit field
// can hold.
uint32_t EndTime(uint32_t seconds_left) {
    return static_cast<uint32_t>(
        std::min<int64_t>(DataConvert::DateTimeToInt() + seconds_left, std::numeric_limits<uint32_t>::max()));
}

const std::string& TroopName(uint32_t type, uint32_t level) { return ZelCmn::GetSoldierDescFromMb(type, level).Name; }

// If two units share a type and level, the later one replaces the earlier; their numbers are not
// added.
StackMap ByKey(std::span<const ArmyUnit> units) {
    StackMap stacks;
    for (const ArmyUnit& unit : units) stacks[StackKey(unit)] = unit;
    return stacks;
}

// Alike but for stacks kept at 0.
bool SameTroops(const StackMap& one, const StackMap& other) {
    // SubSoldier leaves an emptied stack in the map at 0. Without this step, a roster with such a
    // stack would seem to differ from one that does not list it, and the force would be asked for
    // needlessly.
    const auto held = [](const StackMap& stacks) {
        StackMap kept = stacks;
        std::erase_if(kept, [](const auto& stack) { return stack.second.nNum3 == 0; });
        return kept;
    };
    return held(one) == held(other);
}

void RefreshArmyViews() {
    ZelCmn::SendMessage(PrefabName::SoldierDeployWin, "InitialData");
    ZelCmn::SendMessage(PrefabName::ArmyInfoWin, "InitialData");
    MarchManager::instance().RefreshMarchWarn();
}

// What the realm answers for a waiting batch that has begun, or is not there.
constexpr int32_t kNoSuchBatch = -1;

void RefreshBarrack() { ZelCmn::SendMessage(PrefabName::BarrackWin, "RefreshData"); }

// Shared by training and upgrading, which join the same queue and are refused for the same
// reasons.
bool QueueRefused(QueueResult result) {
    return Refused(result, {{QueueResult::RST_WAIT_QUEUE_FULL, MB_TEXT::TRAIN_QUEUE_IS_FULL, Refusal::LackVip},
                            {QueueResult::RST_HELD_TOO_MANY, MB_TEXT::TROOPS_HELD_TOO_MANY}});
}

void TellGuideOfTraining() {
    auto& guide = NewbieQuestManager::instance();
    guide.FinishNewbieQuest(guide.train_soldier_key);
    guide.WhetherCompleteNowQuest();
    guide.GuideCloseBarrack();
}

void SpendItems(std::span<const ItemUnit> items) {
    for (const ItemUnit& item : items) ItemsManager::instance().SubItem(item.nExcelID1, item.nNum2);
}

// Stops at 0, because these numbers are unsigned and would wrap to a huge value: 30 less 50 leaves
// 0.
void Deduct(uint32_t& held, uint32_t amount) { held -= std::min(held, amount); }

}  // namespace

COMPONENT(SoldierManager);

void SoldierManager::Start() {
    GetSoldierInfo();
    GetTrainSoldierTE();
    DefenseManager::instance().GetDefenseData(false);
}

void SoldierManager::GetSoldierInfo() { SendRequest(CTS_GAMECMD_GET_ARMY_T{}); }

void SoldierManager::GetSoldierInfoRst(ByteView payload) {
    WireReader reader(payload);
    const auto head = reader.Read<STC_GAMECMD_GET_ARMY_T>();
    // Asked at login, after a reconnect and whenever troops come or go: only these windows list them.
    if (!head ||
        Refused(head->nRst1, {},
                {.shown_in = {PrefabName::ArmyInfoWin, PrefabName::SoldierDeployWin, PrefabName::BarrackWin}})) {
        return;
    }
    // The arrays have to be read in the order of the wire, healthy first, with the lengths that
    // the head gives.
    const auto healthy = reader.ReadArray<ArmyUnit>(head->nNum2);
    const auto wounded = reader.ReadArray<HurtArmyUnit>(head->nHurtNum3);
    // Nothing is replaced unless the reader stands exactly at the end, so a payload of the wrong
    // length leaves the old roster in place.
    if (reader.AtEnd()) {
        StackMap roster = ByKey(*healthy);
        // The force is reckoned from the troops at home: troops that came home, from a march, a gathering, a
        // reinforcement or a siege, change it as surely as troops trained. The first roster is followed by the
        // login's own request.
        const bool force_changed = roster_held_ && !SameTroops(roster, SoldierMap);
        // The old roster is replaced after the comparison above, which needs both.
        SoldierMap = std::move(roster);
        HurtSoldierMap = ByKey(*wounded);
        roster_held_ = true;
        if (force_changed) UploadArmyShadow();
    }
    RefreshArmyViews();
    RefreshBarrack();
}

// A stack that is not held gives a unit of zeros, so callers can read its number without a test.
ArmyUnit SoldierManager::GetMySoldierInfo(uint32_t type, uint32_t level) const {
    const auto stack = SoldierMap.find(StackKey(type, level));
    return stack == SoldierMap.end() ? ArmyUnit{} : stack->second;
}

int32_t SoldierManager::GetSoldierNum() const {
    // Summed in 64 bits and then capped, so a very large army cannot turn into a negative count.
    int64_t total = 0;
    for (const auto& [key, stack] : SoldierMap) total += stack.nNum3;
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

void SoldierManager::AddSoldier(uint32_t type, uint32_t level, uint32_t num) {
    AddToStacks(SoldierMap, {type, level, num});
}

void SoldierManager::SubSoldier(uint32_t type, uint32_t level, uint32_t num) {
    const auto stack = SoldierMap.find(StackKey(type, level));
    // A troop that is not held is ignored, and one that runs out stays in the map with 0.
    if (stack != SoldierMap.end()) Deduct(stack->second.nNum3, num);
}

void SoldierManager::SubSoldier(std::span<const ArmyDeploy> deploys) {
    for (const ArmyDeploy& deploy : deploys) SubSoldier(deploy.nExcelID3, deploy.nLevel4, deploy.nNum5);
}

// The request carries no figures: the force is the server's to reckon, and its reply brings both
// numbers.
void SoldierManager::UploadArmyShadow() { SendRequest(CTS_GAMECMD_UPLOAD_SHADOW_T{}); }

void SoldierManager::UploadArmyShadowRst(const STC_GAMECMD_UPLOAD_SHADOW_T& reply) {
    if (Refused(reply.nRst1)) return;
    max_force = reply.nNewForce2;
    total_force = reply.nNewTotalForce3;
    BuildingManager::instance().RefreshMaxForce(max_force);
}

// Finds the single block of greatest force in the pool. The comparison is strict, so of two equal
// blocks the one earlier in the map wins. If nothing has any force the result is a unit of zeros,
// which MaxForceWith takes as its sign to stop.
ArmyUnit SoldierManager::GetMaxUnit(const StackMap& pool) {
    const uint32_t command = ZelCmn::GetTotalCom();
    ArmyUnit best;
    uint32_t best_force = 0;
    for (const auto& [key, stack] : pool) {
        // A block holds no more than the lord's command allows: of 250 troops under a command of
        // 100, it is the force of 100 that competes.
        const ArmyUnit block{stack.nExcelID1, stack.nLevel2, std::min(stack.nNum3, command)};
        const uint32_t force = ZelCmn::CalcBaseForce(block.nExcelID1, block.nLevel2, block.nNum3);
        if (force > best_force) {
            best = block;
            best_force = force;
        }
    }
    return best;
}

// Fills the positions in turn with the strongest block still available. With a command of 100 and
// a single stack of 250, the first three positions get 100, 100 and 50.
Selection SoldierManager::MaxForceWith(std::span<const ArmyDeploy> placed) const {
    StackMap pool = SoldierMap;
    // Troops already placed are added back to the pool, so the new proposal may use them again.
    for (const ArmyDeploy& deploy : placed) AddToStacks(pool, StackOf(deploy));

    Selection selection;
    for (int32_t position = 0; position < MaxTroopNum; ++position) {
        const ArmyUnit block = GetMaxUnit(pool);
        if (block.nExcelID1 == 0) break;
        // The block is taken out before the next search, or the same troops would be chosen for
        // the next position too.
        TakeFromStacks(pool, block);
        selection[position] = block;
    }
    return selection;
}

Selection SoldierManager::MaxForce() const { return MaxForceWith({}); }

Selection SoldierManager::MaxForceForDefense() const {
    return MaxForceWith(ArmyUnitToDeploy(DefenseManager::instance().defense_soldier_map));
}

Selection SoldierManager::MaxForceBTDefense() const { return MaxForceWith(BTManager::instance().my_deploy_array); }

Selection SoldierManager::MaxForceAllianceCrystal() const {
    return MaxForceWith(AllianceCrystalManager::instance().my_deploy_array);
}

std::vector<ArmyDeploy> SoldierManager::ArmyUnitToDeploy(const Selection& selection) {
    std::vector<ArmyDeploy> deploys;
    for (const auto& [position, unit] : selection) {
        // An emptied position is left out of the deployment.
        if (unit.nNum3 == 0) continue;
        // The position counts along the rows: with three columns, position 7 is row 2, column 1,
        // both counted from 0.
        deploys.push_back({position / kArmyColumns, position % kArmyColumns, unit.nExcelID1, unit.nLevel2, unit.nNum3});
    }
    return deploys;
}

void SoldierManager::GetTrainSoldierTE() { SendRequest(CTS_GAMECMD_GET_TRAIN_ARMY_TE_T{}); }

// Asks for the roster as well as the batches, since a batch that ended has also changed the troops
// at home.
void SoldierManager::AskForTheBatches() {
    GetSoldierInfo();
    GetTrainSoldierTE();
}

void SoldierManager::GetTrainSoldierTERst(ByteView payload) {
    WireReader reader(payload);
    const auto head = reader.Read<STC_GAMECMD_GET_TRAIN_ARMY_TE_T>();
    // Asked at login, after a reconnect and as a batch ends: only the barracks list the batches.
    if (!head || Refused(head->nRst1, {}, {.shown_in = {PrefabName::BarrackWin}})) return;
    const auto training = reader.ReadArray<ArmyTrainingUnit>(head->nTrainingNum2);
    const auto waiting = reader.ReadArray<ArmyWaitUnit>(head->nWaitNum3);
    if (reader.AtEnd()) {
        TrainList = *training;
        // The server sends the seconds left, but from here on the field holds the time of the end.
        // It must be converted once for each reply; doing it twice would add the clock twice.
        for (ArmyTrainingUnit& batch : TrainList) batch.nLeftTime3 = EndTime(batch.nLeftTime3);
        WaitTrainList = *waiting;
        RefreshBarrack();
    }
    CheckTrainSoldierPrompt();
}

// Files a batch by its event: a batch with one is being trained, and a batch with event 0 waits
// under its queue number.
void SoldierManager::Enqueue(const Batch& batch) {
    const auto [type, level, num] = batch.troops;
    if (batch.event_id != 0) {
        // An entry with the same event is removed first, so a repeated reply does not list the
        // batch twice.
        DeleteFromTrainList(batch.event_id);
        // Both the time of the end and the full length are stored; AccTrainRst moves the former
        // and leaves the latter.
        TrainList.push_back({batch.event_id, {}, EndTime(batch.seconds), batch.seconds, type, level, num});
    } else {
        DeleteFromWaitList(batch.queue_id);
        WaitTrainList.push_back({batch.queue_id, {}, type, level, num});
    }
}

void SoldierManager::StartWaiting(const Batch& batch) {
    // Without both numbers there is no waiting batch to start. The check also keeps Enqueue below
    // on its training branch.
    if (batch.event_id == 0 || batch.queue_id == 0) return;
    Enqueue(batch);
    // The batch has moved up, so its waiting entry goes. Event 9 with queue number 4 adds event 9
    // to TrainList and removes 4 from WaitTrainList.
    DeleteFromWaitList(batch.queue_id);
}

void SoldierManager::TrainSoldier(uint32_t type, uint32_t level, uint32_t num) {
    SendAndAwait(CTS_GAMECMD_CONSCRIPT_ARMY_T{.nExcelID3 = type, .nLevel4 = level, .nNum5 = num});
}

void SoldierManager::TrainSoldierRst(const STC_GAMECMD_CONSCRIPT_ARMY_T& reply) {
    if (QueueRefused(reply.nRst1)) return;
    CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    // The costs come from the reply, so the client does not reckon them itself.
    Deduct(player.Gold, reply.nGold11);
    Deduct(player.Food, reply.nFood8);
    Deduct(player.Wood, reply.nWood9);
    Deduct(player.Ore, reply.nOre10);
    PlayerInfoManager::instance().RefreshPlayerDataUI();

    // The troops are not added to the roster yet; FinishTrainSoldier does that when the batch
    // ends.
    Enqueue({reply.nEventID5, reply.nQueueID6, reply.nUseTime7, {reply.nExcelID2, reply.nLevel3, reply.nNum4}});
    ZelCmn::SendMessage(PrefabName::BarrackWin, "ShowTrainingPanel");
    CheckTrainSoldierPrompt();
    TellGuideOfTraining();
}

void SoldierManager::InstantTrainSoldier(uint32_t type, uint32_t level, uint32_t num) {
    // The order is kept in members because it is sent later, once the player has confirmed it.
    now_soldier_type = type;
    now_level = level;
    now_num = num;
    Confirm(this, Text(MB_TEXT::SURE_INSTANT_TRAIN), [this] { SureInstantTrainSoldier(); });
}

void SoldierManager::SureInstantTrainSoldier() {
    SendAndAwait(
        CTS_GAMECMD_DIRECT_CONSCRIPT_ARMY_T{.nExcelID3 = now_soldier_type, .nLevel4 = now_level, .nNum5 = now_num});
}

void SoldierManager::InstantTrainSoldierRst(const STC_GAMECMD_DIRECT_CONSCRIPT_ARMY_T& reply) {
    using enum STC_GAMECMD_DIRECT_CONSCRIPT_ARMY_T::enum_rst;
    if (Refused(reply.nRst1, {{RST_DIAMOND, Refusal::Recharge}, {RST_HELD_TOO_MANY, MB_TEXT::TROOPS_HELD_TOO_MANY}})) {
        return;
    }
    TellGuideOfTraining();
    Deduct(CommonData::player_online_info.Diamond, reply.nDiamond2);
    PlayerInfoManager::instance().RefreshPlayerDataUI();
    // Instant training skips the queue, so the troops join the roster here. This comes before the
    // barracks are refreshed and before the new force is asked for.
    AddSoldier(reply.nExcelID3, reply.nLevel4, reply.nNum5);
    ZelCmn::SendMessage(PrefabName::BarrackWin, "RefreshTrainSoldierPanel");
    Prompt(MB_TEXT::TRAIN_FINISH, reply.nNum5, TroopName(reply.nExcelID3, reply.nLevel4));
    UploadArmyShadow();
}

void SoldierManager::UpgradeSoldier(uint32_t type, uint32_t from_level, uint32_t to_level, uint32_t num) {
    SendAndAwait(
        CTS_GAMECMD_UPGRADE_ARMY_T{.nExcelID3 = type, .nFromLevel4 = from_level, .nToLevel5 = to_level, .nNum6 = num});
}

void SoldierManager::UpgradeSoldierRst(const STC_GAMECMD_UPGRADE_ARMY_T& reply) {
    if (QueueRefused(reply.nRst1)) return;
    auto& player = PlayerInfoManager::instance();
    player.SubRes(RESOURCE_TYPE::GOLD, reply.nGold12);
    player.SubRes(RESOURCE_TYPE::FOOD, reply.nFood9);
    player.SubRes(RESOURCE_TYPE::WOOD, reply.nWood10);
    player.SubRes(RESOURCE_TYPE::ORE, reply.nOre11);
    // The troops leave the roster at their old level while they are upgraded. They come back at
    // the new level when the batch ends, or through the cancel handlers.
    SubSoldier(reply.nExcelID2, reply.nFromLevel3, reply.nNum5);

    Enqueue({reply.nEventID6, reply.nQueueID7, reply.nUseTime8, {reply.nExcelID2, reply.nToLevel4, reply.nNum5}});
    ZelCmn::SendMessage(PrefabName::UpgradeSoldierWin, "DismissPanel");
    ZelCmn::SendMessage(PrefabName::UpgradeSpecialTroopsWin, "DismissPanel");
    ZelCmn::SendMessage(PrefabName::BarrackWin, "ShowTrainingPanel");
    CheckTrainSoldierPrompt();
}

void SoldierManager::InstantUpgradeSoldier(uint32_t type, uint32_t level, uint32_t num) {
    SendAndAwait(CTS_GAMECMD_DIRECT_UPGRADE_ARMY_T{.nExcelID3 = type, .nLevel4 = level, .nNum5 = num});
}

void SoldierManager::InstantUpgradeSoldierRst(const STC_GAMECMD_DIRECT_UPGRADE_ARMY_T& reply) {
    using enum STC_GAMECMD_DIRECT_UPGRADE_ARMY_T::enum_rst;
    if (Refused(reply.nRst1, {{RST_DIAMOND, Refusal::Recharge}, {RST_HELD_TOO_MANY, MB_TEXT::TROOPS_HELD_TOO_MANY}})) {
        return;
    }
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond2);
    SubSoldier(reply.nExcelID3, reply.nLevel4, reply.nNum5);
    // The reply gives the level before the upgrade: 20 troops of level 3 leave that stack and join
    // the stack of level 4.
    AddSoldier(reply.nExcelID3, reply.nLevel4 + 1, reply.nNum5);
    ZelCmn::SendMessage(PrefabName::BarrackWin, "RefreshTrainSoldierPanel");
    ZelCmn::SendMessage(PrefabName::UpgradeSoldierWin, "DismissPanel");
    UploadArmyShadow();
}

void SoldierManager::CancelTrainSoldier(uint64_t event_id) {
    SendAndAwait(CTS_GAMECMD_CANCEL_TE_TRAIN_ARMY_T{.nEventID3 = event_id});
}

void SoldierManager::CancelTrainSoldierRst(const STC_GAMECMD_CANCEL_TE_TRAIN_ARMY_T& reply) {
    using enum STC_GAMECMD_CANCEL_TE_TRAIN_ARMY_T::enum_rst;
    // It finished as the player tapped.
    if (Refused(reply.nRst1, {{RST_NO_EVENT, Refusal::Gone}, {RST_HELD_TOO_MANY, MB_TEXT::RETURN_HELD_TOO_MANY}},
                {.ask_again = [this] { AskForTheBatches(); }})) {
        return;
    }
    DeleteFromTrainList(reply.nEventID2);
    // Cancelling frees a place, and the reply may name the waiting batch that takes it. If it
    // names none, StartWaiting does nothing.
    StartWaiting({reply.nNewEventID7,
                  reply.nNewQueueID8,
                  reply.nNewTime10,
                  {reply.nNewExcelID11, reply.nNewLevel12, reply.nNewNum13}});
    // Just an upgrade took troops from the roster, so it alone has some to give back. The recruits
    // of a cancelled training never joined it.
    if (reply.nType3 == BatchKind::upgrade_army) AddSoldier(reply.nExcelID4, reply.nLevel5, reply.nNum6);
    RefreshBarrack();
    CheckTrainSoldierPrompt();
}

void SoldierManager::CancelWaitTrainSoldier(uint32_t queue_id) {
    SendAndAwait(CTS_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T{.nQueueID3 = queue_id});
}

void SoldierManager::CancelWaitTrainSoldierRst(const STC_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T& reply) {
    // Its turn came as the player tapped.
    if (Refused(reply.nRst1, {{kNoSuchBatch, Refusal::Gone}, {kReturnHeldTooMany, MB_TEXT::RETURN_HELD_TOO_MANY}},
                {.ask_again = [this] { AskForTheBatches(); }})) {
        return;
    }
    // The batch being trained is not affected, so no other batch starts here and the sign on the
    // barracks stays as it is.
    DeleteFromWaitList(reply.nQueueID2);
    if (reply.nType3 == BatchKind::upgrade_army) AddSoldier(reply.nExcelID4, reply.nLevel5, reply.nNum6);
    RefreshBarrack();
}

void SoldierManager::FinishTrainSoldier(const STC_GAMECMD_TRAIN_ARMY_TE_T& notice) {
    const auto known = [](uint32_t type, uint32_t level) {
        // The lookup answers with ExcelID 0 for a type and level that the tables do not have.
        return ZelCmn::GetSoldierInfoFromMb(static_cast<int32_t>(type), static_cast<int32_t>(level)).ExcelID != 0;
    };
    // Both batches are checked before either list is touched, so a notice with an unknown troop
    // changes nothing. The next batch is checked only if there is one, that is, if its event is
    // not 0.
    if (!NamesKnownRows("a finished training",
                        {known(notice.nExcelID2, notice.nLevel3),
                         notice.nNewEventID10 == 0 || known(notice.nNewExcelID7, notice.nNewLevel8)}))
        return;
    DeleteFromTrainList(notice.nEventID1);
    // The next batch is moved up before CheckTrainSoldierPrompt runs below, so that the barracks
    // show it and not an empty queue.
    StartWaiting({notice.nNewEventID10,
                  notice.nNewQueueID5,
                  notice.nNewTime11,
                  {notice.nNewExcelID7, notice.nNewLevel8, notice.nNewNum9}});
    AddSoldier(notice.nExcelID2, notice.nLevel3, notice.nNum4);
    RefreshBarrack();
    Prompt(MB_TEXT::TRAIN_SOLDIER_OK, TroopName(notice.nExcelID2, notice.nLevel3));
    CheckTrainSoldierPrompt();
    UploadArmyShadow();
}

void SoldierManager::AccTrainRst(uint64_t event_id, uint32_t seconds) {
    const auto batch = std::ranges::find(TrainList, event_id, &ArmyTrainingUnit::nEventID1);
    // The field holds the time of the end, so taking seconds off brings the end nearer: 5000 less
    // 600 gives 4400. An event that is not in the list is passed over.
    if (batch != TrainList.end()) Deduct(batch->nLeftTime3, seconds);
    RefreshBarrack();
}

void SoldierManager::DeleteFromTrainList(uint64_t event_id) {
    const auto batch = std::ranges::find(TrainList, event_id, &ArmyTrainingUnit::nEventID1);
    // Erasing the end iterator is undefined, and a batch may be absent, as when Enqueue adds a new
    // one, hence the test.
    if (batch != TrainList.end()) TrainList.erase(batch);
}

void SoldierManager::DeleteFromWaitList(uint32_t queue_id) {
    const auto batch = std::ranges::find(WaitTrainList, queue_id, &ArmyWaitUnit::nID1);
    if (batch != WaitTrainList.end()) WaitTrainList.erase(batch);
}

// Shows on the barracks the first batch in TrainList, or the idle state if there is none. It has
// to be called after the list changes, as it reads the list at that moment.
void SoldierManager::CheckTrainSoldierPrompt() {
    CityBuilding* barrack = BuildingManager::FixedBuilding(BuildingSort::BARRACK);
    // There may be no barracks to mark yet.
    if (!barrack) return;
    if (TrainList.empty()) {
        barrack->ShowTrainSoldierIcon(1, 1, false);
    } else {
        barrack->ShowTrainSoldierIcon(TrainList.front().nExcelID5, TrainList.front().nLevel6, true);
    }
}

void SoldierManager::TreatSoldier(uint32_t type, uint32_t level, uint32_t num, bool use_diamond) {
    SendAndAwait(
        CTS_GAMECMD_HEAL_ARMY_T{.nExcelID3 = type, .nLevel4 = level, .nNum5 = num, .bUseDiamond6 = use_diamond});
}

void SoldierManager::TreatSoldierRst(const STC_GAMECMD_HEAL_ARMY_T& reply) {
    using enum STC_GAMECMD_HEAL_ARMY_T::enum_rst;
    // Fewer of them are wounded than the hospital showed: some were healed elsewhere, or their time ran out.
    if (Refused(reply.nRst1,
                {{RST_GOLD, MB_TEXT::GOLD_NOT_ENOUGH},
                 {RST_DIAMOND, Refusal::Recharge},
                 {RST_HELD_TOO_MANY, MB_TEXT::TROOPS_HELD_TOO_MANY},
                 {RST_NO_HURT_ARMY, MB_TEXT::WOUNDED_GONE, Refusal::Gone}},
                {.ask_again = [this] { GetSoldierInfo(); }})) {
        return;
    }
    // The healed troops move from the wounded to the healthy, the same number on both sides,
    // before the windows are refreshed.
    TakeFromStacks(HurtSoldierMap, {reply.nExcelID2, reply.nLevel3, reply.nNum4});
    AddSoldier(reply.nExcelID2, reply.nLevel3, reply.nNum4);
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond5);
    PlayerInfoManager::instance().SubRes(RESOURCE_TYPE::GOLD, reply.nGold6);
    RefreshArmyViews();
    Prompt(MB_TEXT::TREAT_SOLDIER_OK);
    UploadArmyShadow();
}

void SoldierManager::SummonSpecialTroop(uint32_t type, uint32_t level, uint32_t num) {
    SendAndAwait(CTS_GAMECMD_SPEC_ARMY_CONSCRIPT_T{.nExcelID3 = type, .nLevel4 = level, .nNum5 = num});
}

void SoldierManager::SummonSpecialTroopRst(const SummonReply& reply) {
    using enum STC_GAMECMD_SPEC_ARMY_CONSCRIPT_T::enum_rst;
    if (Refused(reply.head.nRst1, {{RST_ADD_ARMY_FAIL, MB_TEXT::TROOPS_HELD_TOO_MANY}})) return;
    // Summoning is paid for in items, which the reply lists with their numbers.
    SpendItems(reply.units);
    AddSoldier(reply.head.nExcelID2, reply.head.nLevel3, reply.head.nNum4);
    ZelCmn::SendMessage(PrefabName::StormAltarWin, "InitialData");
    UploadArmyShadow();
    Warn(MB_TEXT::SUMMON_SUCCESS);
}

void SoldierManager::UpgradeSpecialTroop(uint32_t type, uint32_t from_level, uint32_t to_level, uint32_t num) {
    // The request puts the target level before the old one, the reverse of this method's
    // parameters, so the fields are set by name.
    SendAndAwait(CTS_GAMECMD_SPEC_ARMY_UPGRADE_T{
        .nExcelID3 = type, .nLevel4 = to_level, .nFromLevel5 = from_level, .nNum6 = num});
}

void SoldierManager::UpgradeSpecialTroopRst(const SpecialUpgradeReply& reply) {
    const auto& head = reply.head;
    using enum STC_GAMECMD_SPEC_ARMY_UPGRADE_T::enum_rst;
    if (Refused(head.nRst1, {{RST_ADD_ARMY_FAIL, MB_TEXT::TROOPS_HELD_TOO_MANY}})) return;
    SpendItems(reply.units);
    // No batch is queued for a special troop: the old level is reduced and the new one increased
    // at once. The reply's nLevel3 is the level reached and nFromLevel4 the one left.
    SubSoldier(head.nExcelID2, head.nFromLevel4, head.nNum5);
    AddSoldier(head.nExcelID2, head.nLevel3, head.nNum5);
    ZelCmn::SendMessage(PrefabName::UpgradeSpecialTroopWin, "DismissPanel");
    ZelCmn::SendMessage(PrefabName::StormAltarWin, "InitialData");
    UploadArmyShadow();
    Warn(MB_TEXT::UPGRADE_TROOP_SUCCESS);
}

}  // namespace ostrevan
