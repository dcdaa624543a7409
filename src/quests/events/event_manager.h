#pragma once

#include <map>
#include <vector>

#include "engine/singleton.h"
#include "records/event_records.h"
#include "records/purchase_records.h"
#include "tables/event_tables.h"

namespace ostrevan {

// What an event's row opens: the values of EventInfo::Eventtype.
enum class EventType : int32_t {
    kFirstRecharge = 1,
    kTotalRecharge = 2,
    kChampionship = 3,
    kArena = 4,
    kNotice = 5,
    kAchievement = 6,
    kUniversal = 7,
    kHolyGrailWar = 8,
    kRiseofEmpire = 9,
    kCrystalCaves = 10,
    kDragonTamer = 11,
    kDragonSummon = 12,
    kPegasusLegend = 13,
    kDarkKnight = 14,
    kAllianceWar = 15,
};

inline EventType TypeOf(const EventInfo& info) { return static_cast<EventType>(info.Eventtype); }

// Which of the server's events run, who has won them, and the gifts for purchases.
class EventManager : public Singleton<EventManager> {
public:
    // The reply refills the events window or, at the start of the game, opens it if there is something to see.
    void GetEventStatusArray(bool StartGame);
    void GetEventStatusArrayRst(const ActivityStatusList& reply);
    void GetEventWinner(uint32_t excel_id);
    void GetEventWinnerRst(const ActivityChampionList& reply);
    static void FirstBuyRst(const FirstRechargeAward& notice);
    static void TotalBuyRst(const TotalRechargeAward& notice);

    // Each is all zero for an event that the player's server does not have.
    ActivityStatus GetEventStatus(uint32_t excel_id) const;
    static const EventInfo& GetClientEventInfo(uint32_t excel_id);
    static EventInfo GetClientFirstRechargeEventInfo();
    static EventInfo GetClientTotalRechargeEventInfo();
    static const ServerEventInfo& GetServerEventInfo(uint32_t excel_id);

    std::vector<ActivityChampion> winner_array;

private:
    std::map<uint32_t, ActivityStatus> EventStatusMap;
    bool start_game = false;
};

}  // namespace ostrevan
