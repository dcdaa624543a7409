// The city: its buildings, the build queues, and what the fields and mints produce.

#include <algorithm>
#include <array>
#include <span>

#include "realm/core/feature.h"
#include "realm/features/bonuses.h"
#include "realm/features/marches/marches.h"
#include "realm/features/rank_events.h"
#include "records/building_records.h"
#include "tables/city_tables.h"
#include "tables/lord_tables.h"
#include "tables/rule_tables.h"

namespace ostrevan::realm {
namespace {

using BuildResult = STC_GAMECMD_BUILD_BUILDING_T::enum_rst;

// Harvest counts its `minutes` in these periods and adds one production figure for each, so
// another length here would change what the yield rows are worth.
constexpr Seconds kHarvestPeriod = 60;
constexpr uint32_t kStorageTechnology = 5;
constexpr uint32_t kBuildSpeedTechnology = 6;
constexpr uint32_t kBuildSpeedStatus = 11;

// A build, from the level that its place has now.
struct Work {
    uint32_t place = 0;
    uint32_t type = 0;
    // The level before the work, 0 for a bare place. It stays true until the work ends, because
    // Check, Destroy and Convert refuse a place that is being worked on.
    uint32_t level = 0;
    Seconds duration = 0;

    // The row of the level being built, which gives the price, the time and the refund. An ID of 0
    // in it means that there is no such level.
    const BuildingInfo& Target() const { return ZelCmn::GetBuildingInfoFromMb(type, level + 1); }
    te_type_building Kind() const {
        return level == 0 ? te_type_building::te_subtype_building_build : te_type_building::te_subtype_building_upgrade;
    }
};

// Keyed by the id of the task that ends the work. Build adds an entry, Finish or Cancel removes
// it, and the number of entries is the number of queues in use. BuildAtOnce leaves no trace here.
struct Builders {
    std::map<TimerId, Work> works;
};

bool IsBusy(Lord& lord, uint32_t place) {
    return std::ranges::any_of(lord.State<Builders>().works,
                               [place](const auto& entry) { return entry.second.place == place; });
}

// The type is what the client asked for, not what stands there; Check compares the two. A place
// without a building counts as level 0.
Work WorkAt(const Lord& lord, uint32_t place, uint32_t type) {
    return {place, type, RowOrZero(lord.buildings, place).level};
}

// All but the price and the queue.
BuildResult Check(Lord& lord, const Work& work) {
    using enum BuildResult;
    const BuildingInfo& first = ZelCmn::GetBuildingInfoFromMb(work.type, 1);
    // The row of level 1 holds the range of places for its type. Smaller places must be refused
    // here, as the unsigned subtraction below would wrap round.
    if (first.ID == 0 || work.place < first.BeginID || work.place > first.EndID) return RST_EXCEL_ID_ERR;
    // A level above 0 proves that the place has a building, so `at` cannot throw.
    if (work.level != 0 && lord.buildings.at(work.place).type != work.type) return RST_EXCEL_ID_ERR;
    if (IsBusy(lord, work.place)) return RST_EVENT_EXIST;

    const uint32_t castle_level = lord.BuildingLevel(kCastle);
    const CastleInfo& castle = ZelCmn::GetCastleInfo(castle_level);
    // The offset in the range starts at 0: with a MintNum of 3, the offsets 0 to 2 may hold a mint
    // and 3 is refused. Types other than the mint are measured by ResNum.
    if (work.place - first.BeginID >= (work.type == kMint ? castle.MintNum : castle.ResNum))
        return RST_BUILDING_NUM_MAX;
    if (work.Target().ID == 0) return RST_BUILDING_LEVEL_MAX;
    // A building may catch up with the castle but not pass it: under a castle of level 5, one of
    // level 4 may rise to 5, and one of level 5 must wait. The castle itself is exempt.
    return work.type != kCastle && work.level >= castle_level ? RST_BUILDING_LEVEL_ERR : RST_OK;
}

// The common end of a queued and an instant build. The new level is stored before the deed is
// announced, so whoever hears of it already sees it in the city.
void Raise(Lord& lord, const Work& work) {
    lord.buildings[work.place] = {work.type, work.level + 1};
    lord.Announce(Built{work.type, work.level + 1});
}

// Looks the work up by its place, since the task is set up before its own id is known. The search
// must succeed: Cancel stops the task along with removing the entry, and Check allows one work to
// a place.
void Finish(Lord& lord, uint32_t place) {
    auto& works = lord.State<Builders>().works;
    // A copy, not a reference, because the entry is erased on the next line and its values are
    // needed afterwards.
    const auto [event, work] = *std::ranges::find(works, place, [](const auto& entry) { return entry.second.place; });
    works.erase(event);
    lord.Push(GAME_MSG::GAMECMD_BUILDING_TE,
              STC_GAMECMD_BUILDING_TE_T{event, place, work.type, work.level + 1, work.Kind()});
    Raise(lord, work);
}

STC_GAMECMD_BUILD_BUILDING_T Build(Lord& lord, const CTS_GAMECMD_BUILD_BUILDING_T& request) {
    using enum BuildResult;
    Work work = WorkAt(lord, request.nAutoID4, request.nExcelID3);
    if (const BuildResult result = Check(lord, work); result != RST_OK) return Refuse(result);
    auto& works = lord.State<Builders>().works;
    // A full queue is found before anything is paid. Unlike the other refusals, this one tells the
    // client which work it was.
    if (works.size() >= lord.BuildQueues()) {
        return {.nRst1 = RST_BUILD_QUEUE_FULL, .nExcelID4 = work.type, .nAutoID5 = work.place, .nLevel6 = work.level};
    }
    const BuildingInfo& target = work.Target();
    // Payment is the last thing that can refuse, so no goods are taken for a build that does not
    // start.
    if (!lord.Pay(Goods::ResourcesOf(target))) return Refuse(RST_RES_NOT_ENOUGH);

    // The two rates are added, not multiplied: 0.25 and 0.5 make 0.75. The duration is fixed now,
    // and a bonus gained or lost later does not change it.
    work.duration = ZelCmn::GetBuildSeconds(
        target, TechnologyRate(lord, kBuildSpeedTechnology) + StatusRate(lord, kBuildSpeedStatus));
    // The task keeps a reference to the lord but its own copy of the place, as `work` is gone once
    // this returns.
    const TimerId event = lord.StartTask(work.duration, [&lord, place = work.place] { Finish(lord, place); });
    works[event] = work;
    return {RST_OK,     event,       work.duration, work.type,   work.place,
            work.level, work.Kind(), target.Food,   target.Wood, target.Ore};
}

STC_GAMECMD_DIRECT_BUILD_BUILDING_T BuildAtOnce(Lord& lord, const CTS_GAMECMD_DIRECT_BUILD_BUILDING_T& request) {
    using Result = STC_GAMECMD_DIRECT_BUILD_BUILDING_T::enum_rst;
    // The queue is not consulted, so this works with full queues too, but Check still refuses a
    // place with a build under way.
    const Work work = WorkAt(lord, request.nAutoID4, request.nExcelID3);
    // The two replies number these refusals alike.
    if (const BuildResult result = Check(lord, work); result != BuildResult::RST_OK)
        return Refuse(static_cast<Result>(result));
    const auto price = static_cast<uint32_t>(work.Target().DiamondPrice);
    if (!lord.Pay({.diamonds = price})) return Refuse(Result::RST_DIAMOND_NOT_ENOUGH);
    Raise(lord, work);
    return {Result::RST_OK, work.type, work.place, price, work.Kind()};
}

// Gives half of the price back.
STC_GAMECMD_CANCEL_BUILD_BUILDING_T Cancel(Lord& lord, const CTS_GAMECMD_CANCEL_BUILD_BUILDING_T& request) {
    using enum STC_GAMECMD_CANCEL_BUILD_BUILDING_T::enum_rst;
    auto& works = lord.State<Builders>().works;
    const auto found = works.find(request.nEventID3);
    if (found == works.end()) return Refuse(EVENT_NOT_EXIST);
    // The work still holds its first level, so this is the price that was paid: 300 wood gives
    // back 150.
    const Goods refund = Goods::ResourcesOf(found->second.Target()) / 2;
    // With no room for the refund nothing is changed, and the build goes on.
    if (!lord.HasRoomFor(refund)) return Refuse(RST_HELD_TOO_MANY);
    // The node is taken out rather than erased, so that its id and work can still be read for the
    // reply.
    const auto entry = works.extract(found);
    // Were the task left running, Finish would look for an entry that is no longer there.
    lord.realm.Cancel(entry.key());
    lord.Grant(refund);
    return {RST_OK, entry.key(), entry.mapped().type, entry.mapped().place};
}

STC_GAMECMD_DESTROY_BUILDING_T Destroy(Lord& lord, const CTS_GAMECMD_DESTROY_BUILDING_T& request) {
    using enum STC_GAMECMD_DESTROY_BUILDING_T::enum_rst;
    const uint32_t type = RowOrZero(lord.buildings, request.nAutoID3).type;
    // A busy plot must stay, or the work would end by raising a building that had been pulled
    // down.
    if (!IsPlotSort(type) || IsBusy(lord, request.nAutoID3)) return Refuse(RST_CANNOT_DESTROY);
    lord.buildings.erase(request.nAutoID3);
    return {RST_OK, type, request.nAutoID3};
}

STC_GAMECMD_TRANSFER_RESOURCE_BUILDING_T Convert(Lord& lord, const CTS_GAMECMD_TRANSFER_RESOURCE_BUILDING_T& request) {
    using enum STC_GAMECMD_TRANSFER_RESOURCE_BUILDING_T::enum_rst;
    if (!IsPlotSort(request.nDstExcelID4)) return Refuse(DST_NOT_RESOURCE);
    // Asked first, because the subscript on the next line would add an empty building at an
    // unknown place.
    if (!lord.buildings.contains(request.nAutoID3)) return Refuse(BUILDING_NOT_EXISTS);
    Building& plot = lord.buildings[request.nAutoID3];
    // A work remembers the type that it began with, and Raise would write that back over the
    // conversion.
    if (!IsPlotSort(plot.type) || IsBusy(lord, request.nAutoID3)) return Refuse(SRC_NOT_RESOURCE);
    if (plot.type == request.nDstExcelID4) return Refuse(DST_SRC_SAME);
    const uint32_t price = ZelCmn::GetChangeResPrice(plot.level);
    if (!lord.Pay({.diamonds = price})) return Refuse(DIAMOND_NOT_ENOUGH);
    // The level is kept; the price above was set by it.
    plot.type = request.nDstExcelID4;
    return {RST_OK, request.nAutoID3, plot.type, price};
}

STC_GAMECMD_BUY_BUILD_QUEUE_T BuyQueue(Lord& lord, const CTS_GAMECMD_BUY_BUILD_QUEUE_T&) {
    using enum STC_GAMECMD_BUY_BUILD_QUEUE_T::enum_rst;
    // The price of the next queue: with one bought, that of the second. A price of 0 means that
    // none is for sale.
    const uint32_t price = ZelCmn::GetBuildingQueuePrice(lord.build_queues_bought + 1);
    // Signed and wide, so that the count of queues bought is compared with it without a change of
    // sign.
    const int64_t allowed = ZelCmn::GetVipInfo(static_cast<int32_t>(lord.vip)).BuyBuildQueue;
    if (price == 0 || lord.build_queues_bought >= allowed) return Refuse(CANNOT_BUY);
    if (!lord.Pay({.diamonds = price})) return Refuse(DIAMOND_NOT_ENOUGH);
    ++lord.build_queues_bought;
    return {RST_OK, lord.BuildQueues(), price};
}

BuildingList ListBuildings(Lord& lord, const CTS_GAMECMD_GET_BUILDING_LIST_T&) {
    BuildingList reply;
    for (const auto& [place, building] : lord.buildings) reply.units.push_back({place, building.type, building.level});
    return reply;
}

BuildingTEList ListWorks(Lord& lord, const CTS_GAMECMD_GET_BUILDING_TE_LIST_T&) {
    BuildingTEList reply;
    for (const auto& [event, work] : lord.State<Builders>().works) {
        reply.units.push_back(
            {event, lord.realm.Left(event), work.duration, work.place, work.type, work.level, work.Kind()});
    }
    return reply;
}

STC_GAMECMD_GET_SERVER_TIME_T GetTime(Lord& lord, const CTS_GAMECMD_GET_SERVER_TIME_T&) {
    return {.nTime1 = lord.realm.Now()};
}

// Their order matters: Harvest keeps its sums in an array with the same indexes.
constexpr uint32_t kFields[] = {kFarm, kSawmill, kSmelter, kMint};

// The yield rows of the levels met in one walk through a city, which has fields of only a few levels.
class YieldRows {
public:
    const CityResInfo& Of(uint32_t type, uint32_t level) {
        for (const Seen& seen : std::span(seen_.data(), count_)) {
            if (seen.type == type && seen.level == level) return *seen.row;
        }
        const CityResInfo& row = ZelCmn::GetCityResInfo(type, level);
        // Once the 16 places are taken, further rows are asked of the table each time: slower, but
        // the result is the same. The cache keeps addresses, so the table's rows must outlive the
        // walk.
        if (count_ < seen_.size()) seen_[count_++] = {type, level, &row};
        return row;
    }

private:
    struct Seen {
        uint32_t type = 0;
        uint32_t level = 0;
        const CityResInfo* row = nullptr;
    };
    std::array<Seen, 16> seen_{};
    size_t count_ = 0;
};

// The yield of each resource over minutes in which nothing else happened, minute by minute as far as there is room
// for it. It covers every minute of the realm's life, again at every start, so the city is walked once and the table
// asked once for each level of a kind of field.
void Harvest(Lord& lord, uint32_t minutes) {
    uint32_t castle = 0;
    uint32_t warehouse = 0;
    std::array<CityResInfo, std::size(kFields)> fields{};
    YieldRows rows;
    for (const auto& [place, building] : lord.buildings) {
        // Of several castles or warehouses the highest level counts; they are not added up.
        // Without one, the level stays 0.
        if (building.type == kCastle) castle = std::max(castle, building.level);
        if (building.type == kWarehouse) warehouse = std::max(warehouse, building.level);
        const auto kind = std::ranges::find(kFields, building.type);
        if (kind == std::end(kFields)) continue;
        const CityResInfo& yield = rows.Of(building.type, building.level);
        CityResInfo& sum = fields[static_cast<size_t>(kind - std::begin(kFields))];
        sum.Production += yield.Production;
        sum.Capacity += yield.Capacity;
    }

    const float storage = 1 + TechnologyRate(lord, kStorageTechnology);
    const float festival =
        IsRunning(lord.realm, EventId::ProductionBoost) ? TuningOf(EventId::ProductionBoost).FloatNum : 0;
    const float left_by_siege = SiegeOf(lord) ? 1 - CommonMB::SiegeDebuff : 1;
    const uint32_t stored = ZelCmn::GetWareHouseInfo(warehouse).Storage;
    for (size_t kind = 0; kind < std::size(kFields); ++kind) {
        const uint32_t type = kFields[kind];
        CityResInfo sum = ZelCmn::GetCastleYield(castle, type);
        sum.Production += fields[kind].Production;
        // The warehouse's storage goes in full to each resource. A castle's 1000, a warehouse's
        // 500 and two farms of 200 make 1900, and a storage technology of 0.5 lifts that to 2850.
        sum.Capacity += stored + fields[kind].Capacity;
        const RESOURCE_TYPE resource = ZelCmn::GetResOfBuilding(type);
        const auto boost = static_cast<uint32_t>(resource);  // its technology and its status share its number
        const int64_t capacity = ToCount(static_cast<float>(sum.Capacity) * storage);
        // The technology and the status add up, and the festival multiplies their sum: 0.25, 0.25
        // and 0.5 give 1.5 * 1.5 = 2.25, so a production of 100 becomes 225 before any siege.
        const float rate = (1 + TechnologyRate(lord, boost) + StatusRate(lord, boost)) * (1 + festival);
        const int64_t yield = ToCount(static_cast<float>(sum.Production) * rate * left_by_siege);
        for (uint32_t minute = 0; minute < minutes; ++minute) {
            const uint32_t held = lord.wallet.Amount(resource);
            // With a capacity of 1000, a yield of 30 and 950 held, the first minute gives 30, the
            // second 20 and the third nothing, which ends the loop however many minutes are left.
            lord.Grant(Goods::Of(resource, std::min(yield, capacity - held)));
            if (lord.wallet.Amount(resource) == held) break;  // and so it would stay
        }
    }
}

void OnCreated(Lord& lord, const Created&) {
    // Seeded lords get no harvest from here.
    if (lord.IsSeeded()) return;
    lord.realm.Accrue(kHarvestPeriod, [&lord](UnixTime, uint32_t minutes) { Harvest(lord, minutes); });
}

const Feature kBuildings("buildings", {Build, BuildAtOnce, Cancel, Destroy, Convert, BuyQueue, ListBuildings, ListWorks,
                                       GetTime, OnCreated});

}  // namespace
}  // namespace ostrevan::realm
