/*
 * Carries out what happens to one lord: paying, receiving loot, rising in level, sending troops
 * away and keeping his client up to date. Grants of goods, items and troops are cut to the room
 * that is left under kMaxAmount beside what he holds and what is already promised to him. Where a
 * deed reports a change, the state changes first, so that listeners see the new one. TakeRecord
 * remembers what an online client was told, and TakePushes compares against that to find what to
 * send.
 */
#include "realm/core/lord.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "realm/core/feature.h"
#include "records/player_records.h"
#include "tables/lord_tables.h"
#include "tables/troop_tables.h"

namespace ostrevan::realm {
namespace {

constexpr uint32_t kCommandSkill = 100;

}  // namespace

AllianceId Lord::AllianceNumber() const { return alliance ? alliance->id : 0; }

std::string Lord::AllianceName() const { return alliance ? alliance->name : ""; }

// A lord may have several buildings of one type: with levels 3 and 7 the answer is 7, and with
// none it is 0.
uint32_t Lord::BuildingLevel(uint32_t type) const {
    uint32_t highest = 0;
    for (const auto& [place, building] : buildings) {
        if (building.type == type) highest = std::max(highest, building.level);
    }
    return highest;
}

uint32_t Lord::BuildQueues() const { return CommonMB::CharTemplate_Info.BuildQueue + build_queues_bought; }

uint32_t Lord::Command() const { return ZelCmn::GetComOfChar(level) + ZelCmn::GetAddCom(skills.Count(kCommandSkill)); }

uint32_t Lord::Force() const {
    // Summed as a double, so that a huge army cannot wrap the total before it is clamped to
    // kMaxAmount.
    double force = 0;
    for (const auto& [troop, count] : troops) {
        force += double{ZelCmn::GetSoldierInfoFromMb(troop.type, troop.level).Force} * count;
    }
    return static_cast<uint32_t>(std::clamp<double>(force, 0, kMaxAmount));
}

bool Lord::Pay(const Goods& price) {
    if (!wallet.Pay(price)) return false;
    // Only diamonds have a deed; a price in resources alone is paid silently. The cast loses
    // nothing, because the wallet has just covered the price.
    if (price.diamonds > 0) Announce(DiamondsSpent{static_cast<uint32_t>(price.diamonds)});
    return true;
}

namespace {

// What more fits beside the held and the promised: 0 once they already fill the count.
uint64_t RoomLeft(uint64_t held, uint64_t promised) {
    // Compared before subtracting, since the unsigned difference would wrap. If kMaxAmount were
    // 100, 70 held and 20 promised would leave 10, while 90 and 20 would leave 0.
    return held + promised >= kMaxAmount ? 0 : kMaxAmount - held - promised;
}

}  // namespace

// Whatever exceeds the room is lost. A negative part passes through the minimum unchanged, and
// Wallet::Add then ignores it.
void Lord::Grant(const Goods& gain) {
    Goods counted = gain;
    counted.diamonds = std::min<int64_t>(counted.diamonds, RoomLeft(wallet.diamonds, promised_diamonds));
    for (const auto& [part, held] : {std::pair{&Goods::food, &Wallet::food}, std::pair{&Goods::wood, &Wallet::wood},
                                     std::pair{&Goods::ore, &Wallet::ore}, std::pair{&Goods::gold, &Wallet::gold}}) {
        // A negative promise counts as none: cast to unsigned as it is, it would look enormous and
        // leave no room at all.
        const auto room = RoomLeft(wallet.*held, static_cast<uint64_t>(std::max<int64_t>(promised_resources.*part, 0)));
        counted.*part = std::min(counted.*part, static_cast<int64_t>(room));
    }
    wallet.Add(counted);
}

bool Lord::HasRoomFor(const Goods& gain) const {
    Goods counted = gain;
    // Promises count only against a part that gains something, so a full store of food does not
    // refuse a gain of wood.
    if (counted.diamonds > 0) counted.diamonds += promised_diamonds;
    for (auto part : {&Goods::food, &Goods::wood, &Goods::ore, &Goods::gold}) {
        if (counted.*part > 0) counted.*part += promised_resources.*part;
    }
    return wallet.HasRoomFor(counted);
}

// Returns what was really received, for showing to the player. A unit without a positive count
// grants nothing and is returned as it came.
std::vector<LootUnit> Lord::Grant(std::span<const LootUnit> loot, Notice notice) {
    std::vector<LootUnit> counted;
    for (const LootUnit& unit : loot) {
        if (unit.nNum3 <= 0) {
            counted.push_back(unit);
            continue;
        }
        const auto amount = static_cast<uint32_t>(unit.nNum3);
        // The count before and after, for what stops at the most that can be held.
        const auto held = [&]() -> std::optional<uint32_t> {
            if (unit.nType1 == LOOT_TYPE::DIAMOND) return wallet.diamonds;
            if (unit.nType1 == LOOT_TYPE::ITEM) return items.Count(unit.nExtData2);
            // Relies on the four resources having the same numbers in LOOT_TYPE and RESOURCE_TYPE.
            const auto resource = static_cast<RESOURCE_TYPE>(unit.nType1);
            if (IsResource(resource)) return wallet.Amount(resource);
            return std::nullopt;
        };
        const std::optional<uint32_t> before = held();
        switch (unit.nType1) {
            case LOOT_TYPE::FOOD:
            case LOOT_TYPE::WOOD:
            case LOOT_TYPE::ORE:
            case LOOT_TYPE::GOLD: Grant(Goods::Of(static_cast<RESOURCE_TYPE>(unit.nType1), amount)); break;
            case LOOT_TYPE::DIAMOND: Grant(Goods{.diamonds = amount}); break;
            case LOOT_TYPE::ITEM: GrantItem(unit.nExtData2, amount, notice); break;
            case LOOT_TYPE::EXP: GrantExperience(amount); break;
            case LOOT_TYPE::EQUIP: GrantEquipment(unit.nExtData2, amount, notice); break;
            default: Announce(ScoreGranted{unit.nType1, amount}); break;
        }
        LootUnit got = unit;
        // With room for 10 of an item, a unit of 25 is returned as 10, and with no room it is left
        // out. Experience, equipment and scores have no count to compare, so they are returned in
        // full.
        if (before) got.nNum3 = static_cast<int32_t>(*held() - *before);
        if (got.nNum3 > 0) counted.push_back(got);
    }
    return counted;
}

// Adds up the units by kind before judging them: with room for 10 of an item, two units of 6 would
// each fit alone, but together they are refused. Scores are not limited here.
bool Lord::HasRoomFor(std::span<const LootUnit> loot) {
    Goods goods;
    uint64_t more_experience = 0;
    uint64_t pieces = 0;
    std::map<uint32_t, uint64_t> more_items;
    for (const LootUnit& unit : loot) {
        if (unit.nNum3 <= 0) continue;
        const auto amount = static_cast<int64_t>(unit.nNum3);
        switch (unit.nType1) {
            case LOOT_TYPE::FOOD: goods.food += amount; break;
            case LOOT_TYPE::WOOD: goods.wood += amount; break;
            case LOOT_TYPE::ORE: goods.ore += amount; break;
            case LOOT_TYPE::GOLD: goods.gold += amount; break;
            case LOOT_TYPE::DIAMOND: goods.diamonds += amount; break;
            case LOOT_TYPE::ITEM: more_items[unit.nExtData2] += static_cast<uint64_t>(amount); break;
            case LOOT_TYPE::EXP: more_experience += static_cast<uint64_t>(amount); break;
            case LOOT_TYPE::EQUIP: pieces += static_cast<uint64_t>(amount); break;
            default: break;
        }
    }
    uint32_t room = 0;
    // The listener writes its answer through the reference. If none answers, the room stays 0 and
    // any piece is refused.
    if (pieces > 0) Announce(EquipmentRoomAsked{room});
    return pieces <= room && HasRoomFor(goods) && HasRoomForExperience(more_experience) &&
           std::ranges::all_of(more_items, [this](const auto& more) { return HasRoomFor(more.first, more.second); });
}

void Lord::GrantVipPoints(uint32_t points) {
    vip_points += std::min(points, UINT32_MAX - vip_points);
    // Points are a running total and are not spent. With steps at 100, 300 and 600, a lord at
    // level 0 with 350 points climbs to 2. A row whose VipLevel is 0 marks the end of the levels.
    for (;; ++vip) {
        const VipRightInfo& next = ZelCmn::GetVipInfo(static_cast<int32_t>(vip) + 1);
        if (next.VipLevel == 0 || std::cmp_less(vip_points, next.TotalVipCount)) return;
    }
}

void Lord::GrantExperience(uint32_t amount) {
    experience = CappedSum(experience, amount);
    const auto& levels = CommonMB::CharLevelExp_Map;
    // Unlike VIP points, experience is spent on each level. If levels 2 and 3 cost 100 and 200, a
    // lord of level 1 with 350 reaches level 3 with 50 left. The next row is looked up from the
    // current level each time, so a level gained by a listener in between is respected. Past the
    // last row, experience just accumulates.
    for (auto next = levels.find(level + 1); next != levels.end(); next = levels.find(level + 1)) {
        const auto needed = static_cast<uint32_t>(next->second.Exp);
        if (experience < needed) break;
        experience -= needed;
        ++level;
        Announce(LevelGained{});
    }
}

void Lord::GrantItem(uint32_t item, uint32_t count, Notice notice) {
    // The deed below carries this reduced count, so the client hears only of items that entered
    // the bag.
    count = static_cast<uint32_t>(std::min<uint64_t>(count, RoomLeft(items.Count(item), promised_items.Count(item))));
    items.Add(item, count);
    if (notice == Notice::kPush && count > 0) Announce(ItemGranted{item, count});
}

bool Lord::TakeItem(uint32_t item, uint32_t count, Notice notice) {
    if (!items.Take(item, count)) return false;
    if (notice == Notice::kPush && count > 0) Announce(ItemTaken{item, count});
    return true;
}

void Lord::GrantEquipment(uint32_t equipment, uint32_t count, Notice notice) {
    Announce(EquipmentGranted{equipment, count, notice});
}

void Lord::GrantTroops(Troop troop, uint32_t count, Notice notice) {
    troops.Add(troop, std::min<uint64_t>(count, RoomLeft(troops.Count(troop), promised_troops.Count(troop))));
    if (notice == Notice::kPush) Announce(RosterChanged{});
}

// Moves each count from the troops to the promises, which keeps their place free until they
// return. If kMaxAmount were 100 and 50 of 90 left, 40 at home and 50 promised would still leave
// room for only 10 more. The lord must have all that he sends, as the promise is added in full.
void Lord::SendAway(const Stock<Troop>& away) {
    for (const auto& [troop, count] : away) {
        troops.Take(troop, count);
        promised_troops.Add(troop, count);
    }
}

// The whole promise ends, even for troops that do not return: with 50 sent and 30 back, 50 are
// struck from the promises and 30 rejoin.
void Lord::TakeBack(const Stock<Troop>& sent, const Stock<Troop>& back) {
    for (const auto& [troop, count] : sent) promised_troops.TakeUpTo(troop, count);
    for (const auto& [troop, count] : back) troops.Add(troop, count);
}

// No value means that no limit is known here for this type, which differs from 0, a full store.
std::optional<uint32_t> Lord::RoomFor(const LootUnit& unit) const {
    if (unit.nType1 == LOOT_TYPE::DIAMOND) return static_cast<uint32_t>(RoomLeft(wallet.diamonds, promised_diamonds));
    if (unit.nType1 == LOOT_TYPE::ITEM) {
        return static_cast<uint32_t>(RoomLeft(items.Count(unit.nExtData2), promised_items.Count(unit.nExtData2)));
    }
    const auto resource = static_cast<RESOURCE_TYPE>(unit.nType1);
    if (!IsResource(resource)) return std::nullopt;
    return static_cast<uint32_t>(RoomLeft(
        wallet.Amount(resource), static_cast<uint64_t>(std::max<int64_t>(promised_resources.Amount(resource), 0))));
}

TimerId Lord::StartTask(Seconds duration, std::function<void()> finish) {
    // Finished tasks are dropped only here, which keeps the list from growing but leaves stale
    // entries between calls. HasTask therefore asks the realm as well.
    std::erase_if(tasks_, [this](TimerId task) { return !realm.IsRunning(task); });
    return tasks_.emplace_back(realm.After(duration, std::move(finish)));
}

// Both tests matter: a running timer may not belong to this lord, and a listed one may be over.
bool Lord::HasTask(TimerId task) const { return realm.IsRunning(task) && std::ranges::count(tasks_, task) > 0; }

void Lord::AnnounceDeed(TypeKey type, const void* deed) { Feature::Announce(*this, type, deed); }

void Lord::LogIn() {
    online_ = true;
    last_login = realm.Now();
    Announce(LoggedIn{});
}

void Lord::LogOut() {
    if (!std::exchange(online_, false)) return;
    last_logout = realm.Now();
    // Without it TakePushes sends no records, until TakeRecord is called after the next login.
    known_short_record_.reset();
    outbox_.clear();
    Announce(LoggedOut{});
}

// TakePushes compares these bytes to notice a change, so a change to any other field reaches the
// client only through the full record.
Bytes Lord::ShortRecord() const {
    return Encode(STC_GAMECMD_GET_SIMPLE_CHAR_ATB_T{
        .nAccountID2 = id,
        .nFood3 = wallet.food,
        .nWood4 = wallet.wood,
        .nOre5 = wallet.ore,
        .nGold6 = wallet.gold,
        .nDiamond7 = wallet.diamonds,
        .nLevel8 = level,
        .nExp9 = experience,
    });
}

Bytes Lord::TakeRecord() {
    record_is_due_ = false;
    // The full record holds these values too, so remembering them keeps TakePushes from sending
    // them a second time.
    if (online_) known_short_record_ = ShortRecord();
    return Encode(STC_GAMECMD_GET_CHAR_ATB_T{
        .nAccountID2 = id,
        .szName4 = name,
        .nLastLoginTime5 = last_login,
        .nLastLogoutTime6 = last_logout,
        .nFood7 = wallet.food,
        .nWood8 = wallet.wood,
        .nOre9 = wallet.ore,
        .nGold10 = wallet.gold,
        .nDiamond11 = wallet.diamonds,
        .nTotalDiamond12 = diamonds_bought,
        .nLevel13 = level,
        .nExp14 = experience,
        .nHeadID15 = portrait,
        .nPosX16 = position.x,
        .nPosY17 = position.y,
        .nVip18 = vip,
        .nVipPoint19 = vip_points,
        .bVipDisplay20 = shows_vip,
        .bBinded21 = has_mail_account,
        .nGuideStep23 = guide_step,
        .nAddBuildNum24 = build_queues_bought,
        .nGuildID25 = AllianceNumber(),
        .szGuildName27 = AllianceName(),
        .nTotalBuildNum30 = BuildQueues(),
        .nFriendBuyTimes31 = friend_places_bought,
        .bGuideQuestFinished32 = guide_quests_done,
        .bCloseSelfScoutMail33 = refuses_scout_mail,
    });
}

std::vector<Bytes> Lord::TakePushes() {
    if (known_short_record_) {
        // The short record goes first, since only it makes the client celebrate a new level.
        if (Bytes current = ShortRecord(); current != *known_short_record_) {
            Push(GAME_MSG::GAMECMD_GET_SIMPLE_CHAR_ATB, current);
            known_short_record_ = std::move(current);
        }
        if (record_is_due_) Push(GAME_MSG::GAMECMD_GET_CHAR_ATB, TakeRecord());
    }
    // Hands over the queue and leaves it empty, so each push is delivered once.
    return std::exchange(outbox_, {});
}

}  // namespace ostrevan::realm
