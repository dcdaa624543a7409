/*
 * Keeps each lord's friends, applicants and black list, and the wish tree that he and others water
 * for diamonds. A friendship stands in both lords' lists and is changed through Befriend and
 * Unfriend, which keep the two in step. A tree collects waterings through Water, ripens for a
 * fixed time after the last one, and is emptied by Harvest, which lets the watering begin again.
 * The lists hold plain pointers, so a lord must outlive every list that names him.
 */
#include "realm/features/social/friends.h"

#include <deque>
#include <map>

#include "realm/core/feature.h"
#include "realm/core/pages.h"
#include "realm/features/world_map.h"
#include "records/friend_records.h"
#include "tables/rule_tables.h"

namespace ostrevan::realm {
namespace {

using Lords = std::vector<Lord*>;
using WaterResult = STC_GAMECMD_WATER_WISH_TREE_T::enum_rst;

constexpr Seconds kOwnWateringPause = 10 * 60;
constexpr Seconds kVisitPause = 4 * 3600;
constexpr Seconds kRipening = 3600;
constexpr Seconds kReturnVisit = 30;
constexpr uint32_t kHarvest = 20;
constexpr size_t kLogLength = 20;

// Applicants are those who asked this lord, and blocked are those he shut out himself; neither
// says anything about the other lord's lists.
struct Circle {
    Lords friends;
    Lords applicants;
    Lords blocked;
};

struct WishTree {
    uint32_t waterings = 0;
    UnixTime ripe_at = 0;                   // 0 until it has had all its water
    // Harvest does not clear these times, so a visitor's pause also holds for the next fruit.
    std::map<LordId, UnixTime> next_visit;  // when each lord may water it again
    // Newest first. The owner's own waterings are not entered.
    std::deque<std::pair<Lord*, UnixTime>> log;
};

Circle& CircleOf(Lord& lord) { return lord.State<Circle>(); }
bool Holds(const Lords& lords, const Lord* lord) { return std::ranges::find(lords, lord) != lords.end(); }

bool HasRoom(Lord& lord) {
    const FriendQuotaInfo& quota = CommonMB::FriendQuota_Info;
    // With 20 basic places, 5 to a purchase and 2 purchases the limit is 30: a lord with 29
    // friends has room, one with 30 has not. std::cmp_less compares correctly even if the two
    // sides differ in sign type.
    return std::cmp_less(CircleOf(lord).friends.size(), quota.FriendBasicNum + lord.friend_places_bought * quota.Num);
}

// Counted from the last login, not from when he left. Seeded lords pass as present.
uint32_t SecondsAway(const Lord& lord) {
    return lord.IsOnline() || lord.IsSeeded() ? 0 : static_cast<uint32_t>(lord.realm.Now() - lord.last_login);
}

bool IsRipe(Lord& owner) {
    const UnixTime ripe_at = owner.State<WishTree>().ripe_at;
    // Ripe from the very second of ripe_at, which the harvest timer in Water relies on.
    return ripe_at != 0 && ripe_at <= owner.realm.Now();
}

WaterResult MayWater(const Lord& visitor, Lord& owner) {
    using enum WaterResult;
    WishTree& tree = owner.State<WishTree>();
    // Asked before the visitor's own pause, so while the fruit ripens or hangs everybody is told
    // that, whatever his pause.
    if (tree.ripe_at != 0) return IsRipe(owner) ? ALREADY_RIPE : BEGIN_RIPEN;
    // A visitor who is new to the tree gets an entry of 0 here, which lies in the past and lets
    // him water. Merely asking thus adds to the map, which is why the owner cannot be const.
    if (tree.next_visit[visitor.id] <= owner.realm.Now()) return RST_OK;
    return &visitor == &owner ? WATER_IN_CD : ALREADY_WATERED;
}

bool CanWater(const Lord& visitor, Lord& owner) { return MayWater(visitor, owner) == WaterResult::RST_OK; }

// Nothing, if they were not friends.
void Unfriend(Lord& one, Lord& other) {
    // Adding the two counts makes both erasures happen; a logical or would skip the second once
    // the first had found something.
    if (std::erase(CircleOf(one).friends, &other) + std::erase(CircleOf(other).friends, &one) == 0) return;
    one.Announce(FriendshipEnded{other});
}

// The black list.

BlackListUnit BlackListEntry(const Lord& lord) {
    return {lord.id, lord.name, lord.level, lord.portrait, SecondsAway(lord), lord.Force(), lord.AllianceName()};
}

Bytes Block(Lord& lord, const CTS_GAMECMD_BLACK_LIST_ADD_T& request) {
    using Reply = STC_GAMECMD_BLACK_LIST_ADD_T;
    Lord* other = lord.realm.FindLord(request.nObjID3);
    if (!other || other == &lord) return Encode(Reply{Reply::enum_rst::RST_OBJ_NOT_EXIST});
    if (HasBlocked(lord, *other)) return Encode(Reply{Reply::enum_rst::RST_ALREADY_EXIST});
    CircleOf(lord).blocked.push_back(other);
    // Needs no check for friendship, since Unfriend does nothing between strangers.
    Unfriend(lord, *other);
    return Encode(Reply{}, BlackListEntry(*other));
}

STC_GAMECMD_BLACK_LIST_DEL_T Unblock(Lord& lord, const CTS_GAMECMD_BLACK_LIST_DEL_T& request) {
    // An unknown id yields a null pointer, which these lists do not contain, so nothing is erased
    // and the reply is the same.
    std::erase(CircleOf(lord).blocked, lord.realm.FindLord(request.nObjID3));
    return {};
}

BlackList GetBlackList(Lord& lord, const CTS_GAMECMD_BLACK_LIST_GET_T&) {
    BlackList reply;
    for (const Lord* other : CircleOf(lord).blocked) reply.units.push_back(BlackListEntry(*other));
    return reply;
}

// Friends.

FriendPage GetFriends(Lord& lord, const CTS_GAMECMD_GET_FRIEND_LIST_T& request) {
    const Lords& friends = CircleOf(lord).friends;
    // The total counts all friends, while the units hold just the page asked for.
    FriendPage page{{.nTotalNum2 = static_cast<uint32_t>(friends.size())}};
    for (Lord* other : PageFor(request, friends)) {
        page.units.push_back({other->id, other->name, other->level, other->portrait, CanWater(lord, *other),
                              SecondsAway(*other), other->Force(), other->AllianceName()});
    }
    return page;
}

FriendApplyPage GetApplicants(Lord& lord, const CTS_GAMECMD_GET_FRIEND_APPLY_T& request) {
    const Lords& applicants = CircleOf(lord).applicants;
    FriendApplyPage page{{.TotalNum2 = static_cast<uint32_t>(applicants.size())}};
    for (const Lord* other : PageFor(request, applicants)) {
        page.units.push_back({other->id, other->name, other->level, other->portrait, other->Force()});
    }
    return page;
}

void Befriend(Lord& one, Lord& other) {
    for (const auto& [lord, companion] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        // Done for both lords, so if each had applied to the other, both applications go.
        std::erase(CircleOf(*lord).applicants, companion);
        CircleOf(*lord).friends.push_back(companion);
    }
}

STC_GAMECMD_APPLY_FRIEND_T Apply(Lord& lord, const CTS_GAMECMD_APPLY_FRIEND_T& request) {
    using enum STC_GAMECMD_APPLY_FRIEND_T::enum_rst;
    Lord* other = lord.realm.FindLord(request.nObjID3);
    // An unknown id gets the same refusal as one's own.
    if (!other || other == &lord) return Refuse(RST_YOURSELF);
    if (Holds(CircleOf(lord).friends, other)) return Refuse(RST_ALREADY_FRIEND);
    if (Holds(CircleOf(*other).applicants, &lord)) return Refuse(RST_ALREADY_EVENT);
    if (!HasRoom(lord)) return Refuse(RST_SELF_MAX_FRIEND);
    if (!HasRoom(*other)) return Refuse(RST_PEER_MAX_FRIEND);

    // A seeded lord accepts at once, as he has no player to approve the request.
    if (other->IsSeeded()) {
        Befriend(lord, *other);
    } else if (!HasBlocked(*other, lord)) {
        CircleOf(*other).applicants.push_back(&lord);
        other->Push(GAME_MSG::GAMECMD_NEW_FRIEND_APPLY, lord.id);
    }
    // A lord whom the other has blocked gets this same reply, although no application was entered.
    return {.nObjID2 = other->id};
}

STC_GAMECMD_APPROVE_FRIEND_T Approve(Lord& lord, const CTS_GAMECMD_APPROVE_FRIEND_T& request) {
    using enum STC_GAMECMD_APPROVE_FRIEND_T::enum_rst;
    Lord* other = lord.realm.FindLord(request.nObjID3);
    // This also stops an unknown id: the list holds no null pointers, so other is valid from here
    // on.
    if (!Holds(CircleOf(lord).applicants, other)) return Refuse(RST_NO_EVENT);
    // Room is checked again, as either list may have filled since the application. A refusal
    // leaves the application standing, so it can be approved later.
    if (!HasRoom(lord)) return Refuse(RST_MY_FRIEND_MAX);
    if (!HasRoom(*other)) return Refuse(RST_PEER_FRIEND_MAX);
    Befriend(lord, *other);
    return {.AccountID2 = other->id};
}

STC_GAMECMD_REFUSE_FRIEND_APPLY_T Decline(Lord& lord, const CTS_GAMECMD_REFUSE_FRIEND_APPLY_T& request) {
    using enum STC_GAMECMD_REFUSE_FRIEND_APPLY_T::enum_rst;
    if (std::erase(CircleOf(lord).applicants, lord.realm.FindLord(request.nObjID3)) == 0) return Refuse(RST_NO_EVENT);
    return {.nObjID2 = request.nObjID3};
}

STC_GAMECMD_DELETE_FRIEND_T PartWays(Lord& lord, const CTS_GAMECMD_DELETE_FRIEND_T& request) {
    using enum STC_GAMECMD_DELETE_FRIEND_T::enum_rst;
    Lord* other = lord.realm.FindLord(request.nFriendID3);
    if (!other || !AreFriends(lord, *other)) return Refuse(RST_NO_EVENT);
    Unfriend(lord, *other);
    return {.nObjID2 = other->id};
}

STC_GAMECMD_BUY_FRIEND_LIST_T BuyPlaces(Lord& lord, const CTS_GAMECMD_BUY_FRIEND_LIST_T&) {
    using enum STC_GAMECMD_BUY_FRIEND_LIST_T::enum_rst;
    const FriendQuotaInfo& quota = CommonMB::FriendQuota_Info;
    const auto price = static_cast<uint32_t>(quota.Price);
    // The places, bought ones and all, must still be counted.
    if (uint64_t{quota.FriendBasicNum} + (uint64_t{lord.friend_places_bought} + 1) * quota.Num > kMaxAmount) {
        return Refuse(RST_PLACES_AT_MOST);
    }
    if (!lord.Pay({.diamonds = price})) return Refuse(LACK_DIAMOND);
    ++lord.friend_places_bought;
    return {.nDiamond2 = price};
}

// The wish tree.

STC_GAMECMD_GET_WISH_TREE_T GetTree(Lord& lord, const CTS_GAMECMD_GET_WISH_TREE_T&) {
    // Not const, because looking up the next visit may add an entry.
    WishTree& tree = lord.State<WishTree>();
    return {CanWater(lord, lord), IsRipe(lord), tree.waterings, lord.realm.Until(tree.ripe_at),
            lord.realm.Until(tree.next_visit[lord.id])};
}

STC_GAMECMD_GET_OTHER_WISH_TREE_T VisitTree(Lord& lord, const CTS_GAMECMD_GET_OTHER_WISH_TREE_T& request) {
    Lord* owner = lord.realm.FindLord(request.nObjID3);
    // An unknown owner is answered with an empty reply rather than an error.
    if (!owner) return {};
    const WishTree& tree = owner->State<WishTree>();
    return {owner->id,      CanWater(lord, *owner),         IsRipe(*owner),
            tree.waterings, lord.realm.Until(tree.ripe_at), owner->name};
}

STC_GAMECMD_FETCH_WISH_TREE_T Harvest(Lord& lord, const CTS_GAMECMD_FETCH_WISH_TREE_T&) {
    using enum STC_GAMECMD_FETCH_WISH_TREE_T::enum_rst;
    constexpr int32_t kHeldTooMany = -11;  // the fruit stays on the tree until its diamonds can all be held
    if (!IsRipe(lord)) return Refuse(NOT_RIPE);
    if (!lord.HasRoomFor(Goods{.diamonds = kHarvest})) return Refuse(kHeldTooMany);
    WishTree& tree = lord.State<WishTree>();
    // Both must be reset: MayWater refuses as long as ripe_at is set, and the count has to start
    // from 0 to reach its goal again.
    tree.waterings = 0;
    tree.ripe_at = 0;
    lord.Grant(Goods{.diamonds = kHarvest});
    return {.nDiamond2 = kHarvest};
}

// A seeded lord returns the favour, and harvests his own tree as soon as it is ripe.
STC_GAMECMD_WATER_WISH_TREE_T Water(Lord& lord, const CTS_GAMECMD_WATER_WISH_TREE_T& request) {
    Realm& realm = lord.realm;
    Lord* owner = realm.FindLord(request.nObjID3);
    if (!owner) return Refuse(WaterResult::ALREADY_WATERED);
    if (!CanWater(lord, *owner)) return Refuse(MayWater(lord, *owner));

    WishTree& tree = owner->State<WishTree>();
    tree.next_visit[lord.id] = realm.Now() + (owner == &lord ? kOwnWateringPause : kVisitPause);
    // The goal is met once for each fruit, since MayWater admits nobody after ripe_at is set.
    if (++tree.waterings == kWishTreeWaterings) tree.ripe_at = realm.Now() + kRipening;
    if (owner != &lord) tree.log.emplace_front(&lord, realm.Now());
    if (tree.log.size() > kLogLength) tree.log.pop_back();
    if (owner->IsSeeded()) {
        // The return visit goes through the same checks. If it is refused it plans nothing
        // further, so two seeded lords cannot water each other without end. The visitor is looked
        // up again by id when the time comes.
        realm.After(kReturnVisit, [owner, id = lord.id] { Water(*owner, {.nObjID3 = id}); });
        // ripe_at can be set here just by this very watering, so one harvest is planned for each
        // fruit, for the moment it is ripe.
        if (tree.ripe_at != 0) realm.After(kRipening, [owner] { Harvest(*owner, {}); });
    }
    lord.Announce(Watered{*owner});
    return {.nObjID2 = owner->id};
}

WaterLog GetWaterLog(Lord& lord, const CTS_GAMECMD_GET_WISH_TREE_LOG_T&) {
    WaterLog reply;
    for (const auto& [visitor, time] : lord.State<WishTree>().log) {
        // Tells the owner whether he may water the visitor's tree in return.
        reply.units.push_back({visitor->id, static_cast<uint32_t>(time), visitor->name, visitor->AllianceName(),
                               CanWater(lord, *visitor)});
    }
    return reply;
}

// Fills in the card that the announcement carries, so whoever announced it finds the mark there
// afterwards.
void OnCitySeen(Lord& lord, const CitySeen& deed) { deed.card.Friend12 = Holds(CircleOf(lord).friends, &deed.viewer); }

void OnCreated(Lord& lord, const Created&) {
    if (lord.IsSeeded()) return;
    // Gives a new player one application to approve from the start. It is entered directly,
    // without the push that Apply sends, and left out if that lord is not found.
    if (Lord* neighbour = lord.realm.FindLord(std::string_view("Wren"))) CircleOf(lord).applicants.push_back(neighbour);
}

const Feature kFriends("friends",
                       {Block, Unblock, GetBlackList, GetFriends, GetApplicants, Apply, Approve, Decline, PartWays,
                        BuyPlaces, GetTree, VisitTree, Harvest, Water, GetWaterLog, OnCitySeen, OnCreated});

}  // namespace

// One-sided: it tells whether lord has blocked other, not the reverse, so the order of the
// arguments matters. For AreFriends it does not, as both lists agree.
bool HasBlocked(Lord& lord, const Lord& other) { return Holds(CircleOf(lord).blocked, &other); }
bool AreFriends(Lord& lord, const Lord& other) { return Holds(CircleOf(lord).friends, &other); }

}  // namespace ostrevan::realm
