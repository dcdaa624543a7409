#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "realm/core/goods.h"
#include "realm/core/message.h"
#include "realm/core/states.h"
#include "realm/core/stock.h"
#include "realm/core/timers.h"
#include "realm/core/types.h"
#include "records/reward_records.h"

namespace ostrevan::realm {

class Alliance;
class Realm;

// One character, with the state that several features share. A lord is never removed or moved, so timers may keep a
// reference to him.
class Lord : public States {
public:
    Lord(Realm& home, LordId lord_id, Origin lord_origin) : realm(home), id(lord_id), origin(lord_origin) {}
    Lord(const Lord&) = delete;
    Lord& operator=(const Lord&) = delete;

    Realm& realm;
    const LordId id;
    const Origin origin;

    std::string name;
    uint32_t portrait = 1;
    Tile position;
    uint32_t level = 1;
    uint32_t experience = 0;  // within the level
    uint32_t vip = 0;
    uint32_t vip_points = 0;
    uint32_t diamonds_bought = 0;
    uint32_t guide_step = 0;  // newbie quests claimed
    bool guide_quests_done = false;
    uint32_t build_queues_bought = 0;
    uint32_t friend_places_bought = 0;
    bool shows_vip = true;
    bool refuses_scout_mail = false;
    bool has_mail_account = false;  // for display only: accounts are not in the journal
    UnixTime last_login = 0;
    UnixTime last_logout = 0;

    Alliance* alliance = nullptr;  // changed by Alliance::Admit and Release
    Post post = Post::kMember;

    Wallet wallet;
    // Room kept for what is paid for now and arrives later, a job in a queue: no other grant may take it meanwhile.
    Stock<uint32_t> promised_items;
    Stock<Troop> promised_troops;
    uint32_t promised_diamonds = 0;
    Goods promised_resources;                // food, wood, ore and gold on their way to him
    std::map<uint32_t, Building> buildings;  // by the id of the place in the city
    Stock<uint32_t> technologies;            // the level of each
    Stock<uint32_t> skills;                  // the level of each
    Stock<uint32_t> items;
    Stock<Troop> troops;  // at home
    Stock<Troop> wounded;

    bool IsSeeded() const { return origin == Origin::kSeeded; }
    bool IsOnline() const { return online_; }
    // 0 and empty outside an alliance.
    AllianceId AllianceNumber() const;
    std::string AllianceName() const;
    // The highest of that type, or 0.
    uint32_t BuildingLevel(uint32_t type) const;
    uint32_t BuildQueues() const;
    // How many troops he can lead at once.
    uint32_t Command() const;
    // Of all the troops at home.
    uint32_t Force() const;

    // Takes all of the price, or nothing.
    bool Pay(const Goods& price);
    // Every grant stops at the room left beside what is promised (and never takes away what is held), so that a paid
    // job, ending, is counted whole. A job gives up its promise before it grants.
    void Grant(const Goods& gain);
    // Returns the loot as it was counted: what passed the most that can be held is left out, and so is a unit of which
    // nothing could be counted, so that what a report lists is what he got.
    std::vector<LootUnit> Grant(std::span<const LootUnit> loot, Notice notice = Notice::kPush);
    // Whether Grant would count all of the resources, diamonds, items and experience in the loot, beside what is
    // promised, and his bag has room for all of its pieces.
    bool HasRoomFor(std::span<const LootUnit> loot);
    void GrantExperience(uint32_t amount);
    // Whether `amount` more experience would all be counted.
    bool HasRoomForExperience(uint64_t amount) const { return experience + amount <= kMaxAmount; }
    // Raises the VIP level with them, and tells nobody.
    void GrantVipPoints(uint32_t points);
    void GrantItem(uint32_t item, uint32_t count, Notice notice = Notice::kPush);
    // Whether `count` more of the item would all be counted, beside those promised.
    bool HasRoomFor(uint32_t item, uint64_t count) const {
        return uint64_t{items.Count(item)} + promised_items.Count(item) + count <= kMaxAmount;
    }
    // Whether the wallet would count all of the gain, beside the diamonds promised.
    bool HasRoomFor(const Goods& gain) const;
    // Takes all of `count`, or nothing.
    bool TakeItem(uint32_t item, uint32_t count, Notice notice = Notice::kPush);
    void GrantEquipment(uint32_t equipment, uint32_t count, Notice notice = Notice::kPush);
    // Whether `count` more of the troop would all be counted, beside those promised.
    bool HasRoomForTroops(Troop troop, uint64_t count) const {
        return uint64_t{troops.Count(troop)} + promised_troops.Count(troop) + count <= kMaxAmount;
    }
    void GrantTroops(Troop troop, uint32_t count, Notice notice = Notice::kPush);
    // Troops leave the roster for a march, the wall, a cave or a treasure team, and keep their room at home until they
    // are back, so that nothing granted meanwhile takes it. They must be at home. Tells nobody.
    void SendAway(const Stock<Troop>& away);
    // They are back: the room kept for those `sent` is given up, and those of them that are `back` are counted. Tells
    // nobody.
    void TakeBack(const Stock<Troop>& sent, const Stock<Troop>& back);
    // How much more of a unit of loot's kind would be counted beside what is held and promised, for resources, diamonds
    // and items; none for the kinds that no count bounds here.
    std::optional<uint32_t> RoomFor(const LootUnit& unit) const;

    // A timer that he may speed up. Its id serves as the event id, and the realm's timer operations all apply to it.
    TimerId StartTask(Seconds duration, std::function<void()> finish);
    bool HasTask(TimerId task) const;

    // Tells every feature that listens for this type of deed, at once.
    template <class Deed>
    void Announce(const Deed& deed) {
        AnnounceDeed(KeyOf<Deed>(), &deed);
    }

    // Sends Encode(parts...) if he is online, after the reply to any request that is being handled.
    template <class... Part>
    void Push(GAME_MSG command, const Part&... parts) {
        if (online_) outbox_.push_back(GameRecord(command, Encode(parts...)));
    }

    // Sends the whole player record last of all. The wallet, level and experience need no call: they follow any change.
    void PushRecord() { record_is_due_ = true; }

    // For the server.

    void LogIn();
    void LogOut();
    // The wallet, level and experience.
    Bytes ShortRecord() const;
    // The whole player record, noting that the client now has it.
    Bytes TakeRecord();
    // What has been pushed since the last call, followed by whatever the client's player record lacks.
    std::vector<Bytes> TakePushes();

private:
    void AnnounceDeed(TypeKey type, const void* deed);

    std::vector<TimerId> tasks_;
    bool online_ = false;
    bool record_is_due_ = false;
    // As the client knows it. None until it has the whole record: before that it would celebrate the level.
    std::optional<Bytes> known_short_record_;
    std::vector<Bytes> outbox_;
};

}  // namespace ostrevan::realm
