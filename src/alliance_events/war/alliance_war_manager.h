#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "foundation/mb_text.h"
#include "foundation/prefab_name.h"
#include "modes/ranking/rank_event.h"
#include "records/alliance_war_records.h"

namespace ostrevan {

// The alliance war: its battlefield, castles and quests. The event's score is the player's medals.
class AllianceWarManager : public Singleton<AllianceWarManager, RankEvent> {
public:
    EventId id() const override { return EventId::AllianceWar; }
    const char* window() const override { return PrefabName::AllianceWarRankWin; }
    std::vector<std::string_view> target_windows() const override {
        return {PrefabName::AllianceWarDefendWin, PrefabName::AllianceWarCastleNpcWin};
    }

    // Leads to the battlefield while a war runs, else to the ranks of the last. `asker` is what asks: the list of
    // events, the city's button, the battlefield. Once it has gone or is hidden, or with none, the reply opens and
    // tells nothing.
    void GetStatus(Object* asker);
    // For a castle's window that does not know the war to run: the reply tells the castles' windows of the war's end,
    // and leads nowhere.
    void AskWarEnd(Object& asker);
    void GetStatusRst(const STC_GAMECMD_GUILD_WAR_GET_STATUS_T& reply);
    void GetAllianceWarMedal();
    void GetAllianceWarMedalRst(const STC_GAMECMD_GUILD_WAR_GET_SCORE_T& reply);
    void AreaChangeNoticeAll();

    void GetMapData(bool loading);
    void GetMapDataRst(const WarAreaList& reply);
    void GetAreaCityInfo(uint32_t row, uint32_t col);
    void GetAreaCityInfoRst(const WarCastleList& reply);

    // The reply to the first opens the castle's window; that to the second only fills the open one.
    // Each is false when the request could not be sent.
    bool GetCityDefenderList(uint32_t posx, uint32_t posy);
    bool RefreshCityDefenderList(uint32_t posx, uint32_t posy);
    void GetCityDefenderListRst(const WarDefenderList& reply);
    void GetDefenderDeploy(uint32_t position, uint32_t posx, uint32_t posy);
    void GetDefenderDeployRst(const WarDefenderArmy& reply);
    void GetCastleNPC(uint32_t PosX, uint32_t PosY);
    void GetCastleNPCRst(const WarGarrison& reply);
    void ChangeDefenderPos(uint32_t PosX, uint32_t PosY, uint32_t NewPos);
    void ChangeDefenderPosRst(const STC_GAMECMD_GUILD_WAR_CHANGE_POSITION_T& reply);
    // After a refusal that the castle's list explains: `why` is told once the list has shown who holds the castle now,
    // in the open window, or in a new one with `open_window`. A list refused as well means that the war is over, and
    // then that is all the player is told.
    void AskDefendersAgain(uint32_t posx, uint32_t posy, MB_TEXT why, bool open_window = false);
    // The realm has sent the player's troops home from the castle at (x, y): an open window of it shows them gone.
    void TroopsSentHome(uint32_t x, uint32_t y);
    // Takes the player's own rows out of the castle's list.
    void ForgetOwnDefender();

    void GetAllianceWarQuest();
    void GetAllianceWarQuestRst(const WarQuestList& reply);
    // All zero for a class without progress.
    GuildWarQuest GetQuestStatus(uint32_t star) const;
    void GetFinishQuestArea();
    void GetFinishQuestAreaRst(const WarQuestAreaList& reply);

    static inline uint32_t AreaRowNum = 0;
    std::vector<GuildWarArea> AreaList;
    GuildWarArea select_area;
    std::vector<GuildWarCity> AreaCityList;
    std::map<uint32_t, GuildWarCityDefender> CityDefenderMap;  // by position
    std::map<uint32_t, GuildWarQuest> QuestStatusMap;          // by class
    std::vector<GuildWarQuestAreaLog> QuestFinishAreaList;
    int64_t roundendtime = 0;
    int32_t medal_refresh_time = 0;
    bool occupy_this_castle = false;

private:
    void ShowDefenders(const WarDefenderList& reply);

    struct Place {
        uint32_t x = 0;
        uint32_t y = 0;
    };

    // Asks for the status and keeps who asked.
    void AskStatus(Object* asker, bool leads);
    // The time-out of that ask: the player is told if it still waits.
    void StatusNeverCame(uint32_t number);
    struct StatusAsk;
    // Who asked for the status that has come; none where nobody waits for it.
    std::optional<StatusAsk> NextStatusAsk();

    bool open_defend_win = true;
    // The status asks that wait for their replies, oldest first, since the link answers in order.
    struct StatusAsk {
        Handle<Object> asker;
        bool leads = false;     // else it was asked for a castle's window only
        uint32_t give_ups = 0;  // of the requests, when it was asked
        uint32_t number = 0;    // of the asks made
    };
    std::deque<StatusAsk> status_asks_;
    uint32_t status_asks_made_ = 0;
    std::optional<MB_TEXT> told_with_list_;
    // A move to another place was refused: if the list no longer holds the player, it was his troops that had gone.
    bool move_refused_ = false;
    // Of the castle whose defender, or garrison, was last asked for.
    Place defender_castle_;
    Place garrison_castle_;
};

}  // namespace ostrevan
