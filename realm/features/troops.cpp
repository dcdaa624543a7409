// The roster, the barrack's queue, healing and the storm altar.

#include <algorithm>
#include <deque>

#include "realm/core/feature.h"
#include "realm/features/bonuses.h"
#include "realm/fights.h"
#include "records/status_records.h"
#include "records/troop_records.h"
#include "tables/lord_tables.h"
#include "tables/troop_prices.h"

namespace ostrevan::realm {
namespace {

using QueueResult = STC_GAMECMD_CONSCRIPT_ARMY_T::enum_rst;

constexpr int32_t kNoSuchBatch = -1;

// One order in the barrack's queue. For an upgrade, `troop` is the level it leads to, and the
// troops that went in were one level lower.
struct Batch {
    BatchKind kind{};
    Troop troop;  // that it produces
    uint32_t count = 0;
    uint32_t seconds = 0;
    // For a single troop. It is kept here so that Withdraw can work out the return from the price
    // that was charged.
    TroopPrice price;
    uint32_t queue_id = 0;
    TimerId task = 0;  // 0 while it waits
};

// The first batch is in training, and the others wait.
struct Barrack {
    std::deque<Batch> batches;
    // Raised before use, so the first batch is 1, and a queue id of 0 in a message means that
    // there is no batch.
    uint32_t last_queue_id = 0;
};

const SoldierMBInfo& RowOf(Troop troop) { return ZelCmn::GetSoldierInfoFromMb(troop.type, troop.level); }

// A row whose ExcelID is 0 counts as no such troop. Beyond that, the server's control sets the
// highest level that can be trained.
bool IsBarrackLevel(Troop troop) {
    const ServerControl control = ZelCmn::GetServerControlOn(kServerId, GAME_FEATURE::TROOP_LEVEL);
    return RowOf(troop).ExcelID != 0 && troop.level <= TopBarrackTroopLevel(control);
}

bool IsUnlocked(const Lord& lord, Troop troop) {
    // Compares by value even if one side is signed and the other is not, where a plain comparison
    // would convert a negative number into a huge one.
    return std::cmp_greater_equal(lord.BuildingLevel(kBarrack), RowOf(troop).BarrackLevel);
}

// The altar's levels are opened one by one for each type, not up to a highest level as in the
// barrack.
bool IsAltarLevel(Troop troop) {
    return ZelCmn::GetSpecialTroopServerControlOn(kServerId, troop.type, troop.level).Value != 0;
}

// The medals and runes for `count` troops, or nothing when he lacks them.
std::optional<std::vector<ItemUnit>> ItemsFor(const Lord& lord, const TroopPrice& price, uint32_t count) {
    std::vector<ItemUnit> items;
    for (const ItemUnit& each : {price.medals, price.runes}) {
        // Multiplied in 64 bits, since the count comes from a request: 2 medals for each of
        // 2147483648 troops would wrap to 0 in 32 bits and seem to cost nothing.
        if (uint64_t{each.nNum2} * count > lord.items.Count(each.nExcelID1)) return std::nullopt;
        // An item the price does not use is left out of the list, so an empty list means that no
        // items are needed, while nullopt means that some are lacking.
        if (each.nNum2 != 0) items.push_back({each.nExcelID1, each.nNum2 * count});
    }
    return items;
}

// Takes the goods and the items, or nothing.
std::optional<std::vector<ItemUnit>> Charge(Lord& lord, const Goods& goods, const TroopPrice& price, uint32_t count,
                                            Notice notice = Notice::kPush) {
    // The items are counted before the goods are paid, and taken only after that, so neither
    // refusal leaves a part of the price behind.
    auto items = ItemsFor(lord, price, count);
    if (!items || !lord.Pay(goods)) return std::nullopt;
    for (const ItemUnit& item : *items) lord.TakeItem(item.nExcelID1, item.nNum2, notice);
    return items;
}

// Puts finished troops on the roster and announces them. from_level stays 0 unless the caller
// names the level they were raised from.
void Deliver(Lord& lord, Troop troop, uint32_t count, uint32_t from_level = 0) {
    lord.GrantTroops(troop, count, Notice::kSilent);
    lord.Announce(Trained{troop, count, from_level});
}

std::vector<ArmyUnit> UnitsOf(const Stock<Troop>& troops) {
    std::vector<ArmyUnit> units;
    for (const auto& [troop, count] : troops) units.push_back({troop.type, troop.level, count});
    return units;
}

Bytes Roster(const Lord& lord) {
    const auto healthy = UnitsOf(lord.troops);
    const auto wounded = UnitsOf(lord.wounded);
    // The two numbers tell how many of the units that follow are healthy and how many wounded, as
    // the lists come one after the other.
    const STC_GAMECMD_GET_ARMY_T head{.nNum2 = static_cast<int32_t>(healthy.size()),
                                      .nHurtNum3 = static_cast<int32_t>(wounded.size())};
    return Encode(head, healthy, wounded);
}

Bytes GetRoster(Lord& lord, const CTS_GAMECMD_GET_ARMY_T&) { return Roster(lord); }

// Sends the whole roster, not the difference.
void OnRosterChanged(Lord& lord, const RosterChanged&) { lord.Push(GAME_MSG::GAMECMD_GET_ARMY, Roster(lord)); }

STC_GAMECMD_UPLOAD_SHADOW_T GetForce(Lord& lord, const CTS_GAMECMD_UPLOAD_SHADOW_T&) {
    Stacks all;
    for (const auto& [troop, count] : lord.troops) all.push_back({0, 0, troop.type, troop.level, count});
    // The first number is for the best army he could field, the second for all his healthy troops
    // together.
    return {.nNewForce2 = ForceOf(lord, BestStacks(lord)), .nNewTotalForce3 = ForceOf(lord, all)};
}

void FinishBatch(Lord& lord);

// The batch that has started, or an empty one.
Batch StartNext(Lord& lord) {
    auto& batches = lord.State<Barrack>().batches;
    // A first batch that has a task is already in training, so this can be called after any change
    // to the queue and starts nothing twice. The empty batch puts zeros in the messages that name
    // the next one.
    if (batches.empty() || batches.front().task != 0) return {};
    batches.front().task = lord.StartTask(batches.front().seconds, [&lord] { FinishBatch(lord); });
    return batches.front();
}

// Runs when the first batch's time is up. It needs that batch still in front, so Cancel stops the
// task before taking the batch out.
void FinishBatch(Lord& lord) {
    auto& batches = lord.State<Barrack>().batches;
    // A copy, because the batch is popped before the message and the delivery use it.
    const Batch done = batches.front();
    batches.pop_front();
    // The kept room is given up before the troops arrive, or they would count twice for a moment.
    lord.promised_troops.TakeUpTo(done.troop, done.count);
    // Started before the push, so that one message reports both the finished batch and its
    // successor.
    const Batch next = StartNext(lord);
    lord.Push(
        GAME_MSG::GAMECMD_TRAIN_ARMY_TE,
        STC_GAMECMD_TRAIN_ARMY_TE_T{done.task, done.troop.type, done.troop.level, done.count, next.queue_id, next.kind,
                                    next.troop.type, next.troop.level, next.count, next.task, next.seconds});
    // An upgrade to level 5 is announced as coming from 4, and newly trained troops as coming from
    // 0.
    Deliver(lord, done.troop, done.count, done.kind == BatchKind::upgrade_army ? done.troop.level - 1 : 0);
}

// Takes the price, and puts the batch last in the queue.
QueueResult Enqueue(Lord& lord, BatchKind kind, Troop troop, uint32_t count, const TroopPrice& price) {
    Barrack& barrack = lord.State<Barrack>();
    if (!IsBarrackLevel(troop) || count == 0) return QueueResult::RST_ARMY_LEVEL_ERR;
    if (!IsUnlocked(lord, troop)) return QueueResult::RST_BARRACK_LEVEL;
    // The batch in training is in the queue too, hence the strict comparison. With 2 waiting
    // places, 2 batches still let a third in, and 3 do not.
    if (std::ssize(barrack.batches) > ZelCmn::GetVipInfo(lord.vip).TrainSoldierWaitNum) {
        return QueueResult::RST_WAIT_QUEUE_FULL;
    }
    if (!lord.HasRoomForTroops(troop, count)) return QueueResult::RST_HELD_TOO_MANY;
    if (!Charge(lord, Goods::ResourcesOf(price) * count, price, count)) return QueueResult::RST_RES;
    // The bonus divides the time: at a rate of 0.25, 600 seconds become 480. The result is stored
    // with the batch, so later changes to the bonus or the barrack do not alter it.
    const uint32_t seconds = ToCount(static_cast<float>(price.Seconds(count, lord.BuildingLevel(kBarrack))) /
                                     (1 + StatusRate(lord, STATUS_DETAIL_TYPE::TRAIN_ACC)));
    // Its room is kept while it waits and trains, so that it arrives whole.
    lord.promised_troops.Add(troop, count);
    barrack.batches.push_back({kind, troop, count, seconds, price, ++barrack.last_queue_id});
    // Starts this batch at once if the queue was empty, and otherwise does nothing.
    StartNext(lord);
    return QueueResult::RST_OK;
}

// Both replies to a queued batch name the troop type, then its levels, then the same rest.
template <class Reply, class... Level>
Reply Queued(Lord& lord, Level... levels) {
    // Takes the last batch for the new one, so it must come straight after an Enqueue that
    // succeeded. The task in the reply is 0 if the batch has to wait.
    const Batch& batch = lord.State<Barrack>().batches.back();
    const auto paid = [&](int32_t each) { return each * batch.count; };
    const TroopPrice& price = batch.price;
    return {QueueResult::RST_OK, batch.troop.type, levels...,        batch.count,     batch.task,      batch.queue_id,
            batch.seconds,       paid(price.Food), paid(price.Wood), paid(price.Ore), paid(price.Gold)};
}

STC_GAMECMD_CONSCRIPT_ARMY_T Train(Lord& lord, const CTS_GAMECMD_CONSCRIPT_ARMY_T& request) {
    const Troop troop{request.nExcelID3, request.nLevel4};
    const auto price = TroopPrice::OfTraining(RowOf(troop));
    const QueueResult result = Enqueue(lord, BatchKind::tarin_army, troop, request.nNum5, price);
    if (result != QueueResult::RST_OK) return Refuse(result);
    return Queued<STC_GAMECMD_CONSCRIPT_ARMY_T>(lord, troop.level);
}

STC_GAMECMD_UPGRADE_ARMY_T Upgrade(Lord& lord, const CTS_GAMECMD_UPGRADE_ARMY_T& request) {
    const Troop from{request.nExcelID3, request.nFromLevel4};
    const Troop to{request.nExcelID3, request.nToLevel5};
    if (to.level != from.level + 1) return Refuse(QueueResult::RST_ARMY_LEVEL_ERR);
    // Checked before Enqueue, which knows nothing of the troops that go in and would already have
    // taken the price.
    if (lord.troops.Count(from) < request.nNum6) return Refuse(QueueResult::RST_SRC_ARMY_NUM);
    const auto price = TroopPrice::OfUpgrade(RowOf(from), RowOf(to));
    const QueueResult result = Enqueue(lord, BatchKind::upgrade_army, to, request.nNum6, price);
    if (result != QueueResult::RST_OK) return Refuse(result);
    // The troops leave the roster as soon as the batch is queued, even if it waits, so they cannot
    // be used twice. Withdraw gives them back if the batch is cancelled.
    lord.troops.Take(from, request.nNum6);
    return Queued<STC_GAMECMD_UPGRADE_ARMY_T>(lord, from.level, to.level);
}

STC_GAMECMD_DIRECT_CONSCRIPT_ARMY_T TrainAtOnce(Lord& lord, const CTS_GAMECMD_DIRECT_CONSCRIPT_ARMY_T& request) {
    using enum STC_GAMECMD_DIRECT_CONSCRIPT_ARMY_T::enum_rst;
    const Troop troop{request.nExcelID3, request.nLevel4};
    const uint32_t count = request.nNum5;
    const auto price = TroopPrice::OfTraining(RowOf(troop));
    // Charge gives the same empty answer for missing items and missing diamonds. With the items
    // checked here, a failure further down can only mean diamonds.
    if (!IsBarrackLevel(troop) || !IsUnlocked(lord, troop) || count == 0 || !ItemsFor(lord, price, count)) {
        return Refuse(RST_ARMY_NOT_EXISTS);
    }
    if (!lord.HasRoomForTroops(troop, count)) return Refuse(RST_HELD_TOO_MANY);
    if (!Charge(lord, {.diamonds = price.Diamonds(count)}, price, count)) return Refuse(RST_DIAMOND);
    Deliver(lord, troop, count);
    return {RST_OK, price.Diamonds(count), troop.type, troop.level, count};
}

STC_GAMECMD_DIRECT_UPGRADE_ARMY_T UpgradeAtOnce(Lord& lord, const CTS_GAMECMD_DIRECT_UPGRADE_ARMY_T& request) {
    using enum STC_GAMECMD_DIRECT_UPGRADE_ARMY_T::enum_rst;
    const Troop from{request.nExcelID3, request.nLevel4};
    const Troop to{from.type, from.level + 1};
    const uint32_t count = request.nNum5;
    if (!IsBarrackLevel(to) || !IsUnlocked(lord, to)) return Refuse(RST_ARMY_NOT_EXISTS);
    const auto price = TroopPrice::OfUpgrade(RowOf(from), RowOf(to));
    // As in TrainAtOnce, the items are checked ahead of the charge, so that its failure can be put
    // down to diamonds.
    if (count == 0 || lord.troops.Count(from) < count || !ItemsFor(lord, price, count)) {
        return Refuse(RST_SRC_AMRY_NOT_ENOUGH);
    }
    if (!lord.HasRoomForTroops(to, count)) return Refuse(RST_HELD_TOO_MANY);
    if (!Charge(lord, {.diamonds = price.Diamonds(count)}, price, count)) return Refuse(RST_DIAMOND);
    // Only after the payment. The old level makes way before the new one is delivered.
    lord.troops.Take(from, count);
    Deliver(lord, to, count, from.level);
    return {RST_OK, price.Diamonds(count), from.type, from.level, count};
}

Bytes GetQueue(Lord& lord, const CTS_GAMECMD_GET_TRAIN_ARMY_TE_T&) {
    std::vector<ArmyTrainingUnit> training;
    std::vector<ArmyWaitUnit> waiting;
    for (const Batch& batch : lord.State<Barrack>().batches) {
        const auto [type, level] = batch.troop;
        // A batch without a task is waiting. The one in training also has its remaining time
        // reported.
        if (batch.task == 0) {
            waiting.push_back({batch.queue_id, batch.kind, type, level, batch.count});
        } else {
            training.push_back(
                {batch.task, batch.kind, lord.realm.Left(batch.task), batch.seconds, type, level, batch.count});
        }
    }
    const STC_GAMECMD_GET_TRAIN_ARMY_TE_T head{.nTrainingNum2 = static_cast<int32_t>(training.size()),
                                               .nWaitNum3 = static_cast<int32_t>(waiting.size())};
    return Encode(head, training, waiting);
}

// Whether all that taking the batch out would give back is counted.
bool HasRoomForReturn(const Lord& lord, const Batch& batch) {
    const Goods resources = Goods::ResourcesOf(batch.price) * batch.count;
    // 1000 food paid comes back as 1000 while the batch waits, and as 500 once it has started. The
    // items come back whole in both cases.
    if (!lord.HasRoomFor(batch.task == 0 ? resources : resources / 2)) return false;
    for (const ItemUnit& each : {batch.price.medals, batch.price.runes}) {
        if (!lord.HasRoomFor(each.nExcelID1, uint64_t{each.nNum2} * batch.count)) return false;
    }
    return batch.kind != BatchKind::upgrade_army ||
           lord.HasRoomForTroops({batch.troop.type, batch.troop.level - 1}, batch.count);
}

// Takes a batch out of the queue, and gives back its resources (half of them once it has started), its items and any
// troops that went into it. The result has the level at which those return.
Batch Withdraw(Lord& lord, std::deque<Batch>::iterator place) {
    // A copy, since the erase below destroys the batch and makes the iterator unusable.
    Batch batch = *place;
    lord.State<Barrack>().batches.erase(place);
    // The room kept for the new troops is given up before the old ones return.
    lord.promised_troops.TakeUpTo(batch.troop, batch.count);
    const Goods resources = Goods::ResourcesOf(batch.price) * batch.count;
    lord.Grant(batch.task == 0 ? resources : resources / 2);
    for (const ItemUnit& each : {batch.price.medals, batch.price.runes}) {
        if (each.nNum2 != 0) lord.GrantItem(each.nExcelID1, each.nNum2 * batch.count);
    }
    if (batch.kind == BatchKind::upgrade_army) {
        // Upgrades go up by one level, so one lower is where the troops came from. The lowered
        // level also goes into the reply.
        --batch.troop.level;
        lord.GrantTroops(batch.troop, batch.count, Notice::kSilent);
    }
    return batch;
}

STC_GAMECMD_CANCEL_TE_TRAIN_ARMY_T Cancel(Lord& lord, const CTS_GAMECMD_CANCEL_TE_TRAIN_ARMY_T& request) {
    using enum STC_GAMECMD_CANCEL_TE_TRAIN_ARMY_T::enum_rst;
    auto& batches = lord.State<Barrack>().batches;
    // The first batch is the one in training: Enqueue, FinishBatch and this method each call
    // StartNext after changing the queue.
    if (batches.empty() || batches.front().task != request.nEventID3) return Refuse(RST_NO_EVENT);
    // Refused before the task is touched, so the batch simply goes on training.
    if (!HasRoomForReturn(lord, batches.front())) return Refuse(RST_HELD_TOO_MANY);
    // Otherwise the task would still fire, and FinishBatch would deliver whichever batch is in
    // front by then.
    lord.realm.Cancel(request.nEventID3);
    const Batch batch = Withdraw(lord, batches.begin());
    const Batch next = StartNext(lord);
    return {RST_OK,        batch.task, batch.kind,   batch.troop.type, batch.troop.level, batch.count, next.task,
            next.queue_id, next.kind,  next.seconds, next.troop.type,  next.troop.level,  next.count};
}

STC_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T CancelWaiting(Lord& lord, const CTS_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T& request) {
    auto& batches = lord.State<Barrack>().batches;
    const auto place = std::ranges::find(batches, request.nQueueID3, &Batch::queue_id);
    // The batch in training is refused here, as it has to go through Cancel, which also stops its
    // task. The front is never removed this way, so nothing new has to be started.
    if (place == batches.end() || place->task != 0) return Refuse(kNoSuchBatch);
    if (!HasRoomForReturn(lord, *place)) return Refuse(kReturnHeldTooMany);
    const Batch batch = Withdraw(lord, place);
    return {0, batch.queue_id, batch.kind, batch.troop.type, batch.troop.level, batch.count};
}

STC_GAMECMD_HEAL_ARMY_T Heal(Lord& lord, const CTS_GAMECMD_HEAL_ARMY_T& request) {
    using enum STC_GAMECMD_HEAL_ARMY_T::enum_rst;
    const Troop troop{request.nExcelID3, request.nLevel4};
    const uint32_t count = request.nNum5;
    if (count == 0 || lord.wounded.Count(troop) < count) return Refuse(RST_NO_HURT_ARMY);
    if (!lord.HasRoomForTroops(troop, count)) return Refuse(RST_HELD_TOO_MANY);
    // HealingDiamonds already covers the whole count, while the gold is for one troop and is
    // multiplied.
    const Goods price = request.bUseDiamond6 ? Goods{.diamonds = HealingDiamonds(RowOf(troop), count)}
                                             : Goods{.gold = RowOf(troop).TreatGold} * count;
    if (!lord.Pay(price)) return Refuse(request.bUseDiamond6 ? RST_DIAMOND : RST_GOLD);
    // The wounded are only taken once the price is paid.
    lord.wounded.Take(troop, count);
    lord.GrantTroops(troop, count, Notice::kSilent);
    return {RST_OK,
            troop.type,
            troop.level,
            count,
            static_cast<uint32_t>(price.diamonds),
            static_cast<uint32_t>(price.gold)};
}

const SpecialTroopInfo& AltarRowOf(Troop troop) { return ZelCmn::GetSpecialTroopInfoFromMb(troop.type, troop.level); }

// Summoned troops arrive at once and cost items only, so the goods passed to Charge are empty. The
// items are taken silently because the reply lists them.
SummonReply Summon(Lord& lord, const CTS_GAMECMD_SPEC_ARMY_CONSCRIPT_T& request) {
    using enum STC_GAMECMD_SPEC_ARMY_CONSCRIPT_T::enum_rst;
    const Troop troop{request.nExcelID3, request.nLevel4};
    const uint32_t count = request.nNum5;
    if (count == 0) return Refuse(RST_NUM_ZORO);
    if (!IsAltarLevel(troop)) return Refuse(RST_CANNOT_CONSCRIPT);
    if (!lord.HasRoomForTroops(troop, count)) return Refuse(RST_ADD_ARMY_FAIL);
    const auto spent = Charge(lord, {}, TroopPrice::OfSummoning(AltarRowOf(troop)), count, Notice::kSilent);
    if (!spent) return Refuse(RST_ITEM_NOT_ENOUGH);
    Deliver(lord, troop, count);
    return {{RST_OK, troop.type, troop.level, count}, *spent};
}

SpecialUpgradeReply UpgradeSummoned(Lord& lord, const CTS_GAMECMD_SPEC_ARMY_UPGRADE_T& request) {
    using enum STC_GAMECMD_SPEC_ARMY_UPGRADE_T::enum_rst;
    const Troop from{request.nExcelID3, request.nFromLevel5};
    const Troop to{request.nExcelID3, request.nLevel4};
    const uint32_t count = request.nNum6;
    if (count == 0) return Refuse(RST_NUM_ZORO);
    // The request names both levels, and they must lie exactly one altar step apart. Only the
    // level to be reached has to be open on this server.
    if (to.level != from.level + kSpecialLevelStep || !IsAltarLevel(to)) return Refuse(RST_CANNOT_UPGRADE);
    if (lord.troops.Count(from) < count) return Refuse(RST_FROM_ARMY_NOT_ENOUGH);
    if (!lord.HasRoomForTroops(to, count)) return Refuse(RST_ADD_ARMY_FAIL);
    const auto price = TroopPrice::OfUpgrade(AltarRowOf(from), AltarRowOf(to));
    const auto spent = Charge(lord, {}, price, count, Notice::kSilent);
    if (!spent) return Refuse(RST_ITEM_NOT_ENOUGH);
    // Comes after the charge, so troops are not lost when the items are lacking.
    lord.troops.Take(from, count);
    Deliver(lord, to, count);
    return {{RST_OK, to.type, to.level, from.level, count}, *spent};
}

// OnRosterChanged listens for an event inside the realm, while the others answer requests from the
// client.
const Feature kTroops("troops", {GetRoster, OnRosterChanged, GetForce, Train, Upgrade, TrainAtOnce, UpgradeAtOnce,
                                 GetQueue, Cancel, CancelWaiting, Heal, Summon, UpgradeSummoned});

}  // namespace
}  // namespace ostrevan::realm
