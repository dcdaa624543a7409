// Every request that takes something from a lord, in each state that could cut what it gives: it is refused and takes
// nothing, or it gives all that was paid for. To add a paying request, add its rows to Rows().

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "realm/core/alliance.h"
#include "realm/core/realm.h"
#include "realm/features/items.h"
#include "realm/features/marches/marches.h"
#include "realm/features/raids/targets.h"
#include "realm/features/social/mail.h"
#include "realm/fights.h"
#include "records/arena_records.h"
#include "records/building_records.h"
#include "records/conquest_records.h"
#include "records/crystal_cave_records.h"
#include "records/equip_records.h"
#include "records/friend_records.h"
#include "records/game_command.h"
#include "records/guild_instance_records.h"
#include "records/guild_records.h"
#include "records/item_records.h"
#include "records/mail_records.h"
#include "records/march_records.h"
#include "records/market_records.h"
#include "records/player_records.h"
#include "records/purchase_records.h"
#include "records/quest_records.h"
#include "records/raid_records.h"
#include "records/research_records.h"
#include "records/reset_records.h"
#include "records/skill_records.h"
#include "records/speed_up_records.h"
#include "records/status_records.h"
#include "records/treasure_records.h"
#include "records/troop_records.h"
#include "records/victor_path_records.h"
#include "records/wall_records.h"
#include "records/workshop_records.h"
#include "tables/alliance_event_tables.h"
#include "tables/alliance_tables.h"
#include "tables/item_kinds.h"
#include "tables/item_tables.h"
#include "tables/lord_tables.h"
#include "tables/mode_tables.h"
#include "tables/purchase_tables.h"
#include "tables/quest_tables.h"
#include "tables/recipes.h"
#include "tables/reward_text.h"
#include "tables/rule_tables.h"
#include "tables/skill_tables.h"
#include "tables/troop_prices.h"
#include "tests/support/realm_test.h"
#include "troops/battle/simulation/combat_data.h"

namespace ostrevan::test {
namespace {

using namespace realm;
using namespace std::chrono_literals;

// The number of pieces at which these tests take a bag to be full. FillStore makes pieces up to
// this number less the room that is asked for.
constexpr size_t kMostSparePieces = 1'000;

// All that a price can take from a lord and a grant can give him, and one figure of the row's own (tries, levels).
struct Holdings {
    Wallet wallet;
    std::vector<std::pair<uint32_t, uint32_t>> items;
    std::vector<std::pair<Troop, uint32_t>> troops;
    std::vector<std::pair<Troop, uint32_t>> wounded;
    // Counted by asking the server for the equipment list, not read from the lord as the fields
    // above are.
    size_t pieces = 0;
    uint32_t diamonds_bought = 0;
    uint32_t vip_points = 0;
    // Stays 0 in both snapshots when a row has no figure of its own, so it never upsets the
    // comparison of a refused request.
    int64_t own = 0;

    // An item he does not hold counts as 0, so a row that grants him his first one compares 0 with
    // 1.
    uint32_t Items(uint32_t item) const {
        const auto found = std::ranges::find(items, item, &std::pair<uint32_t, uint32_t>::first);
        return found == items.end() ? 0 : found->second;
    }
    // The check that a refusal took nothing is this comparison. A field added to Holdings joins
    // that check for each row at once, provided Take fills it in.
    bool operator==(const Holdings&) const = default;
};

// Copies the stock in its own order, so a snapshot stays as it was while the lord's holdings go on
// changing. Two snapshots compare equal when they list the same pairs in the same order.
template <class Key>
std::vector<std::pair<Key, uint32_t>> ListOf(const Stock<Key>& stock) {
    return {stock.begin(), stock.end()};
}

// Declared ahead because the two types need each other: a Row's functions take the fixture, and
// the fixture's Take reads a Row.
class PriceTable;

// One request in one state. The test calls arrange, takes a snapshot, calls act and takes a second
// snapshot. After a result of 0 it asks granted, and after any other result the two snapshots must
// be equal. What arrange changes is therefore never counted as a price.
struct Row {
    std::string request;
    std::string state;
    // Puts the lord into the state. He is a veteran of his own, and any table row he needs is looked up here.
    std::function<void(PriceTable&)> arrange;
    // Makes the request (and waits, where the grant comes later), and returns its result.
    std::function<int32_t(PriceTable&)> act;
    // Whether all that was paid for is his, after a success.
    std::function<bool(PriceTable&, const Holdings& before, const Holdings& after)> granted;
    // The row's own figure, where the price or the grant is neither goods nor troops.
    std::function<int64_t(PriceTable&)> own = {};
};

// The first field of every paying reply.
int32_t ResultOf(const Bytes& reply) {
    // The bytes are copied because a byte buffer need not be aligned for an int32_t. A reply
    // shorter than four bytes leaves the result at 0, which reads as a success, so the row's
    // granted check still has to find the goods.
    int32_t result = 0;
    if (reply.size() >= sizeof result) std::memcpy(&result, reply.data(), sizeof result);
    return result;
}

// Both the fixture and the context that is handed to the rows' functions. The using declarations
// make PassTime and server public here, so that the lambdas and free functions outside the class
// can reach them.
class PriceTable : public RealmTest {
public:
    using RealmTest::PassTime;
    using RealmTest::server;

    // Set by each test before anything else is called, since Me() dereferences it. The tests put a
    // new lord here for each case, so one case's holdings do not reach the next.
    Lord* lord = nullptr;
    Holdings mark;  // what an arrangement notes before a price that the request is to give back
    // The id that an arrangement hands to the request: an offer, a waiting job, a shadow, a piece
    // of equipment or a packed daily quest. It is not cleared between rows, so an arrangement has
    // to set it before its act reads it.
    uint64_t chosen = 0;
    // Some arrangements also use it to carry another number over to act and granted, such as the
    // diamonds a march brings or the id of an item.
    int64_t counted = 0;  // daily quests that could be taken

    Lord& Me() { return *lord; }

    // Keeps only the result code of the reply. Callers that need a time, an id or a list from the
    // reply use server.Ask instead.
    template <class Request>
    int32_t Send(const Request& request) {
        return ResultOf(server.Act(Me(), request));
    }

    size_t Pieces() { return server.Ask<EquipList>(Me(), CTS_GAMECMD_GET_EQUIPMENT_T{}).units.size(); }

    Holdings Take(const Row& row) {
        // The values stand in the order of the fields of Holdings. Pieces() and many of the rows'
        // own figures are requests themselves, so taking a snapshot also talks to the server.
        return {Me().wallet, ListOf(Me().items),   ListOf(Me().troops), ListOf(Me().wounded),
                Pieces(),    Me().diamonds_bought, Me().vip_points,     row.own ? row.own(*this) : 0};
    }

    // Leaves room for `room` more pieces in his bag.
    void FillStore(size_t room) {
        // With 12 pieces held and room 2 it makes 986, which brings him to 998. The comparison
        // comes first because the subtraction is unsigned and would wrap if he already held more
        // than that.
        const size_t held = Pieces();
        if (held + room < kMostSparePieces)
            MakeEquipment(Me(), 101, static_cast<uint32_t>(kMostSparePieces - room - held));
    }

    // The army fields of the requests carry the stacks as raw bytes, one record after another.
    std::vector<uint8_t> ArmyData(const Stacks& stacks) { return DataConvert::StructArrayToByte(std::span(stacks)); }

    // Until the next midnight of the realm's calendar, and a minute past it.
    void PassMidnight() { PassTime(std::chrono::seconds(kDay - server.World().Now() % kDay + 60)); }

    // Accepts and gives up daily quests until no more may be accepted, and counts them.
    int64_t UseDailyQuests() {
        // Ends when nothing is offered or an acceptance is refused, and returns the number
        // accepted. It uses the quests up as it counts them, so a second call on the same day
        // starts from what the first one left.
        int64_t accepted = 0;
        for (;;) {
            const auto offered = server.Ask<DailyQuests>(Me(), CTS_GAMECMD_GET_DAILY_QUEST_T{}).units;
            if (offered.empty()) return accepted;
            if (Send(CTS_GAMECMD_ACCEPT_DAILY_QUEST_T{.nType3 = offered.front().nType1}) != 0) return accepted;
            ++accepted;
            // Given up at once, so that no quest is in hand when the next pass tries to accept
            // one. Its own result does not matter to the count.
            Send(CTS_GAMECMD_ABANDON_DAILY_QUEST_T{});
        }
    }

    // The result of a redemption, which comes as a push: the lord must be online.
    int32_t Redeem(const std::string& receipt) {
        // Clears what was pushed earlier, so that the loop below can only find the answer to this
        // receipt.
        Me().TakePushes();
        server.Act(Me(), CTS_GAMECMD_STORE_BILL_T{.szBill5 = receipt});
        for (const Bytes& record : Me().TakePushes()) {
            // Each pushed record is a head followed by its payload. Records of other commands are
            // skipped, and the result is read from the first four bytes behind the head.
            const auto head = DataConvert::ByteToStruct<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>(record);
            if (!head || head->nGameCmd2 != GAME_MSG::GAMECMD_RECHARGE_DIAMOND) continue;
            return ResultOf(Bytes(record.begin() + WireSize<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>(), record.end()));
        }
        // Marks the test as failed. The 0 that follows would otherwise look like a purchase that
        // went through.
        ADD_FAILURE() << "no answer to the receipt";
        return 0;
    }
};

const RechargeDiamond& FirstPackage() { return CommonMB::RechargeDiamond_Map.begin()->second; }

// Builds a receipt that names the package by its number of diamonds, as in "order-17 <prefix>500
// pack token" for 500. The new id makes each receipt different, so a purchase is not mistaken for
// one already credited. To try the same purchase twice, keep the string.
std::string ReceiptFor(PriceTable& t, const RechargeDiamond& package) {
    return "order-" + std::to_string(t.server.World().NewId()) + " " + std::string(kDiamondProductPrefix) +
           std::to_string(package.DiamondNum) + " pack token";
}

// Grants that the state makes impossible: the request can only be refused.
bool Never(PriceTable&, const Holdings&, const Holdings&) { return false; }

// Asks for the exact number. With 998 pieces before and three paid for, 1,001 must be there
// afterwards; a forge that filled the bag to 1,000 and dropped the third would fail.
auto PiecesGained(size_t count) {
    return [count](PriceTable&, const Holdings& before, const Holdings& after) {
        return after.pieces == before.pieces + count;
    };
}

// For rows whose grant shows only in their own figure, such as tries left. The earlier figure is
// read after the arrangement, so tries used up there are already gone from it.
auto OwnGained(int64_t count) {
    return
        [count](PriceTable&, const Holdings& before, const Holdings& after) { return after.own == before.own + count; };
}

// Everything noted before the job was queued is back.
bool AllBack(PriceTable& table, const Holdings&, const Holdings& after) { return after == table.mark; }

uint32_t ConquestTries(PriceTable& table) {
    return table.server
        .Ask<STC_GAMECMD_GET_WORLD_CONQUEST_STATUS_T>(table.Me(), CTS_GAMECMD_GET_WORLD_CONQUEST_STATUS_T{})
        .nLeftNum6;
}

// Each pass must use up a try, or the loop would not end. The conquest just begun is left again in
// the same pass, so that the next one can be started.
void UseConquestTries(PriceTable& table) {
    while (ConquestTries(table) > 0) {
        table.Send(CTS_GAMECMD_START_COMBAT_WORLDCONQUEST_T{.nStage3 = 1,
                                                            .nArmyData7 = table.ArmyData(BestStacks(table.Me()))});
        table.Send(CTS_GAMECMD_DESTROY_WORLD_CONQUEST_T{});
    }
}

// Hires the first shadow offered.
int32_t HireShadow(PriceTable& table) {
    // Sends no army of his own, only the shadow's id, which the row must have put in chosen
    // beforehand.
    return table.Send(CTS_GAMECMD_START_COMBAT_WORLDCONQUEST_T{.nStage3 = 1, .nShadowID5 = table.chosen});
}

uint64_t FirstShadow(PriceTable& table) {
    return table.server.Ask<ShadowList>(table.Me(), CTS_GAMECMD_GET_SHADOW_LIST_T{}).units.at(0).nAccountID1;
}

// A lord without an alliance has no instance to ask about. He counts as having 0 tries, which lets
// the row without an alliance compare its two snapshots.
uint32_t InstanceTries(PriceTable& table) {
    if (!table.Me().alliance) return 0;
    return table.server.Ask<InstanceStatus>(table.Me(), CTS_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T{}).head.nLeftNum2;
}

// The first piece that his workshop can make.
auto ForgeableRow(PriceTable& table) {
    // Gives an iterator into the table that its callers dereference without a check, so the lord's
    // workshop must be high enough for at least one piece.
    const uint32_t level = table.Me().BuildingLevel(kWorkshop);
    return std::ranges::find_if(CommonMB::EquipMakeInfo_Map,
                                [&](const auto& entry) { return entry.second.WorkShopLevel <= level; });
}

// Leaves room for `room` pieces, and gives him the materials for `count`.
void ReadyToForge(PriceTable& table, size_t room, uint32_t count) {
    // Takes room and count apart, so that the bag can be the only thing in the way: with room 2
    // and count 3 he can pay for three pieces but has a place for two.
    table.FillStore(room);
    const Recipe recipe = Recipe::Of(ForgeableRow(table)->second, table.Me().BuildingLevel(kWorkshop));
    // Multiplied in 64 bits, so that a large count cannot wrap before it is added.
    for (const ItemUnit& each : recipe.materials) table.Me().items.Add(each.nExcelID1, uint64_t{each.nNum2} * count);
    table.Me().items.Add(ItemExcelID::MEDAL, uint64_t{recipe.medals} * count);
}

// Forges them, and waits for them.
int32_t Forge(PriceTable& table, uint32_t count) {
    const auto row = ForgeableRow(table);
    const auto reply = table.server.Ask<MakeEquipmentReply>(
        table.Me(), CTS_GAMECMD_MAKE_EQUIPMENT_T{.nExcelID3 = row->first, .nNum4 = count});
    // Waits one second longer than the job takes, so that the pieces are in the bag when the
    // second snapshot is made.
    table.PassTime(std::chrono::seconds(reply.head.nTime9 + 1));
    return static_cast<int32_t>(reply.head.nRst1);
}

// Queues a first job, which starts, and notes what he holds before a second, which waits: its queue id is kept.
template <class Request, class Reply>
void QueueTwo(PriceTable& table, const Request& first, const Request& second, uint32_t Reply::*queue_id) {
    // The order matters. The first job is paid for before the mark is taken and the second after
    // it, so the mark is what he must hold again once the waiting job is taken out.
    table.Send(first);
    // Uses an empty Row, whose own figure is 0. Rows that compare with this mark through AllBack
    // must therefore have no figure of their own either.
    table.mark = table.Take({});
    // The reply types keep the queue id in differently named fields, so the caller says which one
    // to read.
    table.chosen = table.server.Ask<Reply>(table.Me(), second).*queue_id;
}

// The first technology whose next level he can research now.
std::vector<uint32_t> Researchable(PriceTable& table) {
    std::vector<uint32_t> found;
    for (const auto& [technology, levels] : CommonMB::TechInfo_Map) {
        // Looks one level above what he has: with none learned it looks for level 1. Reaching the
        // end means that the technology has no further level.
        const auto next = levels.find(table.Me().technologies.Count(technology) + 1);
        if (next == levels.end() || next->second.UniversityLevel > table.Me().BuildingLevel(kUniversity)) continue;
        found.push_back(technology);
    }
    // Lists all that qualify, in the order of the table. The rows that queue two studies need at
    // least two entries here.
    return found;
}

const WorldConquestInfo& InfoOfStage(uint32_t stage) { return CommonMB::WorldConquestInfo_Map.at(stage); }

uint32_t CommandLevel(PriceTable& table) { return table.Me().skills.Count(kCommandSkill); }

auto TroopsGained(Troop troop, uint32_t count) {
    // Reads the count of troops now from the lord himself and the earlier one from the snapshot,
    // where a missing troop counts as 0. The sum is made in 64 bits, so a count close to the limit
    // cannot wrap around and match by accident.
    return [troop, count](PriceTable& table, const Holdings& before, const Holdings&) {
        const auto held = [&](const Holdings& holdings) {
            const auto found = std::ranges::find(holdings.troops, troop, &std::pair<Troop, uint32_t>::first);
            return found == holdings.troops.end() ? uint64_t{0} : uint64_t{found->second};
        };
        return uint64_t{table.Me().troops.Count(troop)} == held(before) + count;
    };
}

// The first item of that use, in the order of the table.
uint32_t FirstItemOf(UseItemType use) {
    // An item without a shop price is passed over, because some rows buy the item in the same
    // request that uses it.
    const auto found = std::ranges::find_if(CommonMB::ItemInfo_Map, [use](const auto& entry) {
        return UseOf(entry.second) == use && ZelCmn::GetShopInfo(entry.first).Price > 0;
    });
    // An id of 0 means that the table has no such item.
    return found == CommonMB::ItemInfo_Map.end() ? 0 : found->first;
}

// Fills all five parts, diamonds included. A request priced in diamonds can still be paid for in
// this state, so a refusal is due to the lack of room.
void FillWallet(PriceTable& table) { table.Me().wallet = {kMaxAmount, kMaxAmount, kMaxAmount, kMaxAmount, kMaxAmount}; }

uint32_t ArenaTries(PriceTable& table) {
    return table.server.Ask<ArenaOpponents>(table.Me(), CTS_GAMECMD_GET_ARENA_INFO_T{}).head.nLeftFightTimes4;
}

// Uploads his best army and fights the first opponent offered until no try is left.
void UseArenaTries(PriceTable& table) {
    table.Send(CTS_GAMECMD_UPLOAD_ARENA_T{.nArmyData4 = table.ArmyData(BestStacks(table.Me()))});
    for (;;) {
        const auto info = table.server.Ask<ArenaOpponents>(table.Me(), CTS_GAMECMD_GET_ARENA_INFO_T{});
        // Also stops when no opponent is offered, since there is then nobody to fight and the loop
        // could not go on.
        if (info.head.nLeftFightTimes4 == 0 || info.units.empty()) return;
        table.Send(CTS_GAMECMD_START_COMBAT_ARENA_T{.nObjID3 = info.units.front().nAccountID2});
        // Lets ChallengeCD seconds and one more go by after each fight before the next one is
        // asked for.
        table.PassTime(std::chrono::seconds(CommonMB::Arena_Info.ChallengeCD + 1));
    }
}

uint32_t VictorPathTries(PriceTable& table) {
    return table.server.Ask<STC_GAMECMD_GET_VICTOR_PATH_STATUS_T>(table.Me(), CTS_GAMECMD_GET_VICTOR_PATH_STATUS_T{})
        .nLeftNum2;
}

// Fights the same first level over and over. The loop relies on each fight using a try, whether or
// not it brings anything new.
void UseVictorPathTries(PriceTable& table) {
    while (VictorPathTries(table) > 0) {
        table.Send(CTS_GAMECMD_START_COMBAT_VICTORPATH_T{
            .nStage3 = 1, .nLevel4 = 1, .nArmyData6 = table.ArmyData(BestStacks(table.Me()))});
    }
}

// Reads the team's id from the member's own status, so it must be asked for a lord who is already
// in the team.
uint64_t TeamOf(PriceTable& table, Lord& member) {
    return table.server
        .Ask<STC_GAMECMD_GET_BURIED_TREASURE_STATUS_T>(member, CTS_GAMECMD_GET_BURIED_TREASURE_STATUS_T{})
        .nInstanceID2;
}

uint32_t TreasureTries(PriceTable& table) {
    return table.server
        .Ask<STC_GAMECMD_GET_BURIED_TREASURE_STATUS_T>(table.Me(), CTS_GAMECMD_GET_BURIED_TREASURE_STATUS_T{})
        .nLeftNum5;
}

// Leads a hunt of the first stage alone, with his best army.
int32_t Hunt(PriceTable& table) {
    // A refused creation is returned at once, so that a caller sees why no hunt took place.
    // Otherwise the result is that of the start, and the army must be set in between.
    if (const int32_t refused = table.Send(CTS_GAMECMD_CREATE_BURIED_TREASURE_T{.nStage3 = 1})) return refused;
    table.Send(CTS_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T{.ArmyBuff4 = table.ArmyData(BestStacks(table.Me()))});
    return table.Send(CTS_GAMECMD_START_BURIED_TREASURE_T{});
}

void UseTreasureTries(PriceTable& table) {
    while (TreasureTries(table) > 0) {
        Hunt(table);
        // Leaves the hunt an hour and then forces him out of it, so that he is free to lead the
        // next one.
        table.PassTime(1h);
        table.Send(CTS_GAMECMD_EXIT_BURIED_TREASURE_T{.bForceExit3 = 1});
    }
}

// The newest offer on the market.
MarketResourceDeal_Browse NewestOffer(PriceTable& table) {
    // A page of one holds the newest offer. Using at(0) makes an empty market throw instead of
    // handing out a made-up offer.
    return table.server
        .Ask<OfferPage>(table.Me(), CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T{.nOfferResType3 = RESOURCE_TYPE::ALL,
                                                                         .nRequireResType4 = RESOURCE_TYPE::ALL,
                                                                         .nPageSize6 = 1})
        .units.at(0);
}

// The oldest offer that he has posted, or 0.
uint64_t OwnOffer(PriceTable& table) {
    // Browses only his own offers. The list runs from the newest to the oldest, so the last entry
    // is the oldest, as long as he has no more than the 100 that fit on the page.
    const auto own =
        table.server
            .Ask<OfferPage>(table.Me(), CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T{.nOfferResType3 = RESOURCE_TYPE::ALL,
                                                                             .nRequireResType4 = RESOURCE_TYPE::ALL,
                                                                             .nPageSize6 = 100,
                                                                             .bSelf7 = 1})
            .units;
    return own.empty() ? 0 : own.back().nEventID1;
}

// Raises the first farm that may rise, and answers with the job's id.
uint64_t BuildAFarm(PriceTable& table) {
    for (const auto& [place, building] : table.Me().buildings) {
        // Skips farms that have reached the level of his castle.
        if (building.type != kFarm || building.level >= table.Me().BuildingLevel(kCastle)) continue;
        // Tries one farm after another until a job is accepted. The 0 returned after the loop
        // means that none could be raised.
        const auto reply = table.server.Ask<STC_GAMECMD_BUILD_BUILDING_T>(
            table.Me(), CTS_GAMECMD_BUILD_BUILDING_T{.nExcelID3 = static_cast<uint32_t>(kFarm), .nAutoID4 = place});
        if (reply.nRst1 == STC_GAMECMD_BUILD_BUILDING_T::enum_rst::RST_OK) return reply.nEventID2;
    }
    return 0;
}

// Posts an offer of 1,000 food for 1,000 ore, and answers with its id, or 0 when he has none posted.
uint64_t PostFoodForOre(PriceTable& table) {
    // Raises his food to a million if he has less, so that the offer cannot fail for want of
    // goods. Food above that is left as it is.
    table.Me().wallet.food = std::max(table.Me().wallet.food, 1'000'000u);
    table.Send(CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T{.nResType3 = RESOURCE_TYPE::FOOD,
                                                      .nResNum4 = 1'000,
                                                      .nRequireResType5 = RESOURCE_TYPE::ORE,
                                                      .nRequireResNum6 = 1'000});
    // Answers with his oldest offer, not necessarily the one just posted, so he should have none
    // before the call.
    return OwnOffer(table);
}

auto ItemsGained(uint32_t item, uint32_t count) {
    // Exact in both directions: a purchase cut at the cap fails, and so does one that gives too
    // many. The sums are made in 64 bits so that they cannot wrap.
    return [item, count](PriceTable&, const Holdings& before, const Holdings& after) {
        return uint64_t{after.Items(item)} == uint64_t{before.Items(item)} + count;
    };
}

// Gives him the crystals to cut `count` diamonds.
void ReadyToCutDiamonds(PriceTable& table, uint32_t count) {
    // The recipe depends on the level of his workshop, so the lord must already have the level at
    // which he will cut.
    const Recipe recipe = Recipe::Of(CommonMB::WorkShopCrystalItem_Info, table.Me().BuildingLevel(kWorkshop));
    for (const ItemUnit& each : recipe.materials) table.Me().items.Add(each.nExcelID1, uint64_t{each.nNum2} * count);
}

// Cuts them, and waits for them unless told not to.
int32_t CutDiamonds(PriceTable& table, uint32_t count, bool wait = true) {
    const auto reply = table.server.Ask<MakeDiamondReply>(table.Me(), CTS_GAMECMD_MAKE_DIAMOND_T{.nNum3 = count});
    // Without the wait the job goes on running when this returns. Rows use that to have diamonds
    // on their way whose room must stay free.
    if (wait) table.PassTime(std::chrono::seconds(reply.head.nTime4 + 1));
    return static_cast<int32_t>(reply.head.nRst1);
}

// Queues two jobs of the first workshop item, the second waiting (its queue id is kept), and names the item.
uint32_t QueueTwoWorkshopJobs(PriceTable& table) {
    const WorkShopItem& row = CommonMB::WorkShopItem_List.at(0);
    // Materials for two jobs, since the second is paid for when it is queued, not when it starts.
    for (const ItemUnit& each : Recipe::Of(row).materials) table.Me().items.Add(each.nExcelID1, each.nNum2 * 2);
    const CTS_GAMECMD_MAKE_ITEM_T job{.nExcelID3 = row.ExcelID, .nNum4 = 1};
    // The first job occupies the workshop and the second waits behind it, so two of the product
    // are on their way when this returns.
    QueueTwo(table, job, job, &STC_GAMECMD_MAKE_ITEM_T::nQueueID5);
    return row.ExcelID;
}

std::vector<LotteryUnit> HighDrawPrizes(PriceTable& table) {
    return table.server
        .Ask<LotteryContent>(table.Me(), CTS_GAMECMD_GET_LOTTERY_CONTENT_T{.nType3 = DrawType::HIGH_DRAW})
        .units;
}

// The first troop that the first muster chest holds, and how many.
std::pair<Troop, uint32_t> MusterChestTroops() {
    // The item's text holds groups of three numbers: type, level and count. A group of 1, 3, 50
    // gives fifty troops of type 1 and level 3. Later groups are ignored here.
    const auto fields = ParseNumberGroups(ZelCmn::GetItemInfo(FirstItemOf(UseItemType::ARMYCHEST)).ItemStr, 3).at(0);
    return {{fields[0], fields[1]}, fields[2]};
}

// Buys tries of the given command with diamonds, and lets the day change before they are used.
auto BuyTriesBeforeMidnight(GAME_MSG command) {
    return [command](PriceTable& t) {
        // The result belongs to the purchase, which is made before the day changes. The row's
        // granted check then looks at the tries that are left on the new day.
        const int32_t result = t.Send(ResetTriesRequest{.nGameCmd2 = command, .bUseDiamond3 = 1});
        t.PassMidnight();
        return result;
    };
}

bool IsSummoned(uint32_t type, uint32_t level) {
    return ZelCmn::GetSpecialTroopServerControlOn(kServerId, type, level).Value != 0;
}

// The first troop that the altar summons and can raise a step.
Troop Summoned() {
    for (const SpecialTroopInfo& row : CommonMB::SpecialTroopInfo_List) {
        // Both levels must be switched on for this server: the lower for the summoning row and the
        // higher for the upgrade row. If no troop qualifies, an empty Troop comes back.
        if (IsSummoned(row.ID, row.Level) && IsSummoned(row.ID, row.Level + kSpecialLevelStep))
            return {row.ID, row.Level};
    }
    return {};
}

Troop SummonedUpgraded() { return {Summoned().type, Summoned().level + kSpecialLevelStep}; }

// The medals and runes for `count` of the altar's troops at the given price.

void GiveAltarItems(PriceTable& table, const TroopPrice& price, uint32_t count) {
    for (const ItemUnit& each : {price.medals, price.runes}) {
        // A price may lack medals or runes. A part of 0 is skipped, so no item is added for it.
        if (each.nNum2 != 0) table.Me().items.Add(each.nExcelID1, uint64_t{each.nNum2} * count);
    }
}

const SpecialTroopInfo& AltarRow(Troop troop) { return ZelCmn::GetSpecialTroopInfoFromMb(troop.type, troop.level); }

// The kind and seconds that an item of status gives.
std::vector<uint32_t> StatusOf(uint32_t item) { return ParseNumberGroups(ZelCmn::GetItemInfo(item).ItemStr, 2).at(0); }

int64_t StatusSecondsLeft(PriceTable& table) {
    const uint32_t status = StatusOf(FirstItemOf(UseItemType::STATUS))[0];
    // Finds the status by its kind among those running. A status that is not running has 0 seconds
    // left, so the same figure serves before and after the first use.
    for (const StatusUnit& unit : table.server.Ask<StatusList>(table.Me(), CTS_GAMECMD_GET_STATUS_T{}).units) {
        if (unit.nExcelID2 == status) return unit.nLeftTime3;
    }
    return 0;
}

int64_t ShadowsOffered(PriceTable& table) {
    return static_cast<int64_t>(table.server.Ask<ShadowList>(table.Me(), CTS_GAMECMD_GET_SHADOW_LIST_T{}).units.size());
}

// The map is ordered by level, so its last key is the highest level there is.
uint32_t TopLevel() { return CommonMB::CharLevelExp_Map.rbegin()->first; }

// The medal that hatching an egg takes, and how many for one.
LootUnit HatchingPrice(uint32_t egg) { return ParseItemRewards(ZelCmn::GetItemInfo(egg).ItemStr).at(0); }

// Accepts the first daily quest offered, and notes which it is.
const DailyQuestInfo& AcceptFirstDaily(PriceTable& table) {
    // Throws if no quest is offered. That keeps a row from going on without the quest that it is
    // about.
    const auto offered = table.server.Ask<DailyQuests>(table.Me(), CTS_GAMECMD_GET_DAILY_QUEST_T{}).units.at(0);
    table.Send(CTS_GAMECMD_ACCEPT_DAILY_QUEST_T{.nType3 = offered.nType1});
    // Packs type and stars into one number: type 7 with 3 stars becomes 703. ChosenDaily takes it
    // apart again, 703 / 100 = 7 and 703 % 100 = 3, which works while the stars stay below 100.
    table.chosen = offered.nType1 * 100 + offered.nStar2;
    return ZelCmn::GetDailyQuestFromMb(offered.nType1, offered.nStar2);
}

const DailyQuestInfo& ChosenDaily(PriceTable& table) {
    return ZelCmn::GetDailyQuestFromMb(static_cast<uint32_t>(table.chosen / 100),
                                       static_cast<uint32_t>(table.chosen % 100));
}

// Every item of the quest's reward, and its goods less the price paid.
bool DailyRewardGained(PriceTable& table, const Holdings& before, const Holdings& after) {
    // Looks the reward up from the packed id, so the quest must have been accepted through
    // AcceptFirstDaily.
    const DailyQuestInfo& reward = ChosenDaily(table);
    Wallet expected = before.wallet;
    expected.Add(Goods::ResourcesOf(reward));
    for (const LootUnit& unit : LootOf(reward)) {
        // An item given short fails at once. The sum is made in 64 bits because the row sets these
        // items to the most that can be held.
        if (unit.nType1 == LOOT_TYPE::ITEM &&
            uint64_t{after.Items(unit.nExtData2)} != uint64_t{before.Items(unit.nExtData2)} + unit.nNum3)
            return false;
    }
    // Compares food, wood and ore only. Diamonds are left out because the price is paid in them.
    return after.wallet.food == expected.food && after.wallet.wood == expected.wood && after.wallet.ore == expected.ore;
}

std::vector<uint32_t> DonationReward() {
    // The first pair of numbers in the reward's text: the item and how many of it.
    return ParseNumberGroups(ZelCmn::GetGuildDonationInfo(1).RewardItem, 2).at(0);
}

void ReadyToDonateWithRewardAtMost(PriceTable& table) {
    table.server.World().FindAlliance("DawnWardens")->Admit(table.Me());
    // He has an alliance and plenty of food, so the reward item at its limit is the only thing
    // that can stand in the way of the donation.
    table.Me().items.Set(DonationReward()[0], kMostHeld);
    table.Me().wallet.food = 10'000'000;
}

bool DonationRewardGained(PriceTable&, const Holdings& before, const Holdings& after) {
    // Looks only at the reward item. The food that was given is the price and is expected to be
    // gone.
    const auto reward = DonationReward();
    return uint64_t{after.Items(reward[0])} == uint64_t{before.Items(reward[0])} + reward[1];
}

const Troop kMilitia{1, 1};

// Stations ten militiamen away from his roster, and leaves room at home for five more beside them.
auto StationTen(std::function<int32_t(PriceTable&, const std::vector<uint8_t>&)> station) {
    return [station](PriceTable& t) {
        // A hundred are enough to send ten away. The number at home is set again below, after the
        // ten have left.
        t.Me().troops.Set(kMilitia, 100);
        EXPECT_EQ(station(t, t.ArmyData({{0, 0, kMilitia.type, kMilitia.level, 10}})), 0);
        // With ten away this leaves five places: (max - 15) + 10 = max - 5. A batch of ten would
        // go five over the limit once the ten come home, so it may not be accepted on the strength
        // of the fifteen places that seem free at home.
        t.Me().troops.Set(kMilitia, kMaxAmount - 15);
    };
}

// Trains ten militiamen and, if he may, waits for them and calls the troops away home.
auto TrainAndCallHome(std::function<void(PriceTable&)> call_home) {
    return [call_home](PriceTable& t) {
        const auto reply = t.server.Ask<STC_GAMECMD_CONSCRIPT_ARMY_T>(
            t.Me(), CTS_GAMECMD_CONSCRIPT_ARMY_T{.nExcelID3 = kMilitia.type, .nLevel4 = kMilitia.level, .nNum5 = 10});
        // The troops are called home only if the training was accepted. The row then expects
        // twenty more than before: the ten trained and the ten that come back. A refused training
        // leaves them where they are, so the snapshots stay equal.
        if (reply.nRst1 == STC_GAMECMD_CONSCRIPT_ARMY_T::enum_rst::RST_OK) {
            t.PassTime(std::chrono::seconds(reply.nUseTime7 + 1));
            call_home(t);
        }
        return static_cast<int32_t>(reply.nRst1);
    };
}

constexpr uint32_t kFirstSeededCave = 5;  // held by EmberCourt's chief

// Null once he has no march out. It finds a march by its lord alone, so it suits lords who have
// one march at a time.
const March* OwnMarch(PriceTable& table) {
    return FindMarch(table.server.World(), [&](const March& march) { return march.lord == &table.Me(); });
}

// Until his march sets out for home, or the day is out.
const March* Homeward(PriceTable& table) {
    // Goes forward in steps of five seconds so as to catch the homeward leg before the march is
    // home. The 1,440 steps cover two hours of the realm's time, and a march still outward after
    // that gives null.
    for (int step = 0; step < 24 * 60; ++step) {
        const March* march = OwnMarch(table);
        // Null here means that the march is gone altogether, so callers must check the result
        // before they read its loot.
        if (!march || march->leg == Leg::kHomeward) return march;
        table.PassTime(std::chrono::seconds(5));
    }
    return nullptr;
}

// Storms the nearest holy city, whose guard is thinned to be beaten.
void StormHolyCity(PriceTable& table) {
    const Tile tile = TilesOf(table.server.World(), TileKind::kHolyCity).at(0);
    // Cuts each stack of the guard to ten, so that his best army wins and there are spoils to
    // carry. The change stays in the world after the storming.
    for (ArmyDeploy& stack : TargetAt(table.server.World(), tile, TileKind::kHolyCity)->guard) stack.nNum5 = 10;
    EXPECT_EQ(table.Send(CTS_GAMECMD_START_COMBAT_CUP_WAR_T{
                  .nPosX3 = tile.x, .nPosY4 = tile.y, .nArmyData6 = table.ArmyData(BestStacks(table.Me()))}),
              0);
}

uint32_t DiamondsCarried(const March& march) {
    // Adds up all diamond units, since a load may hold more than one of them.
    uint32_t diamonds = 0;
    for (const LootUnit& unit : march.loot)
        if (unit.nType1 == LOOT_TYPE::DIAMOND) diamonds += static_cast<uint32_t>(unit.nNum3);
    return diamonds;
}

// Claims the first row of the victor path's chain of lord quests until the one that gives a piece is next.
void ReadyToClaimAPieceForTheVictorPath(PriceTable& table) {
    constexpr uint32_t kVictorPath = static_cast<uint32_t>(CharQuestKind::VictorPath);
    for (const CharQuestInfo& quest : CommonMB::CharQuestInfo_List) {
        if (quest.Type != static_cast<int32_t>(kVictorPath)) continue;
        // Stops before claiming this quest, so that it is the next in the chain when the row asks
        // for it.
        if (!quest.EquipStr.empty()) break;
        ASSERT_EQ(table.Send(CTS_GAMECMD_FINISH_CHAR_QUEST_T{.nType3 = kVictorPath}), 0) << quest.Desc;
    }
    // The store is filled last, after the claims that must succeed, so the full store can only
    // affect the quest that gives a piece.
    table.FillStore(0);
}

// The quest at the head of the victor path's chain, so a claim that moved the chain on is seen.
int64_t VictorPathQuestToClaim(PriceTable& table) {
    for (const CharQuest& quest : table.server.Ask<CharQuests>(table.Me(), CTS_GAMECMD_GET_CHAR_QUEST_T{}).units)
        if (quest.nType1 == static_cast<uint32_t>(CharQuestKind::VictorPath))
            return int64_t{quest.nVal2} << 32 | quest.nExtVal3;
    return -1;
}

int64_t TreeIsRipe(PriceTable& table) {
    // Gives 1 while the fruit can be taken and 0 otherwise, so a refused harvest that used up the
    // fruit would show as a change.
    return table.server.Ask<STC_GAMECMD_GET_WISH_TREE_T>(table.Me(), CTS_GAMECMD_GET_WISH_TREE_T{}).bCanFetch2;
}

// Other lords give his tree all its water, and it ripens.
void RipenTree(PriceTable& table) {
    for (uint32_t each = 0; each < kWishTreeWaterings; ++each) {
        // The visitors' names are built from his own, which keeps them apart from those of other
        // rows in the same world.
        Lord& visitor = table.server.AddLord(table.Me().name + "Waterer" + std::to_string(each));
        table.server.Act(visitor, CTS_GAMECMD_WATER_WISH_TREE_T{.nObjID3 = table.Me().id});
    }
    table.PassTime(2h);
    // Checks that the tree really is ripe. An unripe one would be refused as well, and the row
    // would then say nothing about the full wallet.
    ASSERT_EQ(TreeIsRipe(table), 1);
}

int64_t AllianceGiftsWaiting(PriceTable& table) {
    return static_cast<int64_t>(
        table.server.Ask<GuildGiftList>(table.Me(), CTS_GAMECMD_GET_RECHARGE_GUILD_AWARD_T{}).units.size());
}

// An ally's purchase sends him a box, whose id is kept.
void ReadyAnAllianceGift(PriceTable& table) {
    table.server.World().FindAlliance("DawnWardens")->Admit(table.Me());
    // Announces the purchase on the lord himself, so no second lord and no receipt are needed. The
    // box then turns up in his own list, from which its id is read.
    table.Me().Announce(DiamondsBought{.count = 100, .alliance_gift = true});
    table.chosen =
        table.server.Ask<GuildGiftList>(table.Me(), CTS_GAMECMD_GET_RECHARGE_GUILD_AWARD_T{}).units.at(0).nEventID1;
}

// He founds an alliance of his own and clears its first stage, whose chest then waits for him.
void ReadyAnInstanceChest(PriceTable& table) {
    // The alliance takes its name from the lord, so that each row founds a new one whose first
    // stage has not been cleared.
    table.server.World().FoundAlliance(table.Me().name + "Band", table.Me());
    table.Send(
        CTS_GAMECMD_START_COMBAT_ELITECHALLENGE_T{.nStage3 = 1, .nArmyData5 = table.ArmyData(BestStacks(table.Me()))});
    // Without a cleared stage there would be no chest, and the claim would be refused for that
    // reason and not for the full bag.
    ASSERT_EQ(
        table.server.Ask<InstanceStatus>(table.Me(), CTS_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T{}).units.at(0).bFinished4,
        1);
}

int64_t InstanceChestShut(PriceTable& table) {
    // Gives 1 while the chest waits and 0 once it has been fetched, so a refused claim that still
    // used up the chest would be noticed.
    return table.server.Ask<InstanceStatus>(table.Me(), CTS_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T{})
               .units.at(0)
               .bFetched5 == 0;
}

int64_t LoginGiftsDue(PriceTable& table) {
    return table.server.Ask<STC_GAMECMD_GET_ONLINE_QUEST_T>(table.Me(), CTS_GAMECMD_GET_ONLINE_QUEST_T{}).nRecordNum3;
}

int32_t ClaimTodaysGift(PriceTable& table) {
    // The claim names the gift by its type and index, both taken from the first day's row of the
    // table, so it suits a lord on his first day.
    const ContinuesLoginReward& gift = ZelCmn::GetNextDayReward(1);
    return table.Send(CTS_GAMECMD_FINISH_ONLINE_QUEST_T{.nType3 = gift.QuestType, .nVal4 = gift.ComplexIndex});
}

// Builds the whole table before any row is run. Most work sits in lambdas and waits, but arguments
// such as Summoned() or BT_Cfg.BattleNum are read at once, so the game's tables must be loaded by
// then. The rows share one world and run in this order: each gets a new lord, while changes made
// to other lords, to alliances and to the market remain for the rows after it.
std::vector<Row> Rows() {
    return {
        // The equipment store.
        {"forge (6007)", "store full", [](PriceTable& t) { ReadyToForge(t, 0, 1); },
         [](PriceTable& t) { return Forge(t, 1); }, PiecesGained(1)},
        {"forge (6007)", "room for one less than asked", [](PriceTable& t) { ReadyToForge(t, 2, 3); },
         [](PriceTable& t) { return Forge(t, 3); }, PiecesGained(3)},
        {"the limited-time shop (22002)", "store full", [](PriceTable& t) { t.FillStore(0); },
         [](PriceTable& t) {
             return t.Send(
                 CTS_GAMECMD_BUY_IN_TIMED_STORE_T{.nType3 = GoodsType::kEquipment, .nExcelID4 = 404, .nNum5 = 1});
         },
         PiecesGained(1)},
        {"the limited-time shop (22002)", "room for one less than asked", [](PriceTable& t) { t.FillStore(1); },
         [](PriceTable& t) {
             // Two pieces with one place free. A shop that delivered one and charged for both
             // would show a gain of one where two are required.
             return t.Send(
                 CTS_GAMECMD_BUY_IN_TIMED_STORE_T{.nType3 = GoodsType::kEquipment, .nExcelID4 = 302, .nNum5 = 2});
         },
         PiecesGained(2)},

        // A chest that may hold a piece, opened with no room for one, would be a gamble on losing it.
        {"a mystery chest (5107)", "store full",
         [](PriceTable& t) {
             // The store is filled and ten chests are handed to him, which are then opened in one
             // request. The request must refuse them together, for if one were opened before the
             // refusal, the number of chests would change.
             t.FillStore(0);
             t.Me().items.Set(9001, 10);
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_USE_ITEM_BOX_RAND_T{.nExcelID3 = 9001, .nNum4 = 10}); }, Never},
        {"a conquest stage won (12400)", "store full", [](PriceTable& t) { t.FillStore(0); },
         [](PriceTable& t) {
             return t.Send(
                 CTS_GAMECMD_START_COMBAT_WORLDCONQUEST_T{.nStage3 = 1, .nArmyData7 = t.ArmyData(BestStacks(t.Me()))});
         },
         [](PriceTable&, const Holdings& before, const Holdings& after) {
             // A stage that drops no equipment may be played with a full store. If it does drop
             // some, a success must show one more piece, which a full bag cannot take.
             return InfoOfStage(1).DropEquipList.empty() || after.pieces == before.pieces + 1;
         }},

        // Counters at their limit.
        {"buying an item (5003)", "counter at its cap", [](PriceTable& t) { t.Me().items.Set(3002, kMostHeld); },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_BUY_ITEM_T{.nExcelID3 = 3002, .nNum4 = 1}); },
         [](PriceTable&, const Holdings& before, const Holdings& after) {
             // Passes only if the item went above the limit it was set to, so for a capped counter
             // the expected outcome is a refusal.
             return after.Items(3002) == before.Items(3002) + 1;
         }},

        // The other modes' bought tries, across the day's change.
        {"an arena fight bought (21002)", "the day's change before the fight", UseArenaTries,
         [](PriceTable& t) {
             const int32_t result = t.Send(CTS_GAMECMD_BUY_ARENA_FIGHT_T{});
             // The day changes between buying and counting. A bought fight that was kept with the
             // day's own number would be wiped out here.
             t.PassMidnight();
             return result;
         },
         [](PriceTable&, const Holdings& before, const Holdings& after) {
             // The arrangement left no tries, so the new day must show its own number and the
             // bought one. With a ChallengeNum of 5 that is 0 + 5 + 1 = 6; a count of 5 means that
             // the bought fight was lost at midnight.
             return after.own == before.own + CommonMB::Arena_Info.ChallengeNum + 1;
         },
         ArenaTries},
        {"victor path tries (14003)", "the day's change before the tries are used", UseVictorPathTries,
         BuyTriesBeforeMidnight(GAME_MSG::GAMECMD_RESET_VICTOR_PATH),
         [](PriceTable&, const Holdings& before, const Holdings& after) {
             const auto& rules = CommonMB::VictorPath_Cfg;
             // The AddNum tries that were bought must stand beside the BattleNum tries of the new
             // day. If the new day merely reset the counter, the sum would fall short by AddNum.
             return after.own == before.own + rules.AddNum + rules.BattleNum;
         },
         VictorPathTries},
        {"treasure hunt tries (14308)", "the day's change before the tries are used", UseTreasureTries,
         BuyTriesBeforeMidnight(GAME_MSG::GAMECMD_RESET_BURIED_TREASURE), OwnGained(1 + CommonMB::BT_Cfg.BattleNum),
         TreasureTries},

        // Counters at their limit.
        {"a resource item used (5101)", "counter at its cap",
         [](PriceTable& t) {
             // Fills the whole wallet, so it does not matter which resource the item gives.
             FillWallet(t);
             t.Me().items.Set(FirstItemOf(UseItemType::RESOURCE), 1);
         },
         [](PriceTable& t) {
             return t.Send(
                 CTS_GAMECMD_USE_ITEM_RESOURCE_T{.nExcelID3 = FirstItemOf(UseItemType::RESOURCE), .nNum4 = 1});
         },
         Never},
        {"troops trained (3001)", "counter at its cap",
         [](PriceTable& t) {
             t.Me().troops.Set({1, 1}, kMaxAmount);
         },
         [](PriceTable& t) {
             const auto reply = t.server.Ask<STC_GAMECMD_CONSCRIPT_ARMY_T>(
                 t.Me(), CTS_GAMECMD_CONSCRIPT_ARMY_T{.nExcelID3 = 1, .nLevel4 = 1, .nNum5 = 10});
             // The batch has to finish before the troops are counted, since training takes the
             // price now and gives the troops later.
             t.PassTime(std::chrono::seconds(reply.nUseTime7 + 1));
             return static_cast<int32_t>(reply.nRst1);
         },
         TroopsGained({1, 1}, 10)},
        {"troops trained at once (3007)", "counter at its cap",
         [](PriceTable& t) {
             t.Me().troops.Set({1, 1}, kMaxAmount);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_DIRECT_CONSCRIPT_ARMY_T{.nExcelID3 = 1, .nLevel4 = 1, .nNum5 = 10});
         },
         TroopsGained({1, 1}, 10)},
        {"wounded healed (3006)", "counter at its cap",
         [](PriceTable& t) {
             // The limit is on the healthy troops. The ten wounded are what he would pay to have
             // healed, and after a refusal they must still be wounded.
             t.Me().troops.Set({1, 1}, kMaxAmount);
             t.Me().wounded.Set({1, 1}, 10);
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_HEAL_ARMY_T{.nExcelID3 = 1, .nLevel4 = 1, .nNum5 = 10}); },
         TroopsGained({1, 1}, 10)},

        {"troops upgraded (3002)", "counter at its cap",
         [](PriceTable& t) {
             t.Me().troops.Set({1, 1}, 10);
             // The limit lies on the level he upgrades to. The ten of the lower level must remain
             // his if the upgrade is refused.
             t.Me().troops.Set({1, 2}, kMaxAmount);
         },
         [](PriceTable& t) {
             const auto reply = t.server.Ask<STC_GAMECMD_UPGRADE_ARMY_T>(
                 t.Me(), CTS_GAMECMD_UPGRADE_ARMY_T{.nExcelID3 = 1, .nFromLevel4 = 1, .nToLevel5 = 2, .nNum6 = 10});
             // Waits until the upgraded troops have come back from the queue, or the count below
             // would miss them.
             t.PassTime(std::chrono::seconds(reply.nUseTime8 + 1));
             return static_cast<int32_t>(reply.nRst1);
         },
         TroopsGained({1, 2}, 10)},
        {"troops upgraded at once (3008)", "counter at its cap",
         [](PriceTable& t) {
             t.Me().troops.Set({1, 1}, 10);
             t.Me().troops.Set({1, 2}, kMaxAmount);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_DIRECT_UPGRADE_ARMY_T{.nExcelID3 = 1, .nLevel4 = 1, .nNum5 = 10});
         },
         TroopsGained({1, 2}, 10)},
        {"a muster chest used (5108)", "counter at its cap",
         [](PriceTable& t) {
             const uint32_t item = FirstItemOf(UseItemType::ARMYCHEST);
             t.Me().items.Set(item, 1);
             // Sets each troop that the chest holds to its limit, not just the first, so that
             // there is no part of the chest that could be granted.
             for (const auto& fields : ParseNumberGroups(ZelCmn::GetItemInfo(item).ItemStr, 3))
                 t.Me().troops.Set({fields[0], fields[1]}, kMaxAmount);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_USE_ITEM_ARMY_T{.nExcelID3 = FirstItemOf(UseItemType::ARMYCHEST), .nNum4 = 1});
         },
         Never},
        {"a workshop item made (5004)", "counter at its cap",
         [](PriceTable& t) {
             const WorkShopItem& row = CommonMB::WorkShopItem_List.at(0);
             for (const ItemUnit& each : Recipe::Of(row).materials) t.Me().items.Add(each.nExcelID1, each.nNum2);
             // The product is set after the materials are added, so the limit holds even if the
             // product is itself among them.
             t.Me().items.Set(row.ExcelID, kMaxAmount);
         },
         [](PriceTable& t) {
             const WorkShopItem& row = CommonMB::WorkShopItem_List.at(0);
             const auto reply =
                 t.server.Ask<MakeItemReply>(t.Me(), CTS_GAMECMD_MAKE_ITEM_T{.nExcelID3 = row.ExcelID, .nNum4 = 1});
             t.PassTime(std::chrono::seconds(reply.head.nTime6 + 1));
             return static_cast<int32_t>(reply.head.nRst1);
         },
         [](PriceTable&, const Holdings& before, const Holdings& after) {
             // Looks the product up again in the same first row that the arrangement used. The two
             // must stay in step.
             const uint32_t product = CommonMB::WorkShopItem_List.at(0).ExcelID;
             return uint64_t{after.Items(product)} == uint64_t{before.Items(product)} + 1;
         }},

        {"a market offer taken (20103)", "counter at its cap",
         [](PriceTable& t) {
             const auto offer = NewestOffer(t);
             t.chosen = offer.nEventID1;
             t.Me().wallet = {};
             // A million of each resource lets him pay whatever the offer asks for. After that
             // only the resource on offer is raised to its limit, so the lack of room for it is
             // the one obstacle.
             t.Me().wallet.food = t.Me().wallet.wood = t.Me().wallet.ore = t.Me().wallet.gold = 1'000'000;
             if (offer.nResType4 == RESOURCE_TYPE::FOOD) t.Me().wallet.food = kMaxAmount;
             if (offer.nResType4 == RESOURCE_TYPE::WOOD) t.Me().wallet.wood = kMaxAmount;
             if (offer.nResType4 == RESOURCE_TYPE::ORE) t.Me().wallet.ore = kMaxAmount;
             if (offer.nResType4 == RESOURCE_TYPE::GOLD) t.Me().wallet.gold = kMaxAmount;
         },
         [](PriceTable& t) {
             const int32_t result = t.Send(CTS_GAMECMD_MARKET_RESOURCE_TRADE_T{.nEventID3 = t.chosen});
             // After a refusal no time passes. Two hours of the realm's time could change his
             // stores and make an honest refusal look like a price taken.
             if (result == 0) t.PassTime(2h);  // for the caravans to come
             return result;
         },
         Never},

        // Targets that are gone, or were never there.
        {"a building raised (2002)", "place gone", [](PriceTable&) {},
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_BUILD_BUILDING_T{.nExcelID3 = kCastle, .nAutoID4 = 999}); },
         Never},
        {"a building raised at once (2007)", "place gone", [](PriceTable&) {},
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_DIRECT_BUILD_BUILDING_T{.nExcelID3 = kCastle, .nAutoID4 = 999});
         },
         Never},
        {"a field turned to another crop (2011)", "plot gone", [](PriceTable&) {},
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_TRANSFER_RESOURCE_BUILDING_T{.nAutoID3 = 999, .nDstExcelID4 = 11});
         },
         Never},
        {"a study finished at once (9007)", "no such level", [](PriceTable&) {},
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_DIRECT_RESEARCH_T{.nExcelID3 = 999}); }, Never},
        {"a daily quest bought (7206)", "none accepted", [](PriceTable&) {},
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T{}); }, Never},
        {"a dragon summoning donation (34707)", "no alliance", [](PriceTable&) {},
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_CALL_BOSS_DONATE_T{.nResType3 = RESOURCE_TYPE::FOOD, .nResNum4 = 1'000});
         },
         Never},
        {"a city moved to a tile (5104)", "tile taken",
         [](PriceTable& t) { t.Me().items.Set(FirstItemOf(UseItemType::MOVECITY), 1); },
         [](PriceTable& t) {
             // The tile of another lord's city, which can never be free. The item that pays for
             // the move must still be in the bag after the refusal.
             const Tile other = t.server.World().FindLord("Pip")->position;
             return t.Send(CTS_GAMECMD_USE_ITEM_MOVE_T{
                 .nExcelID3 = FirstItemOf(UseItemType::MOVECITY), .nPosX4 = other.x, .nPosY5 = other.y});
         },
         Never},
        {"a study begun (9003)", "no such level", [](PriceTable&) {},
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_RESEARCH_T{.nExcelID3 = 999}); }, Never},
        {"a city scouted (1012)", "target gone", [](PriceTable&) {},
         [](PriceTable& t) {
             // A free tile has no city to scout, so the request is well formed and fails only for
             // want of a target.
             const Tile empty = t.server.World().FreeTileNear(t.Me().position, 5);
             return t.Send(CTS_GAMECMD_SCOUT_PLAYER_T{.nPosX3 = empty.x, .nPosY4 = empty.y});
         },
         Never},
        {"a march called back (12010)", "march gone", [](PriceTable&) {},
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_RECALL_ARMY_T{.nEventID3 = 1}); }, Never},
        {"a portrait changed (5111)", "no such portrait",
         [](PriceTable& t) { t.Me().items.Set(FirstItemOf(UseItemType::CHANGEHEAD), 1); },
         [](PriceTable& t) {
             return t.Send(
                 CTS_GAMECMD_CHANGE_HEAD_ID_T{.nExcelID3 = FirstItemOf(UseItemType::CHANGEHEAD), .nHeadID4 = 999});
         },
         Never},
        {"a lord renamed (5106)", "name taken",
         [](PriceTable& t) { t.Me().items.Set(FirstItemOf(UseItemType::CHANGENAME), 1); },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_CHANGE_NAME_T{.nType3 = NameType::type_char_name, .szName5 = "Pip"});
         },
         Never},

        // Prices for nothing.
        {"skills reset (16003)", "no skill learned", [](PriceTable& t) { t.Me().skills = {}; },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_RESET_SKILL_T{}); }, Never},
        {"an alliance founded (10007)", "already in one",
         [](PriceTable& t) { t.server.World().FindAlliance("DawnWardens")->Admit(t.Me()); },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_CREATE_GUILD_T{.szGuildName4 = "Newfold"}); }, Never},
        {"a building queue bought (2010)", "all queues bought",
         [](PriceTable& t) {
             // Buys until the first refusal. The request under test is then one more of the same,
             // and it must be refused without a charge as well.
             while (t.Send(CTS_GAMECMD_BUY_BUILD_QUEUE_T{}) == 0) {
             }
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_BUY_BUILD_QUEUE_T{}); }, Never},

        // The lottery, whose draw may be a piece.
        {"a lottery draw (17001)", "store full", [](PriceTable& t) { t.FillStore(0); },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_DRAW_LOTTERY_T{.nType3 = DrawType::HIGH_DRAW, .bUseDiamond4 = 1});
         },
         Never},

        // Conquest's shadows.
        {"conquest with a shadow (12400)", "shadow without troops",
         [](PriceTable& t) {
             t.chosen = FirstShadow(t);
             // The id is read first and the owner's troops are removed afterwards, so the request
             // names a shadow that was really on offer. Its own figure is the number of tries,
             // since a refused start must not use one up.
             t.server.World().FindLord(t.chosen)->troops = {};
         },
         HireShadow, Never, ConquestTries},
        {"conquest with a shadow (12400)", "shadow gone",
         [](PriceTable& t) {
             t.chosen = FirstShadow(t);
             HireShadow(t);
             // The conquest is left, but the shadow stays hired. The second request thus fails
             // over the shadow and not over a conquest still under way.
             t.Send(CTS_GAMECMD_DESTROY_WORLD_CONQUEST_T{});
         },
         HireShadow, Never, ConquestTries},

        // Tries.
        {"alliance-instance try (14203)", "no alliance", [](PriceTable&) {},
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_RESET_ELITE_CHALLENGE_T{}); }, Never, InstanceTries},
        {"alliance-instance try (14203)", "the day's change before the try is used",
         [](PriceTable& t) { t.server.World().FindAlliance("DawnWardens")->Admit(t.Me()); },
         [](PriceTable& t) {
             const int32_t result = t.Send(CTS_GAMECMD_RESET_ELITE_CHALLENGE_T{});
             // The try is bought on one day and counted on the next. OwnGained(1) then asks for
             // one more than he had before buying.
             t.PassMidnight();
             return result;
         },
         OwnGained(1), InstanceTries},
        {"conquest tries (14103)", "the day's change before the tries are used", UseConquestTries,
         [](PriceTable& t) {
             const int32_t result =
                 t.Send(ResetTriesRequest{.nGameCmd2 = GAME_MSG::GAMECMD_RESET_WORLD_CONQUEST, .bUseDiamond3 = 1});
             t.PassMidnight();
             return result;
         },
         [](PriceTable&, const Holdings& before, const Holdings& after) {
             const auto& rules = CommonMB::WorldConquest_Cfg;
             // Both kinds of tries have to be there: those bought the day before and those that
             // the new day brings. The arrangement used up the old ones, so the earlier figure is
             // 0.
             return after.own == before.own + rules.AddNum + rules.BattleNum;
         },
         ConquestTries},
        {"conquest tries (14103)", "the bought tries used before the day's change", UseConquestTries,
         [](PriceTable& t) {
             const int32_t result =
                 t.Send(ResetTriesRequest{.nGameCmd2 = GAME_MSG::GAMECMD_RESET_WORLD_CONQUEST, .bUseDiamond3 = 1});
             // Spends the bought tries on the day they were bought. It is the counterpart of the
             // row above: tries that outlast midnight must not come back once they have been used.
             UseConquestTries(t);
             t.PassMidnight();
             return result;
         },
         // The new day brings its own tries and none of those bought and spent.
         [](PriceTable&, const Holdings& before, const Holdings& after) {
             return after.own == before.own + CommonMB::WorldConquest_Cfg.BattleNum;
         },
         ConquestTries},

        // Targets that are gone.
        {"finishing a job at once (1009)", "job gone", [](PriceTable&) {},
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_ACCELERATE_T{.nEventID3 = 1, .nType4 = TIME_EVENT::te_type_research});
         },
         Never},
        {"a speed-up item, bought and used (5102)", "job gone", [](PriceTable&) {},
         [](PriceTable& t) {
             // Buys the item and uses it in one request. A refusal has to cover both halves: no
             // diamonds gone, and no item left in the bag that he did not have before.
             return t.Send(CTS_GAMECMD_USE_ITEM_ACCELERATE_T{.nExcelID3 = 1000,
                                                             .nNum4 = 1,
                                                             .nEventID5 = 1,
                                                             .nTEType6 = TIME_EVENT::te_type_research,
                                                             .bBuyFirst7 = 1});
         },
         Never},
        {"a market offer taken (20103)", "offer gone", [](PriceTable&) {},
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_MARKET_RESOURCE_TRADE_T{.nEventID3 = 1}); }, Never},

        // Alliance prices.
        {"an alliance donation (10021)", "no alliance", [](PriceTable&) {},
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_GUILD_DONATE_T{.nResType3 = RESOURCE_TYPE::FOOD}); }, Never},
        {"an alliance technology donation (10022)", "no alliance", [](PriceTable&) {},
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_GUILD_DONATE_TECH_T{.nResType3 = RESOURCE_TYPE::FOOD, .nExcelID4 = 1});
         },
         Never},

        // Jobs taken out of a queue before they start.
        {"a waiting study taken out (9006)", "never started",
         [](PriceTable& t) {
             // The list is made before either study starts, so both entries are still open to him
             // when the two requests are sent.
             const std::vector<uint32_t> technologies = Researchable(t);
             QueueTwo(t, CTS_GAMECMD_RESEARCH_T{.nExcelID3 = technologies.at(0)},
                      CTS_GAMECMD_RESEARCH_T{.nExcelID3 = technologies.at(1)}, &STC_GAMECMD_RESEARCH_T::nQueueID3);
         },
         [](PriceTable& t) {
             // The id was a 32-bit number in the reply and was only stored in a wider field, so
             // the cast loses nothing.
             return t.Send(CTS_GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE_T{.nQueueID3 = static_cast<uint32_t>(t.chosen)});
         },
         AllBack},
        {"a waiting troop batch taken out (3010)", "never started",
         [](PriceTable& t) {
             const CTS_GAMECMD_CONSCRIPT_ARMY_T batch{.nExcelID3 = 1, .nLevel4 = 1, .nNum5 = 10};
             // Two equal batches: the first goes into training and the second waits. What he held
             // between the two is what taking out the second must restore.
             QueueTwo(t, batch, batch, &STC_GAMECMD_CONSCRIPT_ARMY_T::nQueueID6);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T{.nQueueID3 = static_cast<uint32_t>(t.chosen)});
         },
         AllBack},
        {"a waiting workshop job taken out (5007)", "never started",
         [](PriceTable& t) {
             const WorkShopItem& row = CommonMB::WorkShopItem_List.at(0);
             for (const ItemUnit& each : Recipe::Of(row).materials) t.Me().items.Add(each.nExcelID1, each.nNum2 * 2);
             const CTS_GAMECMD_MAKE_ITEM_T job{.nExcelID3 = row.ExcelID, .nNum4 = 1};
             QueueTwo(t, job, job, &STC_GAMECMD_MAKE_ITEM_T::nQueueID5);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T{.nQueueID3 = static_cast<uint32_t>(t.chosen)});
         },
         AllBack},

        // The command capacity: the window prices what the lord lacks, and the items he has are used.
        {"command capacity, buy and use (16002)", "part of the items held",
         [](PriceTable& t) {
             t.Me().skills.Set(kCommandSkill, 1);
             const SkillInfo& next = ZelCmn::GetSkillInfoFromMb(kCommandSkill, CommandLevel(t) + 1);
             const uint32_t item = ItemExcelID::ADD_COM;
             // Leaves him one item short of the next level, or with none if the level needs just
             // one. The request then has to use what he holds and buy the rest.
             t.Me().items.Set(item, next.ItemNum > 1 ? next.ItemNum - 1 : 0);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_UPGRADE_SKILL_T{.nExcelID3 = kCommandSkill, .bUseDiamond4 = 1});
         },
         [](PriceTable&, const Holdings& before, const Holdings& after) {
             const uint32_t item = ItemExcelID::ADD_COM;
             // The own figure is the level reached, so this is the number of items which that
             // level needed.
             const uint32_t needed =
                 ZelCmn::GetSkillInfoFromMb(kCommandSkill, static_cast<uint32_t>(after.own)).ItemNum;
             // If the level needs 5 items, he holds 4 and one costs 20 diamonds, the price must be
             // (5 - 4) * 20 = 20. Charging for all five would give 100 and fail.
             const uint32_t shown = (needed - before.Items(item)) * ZelCmn::GetShopInfo(item).Price;
             return after.own == before.own + 1 && after.Items(item) == 0 &&
                    before.wallet.diamonds - after.wallet.diamonds == shown;
         },
         [](PriceTable& t) -> int64_t { return CommandLevel(t); }},
        // The quests that a reset buys and that are not taken by midnight are still his the next day.
        {"resetting the daily quests (7204)", "the day's change before the quests are taken",
         [](PriceTable& t) { t.UseDailyQuests(); },
         [](PriceTable& t) {
             const int32_t result = t.Send(CTS_GAMECMD_RESET_DAILY_QUEST_T{});
             t.PassMidnight();
             // Counts by using the quests up, so the number is what he could really take on the
             // new day and not what a counter claims.
             t.counted = t.UseDailyQuests();
             return result;
         },
         [](PriceTable& t, const Holdings&, const Holdings&) {
             // With ten quests a day, twenty must be open to him: ten bought by the reset and ten
             // that the new day brings.
             return t.counted == 2 * int64_t{CommonMB::DailyQuestDesc_Info.DailyQuestNumPerDay};
         }},
        // Counters at their cap, where a grant was still cut.
        {"the limited-time shop (22002)", "item at its cap", [](PriceTable& t) { t.Me().items.Set(4003, kMostHeld); },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_BUY_IN_TIMED_STORE_T{.nType3 = GoodsType::kItem, .nExcelID4 = 4003, .nNum5 = 1});
         },
         ItemsGained(4003, 1)},
        {"the free rating offer (23002)", "diamonds at their cap",
         [](PriceTable& t) { t.Me().wallet.diamonds = kMostHeld; },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_FETCH_FREE_DIAMOND_T{.nExcelID3 = FreeOffer::kRate}); }, Never},
        {"the free rating offer (23002)", "the last room kept for diamonds being cut",
         [](PriceTable& t) {
             ReadyToCutDiamonds(t, 5);
             // Leaves 20 places, exactly what the offer pays, but five diamonds are still being
             // cut. That leaves 15 free, so the offer has to be refused even though the wallet
             // itself would have room.
             t.Me().wallet.diamonds = kMostHeld - 20;
             EXPECT_EQ(CutDiamonds(t, 5, false), 0);
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_FETCH_FREE_DIAMOND_T{.nExcelID3 = FreeOffer::kRate}); }, Never},
        // A raid's diamonds keep their room on the way home: a checked grant meanwhile must not take it.
        {"the free rating offer (23002)", "a raid's diamonds on their way home",
         [](PriceTable& t) {
             StormHolyCity(t);
             const March* march = Homeward(t);
             // Leaves the arrangement at once if there is no march to read. The later steps would
             // otherwise follow a null pointer.
             ASSERT_NE(march, nullptr);
             t.counted = DiamondsCarried(*march);
             ASSERT_GT(t.counted, 0);
             // With 100 diamonds on the way this leaves 115 places. The load alone fits, and so do
             // the offer's 20 alone, but together they need 120.
             t.Me().wallet.diamonds = kMostHeld - static_cast<uint32_t>(t.counted) - 15;  // room for each alone
         },
         [](PriceTable& t) {
             const int32_t result = t.Send(CTS_GAMECMD_FETCH_FREE_DIAMOND_T{.nExcelID3 = FreeOffer::kRate});
             // Only an accepted offer needs the march to come home, so that granted can look for
             // both amounts.
             if (result == 0) t.PassTime(24h);
             return result;
         },
         [](PriceTable& t, const Holdings& before, const Holdings& after) {
             // If the offer was paid, its 20 diamonds and the whole load must have been counted. A
             // load cut on arrival makes the sum too small.
             return int64_t{after.wallet.diamonds} == int64_t{before.wallet.diamonds} + 20 + t.counted;
         }},
        // The taker's caravans come an hour or more later: a resource item used meanwhile must not take their room.
        {"a market offer taken (20103)", "a resource item used while the caravans travel",
         [](PriceTable& t) {
             const auto offer = NewestOffer(t);
             t.chosen = offer.nEventID1;
             const auto type = static_cast<RESOURCE_TYPE>(offer.nResType4);
             uint32_t item = 0, amount = 0;
             for (const auto& [id, row] : CommonMB::ItemInfo_Map) {
                 const auto fields = ParseNumberGroups(row.ItemStr, 2);
                 // Looks for an item that gives this one resource and nothing else, so that using
                 // it competes with the caravans' load and with no other counter.
                 if (UseOf(row) == UseItemType::RESOURCE && fields.size() == 1 &&
                     fields[0][0] == static_cast<uint32_t>(type)) {
                     item = id;
                     amount = fields[0][1];
                     break;
                 }
             }
             ASSERT_NE(item, 0u);
             // Here the number is an item's id, handed on to the request and to the check below.
             t.counted = item;
             t.Me().items.Set(item, 1);
             // A million of each resource is enough to pay for the offer. The resource on offer is
             // then raised further. If the load is 5,000 and the item gives 10,000, there is room
             // for 10,000, while both would need 15,000.
             t.Me().wallet = {1'000'000, 1'000'000, 1'000'000, 1'000'000, 0};
             // Room for the load and for the item, each alone, but not for both.
             t.Me().wallet.Add(Goods::Of(type, kMaxAmount - std::max(offer.nResNum5, amount) - 1'000'000));
             // The mark serves as a note of the load here, with the other parts left empty so that
             // the check knows which resource to look at.
             t.mark.wallet = Wallet{};
             t.mark.wallet.Add(Goods::Of(type, offer.nResNum5));  // what the caravans bring
         },
         [](PriceTable& t) {
             const int32_t result = t.Send(CTS_GAMECMD_MARKET_RESOURCE_TRADE_T{.nEventID3 = t.chosen});
             // Sent while the caravans are still on the road. It must fail although the storehouse
             // has room for the item at that moment.
             EXPECT_NE(
                 t.Send(CTS_GAMECMD_USE_ITEM_RESOURCE_T{.nExcelID3 = static_cast<uint32_t>(t.counted), .nNum4 = 1}), 0)
                 << "the item took the room of the load on its way";
             t.PassTime(2h);
             return result;
         },
         [](PriceTable& t, const Holdings& before, const Holdings& after) {
             const Wallet& load = t.mark.wallet;
             // Only the resource with a load is compared. The one he paid with has gone down, and
             // its difference would mean nothing here.
             const auto gained = [&](uint32_t Wallet::*part) { return after.wallet.*part - before.wallet.*part; };
             return after.Items(static_cast<uint32_t>(t.counted)) == 1 &&
                    (load.food == 0 || gained(&Wallet::food) == load.food) &&
                    (load.wood == 0 || gained(&Wallet::wood) == load.wood) &&
                    (load.ore == 0 || gained(&Wallet::ore) == load.ore) &&
                    (load.gold == 0 || gained(&Wallet::gold) == load.gold);
         }},
        {"diamonds cut (25100)", "diamonds at their cap",
         [](PriceTable& t) {
             ReadyToCutDiamonds(t, 5);
             t.Me().wallet.diamonds = kMostHeld;
         },
         [](PriceTable& t) { return CutDiamonds(t, 5); },
         [](PriceTable&, const Holdings& before, const Holdings& after) {
             return uint64_t{after.wallet.diamonds} == uint64_t{before.wallet.diamonds} + 5;
         }},
        {"a waiting workshop job taken out (5007)", "medals at their cap",
         [](PriceTable& t) {
             QueueTwoWorkshopJobs(t);
             // Calling the waiting job off would give its medals back, and there is no room for
             // them. The limit is set after the jobs are queued because paying for them comes
             // first.
             t.Me().items.Set(ItemExcelID::MEDAL, kMostHeld);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T{.nQueueID3 = static_cast<uint32_t>(t.chosen)});
         },
         Never},
        // The draw is paid for before it is known, so every prize it may give must find its place.
        {"a lottery draw (17001)", "a prize item at its cap",
         [](PriceTable& t) {
             // Which prize will be drawn cannot be known, so all items among the prizes are set to
             // their limit.
             for (const LotteryUnit& prize : HighDrawPrizes(t))
                 if (prize.nAwardType2 == LOTTERY_AWARD_TYPE::ITEM) t.Me().items.Set(prize.nAwardID3, kMostHeld);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_DRAW_LOTTERY_T{.nType3 = DrawType::HIGH_DRAW, .bUseDiamond4 = 1});
         },
         Never},
        {"a store purchase (1014)", "a gift item at its cap",
         [](PriceTable& t) {
             t.Me().LogIn();
             // A lord who has bought no diamonds yet is due the gifts of a first purchase, and it
             // is those that have no room here. His diamonds are left alone.
             t.Me().diamonds_bought = 0;
             const auto gifts = ParseItemRewards(CommonMB::FirstBuyReward_Info.ItemStr);
             // With no gifts in the table nothing would be filled, and the purchase would rightly
             // succeed.
             ASSERT_FALSE(gifts.empty());
             for (const LootUnit& gift : gifts) t.Me().items.Set(gift.nExtData2, kMostHeld);
         },
         [](PriceTable& t) { return t.Redeem(ReceiptFor(t, FirstPackage())); }, Never},
        // A job in a queue keeps its room: what arrives meanwhile cannot take it.
        {"a muster chest used (5108)", "troops of it in the barracks' queue",
         [](PriceTable& t) {
             const auto [troop, count] = MusterChestTroops();
             // The batch of ten and the chest's troops together come to (max - count - 9) + 10 +
             // count = max + 1. The chest alone would fit, so the refusal shows that the queue's
             // room is respected.
             t.Me().troops.Set(troop, kMaxAmount - count - 9);  // one too many, with the batch
             EXPECT_EQ(
                 t.Send(CTS_GAMECMD_CONSCRIPT_ARMY_T{.nExcelID3 = troop.type, .nLevel4 = troop.level, .nNum5 = 10}), 0);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_USE_ITEM_ARMY_T{.nExcelID3 = FirstItemOf(UseItemType::ARMYCHEST), .nNum4 = 1});
         },
         Never},
        {"a muster chest used (5108)", "troops of it out on a march",
         [](PriceTable& t) {
             const auto [troop, count] = MusterChestTroops();
             // Ten of them march off, so (max - count + 1) - 10 + count = max - 9 would fit at
             // home for now. Once the ten are back there would be max + 1.
             t.Me().troops.Set(troop, kMaxAmount - count + 1);  // one too many, once the march is back
             const Stacks army{{0, 0, troop.type, troop.level, 10}};
             const Tile target = t.server.World().FindLord("Pip")->position;
             EXPECT_EQ(t.server
                           .Ask<MarchStartReply>(
                               t.Me(), CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = target.x,
                                                                      .nPosY4 = target.y,
                                                                      .nMode5 = PVP_TYPE::combat_pvp_mode_loot,
                                                                      .ArmyData7 = t.ArmyData(army)})
                           .nRst1,
                       START_MARCH_RST::RST_OK);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_USE_ITEM_ARMY_T{.nExcelID3 = FirstItemOf(UseItemType::ARMYCHEST), .nNum4 = 1});
         },
         Never},
        // Troops stationed away keep their room at home, as a march's do: a batch trained meanwhile must not take it.
        {"troops trained (3001)", "ten of them with a treasure team",
         StationTen([](PriceTable& t, const std::vector<uint8_t>& army) {
             // The team must exist before its army can be set. Only the result of setting the army
             // is returned, and that is the one StationTen checks.
             t.Send(CTS_GAMECMD_CREATE_BURIED_TREASURE_T{.nStage3 = 1});
             return t.Send(CTS_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T{.ArmyBuff4 = army});
         }),
         TrainAndCallHome([](PriceTable& t) { t.Send(CTS_GAMECMD_EXIT_BURIED_TREASURE_T{.bForceExit3 = 1}); }),
         TroopsGained(kMilitia, 20)},
        {"troops trained (3001)", "ten of them on the wall",
         StationTen([](PriceTable& t, const std::vector<uint8_t>& army) {
             return t.Send(CTS_GAMECMD_CONFIG_WALL_T{.nArmyData5 = army});
         }),
         TrainAndCallHome([](PriceTable& t) { t.Send(CTS_GAMECMD_CONFIG_WALL_T{}); }), TroopsGained(kMilitia, 20)},
        {"troops trained (3001)", "ten of them defending a cave",
         StationTen([](PriceTable& t, const std::vector<uint8_t>& army) {
             // Joins the alliance that holds the cave before he sends defenders to it.
             t.server.World().FindAlliance("EmberCourt")->Admit(t.Me());
             return t.Send(
                 CTS_GAMECMD_DEFEND_GLOBAL_MINE_T{.nID3 = kFirstSeededCave, .nPosition4 = 2, .nArmyData6 = army});
         }),
         TrainAndCallHome([](PriceTable& t) {
             t.Send(CTS_GAMECMD_RECALL_ARMY_GLOBAL_MINE_T{.nID3 = kFirstSeededCave, .nPosition4 = 2});
         }),
         TroopsGained(kMilitia, 20)},
        {"buying an item (5003)", "some of it in the workshop's queue",
         [](PriceTable& t) {
             const uint32_t product = QueueTwoWorkshopJobs(t);
             // Two of the product are on their way, one being made and one waiting, and exactly
             // two places are left for them. Buying even one more has to fail.
             t.Me().items.Set(product, kMostHeld - 2);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_BUY_ITEM_T{.nExcelID3 = CommonMB::WorkShopItem_List.at(0).ExcelID, .nNum4 = 1});
         },
         Never},
        {"a store purchase (1014)", "diamonds being cut",
         [](PriceTable& t) {
             t.Me().LogIn();
             ReadyToCutDiamonds(t, 1'000);
             // The room left equals the 1,000 diamonds being cut. The wallet does not look full,
             // but whatever the purchase brings would take places that are already spoken for.
             t.Me().wallet.diamonds = kMostHeld - 1'000;
             EXPECT_EQ(CutDiamonds(t, 1'000, false), 0);
         },
         [](PriceTable& t) { return t.Redeem(ReceiptFor(t, FirstPackage())); }, Never},

        {"a store purchase (1014)", "diamonds at their cap",
         [](PriceTable& t) {
             t.Me().LogIn();
             t.Me().wallet.diamonds = kMostHeld;
         },
         [](PriceTable& t) { return t.Redeem(ReceiptFor(t, FirstPackage())); }, Never},

        // The altar, the bag's other uses, the dragon's eggs, and the prices of lists and places.
        {"the altar's summoning (3101)", "room for one less than asked",
         [](PriceTable& t) {
             // One place is left and two are asked for, with medals and runes for two in the bag,
             // so only the room can be the reason for a refusal.
             t.Me().troops.Set(Summoned(), kMaxAmount - 1);
             GiveAltarItems(t, TroopPrice::OfSummoning(AltarRow(Summoned())), 2);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_SPEC_ARMY_CONSCRIPT_T{
                 .nExcelID3 = Summoned().type, .nLevel4 = Summoned().level, .nNum5 = 2});
         },
         TroopsGained(Summoned(), 2)},
        {"the altar's upgrade (3102)", "counter at its cap",
         [](PriceTable& t) {
             t.Me().troops.Set(Summoned(), 1);
             t.Me().troops.Set(SummonedUpgraded(), kMaxAmount);
             // The price depends on both levels, so the items for exactly one upgrade are worked
             // out from the two rows of the table.
             GiveAltarItems(t, TroopPrice::OfUpgrade(AltarRow(Summoned()), AltarRow(SummonedUpgraded())), 1);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_SPEC_ARMY_UPGRADE_T{.nExcelID3 = Summoned().type,
                                                           .nLevel4 = SummonedUpgraded().level,
                                                           .nFromLevel5 = Summoned().level,
                                                           .nNum6 = 1});
         },
         TroopsGained(SummonedUpgraded(), 1)},
        {"a status item bought and used (5100)", "the same status running",
         [](PriceTable& t) {
             // Starts the status first, so that the request under test has to add to a running
             // time instead of beginning a new one.
             t.Send(CTS_GAMECMD_USE_ITEM_STATUS_T{
                 .nExcelID3 = FirstItemOf(UseItemType::STATUS), .nNum4 = 1, .bBuyFirst5 = 1});
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_USE_ITEM_STATUS_T{
                 .nExcelID3 = FirstItemOf(UseItemType::STATUS), .nNum4 = 2, .bBuyFirst5 = 1});
         },
         [](PriceTable&, const Holdings& before, const Holdings& after) {
             // Two items of 3,600 seconds on top of 3,600 still running must give 10,800. If the
             // new time replaced the old, 3,600 seconds that he had paid for would be lost. No
             // time passes between the two snapshots.
             return after.own == before.own + 2 * int64_t{StatusOf(FirstItemOf(UseItemType::STATUS))[1]};
         },
         StatusSecondsLeft},
        {"an experience item used (5109)", "counter at its cap",
         [](PriceTable& t) {
             t.Me().level = TopLevel();
             // At the top level there is no further level that could absorb the experience, so the
             // counter itself is what is full.
             t.Me().experience = kMaxAmount;
             t.Me().items.Set(FirstItemOf(UseItemType::EXP), 1);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_USE_ITEM_EXP_T{.nExcelID3 = FirstItemOf(UseItemType::EXP), .nNum4 = 1});
         },
         Never, [](PriceTable& t) -> int64_t { return t.Me().experience; }},
        {"a random move (5105)", "city besieged",
         [](PriceTable& t) {
             t.Me().items.Set(FirstItemOf(UseItemType::RANDOMMOVE), 1);
             Lord& rival = t.server.AddLord("Besieger" + t.Me().name);
             ArmyDeploy few = BestStacks(rival).front();
             // A force of a hundred is enough to occupy a city whose lord has put nobody on the
             // wall.
             few.nNum5 = 100;
             t.server.Act(rival, CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = t.Me().position.x,
                                                                .nPosY4 = t.Me().position.y,
                                                                .nMode5 = PVP_TYPE::combat_pvp_mode_occupy,
                                                                .ArmyData7 = DataConvert::StructToByte(few)});
             // Goes on minute by minute until the siege stands, for at most half an hour. The
             // check below makes sure that there is a siege, since an ordinary move would be
             // allowed.
             for (int minute = 0; minute < 30 && !SiegeOf(t.Me()); ++minute) t.PassTime(60s);
             ASSERT_NE(SiegeOf(t.Me()), nullptr);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_USE_ITEM_MOVE_RAND_T{.nExcelID3 = FirstItemOf(UseItemType::RANDOMMOVE)});
         },
         Never},
        {"an alliance renamed (5106)", "no alliance",
         [](PriceTable& t) { t.Me().items.Set(ItemExcelID::MODIFY_GUILD_NAME, 1); },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_CHANGE_NAME_T{.nType3 = NameType::type_guild_name, .szName5 = "Newfold"});
         },
         Never},
        {"an alliance renamed (5106)", "name taken",
         [](PriceTable& t) {
             t.Me().items.Set(ItemExcelID::MODIFY_GUILD_NAME, 1);
             // He needs an alliance of his own to be able to rename one. Its name is built from
             // his, so that it cannot clash with that of another row.
             t.Send(CTS_GAMECMD_CREATE_GUILD_T{.szGuildName4 = "Fold" + t.Me().name});
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_CHANGE_NAME_T{.nType3 = NameType::type_guild_name, .szName5 = "DawnWardens"});
         },
         Never},
        {"the daily quests drawn anew (7203)", "a quest accepted",
         [](PriceTable& t) {
             const auto offered = t.server.Ask<DailyQuests>(t.Me(), CTS_GAMECMD_GET_DAILY_QUEST_T{}).units;
             t.Send(CTS_GAMECMD_ACCEPT_DAILY_QUEST_T{.nType3 = offered.at(0).nType1});
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_REFRESH_DAILY_QUEST_T{}); }, Never},
        {"friend places bought (8207)", "counter at its cap",
         [](PriceTable& t) {
             const FriendQuotaInfo& quota = CommonMB::FriendQuota_Info;
             // Whole division brings him to the last purchase that still fits. In small numbers,
             // with a limit of 1,000, 20 basic places and 50 a purchase, 980 / 50 = 19 makes 970
             // places, and one more purchase would make 1,020.
             t.Me().friend_places_bought = (kMaxAmount - quota.FriendBasicNum) / quota.Num;
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_BUY_FRIEND_LIST_T{}); }, Never,
         [](PriceTable& t) -> int64_t { return t.Me().friend_places_bought; }},
        {"conquest shadows drawn anew (19002)", "a shadow hired from the list",
         [](PriceTable& t) {
             t.chosen = FirstShadow(t);
             HireShadow(t);
             // Hiring a shadow removes it from the list, so the earlier figure is one short of a
             // full list. Drawing anew must bring the number back up by one.
             t.Send(CTS_GAMECMD_DESTROY_WORLD_CONQUEST_T{});
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_REFRESH_SHADOW_LIST_T{}); },
         // The list is full again: the one hired is replaced.
         OwnGained(1), ShadowsOffered},
        {"a market offer posted (20100)", "counter at its cap",
         [](PriceTable& t) {
             t.Me().wallet.food = 1'000'000;
             // He can afford the food he offers but has no room for the ore he asks for, so the
             // offer should not be posted at all.
             t.Me().wallet.ore = kMaxAmount;
         },
         [](PriceTable& t) {
             const int32_t result =
                 t.Send(CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T{.nResType3 = RESOURCE_TYPE::FOOD,
                                                               .nResNum4 = 1'000,
                                                               .nRequireResType5 = RESOURCE_TYPE::ORE,
                                                               .nRequireResNum6 = 1'000});
             if (result == 0) t.PassTime(2h);  // for a neighbour to take it, and the caravans to come
             return result;
         },
         Never},
        {"a dragon hatched (5112)", "counter at its cap",
         [](PriceTable& t) {
             const uint32_t egg = ItemExcelID::NORMAL_DRAGON_EGG;
             t.Me().items.Set(egg, 1);
             // Gives him the egg and exactly the medals that hatching it takes, so the price is
             // not the obstacle.
             t.Me().items.Add(HatchingPrice(egg).nExtData2, static_cast<uint32_t>(HatchingPrice(egg).nNum3));
             t.Me().troops.Set({4, 100}, kMaxAmount);
         },
         [](PriceTable& t) {
             return t.Send(
                 CTS_GAMECMD_USE_ITEM_ARMY_WITH_COST_T{.nExcelID3 = ItemExcelID::NORMAL_DRAGON_EGG, .nNum4 = 1});
         },
         TroopsGained({4, 100}, 1)},

        // Found from what takes from a lord.
        {"a chest of goods (5103)", "counter at its cap",
         [](PriceTable& t) {
             const uint32_t chest = FirstItemOf(UseItemType::CHEST);
             FillWallet(t);
             for (const auto& fields : ParseNumberGroups(ZelCmn::GetItemInfo(chest).ItemStr, 2)) {
                 // A group names either a resource or an item. The resources are already full
                 // through FillWallet, so here just the items are set to their limit.
                 if (!IsResource(static_cast<RESOURCE_TYPE>(fields[0]))) t.Me().items.Set(fields[0], kMaxAmount);
             }
             // Set last, so that filling the contents cannot change the single chest that is to be
             // opened.
             t.Me().items.Set(chest, 1);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_USE_ITEM_BOX_T{.nExcelID3 = FirstItemOf(UseItemType::CHEST), .nNum4 = 1});
         },
         Never},
        {"a march on a city (12200)", "target gone", [](PriceTable&) {},
         [](PriceTable& t) {
             const Tile empty = t.server.World().FreeTileNear(t.Me().position, 5);
             return t.Send(CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = empty.x,
                                                          .nPosY4 = empty.y,
                                                          .nMode5 = PVP_TYPE::combat_pvp_mode_loot,
                                                          .ArmyData7 = t.ArmyData(BestStacks(t.Me()))});
         },
         Never},
        {"a siege called back (34504)", "siege gone", [](PriceTable&) {},
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T{.nObjID3 = t.server.World().FindLord("Pip")->id});
         },
         Never},
        {"a market offer withdrawn (20102)", "counter at its cap",
         [](PriceTable& t) {
             t.chosen = PostFoodForOre(t);
             // Filled only after the offer is posted, because posting takes the food out of the
             // storehouse. Withdrawing it would have to put back 1,000 for which there is no room.
             t.Me().wallet.food = kMaxAmount;
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T{.nEventID3 = t.chosen}); }, Never},
        {"a piece fused (6006)", "a fed piece gone",
         [](PriceTable& t) {
             MakeEquipment(t.Me(), 101, 2);
             t.chosen = t.server.Ask<EquipList>(t.Me(), CTS_GAMECMD_GET_EQUIPMENT_T{}).units.at(0).nEquipID1;
             // One of the two pieces is put on and becomes the piece to be improved. The other
             // stays in the bag to be fed to it.
             t.Send(CTS_GAMECMD_EQUIP_EQUIPMENT_T{.nEquipID3 = t.chosen});
         },
         [](PriceTable& t) {
             const uint64_t fed = t.server.Ask<EquipList>(t.Me(), CTS_GAMECMD_GET_EQUIPMENT_T{}).units.at(0).nEquipID1;
             // Feeds it one real piece and one id that names none. The request must not use up the
             // real piece before it notices the other, which the count of pieces would show.
             return t.Send(CTS_GAMECMD_FUSE_EQUIPMENT_T{.nEquipID3 = t.chosen, .EquipArray5 = {fed, fed + 1'000'000}});
         },
         Never},
        {"a cave attacked (13200)", "cave gone", [](PriceTable&) {},
         [](PriceTable& t) {
             return t.Send(
                 CTS_GAMECMD_START_COMBAT_GLOBAL_MINE_T{.nID3 = 999, .nArmyData5 = t.ArmyData(BestStacks(t.Me()))});
         },
         Never},
        // What a job taken out of its queue gives back must all be counted.
        {"a building taken out (2009)", "counter at its cap",
         [](PriceTable& t) {
             t.chosen = BuildAFarm(t);
             // The order is needed: the job is paid for first, and then the stores are filled so
             // that the refund finds no room. The rows that follow do the same for studies and
             // troops.
             FillWallet(t);
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_CANCEL_BUILD_BUILDING_T{.nEventID3 = t.chosen}); }, Never},
        {"a study taken out (9005)", "counter at its cap",
         [](PriceTable& t) {
             t.chosen =
                 t.server
                     .Ask<STC_GAMECMD_RESEARCH_T>(t.Me(), CTS_GAMECMD_RESEARCH_T{.nExcelID3 = Researchable(t).at(0)})
                     .nEventID2;
             FillWallet(t);
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_CANCEL_TE_RESEARCH_T{.nEventID3 = t.chosen}); }, Never},
        {"a waiting study taken out (9006)", "counter at its cap",
         [](PriceTable& t) {
             const std::vector<uint32_t> technologies = Researchable(t);
             QueueTwo(t, CTS_GAMECMD_RESEARCH_T{.nExcelID3 = technologies.at(0)},
                      CTS_GAMECMD_RESEARCH_T{.nExcelID3 = technologies.at(1)}, &STC_GAMECMD_RESEARCH_T::nQueueID3);
             // Filled after both studies are queued. The waiting one has been paid for, and its
             // price can no longer be put back.
             FillWallet(t);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE_T{.nQueueID3 = static_cast<uint32_t>(t.chosen)});
         },
         Never},
        {"a troop batch taken out (3009)", "counter at its cap",
         [](PriceTable& t) {
             t.chosen = t.server
                            .Ask<STC_GAMECMD_CONSCRIPT_ARMY_T>(
                                t.Me(), CTS_GAMECMD_CONSCRIPT_ARMY_T{.nExcelID3 = 1, .nLevel4 = 1, .nNum5 = 10})
                            .nEventID5;
             FillWallet(t);
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_CANCEL_TE_TRAIN_ARMY_T{.nEventID3 = t.chosen}); }, Never},
        {"a waiting troop batch taken out (3010)", "counter at its cap",
         [](PriceTable& t) {
             const CTS_GAMECMD_CONSCRIPT_ARMY_T batch{.nExcelID3 = 1, .nLevel4 = 1, .nNum5 = 10};
             QueueTwo(t, batch, batch, &STC_GAMECMD_CONSCRIPT_ARMY_T::nQueueID6);
             FillWallet(t);
         },
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T{.nQueueID3 = static_cast<uint32_t>(t.chosen)});
         },
         Never},
        // What he sends an ally must find room when it comes.
        {"an alliance request answered (20203)", "the asker's store at its cap",
         [](PriceTable& t) {
             t.server.World().FindAlliance("DawnWardens")->Admit(t.Me());
             const auto asked =
                 t.server
                     .Ask<AllianceRequestPage>(
                         t.Me(), CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T{.nRequireResType3 = RESOURCE_TYPE::ALL,
                                                                            .nPageSize5 = 1})
                     .units.at(0);
             // Keeps the id of the request and looks up the ally who made it, since it is his
             // storehouse that matters and not that of the payer.
             t.chosen = asked.nEventID1;
             Lord& asker = *t.server.World().FindLord(asked.nCharID2);
             // Sets the four resources to their limit and leaves the asker's diamonds as they
             // were.
             asker.wallet = {kMaxAmount, kMaxAmount, kMaxAmount, kMaxAmount, asker.wallet.diamonds};
             t.Me().wallet.food = t.Me().wallet.wood = t.Me().wallet.ore = t.Me().wallet.gold = 10'000'000;
         },
         [](PriceTable& t) {
             const int32_t result = t.Send(CTS_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T{.nEventID3 = t.chosen});
             if (result == 0) t.PassTime(2h);  // for the caravans to come
             return result;
         },
         Never},
        {"a daily quest bought (7206)", "stores full",
         [](PriceTable& t) {
             AcceptFirstDaily(t);
             // This fills his diamonds too, so he can pay for the quest. What has no room is the
             // goods of the reward.
             FillWallet(t);
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T{}); }, Never},
        {"a daily quest bought (7206)", "its reward's items at the most held",
         [](PriceTable& t) {
             // Accepts the quest and then sets the items of its reward to the most that can be
             // held. The stores of goods are not filled, so the items are the only possible
             // obstacle.
             for (const LootUnit& unit : LootOf(AcceptFirstDaily(t)))
                 if (unit.nType1 == LOOT_TYPE::ITEM) t.Me().items.Set(unit.nExtData2, kMostHeld);
             t.Me().wallet.diamonds = 1'000'000;
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T{}); }, DailyRewardGained},
        {"an alliance donation (10021)", "its reward at the most held", ReadyToDonateWithRewardAtMost,
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_GUILD_DONATE_T{.nResType3 = RESOURCE_TYPE::FOOD}); },
         DonationRewardGained},
        {"an alliance technology donation (10022)", "its reward at the most held", ReadyToDonateWithRewardAtMost,
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_GUILD_DONATE_TECH_T{.nResType3 = RESOURCE_TYPE::FOOD, .nExcelID4 = 1});
         },
         DonationRewardGained},
        // Claims that nothing pays for: each takes its quest, fruit, box, chest, day or code only with the whole gift.
        {"a lord quest claimed (7002)", "store full", ReadyToClaimAPieceForTheVictorPath,
         [](PriceTable& t) {
             return t.Send(CTS_GAMECMD_FINISH_CHAR_QUEST_T{.nType3 = static_cast<uint32_t>(CharQuestKind::VictorPath)});
         },
         Never, VictorPathQuestToClaim},
        {"the newbie quest claimed (7400)", "counter at its cap",
         [](PriceTable& t) {
             // With step 0 reached, step 1 is the next to claim. The step is also the row's own
             // figure, so a refused claim that moved him on would be seen.
             t.Me().guide_step = 0;
             for (const LootUnit& unit : LootOf(CommonMB::NewBieQuestInfo_Map.at(1)))
                 if (unit.nType1 == LOOT_TYPE::ITEM) t.Me().items.Set(unit.nExtData2, kMostHeld);
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_FINISH_NEWBIE_QUEST_T{.nStep3 = 1}); }, Never,
         [](PriceTable& t) { return int64_t{t.Me().guide_step}; }},
        {"the newbie quest claimed (7400)", "store full",
         [](PriceTable& t) {
             const auto quest = std::ranges::find_if(CommonMB::NewBieQuestInfo_Map, [](const auto& entry) {
                 return !ParseItemRewards(entry.second.EquipStr).empty();
             });
             // One step before the one that gives equipment. If that is step 4, he stands at 3 and
             // the request asks for 3 + 1 = 4.
             t.Me().guide_step = static_cast<uint32_t>(quest->first - 1);
             t.FillStore(0);
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_FINISH_NEWBIE_QUEST_T{.nStep3 = t.Me().guide_step + 1}); },
         Never, [](PriceTable& t) { return int64_t{t.Me().guide_step}; }},
        {"the wish tree harvested (8303)", "diamonds at their cap",
         [](PriceTable& t) {
             RipenTree(t);
             // The wallet is filled once the fruit is ripe. The harvest must then leave the fruit
             // on the tree, which the own figure of 1 shows.
             t.Me().wallet.diamonds = kMostHeld;
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_FETCH_WISH_TREE_T{}); }, Never, TreeIsRipe},
        {"an alliance gift opened (10036)", "its item at the most held",
         [](PriceTable& t) {
             ReadyAnAllianceGift(t);
             t.Me().items.Set(ItemExcelID::MEDAL, kMostHeld);
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_FETCH_RECHARGE_GUILD_AWARD_T{.nEventID3 = t.chosen}); }, Never,
         AllianceGiftsWaiting},
        {"an instance chest opened (14201)", "its item at the most held",
         [](PriceTable& t) {
             ReadyAnInstanceChest(t);
             // Filled after the stage is cleared, so that the fight itself is not affected by the
             // full counters.
             for (const LootUnit& unit : ParseItemRewards(ZelCmn::GetGuildInstanceInfo(1).ItemStr))
                 t.Me().items.Set(unit.nExtData2, kMostHeld);
         },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_FETCH_ELITE_CHALLENGE_AWARD_T{.nStage3 = 1}); }, Never,
         InstanceChestShut},
        {"the day's login gift claimed (7301)", "its item at the most held",
         [](PriceTable& t) {
             for (const LootUnit& unit : ParseItemRewards(ZelCmn::GetNextDayReward(1).ItemStr))
                 t.Me().items.Set(unit.nExtData2, kMostHeld);
         },
         ClaimTodaysGift, Never, LoginGiftsDue},
        {"a gift code redeemed (1021)", "diamonds at their cap",
         [](PriceTable& t) { t.Me().wallet.diamonds = kMostHeld; },
         [](PriceTable& t) { return t.Send(CTS_GAMECMD_USE_CARD_T{.szCard4 = "WELCOME"}); }, Never},
    };
}

TEST_F(PriceTable, EveryPriceIsRefusedWithNothingTakenOrBuysAllThatItSays) {
    int number = 0;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.request + ", " + row.state);
        // A new lord for each row, with a number in his name because the lords of earlier rows are
        // still in the same world.
        lord = &server.AddLord("Payer" + std::to_string(++number));
        row.arrange(*this);
        // Taken after the arrangement, so that everything the arrangement spent or gave is part of
        // the starting point.
        const Holdings before = Take(row);
        const int32_t result = row.act(*this);
        const Holdings after = Take(row);
        // The whole rule in one expression: a refusal must leave the two snapshots equal, and a
        // success must satisfy the row. For rows with Never only a refusal can pass.
        const bool sound = result != 0 ? after == before : row.granted(*this, before, after);
        // Both branches check the same value. They differ in the message, which tells whether
        // goods vanished on a refusal or were missing after a success.
        if (result != 0) {
            EXPECT_TRUE(sound) << row.request << " refused " << result << " in the state \"" << row.state
                               << "\" but took something";
        } else {
            EXPECT_TRUE(sound) << row.request << " took its price in the state \"" << row.state
                               << "\" and did not give all of it";
        }
    }
}

// A job keeps its room while it waits and runs, and gives all of it back however it ends: a room kept for ever would
// refuse grants that fit.
TEST_F(PriceTable, AJobGivesBackTheRoomItKeptHoweverItEnds) {
    // One batch serves all the endings of a training, so that the amounts kept and given back are
    // the same in each.
    const CTS_GAMECMD_CONSCRIPT_ARMY_T batch{.nExcelID3 = 1, .nLevel4 = 1, .nNum5 = 10};
    const auto item_job = [] {
        return CTS_GAMECMD_MAKE_ITEM_T{.nExcelID3 = CommonMB::WorkShopItem_List.at(0).ExcelID, .nNum4 = 1};
    };
    // Each job is started for real: one refused would keep and give back nothing, and prove nothing.
    const auto train = [&](PriceTable& t) {
        // Used for the first batch and for one that waits behind it. The reply carries the event
        // id, the queue id and the time, of which each ending needs a different one.
        const auto reply = t.server.Ask<STC_GAMECMD_CONSCRIPT_ARMY_T>(t.Me(), batch);
        EXPECT_EQ(reply.nRst1, STC_GAMECMD_CONSCRIPT_ARMY_T::enum_rst::RST_OK);
        return reply;
    };
    const auto make = [&](PriceTable& t) {
        const auto reply = t.server.Ask<MakeItemReply>(t.Me(), item_job()).head;
        EXPECT_EQ(static_cast<int32_t>(reply.nRst1), 0);
        return reply;
    };
    // Room kept meanwhile for another job, of every kind of troop and of the items the jobs make or use: it must be
    // there whole afterwards, so a job that gave back more than it kept would be seen too.
    Stock<Troop> other_troops;
    // Forty kinds of troop, four types with ten levels each, and a thousand places kept for each
    // of them.
    for (uint32_t type = 1; type <= 4; ++type)
        for (uint32_t level = 1; level <= 10; ++level) other_troops.Add(Troop{type, level}, 1000);
    Stock<uint32_t> other_items;
    for (const uint32_t item : {ItemExcelID::MEDAL, ItemExcelID::CRYSTAL, item_job().nExcelID3})
        other_items.Add(item, 1000);
    const Goods other_resources{1000, 1000, 1000, 1000};
    // Looks at troops only. It confirms that an army which is away really keeps room, for without
    // that the comparison at the end would pass even if nothing had ever been kept.
    const auto keeps_room = [&](PriceTable& t) { return !std::ranges::equal(t.Me().promised_troops, other_troops); };
    // Each entry starts a job and brings it to its end in a different way. An entry must not
    // return while its job is still running, since the comparison follows directly.
    const struct {
        std::string_view how;
        std::function<void(PriceTable&)> play;
    } kEnds[] = {
        {"troops trained", [&](PriceTable& t) { t.PassTime(std::chrono::seconds(train(t).nUseTime7 + 1)); }},
        {"a training called off",
         [&](PriceTable& t) { t.Send(CTS_GAMECMD_CANCEL_TE_TRAIN_ARMY_T{.nEventID3 = train(t).nEventID5}); }},
        {"a waiting batch taken out",
         [&](PriceTable& t) {
             // The first batch occupies the barracks and the second waits. After the waiting one
             // is taken out, an hour lets the first finish, so that both have given their room
             // back.
             train(t);
             t.Send(CTS_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T{.nQueueID3 = train(t).nQueueID6});
             t.PassTime(1h);
         }},
        {"an item made", [&](PriceTable& t) { t.PassTime(std::chrono::seconds(make(t).nTime6 + 1)); }},
        {"an item job called off",
         [&](PriceTable& t) { t.Send(CTS_GAMECMD_CANCEL_TE_MAKE_ITEM_T{.nEventID3 = make(t).nEventID4}); }},
        {"a waiting item job taken out",
         [&](PriceTable& t) {
             make(t);
             t.Send(CTS_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T{.nQueueID3 = make(t).nQueueID5});
             t.PassTime(1h);
         }},
        {"diamonds cut",
         [&](PriceTable& t) {
             ReadyToCutDiamonds(t, 5);
             EXPECT_EQ(CutDiamonds(t, 5), 0);
         }},
        {"an army back from a raid",
         [&](PriceTable& t) {
             const Tile target = t.server.World().FindLord("Pip")->position;
             t.Send(CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = target.x,
                                                   .nPosY4 = target.y,
                                                   .nMode5 = PVP_TYPE::combat_pvp_mode_loot,
                                                   .ArmyData7 = t.ArmyData(BestStacks(t.Me()))});
             // Checked while the army is out. Afterwards the march must be gone, since an army
             // still on the road would rightly go on keeping its room.
             EXPECT_TRUE(keeps_room(t));
             t.PassTime(24h);
             EXPECT_EQ(FindMarch(t.server.World(), [&](const March& march) { return march.lord == &t.Me(); }), nullptr);
         }},
        {"troops back from a treasure hunt that fought",
         [&](PriceTable& t) {
             EXPECT_EQ(Hunt(t), 0);
             EXPECT_TRUE(keeps_room(t));
             // The room kept when the hunt began, for comparison once there has been a fight.
             const Stock<Troop> whole = t.Me().promised_troops;
             EXPECT_EQ(t.Send(CTS_GAMECMD_START_COMBAT_BURIED_TREASURE_T{.nObjID3 = t.Me().id}), 0);
             t.PassTime(11s);
             // Troops that fell will not come home, so their room must be given up at that moment.
             // If nobody fell, this ending would not differ from an ordinary return.
             EXPECT_FALSE(std::ranges::equal(t.Me().promised_troops, whole)) << "nobody fell";
             t.Send(CTS_GAMECMD_EXIT_BURIED_TREASURE_T{.bForceExit3 = 1});
         }},
        {"troops driven out of a cave",
         [&](PriceTable& t) {
             t.server.World().FindAlliance("EmberCourt")->Admit(t.Me());
             EXPECT_EQ(
                 t.Send(CTS_GAMECMD_DEFEND_GLOBAL_MINE_T{
                     .nID3 = kFirstSeededCave, .nPosition4 = 2, .nArmyData6 = t.ArmyData({BestStacks(t.Me()).at(0)})}),
                 0);
             Lord& rival = t.server.AddLord("Stormer" + std::to_string(t.Me().id));
             t.server.World().FindAlliance("GoldenStags")->Admit(rival);
             // Gives the rival an army borrowed from another lord's roster, strong enough to drive
             // the defender out.
             rival.troops = t.server.World().FindLord("Morwenna")->troops;
             t.server.Act(rival, CTS_GAMECMD_START_COMBAT_GLOBAL_MINE_T{.nID3 = kFirstSeededCave,
                                                                        .nArmyData5 = t.ArmyData(BestStacks(rival))});
             // He can't recall troops that are no longer there, so this answer proves that the
             // attack succeeded. The room of the beaten troops must have been given back without
             // his doing anything.
             EXPECT_EQ(t.Send(CTS_GAMECMD_RECALL_ARMY_GLOBAL_MINE_T{.nID3 = kFirstSeededCave, .nPosition4 = 2}),
                       static_cast<int32_t>(CAVE_RECALL_RST::RST_NOT_EXISTS))
                 << "he was not driven out";
         }},
        {"troops back from a wall that a raid thinned",
         [&](PriceTable& t) {
             EXPECT_EQ(t.Send(CTS_GAMECMD_CONFIG_WALL_T{.nArmyData5 = t.ArmyData({BestStacks(t.Me()).at(0)})}), 0);
             Lord& rival = t.server.AddLord("Rival" + std::to_string(t.Me().id));
             t.server.Act(rival, CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = t.Me().position.x,
                                                                .nPosY4 = t.Me().position.y,
                                                                .nMode5 = PVP_TYPE::combat_pvp_mode_loot,
                                                                .ArmyData7 = t.ArmyData(BestStacks(rival))});
             // A day is enough for the raid to arrive and leave. Setting an empty wall then brings
             // home those who are left, while the fallen must not go on keeping room.
             t.PassTime(24h);
             EXPECT_EQ(t.Send(CTS_GAMECMD_CONFIG_WALL_T{}), 0);
         }},
        {"a cutting called off",
         [&](PriceTable& t) {
             ReadyToCutDiamonds(t, 5);
             const auto reply = t.server.Ask<MakeDiamondReply>(t.Me(), CTS_GAMECMD_MAKE_DIAMOND_T{.nNum3 = 5});
             EXPECT_EQ(static_cast<int32_t>(reply.head.nRst1), 0);
             t.Send(CTS_GAMECMD_CANCEL_TE_MAKE_DIAMOND_T{.nEventID3 = reply.head.nEventID3});
         }},
    };
    int number = 0;
    for (const auto& end : kEnds) {
        SCOPED_TRACE(end.how);
        lord = &server.AddLord("Worker" + std::to_string(++number));
        Me().items.Add(ItemExcelID::MEDAL, 100);
        // Room promised to other jobs is put in place before the job starts. A batch of ten takes
        // the entry for its troop from 1,000 to 1,010, and the end must bring it back to 1,000
        // exactly.
        Me().promised_troops = other_troops;
        Me().promised_items = other_items;
        Me().promised_diamonds = 1000;
        Me().promised_resources = other_resources;
        end.play(*this);
        // Equality catches both mistakes: a higher number means that room was kept for ever, and a
        // lower one that the job gave back room belonging to another.
        EXPECT_TRUE(std::ranges::equal(Me().promised_troops, other_troops));
        EXPECT_TRUE(std::ranges::equal(Me().promised_items, other_items));
        EXPECT_EQ(Me().promised_diamonds, 1000u);
        EXPECT_EQ(Me().promised_resources, other_resources);
    }
}

// A cave pays its defenders crystals as time passes, a yield that is not refused: a bag at the cap takes what fits, and
// the list of defenders counts what he was given.
TEST_F(PriceTable, ACavesDefenderListCountsTheCrystalsHisBagTook) {
    lord = &server.AddLord("Crystal");
    server.World().FindAlliance("EmberCourt")->Admit(Me());
    ASSERT_EQ(Send(CTS_GAMECMD_DEFEND_GLOBAL_MINE_T{
                  .nID3 = kFirstSeededCave, .nPosition4 = 2, .nArmyData6 = ArmyData({BestStacks(Me()).at(0)})}),
              0);
    // Leaves room for a single crystal. It is set after he joins the defence, just before the
    // first payment falls due.
    Me().items.Set(ItemExcelID::CRYSTAL, kMostHeld - 1);
    PassTime(std::chrono::seconds(CommonMB::AllianceCrystal_Cfg.RewardTime + 1));
    const auto list =
        server.Ask<CaveDefenders>(Me(), CTS_GAMECMD_GLOBAL_MINE_GET_DEFENDER_LIST_T{.nID3 = kFirstSeededCave});
    const auto mine = std::ranges::find(list.units, Me().id, &GlobalMinePlayer::nCharID1);
    ASSERT_NE(mine, list.units.end());
    EXPECT_EQ(Me().items.Count(ItemExcelID::CRYSTAL), kMostHeld);
    // The list must say 1, which is what the bag took, and not the full payment that the cave
    // would have made to a bag with more room.
    EXPECT_EQ(mine->nAwardItemNum7, 1u);
}

// A grant that cannot be refused stops at the room left beside what a paid job keeps, so the job, when it ends, is
// counted whole: it was paid for.
TEST_F(PriceTable, AFreeGrantLeavesAPaidJobItsRoom) {
    const Troop troop{1, 1};
    const uint32_t product = CommonMB::WorkShopItem_List.at(0).ExcelID;
    // Each job is started with its count and its room left free. The free grant asks for more than
    // the room, so it has to stop there.
    const struct {
        std::string_view job;
        std::function<uint32_t(PriceTable&)> held;
        uint32_t count;  // what the job makes
        uint32_t room;   // what is left beside it, all of which the free grant may take
        std::function<void(PriceTable&)> start;
        std::function<void(PriceTable&)> grant_free;
    } kJobs[] = {
        {"a troop batch", [&](PriceTable& t) { return t.Me().troops.Count(troop); }, 10, 10,
         [&](PriceTable& t) {
             // Leaves 20 places, of which the batch keeps 10. The grant of 15 may take just the
             // other 10, and the batch then fills the counter exactly to its limit.
             t.Me().troops.Set(troop, kMaxAmount - 20);
             const auto reply = t.server.Ask<STC_GAMECMD_CONSCRIPT_ARMY_T>(
                 t.Me(), CTS_GAMECMD_CONSCRIPT_ARMY_T{.nExcelID3 = troop.type, .nLevel4 = troop.level, .nNum5 = 10});
             ASSERT_EQ(reply.nRst1, STC_GAMECMD_CONSCRIPT_ARMY_T::enum_rst::RST_OK);
         },
         [&](PriceTable& t) { t.Me().GrantTroops(troop, 15); }},
        {"a workshop job", [&](PriceTable& t) { return t.Me().items.Count(product); }, 1, 0,
         [&](PriceTable& t) {
             // One place is left and the job keeps it, so the free item finds no room and nothing
             // is added.
             t.Me().items.Set(product, kMaxAmount - 1);
             const auto reply =
                 t.server.Ask<MakeItemReply>(t.Me(), CTS_GAMECMD_MAKE_ITEM_T{.nExcelID3 = product, .nNum4 = 1});
             ASSERT_EQ(reply.head.nRst1, STC_GAMECMD_MAKE_ITEM_T::enum_rst::RST_OK);
         },
         [&](PriceTable& t) { t.Me().GrantItem(product, 1); }},
        {"diamonds being cut", [](PriceTable& t) { return t.Me().wallet.diamonds; }, 5, 3,
         [](PriceTable& t) {
             // Eight places with five diamonds being cut leave three. A free grant of ten gives 3,
             // and the five arrive later.
             t.Me().wallet.diamonds = kMaxAmount - 8;
             ReadyToCutDiamonds(t, 5);
             ASSERT_EQ(CutDiamonds(t, 5, false), 0);
         },
         [](PriceTable& t) { t.Me().Grant(Goods{.diamonds = 10}); }},
    };
    int number = 0;
    for (const auto& row : kJobs) {
        SCOPED_TRACE(row.job);
        lord = &server.AddLord("Keeper" + std::to_string(++number));
        Me().items.Add(ItemExcelID::MEDAL, 100);
        row.start(*this);
        const uint32_t before = row.held(*this);
        row.grant_free(*this);
        // The free grant is cut to the room beside the job. A higher count means that it took
        // places the job had kept.
        EXPECT_EQ(row.held(*this), before + row.room);
        PassTime(24h);
        // The job arrives whole on top of it. For the diamonds that is (max - 8) + 3 + 5 = max.
        EXPECT_EQ(row.held(*this), before + row.room + row.count);
    }
}

// The combat log of the last fight pushed with that command.
std::optional<CombatData> FoughtLog(PriceTable& table, GAME_MSG command) {
    std::optional<CombatData> found;
    // Goes through all the pushes and lets a later match replace an earlier one. It empties the
    // list as it does so, and gives nothing if no such fight was pushed.
    for (const Bytes& record : table.Me().TakePushes()) {
        const auto head = DataConvert::ByteToStruct<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>(record);
        if (!head || head->nGameCmd2 != command) continue;
        ByteView payload = ByteView(record).subspan(WireSize<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>());
        // The arena's result carries its log inside a record of its own, so it is unpacked first.
        // The other results put the log straight after their first field.
        if (command == GAME_MSG::GAMECMD_COMBAT_RESULT_ARENA) {
            const auto result = DataConvert::ByteToStruct<STC_GAMECMD_COMBAT_RESULT_ARENA_T>(payload);
            if (result) found = ReadCombatLog(result->Data2);
        } else {
            // A result of one field comes before the log.
            found = ReadCombatLog(payload.subspan(sizeof(uint32_t)));
        }
    }
    return found;
}

// A fight once won cannot be refused, and stores at the most held take nothing of its spoils: its log lists what they
// took.
TEST_F(PriceTable, TheLogOfAWonFightListsTheSpoilsAsFullStoresTookThem) {
    // Each fight comes with the command under which its result is pushed, since that is how the
    // log is found again.
    const struct {
        std::string_view fight;
        std::function<void(PriceTable&)> play;
        GAME_MSG result;
    } kFights[] = {
        {"a conquest stage",
         [](PriceTable& t) {
             // Sets the items of the stage's drop to their limit. The resources are full already,
             // because the loop fills the wallet before each fight.
             for (const LootUnit& unit : ParseItemRewards(InfoOfStage(1).DropItem))
                 if (unit.nType1 == LOOT_TYPE::ITEM) t.Me().items.Set(unit.nExtData2, kMostHeld);
             t.Send(
                 CTS_GAMECMD_START_COMBAT_WORLDCONQUEST_T{.nStage3 = 1, .nArmyData7 = t.ArmyData(BestStacks(t.Me()))});
         },
         GAME_MSG::GAMECMD_COMBAT_RESULT_WORLDCONQUEST},
        {"an arena fight",
         [](PriceTable& t) {
             t.Me().items.Set(ItemExcelID::MEDAL, kMostHeld);
             t.Send(CTS_GAMECMD_UPLOAD_ARENA_T{.nArmyData4 = t.ArmyData(BestStacks(t.Me()))});
             const auto info = t.server.Ask<ArenaOpponents>(t.Me(), CTS_GAMECMD_GET_ARENA_INFO_T{});
             t.Send(CTS_GAMECMD_START_COMBAT_ARENA_T{.nObjID3 = info.units.at(0).nAccountID2});
         },
         GAME_MSG::GAMECMD_COMBAT_RESULT_ARENA},
        {"a victor path level",
         [](PriceTable& t) {
             t.Send(CTS_GAMECMD_START_COMBAT_VICTORPATH_T{
                 .nStage3 = 1, .nLevel4 = 1, .nArmyData6 = t.ArmyData(BestStacks(t.Me()))});
         },
         GAME_MSG::GAMECMD_COMBAT_RESULT_VICTORPATH},
    };
    int number = 0;
    for (const auto& fight : kFights) {
        SCOPED_TRACE(fight.fight);
        lord = &server.AddLord("Fighter" + std::to_string(++number));
        Me().LogIn();
        FillWallet(*this);
        // Clears the pushes from his login, so that the log read later belongs to this fight.
        Me().TakePushes();
        fight.play(*this);
        PassTime(1min);
        const std::optional<CombatData> log = FoughtLog(*this, fight.result);
        // Without a log there was no fight, and the empty listing would otherwise pass as correct.
        ASSERT_TRUE(log);
        for (const LootUnit& unit : log->LootArray) {
            // These are the kinds whose amounts are held against a limit: items and the range from
            // food to diamonds. The test relies on those loot types following one another. Other
            // kinds may still be listed.
            const bool counted =
                unit.nType1 == LOOT_TYPE::ITEM || (unit.nType1 >= LOOT_TYPE::FOOD && unit.nType1 <= LOOT_TYPE::DIAMOND);
            EXPECT_FALSE(counted) << "listed " << unit.nNum3 << " of type " << static_cast<uint32_t>(unit.nType1);
        }
        // The wallet stays exactly at its limit, which also shows that no part wrapped around to a
        // small number.
        EXPECT_EQ(Me().wallet, (Wallet{kMaxAmount, kMaxAmount, kMaxAmount, kMaxAmount, kMaxAmount}));
    }
}

// The listing that ends a won hunt is each hunter's own: what his bag took of each level's find, so a bag at the most
// held is listed as taking none of it, and a hunter with room is listed at the whole find.
TEST_F(PriceTable, AWonHuntListsForEachHunterWhatHisOwnStoresTook) {
    Lord& full = server.AddLord("FullBag");
    Lord& roomy = server.AddLord("RoomyBag");
    std::set<uint32_t> findable;
    // Gathers the items that any level of the first stage can drop. What is found may vary, so the
    // full bag must be full of each of them.
    for (uint32_t level = 1; level <= kTreasureLevels; ++level) {
        for (const BTDrop& drop : ZelCmn::GetBTLevelInfoFromMb(1, level).Drops())
            if (drop.loot.nType1 == LOOT_TYPE::ITEM) findable.insert(drop.loot.nExtData2);
    }
    ASSERT_FALSE(findable.empty());
    for (const uint32_t item : findable) full.items.Set(item, kMostHeld);
    // The order matters: the first hunter creates the team and the second asks for its id in order
    // to join. Send acts for whoever lord points to, so it is switched for each of them.
    for (Lord* hunter : {&full, &roomy}) {
        hunter->LogIn();
        lord = hunter;
        if (hunter == &full) {
            ASSERT_EQ(Send(CTS_GAMECMD_CREATE_BURIED_TREASURE_T{.nStage3 = 1}), 0);
        } else {
            Send(CTS_GAMECMD_JOIN_BURIED_TREASURE_T{.nInstanceID3 = TeamOf(*this, full)});
        }
        Send(CTS_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T{.ArmyBuff4 = ArmyData(BestStacks(*hunter))});
    }
    // Copies, not references, since the stocks change while the hunt goes on.
    const Stock<uint32_t> full_before = full.items, roomy_before = roomy.items;
    full.TakePushes();
    roomy.TakePushes();
    // Back to the hunter who made the team, because he is the one who starts it.
    lord = &full;
    ASSERT_EQ(Send(CTS_GAMECMD_START_BURIED_TREASURE_T{}), 0);
    for (uint32_t level = 0; level < kTreasureLevels; ++level) {
        // The two take turns, the full bag at levels 0, 2 and so on and the roomy one at the odd
        // ones, so that neither army has to fight the whole way.
        Send(CTS_GAMECMD_START_COMBAT_BURIED_TREASURE_T{.nObjID3 = (level % 2 == 0 ? full : roomy).id});
        PassTime(30s);
    }
    for (Lord* hunter : {&full, &roomy}) {
        SCOPED_TRACE(hunter->name);
        const Stock<uint32_t>& held_before = hunter == &full ? full_before : roomy_before;
        std::optional<std::string> text;
        for (const Bytes& record : hunter->TakePushes()) {
            const auto head = DataConvert::ByteToStruct<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>(record);
            if (!head || head->nGameCmd2 != GAME_MSG::GAMECMD_MARCH_BACK_BURIED_TREASURE) continue;
            const auto notice = DataConvert::ByteToStruct<STC_GAMECMD_MARCH_BACK_BURIED_TREASURE_T>(
                ByteView(record).subspan(WireSize<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>()));
            // Takes the listing only from a notice that says the hunt was won. If there is none,
            // the check below stops the test.
            if (notice && notice->bDestroyed1 == 1) text = notice->szLoot4;
        }
        ASSERT_TRUE(text) << "the hunt was not won";
        std::map<uint32_t, uint64_t> listed;
        for (std::string_view rest = *text; !rest.empty();) {
            // The listing separates its entries with commas, and each is a group of three numbers:
            // type, count and item. A count of 3 for item 2001 adds 3 to that item's total, so
            // finds from several levels are summed.
            const std::string_view piece = rest.substr(0, rest.find(','));
            // Skips the entry and its comma. The last entry has no comma, so the step is limited
            // to what is left.
            rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
            for (const auto& unit : ParseNumberGroups(piece, 3))
                if (static_cast<LOOT_TYPE>(unit[0]) == LOOT_TYPE::ITEM) listed[unit[2]] += unit[1];
        }
        ASSERT_FALSE(listed.empty()) << *text;
        for (const auto& [item, count] : listed) {
            // The listing and the bag must tell the same story: what he held before and the number
            // listed make what he holds now.
            EXPECT_EQ(uint64_t{hunter->items.Count(item)}, uint64_t{held_before.Count(item)} + count) << item;
            if (hunter == &full) {
                // The find is still listed for the full bag, with a count of 0. For the other
                // hunter the same check asks for more than 0, which shows that there really was
                // something to take.
                EXPECT_EQ(count, 0u) << item;
            } else {
                EXPECT_GT(count, 0u) << item;
            }
        }
    }
}

// A purchase refused at the cap is not used up: once he has spent, the same receipt credits all of it.
TEST_F(PriceTable, APurchaseRefusedAtTheCapIsCreditedInFullLater) {
    lord = &server.AddLord("Buyer");
    Me().LogIn();
    Me().wallet.diamonds = kMostHeld;
    const RechargeDiamond& package = FirstPackage();
    // The string is kept because the point of the test is to hand in the same receipt twice.
    const std::string receipt = ReceiptFor(*this, package);
    EXPECT_NE(Redeem(receipt), 0);

    Me().wallet.diamonds = 1'000;
    EXPECT_EQ(Redeem(receipt), 0);
    // A lower bound for the wallet, while the count of bought diamonds below is exact. If the
    // refused attempt had been counted, that total would be twice as high.
    EXPECT_GE(Me().wallet.diamonds, 1'000 + package.DiamondNum + package.GiftDiamondNum);
    EXPECT_EQ(Me().diamonds_bought, package.DiamondNum + package.GiftDiamondNum);
}

// An offer whose time runs out while his storehouse is full stays posted, and comes back whole once there is room.
TEST_F(PriceTable, AnOfferThatLapsesIntoAFullStorehouseComesBackWholeOnceThereIsRoom) {
    lord = &server.AddLord("Trader");
    // Nobody takes it: none of his neighbours has ore to spare.
    for (Lord* other : server.World().Lords()) {
        // An offer that somebody took would never lapse, so the other lords are left with nothing
        // to pay with.
        if (other != &Me()) other->wallet.ore = 0;
    }
    const uint64_t offer = PostFoodForOre(*this);
    ASSERT_NE(offer, 0u);
    // Filled after the offer is posted, so that the 1,000 food it holds has no place to return to.
    Me().wallet.food = kMaxAmount;
    // One minute more than an offer may stand, so that the realm has had its chance to withdraw
    // it.
    PassTime(std::chrono::seconds(CommonMB::MarketConfig_Cfg.SysCancelTime + 60));
    EXPECT_EQ(OwnOffer(*this), offer) << "the offer lapsed into a full storehouse";

    Me().wallet.food = 5'000;
    // Two hours give the realm time to try again. The 5,000 he has and the 1,000 that return make
    // the 6,000 checked below, as a lower bound.
    PassTime(2h);
    EXPECT_GE(Me().wallet.food, 6'000u);
    EXPECT_EQ(OwnOffer(*this), 0u);
}

// What a mail holds is claimed whole, or stays in the mail with nothing counted until there is room for all of it.
TEST_F(PriceTable, AMailsAttachmentIsClaimedWholeOrStaysInItsMail) {
    // The prize mixes four kinds of goods, and troops are added below. Each case then blocks one
    // kind, so that a claim which paid the others first would be caught.
    const LootUnit prize[] = {{LOOT_TYPE::DIAMOND, 0, 500},
                              {LOOT_TYPE::ITEM, 2001, 3},
                              {LOOT_TYPE::FOOD, 0, 10'000},
                              {LOOT_TYPE::EQUIP, 104, 1}};
    Stock<Troop> troops;
    troops.Add({1, 1}, 40);
    // The expected answer depends on what has no room: -10 for diamonds, -20 for items, food or
    // troops, and -30 for equipment.
    const struct {
        const char* state;
        std::function<void(PriceTable&)> fill;
        int32_t refused;
    } cases[] = {
        {"diamonds at the most held", [](PriceTable& t) { t.Me().wallet.diamonds = kMostHeld; }, -10},
        {"the item at the most held", [](PriceTable& t) { t.Me().items.Set(2001, kMostHeld); }, -20},
        {"food at the most held", [](PriceTable& t) { t.Me().wallet.food = kMostHeld; }, -20},
        {"the troops at the most held",
         [](PriceTable& t) {
             t.Me().troops.Set({1, 1}, kMostHeld);
         },
         -20},
        {"the store of pieces full", [](PriceTable& t) { PromiseEquipment(t.Me(), EquipmentRoom(t.Me())); }, -30},
    };
    int number = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.state);
        lord = &server.AddLord("Addressee" + std::to_string(++number));
        // Sent before the stores are filled, as a mail that was already waiting for him.
        SendSystemMail(Me(), "Tourney prize", "Well fought, my lord.", prize, troops);
        const auto mails = [&] {
            return server
                .Ask<MailPage>(Me(),
                               CTS_GAMECMD_GET_MAIL_T{.nToNum4 = 9,
                                                      .nMailType5 = static_cast<uint8_t>(MAIL_TYPE::MAIL_TYPE_SYSTEM)})
                .units;
        };
        const auto held = [&](uint32_t id) { return std::ranges::count(mails(), id, &MailUnit::nMailID1) == 1; };
        const uint32_t mail = mails().at(0).nMailID1;
        each.fill(*this);
        const Row row{};
        const Holdings before = Take(row);
        EXPECT_EQ(Send(CTS_GAMECMD_FETCH_MAIL_AWARD_T{.nMailID3 = mail}), each.refused);
        // Nothing may have been paid in part. If food were at its limit and the diamonds had been
        // counted first, the two snapshots would differ.
        EXPECT_EQ(Take(row), before);
        ASSERT_TRUE(held(mail)) << "a refused claim lost its mail";

        // Emptied so that the claim's amounts can be read directly: 500 diamonds, 3 items and 40
        // troops.
        Me().wallet = {};
        Me().items = {};
        Me().troops = {};
        // Gives up the room that was promised in the case of the full store. Without this the
        // second claim would be refused there as well.
        ReleaseEquipment(Me(), kMostSparePieces);
        const size_t pieces = Pieces();
        EXPECT_EQ(Send(CTS_GAMECMD_FETCH_MAIL_AWARD_T{.nMailID3 = mail}), 0);
        EXPECT_EQ(Me().wallet.diamonds, 500u);
        EXPECT_EQ(Me().items.Count(2001), 3u);
        EXPECT_EQ(Me().troops.Count({1, 1}), 40u);
        EXPECT_EQ(Pieces(), pieces + 1);
    }
}

// The free offer refused for the room kept for diamonds being cut waits: the cut diamonds arrive whole, and once some
// are spent the offer pays all that it says.
TEST_F(PriceTable, TheFreeOfferWaitsWhileDiamondsBeingCutKeepTheirRoom) {
    lord = &server.AddLord("Cutter");
    ReadyToCutDiamonds(*this, 5);
    // Five places are left and five diamonds are being cut, so nothing is free although the wallet
    // is not full.
    Me().wallet.diamonds = kMostHeld - 5;
    ASSERT_EQ(CutDiamonds(*this, 5, false), 0);
    EXPECT_NE(Send(CTS_GAMECMD_FETCH_FREE_DIAMOND_T{.nExcelID3 = FreeOffer::kRate}), 0);
    EXPECT_EQ(Me().wallet.diamonds, kMostHeld - 5);
    PassTime(24h);
    // The cut diamonds fill the wallet exactly: (most - 5) + 5. Had the offer taken part of the
    // room, some of them would have been lost.
    EXPECT_EQ(Me().wallet.diamonds, kMostHeld);
    Me().wallet.diamonds = 1'000;
    EXPECT_EQ(Send(CTS_GAMECMD_FETCH_FREE_DIAMOND_T{.nExcelID3 = FreeOffer::kRate}), 0);
    // The refused offer was not used up. It pays its 20 diamonds now, from 1,000 to 1,020.
    EXPECT_EQ(Me().wallet.diamonds, 1'020u);
}

// A raid's loot keeps its room at home on the way back: a resource item used meanwhile that would take it is refused,
// and all that was taken from the raided city is counted.
TEST_F(PriceTable, ARaidsLootKeepsItsRoomOnItsWayHome) {
    lord = &server.AddLord("Raider");
    // Keeps his own stock small, so that there is room for the plunder when it is packed.
    Me().wallet.food = 1'000;
    Lord& pip = *server.World().FindLord("Pip");
    // A copy made before the raid. What Pip has lost since then is how the test knows the size of
    // the loot.
    const Wallet pip_before = pip.wallet;
    ASSERT_EQ(server
                  .Ask<MarchStartReply>(Me(), CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = pip.position.x,
                                                                             .nPosY4 = pip.position.y,
                                                                             .nMode5 = PVP_TYPE::combat_pvp_mode_loot,
                                                                             .ArmyData7 = ArmyData(BestStacks(Me()))})
                  .nRst1,
              START_MARCH_RST::RST_OK);
    const auto mine = [&](const March& march) { return march.lord == &Me(); };
    // Steps of five seconds, so that the loop stops while the army is on its way home and before
    // the loot is unloaded.
    for (int step = 0; step < 24 * 60; ++step) {
        const March* march = FindMarch(server.World(), mine);
        if (!march || march->leg == Leg::kHomeward) break;
        PassTime(5s);
    }
    const March* march = FindMarch(server.World(), mine);
    ASSERT_NE(march, nullptr);
    ASSERT_EQ(march->leg, Leg::kHomeward);
    const uint32_t taken = pip_before.food - pip.wallet.food;
    ASSERT_GT(taken, 0u);
    // Room for the loot, and for a food item alone, but not for both.
    uint32_t item = 0, gives = 0;
    for (const auto& [id, row] : CommonMB::ItemInfo_Map) {
        const auto fields = ParseNumberGroups(row.ItemStr, 2);
        // An item that gives food and nothing else, so that its amount can be weighed directly
        // against the loot.
        if (UseOf(row) == UseItemType::RESOURCE && fields.size() == 1 &&
            fields[0][0] == static_cast<uint32_t>(RESOURCE_TYPE::FOOD)) {
            item = id;
            gives = fields[0][1];
            break;
        }
    }
    ASSERT_NE(item, 0u);
    Me().items.Set(item, 1);
    // The room is the larger of the two amounts. With 300 taken and an item worth 1,000 it is
    // 1,000, while both together would need 1,300.
    const uint32_t start = kMaxAmount - std::max(taken, gives);
    Me().wallet.food = start;
    EXPECT_NE(Send(CTS_GAMECMD_USE_ITEM_RESOURCE_T{.nExcelID3 = item, .nNum4 = 1}), 0);
    // The refused item must stay in the bag.
    EXPECT_EQ(Me().items.Count(item), 1u);
    PassTime(24h);
    ASSERT_EQ(FindMarch(server.World(), mine), nullptr);
    EXPECT_EQ(Me().wallet.food, start + taken) << "the loot carried home was cut, and its owner lost all of it";
    // Once the loot is unloaded, nothing may remain promised, or later grants would be refused for
    // room that nobody needs.
    EXPECT_EQ(Me().promised_resources, Goods{});
}

// What a march takes home is cut to the room left in his stores when it is packed, as a raid's plunder is: only that
// is kept at home on the way, listed, and counted when it comes.
TEST_F(PriceTable, WhatAMarchTakesHomeIsCutToTheRoomLeftWhenItIsPacked) {
    // Small enough that the marches have more to carry, so that the cut can be seen in each load.
    constexpr uint32_t kRoom = 3;
    const auto leave_room = [](PriceTable& t) {
        t.Me().wallet = {kMaxAmount - kRoom, kMaxAmount - kRoom, kMaxAmount - kRoom, kMaxAmount - kRoom,
                         kMaxAmount - kRoom};
        // Goes through the whole table of items, because it is not known beforehand which of them
        // a march will bring.
        for (const auto& [item, row] : CommonMB::ItemInfo_Map) t.Me().items.Set(item, kMaxAmount - kRoom);
    };
    const auto army = [](PriceTable& t) { return t.ArmyData(BestStacks(t.Me())); };
    const struct {
        std::string_view march;
        std::function<void(PriceTable&)> pack;  // until it sets out for home
    } kMarches[] = {
        {"a holy city stormed",
         [&](PriceTable& t) {
             // The room is set before the storming, since the spoils are packed as soon as the
             // city falls.
             leave_room(t);
             StormHolyCity(t);
         }},
        {"food gathered",
         [&](PriceTable& t) {
             leave_room(t);
             Realm& world = t.server.World();
             const auto fields = TilesOf(world, TileKind::kResource);
             // Chooses a site that yields food, by asking for the resource of each field.
             const auto food = std::ranges::find_if(
                 fields, [&](Tile tile) { return SiteAt(world, tile)->resource == RESOURCE_TYPE::FOOD; });
             ASSERT_NE(food, fields.end());
             ASSERT_EQ(t.Send(CTS_GAMECMD_START_COMBAT_WORLDRES_T{
                           .nPosX3 = food->x, .nPosY4 = food->y, .nArmyData6 = army(t)}),
                       0);
             // Waits until the army has reached the field, then leaves it ten minutes to gather.
             // Calling it back is what packs the load.
             for (int step = 0; step < 24 * 60 && OwnMarch(t)->leg == Leg::kOutward; ++step) t.PassTime(5s);
             t.PassTime(10min);
             EXPECT_EQ(t.Send(CTS_GAMECMD_RECALL_ARMY_COLLECT_T{.nPosX3 = food->x, .nPosY4 = food->y}), 0);
         }},
        {"a siege's tribute",
         [&](PriceTable& t) {
             Lord& pip = *t.server.World().FindLord("Pip");
             ASSERT_EQ(t.Send(CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = pip.position.x,
                                                             .nPosY4 = pip.position.y,
                                                             .nMode5 = PVP_TYPE::combat_pvp_mode_occupy,
                                                             .ArmyData7 = army(t)}),
                       0);
             for (int step = 0; step < 24 * 60 && !SiegeOf(pip); ++step) t.PassTime(5s);
             ASSERT_NE(SiegeOf(pip), nullptr);
             t.PassTime(1h);
             // Set only after an hour of siege, right before the recall. The tribute has then
             // piled up and is cut when it is packed.
             leave_room(t);
             EXPECT_EQ(t.Send(CTS_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T{.nObjID3 = pip.id}), 0);
         }},
    };
    // Two parts of one kind share the room.
    lord = &server.AddLord("Packer");
    // Three places for food, and two parts of 2 each: the first takes 2 and leaves 1 for the
    // second. The item's 4 are cut to 3. If each part were measured against the full room, 4 food
    // would be carried into 3 places.
    leave_room(*this);
    March packer{.lord = &Me()};
    const LootUnit halves[] = {{LOOT_TYPE::FOOD, 0, 2}, {LOOT_TYPE::FOOD, 0, 2}, {LOOT_TYPE::ITEM, 2001, 4}};
    EXPECT_THAT(Pack(packer, halves),
                testing::ElementsAre(testing::Field(&LootUnit::nNum3, 2), testing::Field(&LootUnit::nNum3, 1),
                                     testing::Field(&LootUnit::nNum3, 3)));

    int number = 0;
    for (const auto& each : kMarches) {
        SCOPED_TRACE(each.march);
        lord = &server.AddLord("Carrier" + std::to_string(++number));
        each.pack(*this);
        const March* march = Homeward(*this);
        ASSERT_NE(march, nullptr);
        // Reads what he holds of the kind that the unit names. The kinds left over after items and
        // diamonds are resources, which the wallet looks up by type.
        const auto held = [&](const LootUnit& unit) -> uint64_t {
            if (unit.nType1 == LOOT_TYPE::ITEM) return Me().items.Count(unit.nExtData2);
            if (unit.nType1 == LOOT_TYPE::DIAMOND) return Me().wallet.diamonds;
            return Me().wallet.Amount(static_cast<RESOURCE_TYPE>(unit.nType1));
        };
        std::map<std::pair<LOOT_TYPE, uint32_t>, uint64_t> carried;
        // The units are copied because the march is gone once it is home, and the pointer to it
        // must not be used after that.
        std::vector<LootUnit> counted;
        for (const LootUnit& unit : march->loot) {
            if (unit.nType1 < LOOT_TYPE::FOOD || unit.nType1 > LOOT_TYPE::ITEM) continue;  // no count to fill
            // Added up by kind and item, since several units of one kind share the same room.
            carried[{unit.nType1, unit.nExtData2}] += static_cast<uint32_t>(unit.nNum3);
            counted.push_back(unit);
        }
        ASSERT_FALSE(carried.empty());
        for (const auto& [kind, amount] : carried) {
            // Exactly the room: less would mean that something was cut without need, and more that
            // it would not fit on arrival.
            EXPECT_EQ(amount, kRoom) << "of loot type " << static_cast<uint32_t>(kind.first) << " " << kind.second;
        }
        PassTime(24h);
        ASSERT_EQ(OwnMarch(*this), nullptr);
        // The 3 places left are filled by the 3 carried, so each counter ends exactly at its limit
        // and nothing is lost on the way.
        for (const LootUnit& unit : counted) EXPECT_EQ(held(unit), kMaxAmount);
        // All the room kept for the load has been given back, for resources, diamonds and items
        // alike.
        EXPECT_EQ(Me().promised_resources, Goods{});
        EXPECT_EQ(Me().promised_diamonds, 0u);
        EXPECT_TRUE(Me().promised_items.empty());
    }
}

}  // namespace
}  // namespace ostrevan::test
