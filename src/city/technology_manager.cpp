/*
 * Keeps the player's technology levels and the running and waiting research in step with the
 * realm. Each request method sends a command, and its handler, bound in AddResearchRoutes, passes
 * the result code through Refused before it changes any state. A waiting research moves to the
 * running map through Promote, and a finished one reaches TechMap through UpdateTechMap. The two
 * queue maps are static and public, so code elsewhere can read and change them without going
 * through these methods.
 */
#include "city/technology_manager.h"

#include <algorithm>
#include <utility>

#include "city/building_manager.h"
#include "city/buildings/city_building.h"
#include "connection/requests.h"
#include "connection/routes.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/known_rows.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/countdown_label.h"
#include "quests/newbie_quest_manager.h"
#include "tables/city_tables.h"
#include "tables/lord_tables.h"
#include "troops/soldier_manager.h"

namespace ostrevan {
namespace {

// What the realm answers for a research that has finished or begun, or is not there.
constexpr int32_t kNoSuchResearch = -1;

void RefreshWindow() { ZelCmn::SendMessage(PrefabName::UniversityWin, "RefreshData"); }

// Builds a running entry from a reply that gives a duration. The fourth field gets the end time
// and the last keeps the full length in seconds, so the two must not be swapped.
ResearchTimeEvent Started(uint64_t event_id, uint32_t excel_id, uint32_t level, uint32_t seconds) {
    return {event_id, excel_id, level, EndTimeIn(seconds), seconds};
}

// Moves a research from the waiting map to the running one when its turn comes. An id of 0 in
// either place means that nothing moved up, so callers can pass the reply's fields on without
// checking them.
void Promote(uint32_t queue_id, const ResearchTimeEvent& research) {
    if (queue_id == 0 || research.nEventID1 == 0) return;
    TechnologyManager::ResearchingTechMap[research.nEventID1] = research;
    TechnologyManager::ResearchWaitTechMap.erase(queue_id);
}

void TellGuide() {
    NewbieQuestManager& guide = NewbieQuestManager::instance();
    guide.HideUIPromptArrow();
    guide.WhetherCompleteNowQuest();
    guide.GuildeCloseWindow();
}

}  // namespace

COMPONENT(TechnologyManager);

// The two requests fill separate maps, TechMap by one and the two queue maps by the other, so
// their replies can be handled in either order.
void TechnologyManager::Start() {
    GetTechInfo();
    GetResearchingTech();
}

void TechnologyManager::GetTechInfo() { SendRequest(CTS_GAMECMD_GET_TECHNOLOGY_T{}); }

void TechnologyManager::GetTechInfoRst(const TechnologyList& reply) {
    if (Refused(reply.head.nRst1)) return;
    // The reply is the full list, so the old one is dropped first. A refused reply returns above
    // and leaves the known levels as they were.
    TechMap.clear();
    for (const TechnologyUnit& unit : reply.units) TechMap[unit.nExcelID1] = unit;
}

void TechnologyManager::GetResearchingTech() { SendRequest(CTS_GAMECMD_GET_RESEARCH_TE_T{}); }

void TechnologyManager::GetResearchingTechRst(ByteView buff) {
    WireReader reader(buff);
    const auto head = reader.Read<STC_GAMECMD_GET_RESEARCH_TE_T>();
    // Asked at login, after a reconnect and as research ends: only the university lists it.
    if (!head || Refused(head->nRst1, {}, {.shown_in = {PrefabName::UniversityWin}})) return;
    auto running = reader.ReadArray<ResearchTimeEvent>(head->nResearchingNum2);
    const auto waiting = reader.ReadArray<ResearchWaitUnit>(head->nWaitNum3);
    // Checked before the maps are cleared, so a reply with bytes left over leaves the current
    // queue untouched.
    if (!reader.AtEnd()) return;

    ResearchingTechMap.clear();
    for (ResearchTimeEvent& research : *running) {
        // The reply counts seconds left, but the map holds an end time. This must be done once per
        // entry, before it is stored.
        research.nLeftTime4 = EndTimeIn(research.nLeftTime4);
        ResearchingTechMap[research.nEventID1] = research;
    }
    ResearchWaitTechMap.clear();
    for (const ResearchWaitUnit& research : *waiting) ResearchWaitTechMap[research.nID1] = research;
    RefreshWindow();
    CheckResearchPrompt();
}

void TechnologyManager::ReqResearchTech(uint32_t excel_id) {
    SendAndAwait(CTS_GAMECMD_RESEARCH_T{.nExcelID3 = excel_id});
}

void TechnologyManager::ReqResearchTechRst(const STC_GAMECMD_RESEARCH_T& reply) {
    using enum STC_GAMECMD_RESEARCH_T::enum_rst;
    // A full waiting queue gets its own message and the VIP refusal. Nothing is charged or queued
    // on any refusal.
    if (Refused(reply.nRst1, {{RST_WAIT_QUEUE_FULL, MB_TEXT::RESEARCH_QUEUE_IS_FULL, Refusal::LackVip}})) return;
    PlayerInfoManager& player = PlayerInfoManager::instance();
    player.SubRes(RESOURCE_TYPE::FOOD, reply.nFood7);
    player.SubRes(RESOURCE_TYPE::WOOD, reply.nWood8);
    player.SubRes(RESOURCE_TYPE::ORE, reply.nOre9);
    player.SubRes(RESOURCE_TYPE::GOLD, reply.nGold10);
    // An event id means that the research began at once; 0 means that it waits, and then the queue
    // id is its key. Since insert keeps an entry that is already there, a repeated id does not
    // overwrite it.
    if (reply.nEventID2 != 0) {
        ResearchingTechMap.insert(
            {reply.nEventID2, Started(reply.nEventID2, reply.nExcelID4, reply.nLevel5, reply.nTime6)});
    } else {
        ResearchWaitTechMap.insert({reply.nQueueID3, {reply.nQueueID3, reply.nExcelID4, reply.nLevel5}});
    }
    ZelCmn::SendMessage(PrefabName::UniversityWin, "ChangePanel");
    CheckResearchPrompt();
    TellGuide();
}

void TechnologyManager::InstantResearchTech(uint32_t excel_id) {
    SendAndAwait(CTS_GAMECMD_DIRECT_RESEARCH_T{.nExcelID3 = excel_id});
}

// The technology goes straight into TechMap at the level in the reply. Neither queue map is
// touched, and UpdateTechMap refreshes the window.
void TechnologyManager::InstantResearchTechRst(const STC_GAMECMD_DIRECT_RESEARCH_T& reply) {
    using enum STC_GAMECMD_DIRECT_RESEARCH_T::enum_rst;
    if (Refused(reply.nRst1, {{RST_LACK_DIAMOND, Refusal::Recharge}})) return;
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond4);
    UpdateTechMap(reply.nExcelID2, reply.nLevel3);
    TellGuide();
}

void TechnologyManager::CancelResearchTech(uint64_t event_id) {
    SendAndAwait(CTS_GAMECMD_CANCEL_TE_RESEARCH_T{.nEventID3 = event_id});
}

void TechnologyManager::CancelResearchTechRst(const STC_GAMECMD_CANCEL_TE_RESEARCH_T& reply) {
    // It finished, or its turn came, as the player tapped.
    if (Refused(reply.nRst1, {{kNoSuchResearch, Refusal::Gone}, {kReturnHeldTooMany, MB_TEXT::RETURN_HELD_TOO_MANY}},
                {.ask_again = [] { GetResearchingTech(); }})) {
        return;
    }
    // Erased before Promote adds the next one, so that CheckResearchPrompt below sees the new
    // research, or an empty map if none was waiting.
    ResearchingTechMap.erase(reply.nEventID2);
    Promote(reply.nNewQueueID4, Started(reply.nNewEventID3, reply.nNewExcelID6, reply.nNewLevel7, reply.nNewTime5));
    RefreshWindow();
    CheckResearchPrompt();
}

void TechnologyManager::CancelWaitResearch(uint32_t queue_id) {
    SendAndAwait(CTS_GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE_T{.nQueueID3 = queue_id});
}

void TechnologyManager::CancelWaitResearchRst(const STC_GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE_T& reply) {
    if (Refused(reply.nRst1, {{kNoSuchResearch, Refusal::Gone}, {kReturnHeldTooMany, MB_TEXT::RETURN_HELD_TOO_MANY}},
                {.ask_again = [] { GetResearchingTech(); }})) {
        return;
    }
    // A waiting research never sets the icon on the university, so unlike the cancel of a running
    // one this needs no CheckResearchPrompt.
    ResearchWaitTechMap.erase(reply.nQueueID2);
    RefreshWindow();
}

// Handles the end of a research, which no method here asks for. One notice both finishes a
// technology and may start the next from the queue.
void TechnologyManager::ResearchEnd(const STC_GAMECMD_RESEARCH_TE_T& notice) {
    const auto known = [](uint32_t technology, uint32_t level) {
        return ZelCmn::GetTechInfoFromMb(technology, level).ExcelID != 0;
    };
    // Every row the notice names is looked up before anything changes, so one with an unknown
    // technology or level is dropped whole. The next research is looked up only if its event id is
    // not 0.
    if (!NamesKnownRows("a finished research",
                        {known(notice.nExcelID2, notice.nLevel3),
                         notice.nNewEventID4 == 0 || known(notice.nNewExcelID7, notice.nNewLevel8)}))
        return;
    ResearchingTechMap.erase(notice.nEventID1);
    Promote(notice.nNewQueueID5,
            Started(notice.nNewEventID4, notice.nNewExcelID7, notice.nNewLevel8, notice.nNewTime6));
    // Comes after both maps are up to date, because it refreshes the window.
    UpdateTechMap(notice.nExcelID2, notice.nLevel3);
    CheckResearchPrompt();
}

void TechnologyManager::AccRearchRst(uint64_t event_id, uint32_t time) {
    if (const auto found = ResearchingTechMap.find(event_id); found != ResearchingTechMap.end()) {
        // The end time is unsigned, so the cut is capped at its own value: an end of 1000 less
        // 1200 becomes 0 instead of wrapping to a huge number. An event that is not in the map
        // changes nothing.
        found->second.nLeftTime4 -= std::min(time, found->second.nLeftTime4);
    }
    RefreshWindow();
}

// The last step of both a finished and an instant research: it stores the level over any earlier
// one, refreshes the window, tells the player and has SoldierManager upload the army's shadow.
void TechnologyManager::UpdateTechMap(uint32_t excel_id, uint32_t level) {
    TechMap[excel_id] = {excel_id, level};
    RefreshWindow();
    Prompt(MB_TEXT::TECH_RESEARCH_OK, level, ZelCmn::GetTechDescFromMb(excel_id).Name);
    SoldierManager::instance().UploadArmyShadow();
}

void TechnologyManager::CheckResearchPrompt() {
    CityBuilding* university = BuildingManager::FixedBuilding(BuildingSort::UNIVERSITY);
    if (!university) return;
    const bool busy = !ResearchingTechMap.empty();
    // With several running, the icon is that of the lowest event id, as the map is ordered by it.
    // An empty map passes 0 and false.
    university->ShowRearchingIcon(busy ? ResearchingTechMap.begin()->second.nExcelID2 : 0, busy);
}

TechnologyUnit TechnologyManager::GetTopTech(uint32_t excel_id) const { return RowOrZero(TechMap, excel_id); }

TechInfo TechnologyManager::GetTopTechDetail(uint32_t excel_id) const {
    const TechnologyUnit unit = GetTopTech(excel_id);
    return ZelCmn::GetTechInfoFromMb(unit.nExcelID1, unit.nLevel2);
}

float TechnologyManager::GetTechAddRate(uint32_t id) const {
    const auto technology = static_cast<TECH_TYPE>(id);
    // These ids are technologies already and are looked up as they are. Any other id is taken as a
    // sort of building and first turned into its resource, whose number is also that of its
    // technology.
    const bool general = technology >= TECH_TYPE::STORAGE_TECH && technology <= TECH_TYPE::COLLECT_ACC;
    // The four production technologies are numbered as their resources are.
    return GetTopTechDetail(general ? id : static_cast<uint32_t>(ZelCmn::GetResOfBuilding(id))).Effect;
}

bool TechnologyManager::CheckFarmTech() const {
    constexpr auto kFood = static_cast<uint32_t>(TECH_TYPE::FOOD_TECH);
    // The queue maps are keyed by event and queue id, so the technology has to be sought in their
    // values; TechMap is keyed by it directly.
    const auto is_food = [](const auto& entry) { return entry.second.nExcelID2 == kFood; };
    return TechMap.contains(kFood) || std::ranges::any_of(ResearchingTechMap, is_food) ||
           std::ranges::any_of(ResearchWaitTechMap, is_food);
}

const ResearchTimeEvent* TechnologyManager::NoRoomUntil() const {
    const int32_t waiting_places =
        ZelCmn::GetVipInfo(static_cast<int32_t>(CommonData::player_online_info.Vip)).RsearchWaitNum;
    const size_t queued = ResearchingTechMap.size() + ResearchWaitTechMap.size();
    // The running research takes no waiting place. With 2 places, one running and one waiting make
    // 2, which leaves room; a second one waiting makes 3, and the queue is full. The comparison is
    // safe for mixed signs, so a negative count would not turn into a huge one.
    if (ResearchingTechMap.empty() || std::cmp_less_equal(queued, waiting_places)) return nullptr;
    // Points into the map: it is valid only until that entry is erased or GetResearchingTechRst
    // clears the map, so it should not be kept.
    return &ResearchingTechMap.begin()->second;
}

void AddResearchRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_GET_TECHNOLOGY, &TechnologyManager::GetTechInfoRst);
    // This handler takes the raw bytes and reads the head and its two arrays itself; the others
    // take a decoded record.
    routes.Add(GAMECMD_GET_RESEARCH_TE, &TechnologyManager::GetResearchingTechRst);
    routes.Add(GAMECMD_RESEARCH, &TechnologyManager::ReqResearchTechRst);
    routes.Add(GAMECMD_RESEARCH_TE, &TechnologyManager::ResearchEnd);
    routes.Add(GAMECMD_CANCEL_TE_RESEARCH, &TechnologyManager::CancelResearchTechRst);
    routes.Add(GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE, &TechnologyManager::CancelWaitResearchRst);
    routes.Add(GAMECMD_DIRECT_RESEARCH, &TechnologyManager::InstantResearchTechRst);
}

}  // namespace ostrevan
