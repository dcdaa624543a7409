/*
 * Keeps the client's record of the workshop's jobs in step with the server: items may run and wait
 * in queues, while equipment and diamonds have one slot each. A request changes nothing here by
 * itself; the maps and slots change when a reply or a finish notice comes in through the routes.
 * Accepted orders end in Started, which takes off what was spent and turns the window to its jobs.
 * The other changes mostly end in Changed, which has the window redrawn and the building's icon
 * chosen anew.
 */
#include "items/workshop/workshop_manager.h"

#include <algorithm>

#include "city/building_manager.h"
#include "city/buildings/city_building.h"
#include "connection/requests.h"
#include "connection/routes.h"
#include "connection/server_time.h"
#include "engine/window.h"
#include "foundation/known_rows.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/countdown_label.h"
#include "items/items_manager.h"

namespace ostrevan {
namespace {

// Works on the seconds still left, not on the end time itself: with 100 seconds left, a cut of 30
// stores an end 70 seconds from now. The max makes any result below zero count as nothing left.
void Shorten(uint32_t& end_time, uint32_t seconds) {
    end_time = EndTimeIn(std::max<int64_t>(0, end_time - DataConvert::DateTimeToInt() - seconds));
}

// The same seconds serve twice, as the end time and as the total that the progress bar measures
// against, so this fits only a job that begins now.
TEMakeItemUnit NewJob(uint64_t event_id, uint32_t excel_id, uint32_t num, uint32_t seconds) {
    return {event_id, excel_id, num, EndTimeIn(seconds), seconds};
}

// Moves a waiting job into the running ones under its new event id. Callers build the job from the
// reply whether or not one moved up; a zero in either id means that none did, and the job is then
// dropped here.
void Promote(uint32_t queue_id, const TEMakeItemUnit& job) {
    if (queue_id == 0 || job.nEventID1 == 0) return;
    WorkshopManager::MakingPropsMap[job.nEventID1] = job;
    WorkshopManager::MakingWaitPropsMap.erase(queue_id);
}

// The job that follows a successful result. The workshop's queues are asked at login, after a reconnect and as a job
// ends: only the workshop lists them.
template <class Job>
std::optional<Job> ReadJob(ByteView buff) {
    WireReader reader(buff);
    // The head must be read first, since the job is read from where the reader then stands. An
    // unreadable head and a refusal both give an empty result, and callers then keep the job they
    // have.
    const auto head = reader.Read<BareReply>();
    if (!head || Refused(head->nRst1, {}, {.shown_in = {PrefabName::WorkShopWin}})) return std::nullopt;
    return reader.Read<Job>();
}

}  // namespace

COMPONENT(WorkshopManager);

// The three queues are asked for separately and their replies are handled separately, so one may
// be filled while another is still at its defaults.
void WorkshopManager::Start() {
    InitialEquipSortData();
    GetMakePropsEvent();
    GetMakeEquipEvent();
    GetMakeGemEvent();
}

void WorkshopManager::InitialEquipSortData() {
    // Without this a second run would list each recipe twice. A group comes into being only with
    // its first recipe, so none is empty and the window may take its front.
    EquipSortMap.clear();
    for (const auto& [id, recipe] : CommonMB::EquipMakeInfo_Map) EquipSortMap[recipe.Star].push_back(recipe);
}

void WorkshopManager::GetMakePropsEvent() { SendRequest(CTS_GAMECMD_GET_MAKE_ITEM_QUEUE_T{}); }

void WorkshopManager::GetMakePropsEventRst(ByteView buff) {
    WireReader reader(buff);
    const auto head = reader.Read<STC_GAMECMD_GET_MAKE_ITEM_QUEUE_T>();
    if (!head || Refused(head->nRst1, {}, {.shown_in = {PrefabName::WorkShopWin}})) return;
    auto running = reader.ReadArray<TEMakeItemUnit>(head->nTEUnitNum2);
    const auto waiting = reader.ReadArray<MakeItemWaitQueueUnit>(head->nWaitUnitNum3);
    // Both arrays are read, and the reader must be at its end, before the maps are cleared. A
    // reply with bytes left over therefore leaves the present lists standing.
    if (!reader.AtEnd()) return;

    MakingPropsMap.clear();
    MakingWaitPropsMap.clear();
    for (TEMakeItemUnit& job : *running) {
        // Only the time left becomes a moment; nTotalTime5 stays a length. A job with 90 of its
        // 300 seconds left ends 90 seconds from now and keeps the total of 300.
        job.nLeftTime4 = EndTimeIn(job.nLeftTime4);
        MakingPropsMap[job.nEventID1] = job;
    }
    for (const MakeItemWaitQueueUnit& job : *waiting) MakingWaitPropsMap[job.nQueueID1] = job;
    Changed();
    CheckMakeItemPrompt();
}

void WorkshopManager::ReqMakeProps(uint32_t excel_id, uint32_t num) {
    SendAndAwait(CTS_GAMECMD_MAKE_ITEM_T{.nExcelID3 = excel_id, .nNum4 = num});
}

void WorkshopManager::ReqMakePropsRst(const MakeItemReply& reply) {
    using enum STC_GAMECMD_MAKE_ITEM_T::enum_rst;
    const auto& job = reply.head;
    if (Refused(job.nRst1, {{RST_WAIT_QUEUE_FULL, MB_TEXT::MAKE_QUEUE_FULL, Refusal::LackVip},
                            {RST_HELD_TOO_MANY, MB_TEXT::MADE_HELD_TOO_MANY}})) {
        return;
    }
    // An event id means that the job runs at once; zero means that it waits, known by its queue id
    // and without any time.
    if (job.nEventID4 != 0) {
        MakingPropsMap.insert({job.nEventID4, NewJob(job.nEventID4, job.nExcelID2, job.nNum3, job.nTime6)});
    } else {
        MakingWaitPropsMap.insert({job.nQueueID5, {job.nQueueID5, job.nExcelID2, job.nNum3}});
    }
    Started(job.nGold10, reply.units);
}

void WorkshopManager::CancelMakeProps(uint64_t event_id) {
    SendAndAwait(CTS_GAMECMD_CANCEL_TE_MAKE_ITEM_T{.nEventID3 = event_id});
}

void WorkshopManager::CancelMakePropsRst(const STC_GAMECMD_CANCEL_TE_MAKE_ITEM_T& reply) {
    using enum STC_GAMECMD_CANCEL_TE_MAKE_ITEM_T::enum_rst;
    // It was made as the player tapped.
    if (Refused(reply.nRst1, {{RST_NOT_EXIST, Refusal::Gone}}, {.ask_again = [this] { GetMakePropsEvent(); }})) return;
    // The cancelled job goes first, then the waiting one named in the reply takes its place. If
    // event 5 is cancelled and queue entry 3 becomes event 9, the running map loses 5 and gains 9,
    // and the waiting map loses 3.
    MakingPropsMap.erase(reply.nEventID2);
    Promote(reply.nNewQueueID4, NewJob(reply.nNewEventID3, reply.nNewExcelID6, reply.nNewNum7, reply.nNewTime5));
    Changed();
}

void WorkshopManager::CancelWaitMakeProps(uint32_t queue_id) {
    SendAndAwait(CTS_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T{.nQueueID3 = queue_id});
}

void WorkshopManager::CancelWaitMakePropsRst(const STC_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T& reply) {
    using enum STC_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T::enum_rst;
    // Its turn came as the player tapped.
    if (Refused(reply.nRst1, {{RST_NOT_EXIST, Refusal::Gone}, {RST_HELD_TOO_MANY, MB_TEXT::RETURN_HELD_TOO_MANY}},
                {.ask_again = [this] { GetMakePropsEvent(); }})) {
        return;
    }
    // No running place comes free here, so nothing is promoted.
    MakingWaitPropsMap.erase(reply.nQueueID2);
    Changed();
}

void WorkshopManager::FinishMakeProps(const STC_GAMECMD_TE_MAKE_ITEM_T& notice) {
    // A row whose ExcelID is zero counts as unknown. The following item is checked only when there
    // is one, and a failed check drops the notice before anything is changed.
    const auto known = [](uint32_t item) { return ZelCmn::GetItemInfo(item).ExcelID != 0; };
    if (!NamesKnownRows("a finished item",
                        {known(notice.nExcelID2), notice.nNewEventID7 == 0 || known(notice.nNewExcelID5)}))
        return;
    MakingPropsMap.erase(notice.nEventID1);
    Promote(notice.nNewQueueID4, NewJob(notice.nNewEventID7, notice.nNewExcelID5, notice.nNewNum6, notice.nNewTime8));
    ItemsManager::instance().AddItem(notice.nExcelID2, notice.nNum3);
    // The redraw comes after the stock and both maps are changed, because the window reads its
    // counts and rows from them.
    Changed();
    Prompt(MB_TEXT::MAKE_ITEM_OK, ZelCmn::GetItemInfo(notice.nExcelID2).Name);
}

void WorkshopManager::GetMakeEquipEvent() { SendRequest(CTS_GAMECMD_GET_MAKE_EQUIPMENT_QUEUE_T{}); }

void WorkshopManager::GetMakeEquipEventRst(ByteView buff) {
    const auto job = ReadJob<TEMakeEquipUnit>(buff);
    if (!job) return;
    MakingEquipsEvent = *job;
    // The end time is set even when no job runs; that does no harm, since readers look at
    // nEventID1 first and take zero as an empty slot.
    MakingEquipsEvent.nLeftTime4 = EndTimeIn(job->nLeftTime4);
    Changed();
    CheckMakeItemPrompt();
}

void WorkshopManager::ReqMakeEquip(uint32_t excel_id, uint32_t num) {
    SendAndAwait(CTS_GAMECMD_MAKE_EQUIPMENT_T{.nExcelID3 = excel_id, .nNum4 = num});
}

void WorkshopManager::ReqMakeEquipRst(const MakeEquipmentReply& reply) {
    using enum STC_GAMECMD_MAKE_EQUIPMENT_T::enum_rst;
    const auto& job = reply.head;
    if (Refused(job.nRst1, {{BUSY, MB_TEXT::EQUIP_ONLY_ONE_QUEUE}, {EQUIP_FULL, MB_TEXT::FORGE_EQUIP_NO_ROOM}})) return;
    // Without an event id the slot keeps what it held, though the cost in the reply is still taken
    // off below.
    if (job.nEventID4 != 0) MakingEquipsEvent = NewJob(job.nEventID4, job.nExcelID2, job.nNum3, job.nTime9);
    Started(job.nGold8, reply.units);
}

void WorkshopManager::CancelMakeEquip(uint64_t event_id) {
    SendAndAwait(CTS_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T{.nEventID3 = event_id});
}

void WorkshopManager::CancelMakeEquipRst(const STC_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T& reply) {
    using enum STC_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T::enum_rst;
    if (Refused(reply.nRst1, {{RST_NOT_EXIST, Refusal::Gone}}, {.ask_again = [this] { GetMakeEquipEvent(); }})) return;
    MakingEquipsEvent = {};
    Changed();
}

void WorkshopManager::FinishMakeEquip(const STC_GAMECMD_TE_MAKE_EQUIPMENT_T& notice) {
    if (!NamesKnownRows("a finished piece of equipment", {ZelCmn::GetEquipDesc(notice.nExcelID2).ExcelID != 0})) return;
    // Empties the slot and names the piece; unlike a finished item, nothing is added to
    // ItemsManager here.
    MakingEquipsEvent = {};
    Changed();
    Prompt(MB_TEXT::MAKE_ITEM_OK, ZelCmn::GetEquipDesc(notice.nExcelID2).Name);
}

// A job cut to no time left still holds its slot, as only its time is changed here.
void WorkshopManager::AccEquipCDRst(uint32_t sub_time) {
    Shorten(MakingEquipsEvent.nLeftTime4, sub_time);
    Changed();
}

void WorkshopManager::InstanceEquipAcc() {
    // Zero lies before any present time, so the countdown is over, but the event id stays and the
    // job is still listed until it is cleared elsewhere.
    MakingEquipsEvent.nLeftTime4 = 0;
    Changed();
}

void WorkshopManager::GetMakeGemEvent() { SendRequest(CTS_GAMECMD_GET_MAKE_DIAMOND_QUEUE_T{}); }

void WorkshopManager::GetMakeGemEventRst(ByteView buff) {
    const auto job = ReadJob<TEMakeDiamondUnit>(buff);
    if (!job) return;
    MakingGemEvent = *job;
    MakingGemEvent.nLeftTime3 = EndTimeIn(job->nLeftTime3);
    CheckMakeItemPrompt();
}

void WorkshopManager::ReqMakeGem(uint32_t num) { SendAndAwait(CTS_GAMECMD_MAKE_DIAMOND_T{.nNum3 = num}); }

void WorkshopManager::ReqMakeGemRst(const MakeDiamondReply& reply) {
    using enum STC_GAMECMD_MAKE_DIAMOND_T::enum_rst;
    const auto& job = reply.head;
    if (Refused(job.nRst1,
                {{BUSY, MB_TEXT::GEM_CRAFT_ONE_QUEUE}, {DIAMONDS_HELD_TOO_MANY, MB_TEXT::DIAMONDS_CUT_HELD_AT_MOST}})) {
        return;
    }
    // The fields are event id, count, end time and total; a diamond job has no id of a table row.
    if (job.nEventID3 != 0) MakingGemEvent = {job.nEventID3, job.nNum2, EndTimeIn(job.nTime4), job.nTime4};
    // This reply brings no gold cost, so only the materials are taken off.
    Started(0, reply.units);
}

void WorkshopManager::CancelMakeGem(uint64_t event_id) {
    SendAndAwait(CTS_GAMECMD_CANCEL_TE_MAKE_DIAMOND_T{.nEventID3 = event_id});
}

void WorkshopManager::CancelMakeGemRst(const STC_GAMECMD_CANCEL_TE_MAKE_DIAMOND_T& reply) {
    if (Refused(reply.nRst1)) return;
    MakingGemEvent = {};
    Changed();
}

void WorkshopManager::FinishMakeGem() {
    MakingGemEvent = {};
    Changed();
    Prompt(MB_TEXT::MAKE_ITEM_OK, Text(MB_TEXT::DIAMOND));
}

void WorkshopManager::AccGemCDRst(uint32_t sub_time) {
    Shorten(MakingGemEvent.nLeftTime3, sub_time);
    Changed();
}

void WorkshopManager::InstanceGemAcc() {
    MakingGemEvent.nLeftTime3 = 0;
    Changed();
}

// One icon stands for all jobs: equipment comes before diamonds, and diamonds before items. Of
// several running items the lowest event id wins, as the map is ordered: with events 7 and 12, the
// item of 7 shows. Waiting jobs do not count.
void WorkshopManager::CheckMakeItemPrompt() {
    CityBuilding* workshop = BuildingManager::FixedBuilding(BuildingSort::WORKSHOP);
    if (!workshop) return;
    if (MakingEquipsEvent.nEventID1 != 0) return workshop->ShowMakeEquipIcon(MakingEquipsEvent.nExcelID2);
    if (MakingGemEvent.nEventID1 != 0) return workshop->ShowMakeGemIcon();
    if (MakingPropsMap.empty()) return workshop->ShowMakeItemIcon(0, false);
    workshop->ShowMakeItemIcon(MakingPropsMap.begin()->second.nExcelID2, true);
}

// The materials and gold are taken off before the message, because ShowMakingPanel redraws the
// window's totals at once.
void WorkshopManager::Started(uint32_t gold, const std::vector<ItemUnit>& items) {
    for (const ItemUnit& item : items) ItemsManager::instance().SubItem(item.nExcelID1, item.nNum2);
    PlayerInfoManager::instance().SubRes(RESOURCE_TYPE::GOLD, gold);
    ZelCmn::SendMessage(PrefabName::WorkShopWin, "ShowMakingPanel");
    CheckMakeItemPrompt();
}

void WorkshopManager::Changed() {
    // The operation is named by a string, which must match the name that WorkshopWin lists under
    // OPERATIONS.
    ZelCmn::SendMessage(PrefabName::WorkShopWin, "RefreshData");
    CheckMakeItemPrompt();
}

// Handlers that take a ByteView read the raw reply themselves, and the others get a record already
// decoded. The speed-up handlers have no route here.
void AddWorkshopRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_GET_MAKE_ITEM_QUEUE, &WorkshopManager::GetMakePropsEventRst);
    routes.Add(GAMECMD_MAKE_ITEM, &WorkshopManager::ReqMakePropsRst);
    routes.Add(GAMECMD_CANCEL_TE_MAKE_ITEM, &WorkshopManager::CancelMakePropsRst);
    routes.Add(GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE, &WorkshopManager::CancelWaitMakePropsRst);
    routes.Add(GAMECMD_TE_MAKE_ITEM, &WorkshopManager::FinishMakeProps);
    routes.Add(GAMECMD_GET_MAKE_EQUIPMENT_QUEUE, &WorkshopManager::GetMakeEquipEventRst);
    routes.Add(GAMECMD_MAKE_EQUIPMENT, &WorkshopManager::ReqMakeEquipRst);
    routes.Add(GAMECMD_CANCEL_TE_MAKE_EQUIPMENT, &WorkshopManager::CancelMakeEquipRst);
    routes.Add(GAMECMD_TE_MAKE_EQUIPMENT, &WorkshopManager::FinishMakeEquip);
    routes.Add(GAMECMD_GET_MAKE_DIAMOND_QUEUE, &WorkshopManager::GetMakeGemEventRst);
    routes.Add(GAMECMD_MAKE_DIAMOND, &WorkshopManager::ReqMakeGemRst);
    routes.Add(GAMECMD_CANCEL_TE_MAKE_DIAMOND, &WorkshopManager::CancelMakeGemRst);
    routes.Add(GAMECMD_TE_MAKE_DIAMOND, &WorkshopManager::FinishMakeGem);
}

}  // namespace ostrevan
