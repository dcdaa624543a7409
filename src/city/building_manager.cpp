/*
 * Gathers the scene's buildings into maps, asks the server for the building list, the running
 * builds and the time, and applies the replies to those buildings and to shared static state.
 * OnCreated has to fill the maps before replies arrive, because replies reach a building through
 * FindBuilding and pass over one it does not know. The castle's entry in the building list also
 * decides which plots and mints are open. Times kept here are on the client's clock, and
 * WorldTimeModify converts between it and the server's.
 */
#include "city/building_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "city/buildings/city_building.h"
#include "city/buildings/res_building.h"
#include "city/technology_manager.h"
#include "connection/requests.h"
#include "connection/server_time.h"
#include "engine/ui/widgets.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "tables/city_tables.h"

// The city's state and what can be asked of it. What changes it is in construction.cpp.
namespace ostrevan {
namespace {

using namespace BuildingSort;

constexpr uint32_t kBuildSpeedTech = 6;
constexpr float kClockPeriod = 2;
constexpr float kPlotScale = 0.5f;

// In the order of the building list.
constexpr uint32_t kFixedSorts[] = {CASTLE, BARRACK, WAREHOUSE, UNIVERSITY, CITYWALL, WORKSHOP, MARKET};

// A plot's index here is also its offset from the first farm id, so reordering the entries moves
// buildings on the map. There must be ResNum entries: a shorter list still compiles and leaves the
// last plots at a default place.
constexpr Vec2 kPlotPlaces[BuildingManager::ResNum] = {
    {69.2f, 150.6f}, {11.6f, 121.1f}, {82.5f, 86},  {-60.9f, 159}, {220, 18},   {-133, 124},
    {-66, 88},       {37.2f, 60.55f}, {172, -8},    {8, 28},       {109, -24},  {-190, 96},
    {-122, 60},      {-254, 65},      {-176, 33},   {-121, 2},     {-60, -31},  {23, -74},
    {80, -102},      {-229, 6},       {-169, -23},  {-109, -54},   {-29, -98},  {31, -130},
    {-245, -75},     {-182, -110},    {-113, -148}, {156, -152},   {216, -131}, {283, -105},
};

uint32_t FirstId(uint32_t sort) { return ZelCmn::GetBuildingInfoFromMb(sort, 1).BeginID; }

void OpenFixedBuilding(uint32_t sort) {
    if (CityBuilding* building = BuildingManager::FixedBuilding(sort)) building->OpenBuildingInfoWin();
}

}  // namespace

COMPONENT(BuildingManager);

// Where the scene lacks either widget, the maps stay empty and lookups find null.
void BuildingManager::OnCreated() {
    if (!MintObj || !ResObj) return;
    InitialMint();
    InitialResBuilding();
    InitialOtherBuilding();
}

// The ids count up from the table's first mint id, so nothing can be set up without that row. The
// scene must have Mint0 to Mint4 inside MintObj, each with a ResBuilding.
void BuildingManager::InitialMint() {
    if (!CommonMB::BuildingInfo_Map.contains(MINT)) return;
    for (uint32_t index = 0; index < MintNum; ++index) {
        ResBuilding& mint = *MintObj->FindInside(fmt::format("Mint{}", index))->Get<ResBuilding>();
        mint.InitialData(FirstId(MINT) + index, MINT);
        mint.on_tap = [this, index] { OpenGoldMineWin(index); };  // until the castle opens it
        Mint_Map[FirstId(MINT) + index] = &mint;
    }
}

void BuildingManager::InitialResBuilding() {
    if (!CommonMB::BuildingInfo_Map.contains(FARM)) return;
    for (uint32_t index = 0; index < ResNum; ++index) {
        ResBuilding& plot = Res_Tile->Add<ResBuilding>(*ResObj);
        const Vec2 place = kPlotPlaces[index];
        plot.object().SetName(fmt::format("Tile{}", index));
        plot.object().SetScale(kPlotScale);
        plot.object().position = {place.x, place.y, place.y};  // the lower on the map, the nearer
        // A plot starts with sort 0, where a mint starts with MINT. Its id comes from the farm's
        // range whatever it later produces.
        plot.InitialData(FirstId(FARM) + index, 0);
        Res_Map[FirstId(FARM) + index] = &plot;
    }
}

// The fixed buildings are found among the siblings of MintObj and filed under the sort in their
// own state, which must therefore be set by now.
void BuildingManager::InitialOtherBuilding() {
    for (const Object* neighbour : MintObj->parent()->children()) {
        if (auto* building = neighbour->Get<CityBuilding>())
            fixed_[building->GetBuildingStateInfo().ExcelID] = building;
    }
}

void BuildingManager::Start() {
    AskForTheBuildings();
    GetWorldTime();
    ManageFreeGemBtn();
}

void BuildingManager::InitialBuildingState() {
    for (ResBuilding* plot : MintsAndPlots()) plot->ResetState(BuildingState::TILE);
    for (const auto& [sort, building] : fixed_) building->ResetState(BuildingState::NORMAL);
}

void BuildingManager::GetBuildingList() { SendRequest(CTS_GAMECMD_GET_BUILDING_LIST_T{}); }
void BuildingManager::GetBuildingTEList() { SendRequest(CTS_GAMECMD_GET_BUILDING_TE_LIST_T{}); }
void BuildingManager::AskForTheBuildings() {
    // AddBuild only adds or overwrites entries, so without this a build that ended while the
    // client was not listening would stay in the queue count.
    BuildingTeMap.clear();
    GetBuildingList();
    GetBuildingTEList();
}
void BuildingManager::GetWorldTime() { SendRequest(CTS_GAMECMD_GET_SERVER_TIME_T{}); }

// A refused reply changes nothing and raises no signal. Otherwise the signal comes after the whole
// list is applied, so listeners see a complete city.
void BuildingManager::ProcessBuidingList(const BuildingList& reply) {
    if (Refused(reply.head.nRst1)) return;
    for (const BuildingUnit& unit : reply.units) {
        if (Building* building = FindBuilding(unit.nExcelID2, unit.nAutoID1)) building->InitialBuilding(unit);
        if (unit.nExcelID2 == CASTLE) InitialResTile(unit.nLevel3);
    }
    BuildingsListedCallBack();
}

// Opens the first plots and mints by id: with a MintNum of 2, those at offsets 0 and 1 from the
// first mint id pass the test and offset 2 does not. The map keys start at that first id, so the
// unsigned subtraction cannot wrap.
void BuildingManager::InitialResTile(uint32_t castle_level) {
    const auto open = [](const Plots& plots, uint32_t count, uint32_t sort) {
        for (const auto& [id, plot] : plots) {
            if (id - FirstId(sort) < count) plot->InitialTile(sort);
        }
    };
    const CastleInfo& castle = ZelCmn::GetCastleInfo(castle_level);
    open(Mint_Map, castle.MintNum, MINT);
    open(Res_Map, castle.ResNum, FARM);
}

void BuildingManager::ProcessBuidTeList(const BuildingTEList& reply) {
    if (Refused(reply.head.nRst1)) return;
    for (const BuildingTEUnit& build : reply.units) AddBuild(build);
    ShowBuildingQueue();
    BuildingsListedCallBack();
}

// The building is given the seconds left, so this must come before nLeftTime2 is turned into an
// end time. A build whose building is not found is still recorded, and so still counts in the
// queue.
void BuildingManager::AddBuild(BuildingTEUnit build) {
    if (Building* building = FindBuilding(build.nExcelID5, build.nAutoID4)) {
        const bool first = build.nType7 == te_type_building::te_subtype_building_build;
        building->InitialTimeTe({.ExcelID = build.nExcelID5,
                                 .EventID = build.nEventID1,
                                 .BuildState = first ? BuildingState::BUILDING : BuildingState::UPGRADING,
                                 .TotalTime = build.nTotalTime3,
                                 .LeftTime = build.nLeftTime2});
    }
    // An end time stays right without being counted down: at clock 1000 with 60 seconds left, 1060
    // is stored. The cap keeps a very long build from wrapping round in the 32-bit field.
    const int64_t end = DataConvert::DateTimeToInt() + build.nLeftTime2;
    build.nLeftTime2 = static_cast<uint32_t>(std::min<int64_t>(end, UINT32_MAX));
    BuildingTeMap[build.nEventID1] = build;
}

void BuildingManager::ShowBuildingQueue() {
    if (!BuildQueue_label) return;
    BuildQueue_label->SetText(fmt::format("{}/{}", BuildingTeMap.size(), CommonData::player_online_info.TotalBuildNum));
}

// Rounds the server's time up to a whole day, then returns to the client's clock. With the client
// at 200000 and WorldTimeModify 100, the server is at 199900, in day 2; day 3 begins at 259200,
// which is 259300 here. Exactly at a day's start, the answer is the following day.
int64_t BuildingManager::NextServerDay() {
    constexpr int64_t kDay = 24 * 60 * 60;
    const int64_t server_now = DataConvert::DateTimeToInt() - WorldTimeModify;
    return (server_now / kDay + 1) * kDay + WorldTimeModify;
}

void BuildingManager::BeginWorldTimeCutDown(const STC_GAMECMD_GET_SERVER_TIME_T& reply) {
    // A client at 1000 and a server at 940 give 60. This is stored before the label is checked,
    // because NextServerDay needs it even where no clock is shown.
    WorldTimeModify = DataConvert::DateTimeToInt() - reply.nTime1;
    DataConvert::TimeOffset = reply.nTimeIntervalLocalToGMT2;
    if (!WorldTime) return;
    WorldTime->Show();
    const auto show = [this] {
        const std::string time =
            DataConvert::WorldTimeIntStr(static_cast<uint32_t>(DataConvert::DateTimeToInt() - WorldTimeModify));
        // It reads the minute: most turns find it as it was.
        if (time == WorldTime->text()) return Routine::ChangedNothing();
        WorldTime->SetText(time);
    };
    Every(kClockPeriod, show, "Clock");
}

CityBuilding* BuildingManager::FixedBuilding(uint32_t sort) {
    return existing() ? RowOrZero(existing()->fixed_, sort).get() : nullptr;
}

const BuildingStateInfo* BuildingManager::StateOf(uint32_t sort, uint32_t auto_id) {
    const Building* building = existing() ? existing()->FindBuilding(sort, auto_id) : nullptr;
    return building ? &building->GetBuildingStateInfo() : nullptr;
}

// The sorts that share the plots are looked up by id alone, whatever the plot now produces. For a
// fixed building the id is ignored, since there is one of each sort.
Building* BuildingManager::FindBuilding(uint32_t sort, uint32_t auto_id) const {
    if (IsPlotSort(sort)) return RowOrZero(Res_Map, auto_id).get();
    if (sort == MINT) return RowOrZero(Mint_Map, auto_id).get();
    return FixedBuilding(sort);
}

// Mints come first, then plots, each in order of id; GetAllBuildingState passes this order on.
std::vector<ResBuilding*> BuildingManager::MintsAndPlots() const {
    std::vector<ResBuilding*> all;
    for (const Plots* plots : {&Mint_Map, &Res_Map}) {
        for (const auto& [id, plot] : *plots) all.push_back(plot.get());
    }
    return all;
}

int32_t BuildingManager::GetBuildingNum(uint32_t building_sort) {
    if (!existing()) return 0;
    return static_cast<int32_t>(std::ranges::count_if(existing()->MintsAndPlots(), [&](const ResBuilding* plot) {
        const BuildingStateInfo& state = plot->GetBuildingStateInfo();
        // A matching sort is not enough, as level 0 means that nothing is built there.
        return state.ExcelID == building_sort && state.Level != 0;
    }));
}

uint32_t BuildingManager::CalResProduction(uint32_t type) const {
    uint32_t total = ZelCmn::GetCastleYield(CastleLevel, type).PerHour();
    for (const ResBuilding* plot : MintsAndPlots()) {
        if (plot->GetBuildingStateInfo().ExcelID == type) total += plot->production();
    }
    return total;
}

// The warehouse's storage counts in full for each resource, not shared among them. With 1000 from
// the castle, 500 from the warehouse and two matching plots of 200, the room is 1900.
uint32_t BuildingManager::CalResCapacity(uint32_t type) const {
    uint32_t total =
        ZelCmn::GetCastleYield(CastleLevel, type).Capacity + ZelCmn::GetWareHouseInfo(WareHouseLevel).Storage;
    for (const ResBuilding* plot : MintsAndPlots()) {
        if (plot->GetBuildingStateInfo().ExcelID == type) total += plot->capacity();
    }
    return total;
}

std::vector<BuildingStateInfo> BuildingManager::GetAllBuildingState() const {
    std::vector<BuildingStateInfo> states;
    for (const uint32_t sort : kFixedSorts) {
        if (const CityBuilding* building = FixedBuilding(sort)) states.push_back(building->GetBuildingStateInfo());
    }
    for (const ResBuilding* plot : MintsAndPlots()) {
        if (plot->GetBuildingStateInfo().Level != 0) states.push_back(plot->GetBuildingStateInfo());
    }
    return states;
}

// Here level is the present one, and the costs are those of the next. Other buildings cannot pass
// the castle: at castle level 5, going from 4 to 5 is allowed and from 5 to 6 is not. Whether a
// build queue is free is not checked.
bool BuildingManager::CheckCanBuild(uint32_t excel_id, uint32_t level) const {
    const BuildingInfo& next = ZelCmn::GetBuildingInfoFromMb(excel_id, level + 1);
    if (next.BeginID != CASTLE && CastleLevel <= level) return false;
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    return player.Food >= next.Food && player.Wood >= next.Wood && player.Ore >= next.Ore;
}

int32_t BuildingManager::ShownBuildTime(const BuildingInfo& target) {
    return ZelCmn::GetBuildSeconds(target, TechnologyManager::instance().GetTechAddRate(kBuildSpeedTech));
}

void BuildingManager::OpenBarrackWin() { OpenFixedBuilding(BARRACK); }
void BuildingManager::OpenUniversityWin() { OpenFixedBuilding(UNIVERSITY); }
void BuildingManager::OpenWorkShopWin() { OpenFixedBuilding(WORKSHOP); }
void BuildingManager::OpenTradeMarket() { OpenFixedBuilding(MARKET); }

// Explains a locked mint, and does nothing for an open one or while the castle's level is unknown.
// The index counts from 0: with a MintNum of 2, index 2 is locked, and the warning gives the
// castle level for 3 mints.
void BuildingManager::OpenGoldMineWin(uint32_t mint_index) {
    const CastleInfo& castle = ZelCmn::GetCastleInfo(CastleLevel);
    if (castle.Level == 0 || castle.MintNum > mint_index) return;
    Warn(MB_TEXT::UNLOCK_MINT_TERM, ZelCmn::GetCastleLevelForMint(mint_index + 1));
}

}  // namespace ostrevan
