// The workshop's jobs: one of each kind runs at a time. Cancelling one that has started gives nothing back; one that
// waits gives back all that it took.

#include <algorithm>
#include <deque>

#include "realm/core/feature.h"
#include "realm/features/items.h"
#include "records/workshop_records.h"
#include "tables/lord_tables.h"
#include "tables/recipes.h"

namespace ostrevan::realm {
namespace {

// Charge returns these two codes and the three makers hand them to Refuse unchanged.
constexpr int32_t kNoGold = -10;
constexpr int32_t kNoItems = -11;

struct Job {
    // Zero means that no timer runs: the slot is idle, or the job still waits.
    TimerId task = 0;
    uint32_t product = 0;
    uint32_t count = 0;
    uint32_t seconds = 0;
    // Set for items only. It names a job from the moment it is ordered, while task exists only
    // once the job has started.
    uint32_t queue_id = 0;
    uint32_t gold = 0;  // paid, with the items taken
    std::vector<ItemUnit> taken;
};

// Whenever the item slot is idle the waiting list is empty, because every path that adds a job or
// frees the slot ends in StartNextItem. Equipment and diamonds have no waiting list and refuse a
// second job.
struct Workshop {
    Job item;
    std::deque<Job> waiting;
    Job equipment;
    Job diamonds;
};

Workshop& WorkshopOf(Lord& lord) { return lord.State<Workshop>(); }

// Takes the price and lists the items that were part of it, or answers with the refusal.
std::optional<int32_t> Charge(Lord& lord, const Recipe& recipe, uint32_t count, std::vector<ItemUnit>& taken) {
    // Works on a copy, so that medals can be checked and taken like any other material without
    // touching the recipe.
    std::vector<ItemUnit> items = recipe.materials;
    if (recipe.medals > 0) items.push_back({ItemExcelID::MEDAL, recipe.medals});
    const auto is_short = [&](const ItemUnit& each) {
        // The product is 64-bit: 5 pieces times a count of 1,000,000,000 would wrap in 32 bits and
        // look affordable.
        return lord.items.Count(each.nExcelID1) < uint64_t{each.nNum2} * count;
    };
    if (std::ranges::any_of(items, is_short)) return kNoItems;
    // Paying comes after the check of all items and before any is taken, so that either refusal
    // leaves the lord's goods as they were.
    if (!lord.Pay(Goods{.gold = recipe.gold} * count)) return kNoGold;
    for (const ItemUnit& each : items) {
        taken.push_back({each.nExcelID1, each.nNum2 * count});
        lord.TakeItem(each.nExcelID1, taken.back().nNum2, Notice::kSilent);
    }
    return std::nullopt;
}

// The clamp keeps the unsigned total from wrapping below zero.
void ReleaseDiamonds(Lord& lord, uint32_t count) { lord.promised_diamonds -= std::min(lord.promised_diamonds, count); }

Job NewJob(uint32_t product, uint32_t count, const Recipe& recipe) {
    return {.product = product, .count = count, .seconds = static_cast<uint32_t>(recipe.SecondsFor(count))};
}

// An idle slot gives a unit of zeros; the realm is asked for the time left only when there is a
// timer.
TEMakeItemUnit UnitOf(Lord& lord, const Job& job) {
    return {job.task, job.product, job.count, job.task ? static_cast<uint32_t>(lord.realm.Left(job.task)) : 0,
            job.seconds};
}

bool Cancel(Lord& lord, Job& job, uint64_t event_id) {
    // The test for zero comes first because an event id of 0 would otherwise match an idle slot.
    if (job.task == 0 || job.task != event_id) return false;
    // The exchange empties the slot and yields the old timer id in one step. Callers that need the
    // count or product must read them before this.
    lord.realm.Cancel(std::exchange(job, {}).task);
    return true;
}

void FinishItem(Lord& lord);

// Moves the oldest waiting job into the item slot if that is idle, and does nothing while a job
// runs. The result refers to the slot itself: with nothing waiting it is a blank job, whose zeros
// tell the client that nothing follows.
const Job& StartNextItem(Lord& lord) {
    Workshop& workshop = WorkshopOf(lord);
    if (workshop.item.task == 0 && !workshop.waiting.empty()) {
        workshop.item = workshop.waiting.front();
        workshop.waiting.pop_front();
        // The timer captures the lord and not the job, so FinishItem finds the job in the slot
        // when it fires.
        workshop.item.task = lord.realm.After(workshop.item.seconds, [&lord] { FinishItem(lord); });
    }
    return workshop.item;
}

void FinishItem(Lord& lord) {
    // The slot must be emptied first, or StartNextItem would see it as busy and the queue would
    // stop.
    const Job done = std::exchange(WorkshopOf(lord).item, {});
    const Job& next = StartNextItem(lord);
    // The promise is withdrawn before the items are granted, so that they are not counted both as
    // promised and as held.
    lord.promised_items.TakeUpTo(done.product, done.count);
    lord.GrantItem(done.product, done.count, Notice::kSilent);
    lord.Push(GAME_MSG::GAMECMD_TE_MAKE_ITEM,
              STC_GAMECMD_TE_MAKE_ITEM_T{done.task, done.product, done.count, next.queue_id, next.product, next.count,
                                         next.task, next.seconds});
}

// Every order passes through the waiting list, even when it can start at once. The checks run from
// the cheapest to Charge, which is last because it takes the price when it succeeds.
MakeItemReply MakeItem(Lord& lord, const CTS_GAMECMD_MAKE_ITEM_T& request) {
    using enum STC_GAMECMD_MAKE_ITEM_T::enum_rst;
    Workshop& workshop = WorkshopOf(lord);
    const auto row = std::ranges::find(CommonMB::WorkShopItem_List, request.nExcelID3, &WorkShopItem::ExcelID);
    if (row == CommonMB::WorkShopItem_List.end() || request.nNum4 == 0) return Refuse(CANNOT_MAKE);
    const int32_t places = ZelCmn::GetVipInfo(static_cast<int32_t>(lord.vip)).MakeItemWaitNum;
    // The limit covers waiting jobs only and is skipped while the slot is idle. With 2 places, one
    // job can run and two wait; with 0, one can still be made at a time.
    if (workshop.item.task != 0 && std::ssize(workshop.waiting) >= places) return Refuse(RST_WAIT_QUEUE_FULL);
    // What is still being made of it is counted too: all of it must find its place when it is done.
    if (!lord.HasRoomFor(row->ExcelID, request.nNum4)) return Refuse(RST_HELD_TOO_MANY);
    const Recipe recipe = Recipe::Of(*row);
    MakeItemReply reply;
    if (const auto refusal = Charge(lord, recipe, request.nNum4, reply.units)) return Refuse(*refusal);

    Job job = NewJob(row->ExcelID, request.nNum4, recipe);
    job.queue_id = static_cast<uint32_t>(lord.realm.NewId());
    job.gold = recipe.gold * request.nNum4;
    // Kept with the job so that CancelWaiting can return exactly what was charged, whatever the
    // recipe would cost by then.
    job.taken = reply.units;
    lord.promised_items.Add(job.product, job.count);
    workshop.waiting.push_back(job);
    // The list holds a copy, so job stays usable below even if its entry has just been moved into
    // the slot. The queue ids tell whether this job is the one now running; if not, the event id
    // is 0.
    const Job& running = StartNextItem(lord);
    reply.head = {.nExcelID2 = job.product,
                  .nNum3 = job.count,
                  .nEventID4 = running.queue_id == job.queue_id ? running.task : 0,
                  .nQueueID5 = job.queue_id,
                  .nTime6 = job.seconds,
                  .nGold10 = recipe.gold * job.count};
    return reply;
}

Bytes GetItemJobs(Lord& lord, const CTS_GAMECMD_GET_MAKE_ITEM_QUEUE_T&) {
    const Workshop& workshop = WorkshopOf(lord);
    std::vector<TEMakeItemUnit> running;
    if (workshop.item.task != 0) running.push_back(UnitOf(lord, workshop.item));
    std::vector<MakeItemWaitQueueUnit> waiting;
    for (const Job& job : workshop.waiting) waiting.push_back({job.queue_id, job.product, job.count});
    return Encode(STC_GAMECMD_GET_MAKE_ITEM_QUEUE_T{.nTEUnitNum2 = static_cast<uint32_t>(running.size()),
                                                    .nWaitUnitNum3 = static_cast<uint32_t>(waiting.size())},
                  running, waiting);
}

STC_GAMECMD_CANCEL_TE_MAKE_ITEM_T CancelItem(Lord& lord, const CTS_GAMECMD_CANCEL_TE_MAKE_ITEM_T& request) {
    using enum STC_GAMECMD_CANCEL_TE_MAKE_ITEM_T::enum_rst;
    // Copied because Cancel blanks the slot, and the product and count are needed to withdraw the
    // promise.
    const Job running = WorkshopOf(lord).item;
    if (!Cancel(lord, WorkshopOf(lord).item, request.nEventID3)) return Refuse(RST_NOT_EXIST);
    lord.promised_items.TakeUpTo(running.product, running.count);
    // The freed slot is filled at once, and the reply carries the next job so that the client can
    // show it.
    const Job& next = StartNextItem(lord);
    return {RST_OK, request.nEventID3, next.task, next.queue_id, next.seconds, next.product, next.count};
}

STC_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T CancelWaiting(Lord& lord,
                                                        const CTS_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T& request) {
    using enum STC_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T::enum_rst;
    auto& waiting = WorkshopOf(lord).waiting;
    // A job that has started has left this list, so its queue id is no longer found here and its
    // price cannot be reclaimed.
    const auto job = std::ranges::find(waiting, request.nQueueID3, &Job::queue_id);
    if (job == waiting.end()) return Refuse(RST_NOT_EXIST);
    // All of the price comes back, or the job stays in the queue.
    const auto fits = [&](const ItemUnit& each) { return lord.HasRoomFor(each.nExcelID1, each.nNum2); };
    if (!lord.HasRoomFor(Goods{.gold = job->gold}) || !std::ranges::all_of(job->taken, fits)) {
        return Refuse(RST_HELD_TOO_MANY);
    }
    lord.Grant(Goods{.gold = job->gold});
    for (const ItemUnit& each : job->taken) lord.GrantItem(each.nExcelID1, each.nNum2);
    lord.promised_items.TakeUpTo(job->product, job->count);
    // Erased last, since the iterator is read up to the line above.
    waiting.erase(job);
    return {RST_OK, request.nQueueID3};
}

MakeEquipmentReply Forge(Lord& lord, const CTS_GAMECMD_MAKE_EQUIPMENT_T& request) {
    using enum STC_GAMECMD_MAKE_EQUIPMENT_T::enum_rst;
    Job& job = WorkshopOf(lord).equipment;
    const uint32_t level = lord.BuildingLevel(kWorkshop);
    const auto row = CommonMB::EquipMakeInfo_Map.find(request.nExcelID3);
    // The workshop level decides which pieces may be made, and further down it also goes into the
    // recipe.
    if (row == CommonMB::EquipMakeInfo_Map.end() || row->second.WorkShopLevel > level) return Refuse(CANNOT_MAKE);
    if (job.task != 0) return Refuse(BUSY);
    if (request.nNum4 == 0) return Refuse(NUM_CANNOT_0);
    // All of them, or none: the pieces are paid for now and their room is kept until they are made.
    if (!HasRoomForEquipment(lord, request.nNum4)) return Refuse(EQUIP_FULL);
    const Recipe recipe = Recipe::Of(row->second, level);
    MakeEquipmentReply reply;
    if (const auto refusal = Charge(lord, recipe, request.nNum4, reply.units)) return Refuse(*refusal);

    job = NewJob(request.nExcelID3, request.nNum4, recipe);
    // Room is promised only once the price is paid, so a refusal has no promise to undo. Both ways
    // out, finishing and cancelling, release the same count.
    PromiseEquipment(lord, job.count);
    job.task = lord.StartTask(job.seconds, [&lord] {
        // The slot is emptied before the grant, and the promised room is released before the
        // pieces claim it.
        const Job done = std::exchange(WorkshopOf(lord).equipment, {});
        ReleaseEquipment(lord, done.count);
        lord.GrantEquipment(done.product, done.count);
        lord.Push(GAME_MSG::GAMECMD_TE_MAKE_EQUIPMENT,
                  STC_GAMECMD_TE_MAKE_EQUIPMENT_T{done.task, done.product, done.count});
    });
    reply.head = {.nExcelID2 = job.product,
                  .nNum3 = job.count,
                  .nEventID4 = job.task,
                  .nGold8 = recipe.gold * job.count,
                  .nTime9 = job.seconds};
    return reply;
}

// One unit is sent even when nothing is being forged; its fields are then zero.
Bytes GetEquipmentJob(Lord& lord, const CTS_GAMECMD_GET_MAKE_EQUIPMENT_QUEUE_T&) {
    return Encode(BareReply{}, UnitOf(lord, WorkshopOf(lord).equipment));
}

MakeDiamondReply CutDiamonds(Lord& lord, const CTS_GAMECMD_MAKE_DIAMOND_T& request) {
    using enum STC_GAMECMD_MAKE_DIAMOND_T::enum_rst;
    Job& job = WorkshopOf(lord).diamonds;
    if (job.task != 0) return Refuse(BUSY);
    if (request.nNum3 == 0) return Refuse(NUM_CANNOT_0);
    // The wallet keeps room for them until they are cut.
    if (!lord.HasRoomFor(Goods{.diamonds = request.nNum3})) return Refuse(DIAMONDS_HELD_TOO_MANY);
    const Recipe recipe = Recipe::Of(CommonMB::WorkShopCrystalItem_Info, lord.BuildingLevel(kWorkshop));
    MakeDiamondReply reply;
    if (const auto refusal = Charge(lord, recipe, request.nNum3, reply.units)) return Refuse(*refusal);

    // The product is 0 because diamonds are no item; GetDiamondJob leaves that field out.
    job = NewJob(0, request.nNum3, recipe);
    lord.promised_diamonds += job.count;
    job.task = lord.StartTask(job.seconds, [&lord] {
        const Job done = std::exchange(WorkshopOf(lord).diamonds, {});
        // As with equipment, the promise is lifted before the diamonds arrive, so that they do not
        // count twice against the wallet.
        ReleaseDiamonds(lord, done.count);
        lord.Grant(Goods{.diamonds = done.count});
        lord.Push(GAME_MSG::GAMECMD_TE_MAKE_DIAMOND, STC_GAMECMD_TE_MAKE_DIAMOND_T{done.task, done.count});
    });
    reply.head = {.nNum2 = job.count, .nEventID3 = job.task, .nTime4 = job.seconds};
    return reply;
}

Bytes GetDiamondJob(Lord& lord, const CTS_GAMECMD_GET_MAKE_DIAMOND_QUEUE_T&) {
    const TEMakeItemUnit job = UnitOf(lord, WorkshopOf(lord).diamonds);
    return Encode(BareReply{}, TEMakeDiamondUnit{job.nEventID1, job.nNum3, job.nLeftTime4, job.nTotalTime5});
}

// Serves both single slots; the member pointer picks the slot and, at compile time, the kind of
// promise to release. Nothing of the price is returned.
template <class Request, Job Workshop::*job>
STC_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T CancelSingle(Lord& lord, const Request& request) {
    using Result = STC_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T::enum_rst;
    // Read before Cancel, which resets the count to 0.
    const uint32_t count = (WorkshopOf(lord).*job).count;
    const bool found = Cancel(lord, WorkshopOf(lord).*job, request.nEventID3);
    if constexpr (job == &Workshop::equipment) {
        if (found) ReleaseEquipment(lord, count);
    } else {
        if (found) ReleaseDiamonds(lord, count);
    }
    return {found ? Result::RST_OK : Result::RST_NOT_EXIST, request.nEventID3};
}

const Feature kJobs("workshop",
                    {MakeItem, GetItemJobs, CancelItem, CancelWaiting, Forge, GetEquipmentJob,
                     CancelSingle<CTS_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T, &Workshop::equipment>, CutDiamonds,
                     GetDiamondJob, CancelSingle<CTS_GAMECMD_CANCEL_TE_MAKE_DIAMOND_T, &Workshop::diamonds>});

}  // namespace
}  // namespace ostrevan::realm
