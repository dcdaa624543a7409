// The bag, the item shop, and what items do.

#include "realm/features/items.h"

#include <algorithm>

#include "realm/core/feature.h"
#include "realm/features/marches/marches.h"
#include "realm/features/speed_ups.h"
#include "tables/item_kinds.h"
#include "tables/reward_text.h"

namespace ostrevan::realm {
namespace {

using enum UseItemResult;

// Requests to use an item mostly pass through Spend, which checks the item's kind and count and
// then takes it from the bag or charges its shop price. The template Use wraps this for items
// whose ItemStr says what they give: it first checks that the gains fit, then spends, then calls a
// grant function once per use. Speed-ups, moves, renaming and portraits call Spend directly and
// apply their own effect. Throughout, whatever can be refused is refused before anything is spent.
constexpr int32_t kNotOnSale = -1;
// More than any window asks for; it keeps a use's work and its sums small.
constexpr uint32_t kMostUsedAtOnce = 100;
// How far from kHeartland FreeTileNear is asked to look when Wander picks a new place for the
// city.
constexpr uint32_t kWanderingReach = 30;

ItemList GetItems(Lord& lord, const CTS_GAMECMD_GET_ITEM_T&) {
    ItemList reply;
    for (const auto& [item, count] : lord.items) reply.units.push_back({item, count});
    return reply;
}

// Only tells the client and must not touch the bag: Use also calls it directly to correct the
// client's count when nothing has been added.
void OnGranted(Lord& lord, const ItemGranted& deed) {
    lord.Push(GAME_MSG::GAMECMD_NEW_ITEM, NewItems{.units = {{deed.item, deed.count}}});
}

void OnTaken(Lord& lord, const ItemTaken& deed) {
    lord.Push(GAME_MSG::GAMECMD_DEL_ITEM, DeletedItems{.units = {{deed.item, deed.count}}});
}

// Zero diamonds means that the item cannot be bought, and both callers refuse on it. A count of
// zero also comes out as zero.
Goods ShopPrice(uint32_t item, uint32_t count) { return Goods{.diamonds = ZelCmn::GetShopInfo(item).Price} * count; }

STC_GAMECMD_BUY_ITEM_T Buy(Lord& lord, const CTS_GAMECMD_BUY_ITEM_T& request) {
    const Goods price = ShopPrice(request.nExcelID3, request.nNum4);
    if (price.diamonds == 0) return Refuse(kNotOnSale);
    // Room comes before payment, so that nobody pays for items that he cannot hold.
    if (!lord.HasRoomFor(request.nExcelID3, request.nNum4)) {
        return Refuse(STC_GAMECMD_BUY_ITEM_T::enum_rst::RST_HELD_TOO_MANY);
    }
    if (!lord.Pay(price)) return Refuse(STC_GAMECMD_BUY_ITEM_T::enum_rst::DIAMOND_NOT_ENOUGH);
    // Granted silently, as the reply itself carries the item and the number.
    lord.GrantItem(request.nExcelID3, request.nNum4, Notice::kSilent);
    return {.nExcelID2 = request.nExcelID3, .nNum3 = request.nNum4, .nDiamond4 = static_cast<uint32_t>(price.diamonds)};
}

// The outcome of Spend. The diamonds stay 0 when it refuses or when the items came from the bag.
struct Spent {
    UseItemResult result{};
    uint32_t diamonds = 0;
};

// Takes the items, or their price, for a use of the given kind.
Spent Spend(Lord& lord, UseItemType use, uint32_t item, uint32_t count, bool buy_first) {
    const ItemInfo& info = ZelCmn::GetItemInfo(item);
    if (info.ExcelID == 0) return {ITEM_NOT_EXIST};
    // The item must be of the kind that the request is for, or a request could use up an item
    // whose effect it does not apply.
    if (UseOf(info) != use) return {ITEM_TYPE_ERR};
    // Callers rely on this range of 1 to 100: past this point their loops and products have a
    // small, nonzero count.
    if (count == 0 || count > kMostUsedAtOnce) return {ITEM_NUM_NOT_ENOUGH};

    const Goods price = buy_first ? ShopPrice(item, count) : Goods{};
    if (buy_first && price.diamonds == 0) return {ITEM_NOT_EXIST};
    // Bought items are used at once and never enter the bag, so this path leaves the lord's own
    // count unchanged.
    if (buy_first && !lord.Pay(price)) return {RST_LACK_DIAMOND};
    if (!buy_first && !lord.TakeItem(item, count, Notice::kSilent)) return {ITEM_NUM_NOT_ENOUGH};
    // Announced for bought and held items alike, but only once they are paid for or taken.
    lord.Announce(ItemUsed{item, count});
    return {RST_OK, static_cast<uint32_t>(price.diamonds)};
}

STC_GAMECMD_USE_ITEM_ACCELERATE_T UseSpeedUp(Lord& lord, const CTS_GAMECMD_USE_ITEM_ACCELERATE_T& request) {
    const TimerId task = TaskOf(lord, request.nTEType6, request.nEventID5);
    // The task is looked up before Spend, so no item is lost when there is nothing to speed up.
    if (task == 0) return Refuse(STC_GAMECMD_USE_ITEM_ACCELERATE_T::enum_rst::NO_NEED_ACCE);
    const Spent spent = Spend(lord, UseItemType::ACC, request.nExcelID3, request.nNum4, request.bBuyFirst7 != 0);
    if (spent.result != RST_OK) return Refuse(spent.result);
    // The ItemStr holds the seconds for one item: at 300 seconds, three of them shorten the task
    // by 900.
    const uint32_t seconds = ParseCount(ZelCmn::GetItemInfo(request.nExcelID3).ItemStr).value_or(0) * request.nNum4;
    lord.realm.Shorten(task, seconds);
    return {{},      request.nExcelID3,       request.nNum4, request.nEventID5, request.nTEType6,
            seconds, request.bBuyFirst7 != 0, spent.diamonds};
}

// Declared ahead because Use compares its grant argument with these three to choose the check for
// room.
void GrantGoods(Lord& lord, std::string_view content);
void GrantMuster(Lord& lord, std::string_view content);
void GrantLore(Lord& lord, std::string_view content);

bool HasRoomForTroops(const Lord& lord, std::string_view content, uint32_t times) {
    return std::ranges::all_of(ParseNumberGroups(content, 3), [&](const auto& fields) {
        // The first two fields name the troops and the third is their number. It is widened before
        // multiplying, since 50,000,000 times 100 would not fit in 32 bits.
        return lord.HasRoomForTroops({fields[0], fields[1]}, uint64_t{fields[2]} * times);
    });
}

// Whether all that `times` uses of an item that gives goods would be counted: none is used otherwise.
bool HasRoomForGoods(const Lord& lord, std::string_view content, uint32_t times) {
    // Resources are added up over all groups and checked together at the end, while other items
    // are checked group by group. Two groups of 100 and 50 food used twice ask for room for 300
    // food.
    Goods resources;
    for (const auto& fields : ParseNumberGroups(content, 2)) {
        const uint64_t amount = uint64_t{fields[1]} * times;
        if (const auto resource = static_cast<RESOURCE_TYPE>(fields[0]); IsResource(resource)) {
            const Goods more = Goods::Of(resource, static_cast<int64_t>(amount));
            resources = {resources.food + more.food, resources.wood + more.wood, resources.ore + more.ore,
                         resources.gold + more.gold};
        } else if (!lord.HasRoomFor(fields[0], amount)) {
            return false;
        }
    }
    return lord.HasRoomFor(resources);
}

// A request for nNum4 of the item nExcelID3, each of which gives what `grant` makes of its ItemStr.
template <class Reply, class Request>
Reply Use(Lord& lord, const Request& request, UseItemType use, void (*grant)(Lord&, std::string_view content)) {
    // Some requests have no bBuyFirst5. For those this is false, the code that names the field is
    // dropped at compile time, and the items can only come from the bag.
    constexpr bool kMayBuy = requires { request.bBuyFirst5; };
    const uint32_t item = request.nExcelID3;
    Reply reply{.nExcelID2 = item, .nNum3 = request.nNum4};
    bool buy_first = false;
    if constexpr (kMayBuy) buy_first = request.bBuyFirst5 != 0;

    const std::string_view content = ZelCmn::GetItemInfo(item).ItemStr;
    // A larger number skips these checks because Spend refuses it anyway, so the client hears
    // about the number and not about the room.
    if (request.nNum4 <= kMostUsedAtOnce) {
        // The grant function decides which check applies. Statuses have none, and OpenRandomChest
        // makes its own before it calls Use.
        if (grant == GrantGoods && !HasRoomForGoods(lord, content, request.nNum4)) return Refuse(ADD_ITEM_FAIL);
        if (grant == GrantMuster && !HasRoomForTroops(lord, content, request.nNum4)) return Refuse(ADD_ARMY_FAIL);
        if (grant == GrantLore && !lord.HasRoomForExperience(uint64_t{ParseCount(content).value_or(0)} * request.nNum4))
            return Refuse(ADD_EXP_FAIL);
    }
    const Spent spent = Spend(lord, use, item, request.nNum4, buy_first);
    if (spent.result != RST_OK) return Refuse(spent.result);
    if constexpr (kMayBuy) {
        reply.bBuyFirst4 = buy_first;
        reply.nDiamond5 = spent.diamonds;
    }
    // The client takes the items out of its bag even when they were bought for the purpose, so it gets those back.
    const uint32_t wrongly_taken = buy_first ? std::min(lord.items.Count(item), request.nNum4) : 0;
    // Read after Spend, which left the bag alone on this path, and before the grants, which might
    // add the same item. With 3 in the bag and 5 bought and used, the client is given back 3.
    if (wrongly_taken > 0) OnGranted(lord, {item, wrongly_taken});

    // One call for each use, so that every random chest gets a draw of its own.
    for (uint32_t used = 0; used < request.nNum4; ++used) grant(lord, ZelCmn::GetItemInfo(item).ItemStr);
    return reply;
}

// Each pair is a status and its seconds. This code only announces the deed; it keeps no status
// itself.
void GrantStatus(Lord& lord, std::string_view content) {
    for (const auto& fields : ParseNumberGroups(content, 2)) lord.Announce(StatusGranted{fields[0], fields[1]});
}

// The first four ids are the resources.
void GrantGoods(Lord& lord, std::string_view content) {
    // Must read the groups just as HasRoomForGoods does, or the room that was checked would not be
    // the room that is needed.
    for (const auto& fields : ParseNumberGroups(content, 2)) {
        if (const auto resource = static_cast<RESOURCE_TYPE>(fields[0]); IsResource(resource)) {
            lord.Grant(Goods::Of(resource, fields[1]));
        } else {
            lord.GrantItem(fields[0], fields[1]);
        }
    }
}

void GrantLore(Lord& lord, std::string_view content) { lord.GrantExperience(ParseCount(content).value_or(0)); }

void GrantMuster(Lord& lord, std::string_view content) {
    for (const auto& fields : ParseNumberGroups(content, 3)) lord.GrantTroops({fields[0], fields[1]}, fields[2]);
}

// Prizes of other types are passed over without effect.
void GrantPrize(Lord& lord, const ChestPrize& prize) {
    if (prize.type == GoodsType::kItem) lord.GrantItem(prize.id, prize.count);
    if (prize.type == GoodsType::kEquipment) lord.GrantEquipment(prize.id, prize.count);
}

// Gives all of the certain prizes and then one of the possible ones, drawn by weight.
void GrantPrizes(Lord& lord, std::string_view content) {
    const RandomChest chest = ParseRandomChest(content);
    for (const ChestPrize& prize : chest.certain) GrantPrize(lord, prize);

    uint64_t total_weight = 0;
    for (const ChestPrize& prize : chest.possible) total_weight += prize.weight;
    uint32_t drawn = lord.realm.dice.Below(total_weight);
    for (const ChestPrize& prize : chest.possible) {
        // Walks the weights until the draw falls within one. With weights 10, 30 and 60 and a draw
        // of 35, the first is passed, leaving 25, and 25 is below 30, so the second prize is
        // given. The subtraction cannot wrap, as it is reached only when the draw is at least the
        // weight.
        if (drawn < prize.weight) return GrantPrize(lord, prize);
        drawn -= prize.weight;
    }
}

auto UseStatus(Lord& lord, const CTS_GAMECMD_USE_ITEM_STATUS_T& request) {
    return Use<STC_GAMECMD_USE_ITEM_STATUS_T>(lord, request, UseItemType::STATUS, GrantStatus);
}

auto UseResource(Lord& lord, const CTS_GAMECMD_USE_ITEM_RESOURCE_T& request) {
    return Use<STC_GAMECMD_USE_ITEM_RESOURCE_T>(lord, request, UseItemType::RESOURCE, GrantGoods);
}

auto UseLore(Lord& lord, const CTS_GAMECMD_USE_ITEM_EXP_T& request) {
    return Use<STC_GAMECMD_USE_ITEM_EXP_T>(lord, request, UseItemType::EXP, GrantLore);
}

// Gives its content just as a resource item does; only the kind of item that Spend accepts is
// different.
auto OpenChest(Lord& lord, const CTS_GAMECMD_USE_ITEM_BOX_T& request) {
    return Use<STC_GAMECMD_USE_ITEM_BOX_T>(lord, request, UseItemType::CHEST, GrantGoods);
}

// All of the certain pieces, and the most that the draw among the possible prizes can add.
uint32_t MostPiecesIn(const RandomChest& chest) {
    uint32_t certain = 0;
    uint32_t drawn = 0;
    for (const ChestPrize& prize : chest.certain) {
        if (prize.type == GoodsType::kEquipment) certain = CappedSum(certain, prize.count);
    }
    for (const ChestPrize& prize : chest.possible) {
        // The largest and not the sum, since a chest yields only one possible prize. Certain
        // pieces of 2 and 1 with possible ones of 1 and 4 make at most 3 + 4 = 7.
        if (prize.type == GoodsType::kEquipment) drawn = std::max(drawn, prize.count);
    }
    return CappedSum(certain, drawn);
}

STC_GAMECMD_USE_ITEM_BOX_RAND_T OpenRandomChest(Lord& lord, const CTS_GAMECMD_USE_ITEM_BOX_RAND_T& request) {
    // What the chests may give must find its place: it is drawn only after they are used.
    const uint64_t pieces = uint64_t{MostPiecesIn(ParseRandomChest(ZelCmn::GetItemInfo(request.nExcelID3).ItemStr))} *
                            std::min(request.nNum4, kMostUsedAtOnce);
    // Reckons with the worst draw for every chest: ten chests of at most 7 pieces need room for
    // 70, even if the draws would give fewer.
    if (pieces > EquipmentRoom(lord)) return Refuse(ADD_EQUIP_FAIL);
    return Use<STC_GAMECMD_USE_ITEM_BOX_RAND_T>(lord, request, UseItemType::RANDOMCHEST, GrantPrizes);
}

auto Muster(Lord& lord, const CTS_GAMECMD_USE_ITEM_ARMY_T& request) {
    return Use<STC_GAMECMD_USE_ITEM_ARMY_T>(lord, request, UseItemType::ARMYCHEST, GrantMuster);
}

STC_GAMECMD_USE_ITEM_MOVE_T Move(Lord& lord, const CTS_GAMECMD_USE_ITEM_MOVE_T& request) {
    // The siege and the tile are checked before Spend, so a refused move costs neither item nor
    // diamonds.
    if (SiegeOf(lord)) return Refuse(RST_CITY_OCCUPIED);
    const Tile place{request.nPosX4, request.nPosY5};
    if (!lord.realm.IsFree(place)) return Refuse(NO_AVAIL_POS);
    const bool buy_first = request.bBuyFirst6 != 0;
    const Spent spent = Spend(lord, UseItemType::MOVECITY, request.nExcelID3, 1, buy_first);
    if (spent.result != RST_OK) return Refuse(spent.result);
    lord.position = place;
    return {RST_OK, request.nExcelID3, place.x, place.y, buy_first, spent.diamonds};
}

STC_GAMECMD_USE_ITEM_MOVE_RAND_T Wander(Lord& lord, const CTS_GAMECMD_USE_ITEM_MOVE_RAND_T& request) {
    if (SiegeOf(lord)) return Refuse(RST_CITY_OCCUPIED);
    const Spent spent = Spend(lord, UseItemType::RANDOMMOVE, request.nExcelID3, 1, false);
    if (spent.result != RST_OK) return Refuse(spent.result);
    // The tile is chosen only after the item is spent, and the reply tells the client where the
    // city has landed.
    lord.position = lord.realm.FreeTileNear(kHeartland, kWanderingReach);
    return {RST_OK, request.nExcelID3, lord.position.x, lord.position.y};
}

// Serves both the lord's own name and his alliance's; the type in the request decides which rules
// and which item apply.
STC_GAMECMD_CHANGE_NAME_T Rename(Lord& lord, const CTS_GAMECMD_CHANGE_NAME_T& request) {
    using Result = STC_GAMECMD_CHANGE_NAME_T::enum_rst;
    const std::string& name = request.szName5;
    const bool own = request.nType3 == NameType::type_char_name;
    if (!own && request.nType3 != NameType::type_guild_name) return Refuse(Result::ITEM_ERR);
    if (!IsValidName(name)) return Refuse(Result::NAME_INVALID);
    if (own && lord.realm.FindLord(name)) return Refuse(Result::CHAR_NAME_EXIST);
    // Also guards the assignment below, which reaches through lord.alliance when the name is not
    // his own.
    if (!own && (!lord.alliance || lord.post != Post::kChief)) return Refuse(Result::NOT_GUILD_LEADER);
    if (!own && lord.realm.FindAlliance(name)) return Refuse(Result::GUILD_NAME_EXIST);

    // The item follows from the type of name and not from the request, so the client cannot choose
    // another.
    const uint32_t item = own ? ItemExcelID::MODIFY_CHAR_NAME : ItemExcelID::MODIFY_GUILD_NAME;
    // Each way in which Spend can fail is reported as a missing item.
    if (Spend(lord, UseItemType::CHANGENAME, item, 1, false).result != RST_OK) return Refuse(Result::ITEM_NOT_ENOUGH);
    (own ? lord.name : lord.alliance->name) = name;
    return {.nType2 = request.nType3, .szName4 = name, .nItemExcelID5 = item};
}

STC_GAMECMD_CHANGE_HEAD_ID_T ChangePortrait(Lord& lord, const CTS_GAMECMD_CHANGE_HEAD_ID_T& request) {
    using Result = STC_GAMECMD_CHANGE_HEAD_ID_T::enum_rst;
    if (request.nHeadID4 < 1 || request.nHeadID4 > kPortraits) return Refuse(Result::ITEM_ERR);
    // Choosing the portrait he already has is refused, so the item is not spent for nothing.
    if (request.nHeadID4 == lord.portrait) return Refuse(Result::CHANGE_FAIL);
    const Spent spent = Spend(lord, UseItemType::CHANGEHEAD, request.nExcelID3, 1, false);
    if (spent.result != RST_OK) return Refuse(Result::ITEM_NOT_ENOUGH);
    lord.portrait = request.nHeadID4;
    return {.nExcelID2 = request.nExcelID3, .nHeadID5 = lord.portrait};
}

// The functions above are local to this file, so this list is how the rest of the realm reaches
// them. OnGranted and OnTaken answer deeds, the others requests.
const Feature kItems("items", {UseSpeedUp, GetItems, OnGranted, OnTaken, Buy, UseStatus, UseResource, UseLore,
                               OpenChest, OpenRandomChest, Muster, Move, Wander, Rename, ChangePortrait});

}  // namespace
}  // namespace ostrevan::realm
