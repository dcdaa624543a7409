/*
 * Moves each timed event between running and resting with a single timer per event: StartRun fills
 * in the seeded scores and sets the end, EndEvent keeps a copy of the scores, mails the prizes and
 * sets the next start. Scores are changed in the current standings alone, and just while the event
 * runs. Ranks are not stored: they are sorted afresh from the standings for each rank page and
 * each prize mail.
 */
#include "realm/features/rank_events.h"

#include <algorithm>
#include <iterator>
#include <span>

#include <fmt/format.h>

#include "realm/core/feature.h"
#include "realm/core/pages.h"
#include "realm/features/social/mail.h"
#include "records/event_rank_records.h"
#include "tables/rank_events.h"
#include "tables/reward_text.h"

namespace ostrevan::realm {
namespace {

constexpr Seconds kRest = kDay / 2;
// Bounds the page size a request names, so that one request cannot ask for the whole table.
constexpr uint32_t kLargestPage = 100;

using Scores = Stock<uint64_t>;  // by the id of the lord or the alliance

struct Standings {
    Scores lords;
    Scores alliances;
};

struct Run {
    bool running = true;
    // Goes into the seeded scores, so it must be raised before StartRun draws them.
    uint32_t number = 1;
    TimerId turn = 0;  // to its end, or to the next beginning
    Standings current;
    Standings last;
};

struct Calendar {
    std::map<EventId, Run> runs;
};

// The first question about an event creates its Run, which counts as running and has no timer yet.
// A std::map keeps references valid while other events are added, so callers may hold on to the
// result.
Run& RunOf(Realm& realm, EventId event) { return realm.State<Calendar>().runs[event]; }

// From four days to six, so that the events do not all rest together.
Seconds LengthOf(EventId event) { return (4 + static_cast<uint32_t>(event) % 3) * kDay; }

// A seeded lord scores about as his castle is high, and differently in every run.
Standings SeededStandings(Realm& realm, EventId event, uint32_t run) {
    Standings standings;
    for (const Lord* lord : realm.Lords()) {
        if (!lord->IsSeeded()) continue;
        // The remainder lies in 0 to 60, so the castle level is multiplied by 60 to 120. Lord 2 in
        // run 1 of event 3 gives 74 + 53 + 33 = 160, which leaves 38; with a castle of level 10 he
        // scores 10 * 98 = 980. One run later the sum is 213, which leaves 30, and he scores 900.
        const auto form = static_cast<uint32_t>((lord->id * 37 + run * 53 + static_cast<uint32_t>(event) * 11) % 61);
        const uint32_t score = lord->BuildingLevel(kCastle) * (60 + form);
        standings.lords.Add(lord->id, score);
        // An alliance begins with the sum of its seeded members, so one without any has no entry
        // until it scores.
        if (lord->alliance) standings.alliances.Add(lord->alliance->id, score);
    }
    return standings;
}

std::vector<EventRankUnit> LordRanks(const Realm& realm, const Standings& standings) {
    std::vector<EventRankUnit> rows;
    for (const auto& [id, score] : standings.lords) {
        // Relies on every lord in the standings still being found by his id. The rank is left 0
        // here and filled in by Ranked.
        const Lord& lord = *realm.FindLord(static_cast<LordId>(id));
        rows.push_back({0, id, score, lord.name, lord.AllianceName()});
    }
    return Ranked(std::move(rows));
}

std::vector<EventRankUnit> AllianceRanks(const Realm& realm, const Standings& standings) {
    std::vector<EventRankUnit> rows;
    for (const auto& [id, score] : standings.alliances) {
        const Alliance* alliance = realm.FindAlliance(static_cast<AllianceId>(id));
        // An alliance that is gone or has no chief is left out before the ranks are numbered, so
        // those behind it move up. Its score stays in the standings.
        if (alliance && alliance->Chief()) rows.push_back({0, id, score, alliance->name, alliance->Chief()->name});
    }
    return Ranked(std::move(rows));
}

// Adds the rewards for the rank that the id holds, each followed by a comma so that further ones
// can simply be appended. An id without a row adds nothing.
void AddPrize(std::string& prizes, std::span<const EventRankUnit> ranks, uint64_t id,
              std::span<const RankReward> bands) {
    const auto row = std::ranges::find(ranks, id, &EventRankUnit::nID2);
    if (row == ranks.end()) return;
    for (const RankReward& band : bands) {
        // Both ends of a band belong to it: rank 3 is still paid by a band from 1 to 3. The loop
        // does not stop at a match, so overlapping bands add up.
        if (row->nRank1 >= band.RankBegin && row->nRank1 <= band.RankEnd) prizes += band.RewardStr + ",";
    }
}

// Collects the personal, alliance and milestone rewards in one string, so that a lord gets one
// mail at most. The alliance prize goes by the alliance he is in as the run ends, not by the one
// he scored for.
void PayPrizes(Lord& lord, EventId event, const Standings& standings) {
    const ServerEventInfo& tuning = TuningOf(event);
    std::string prizes;
    AddPrize(prizes, LordRanks(lord.realm, standings), lord.id,
             ZelCmn::GetUniversalPersonalRewardList(tuning.PersonalRewardID));
    AddPrize(prizes, AllianceRanks(lord.realm, standings), lord.AllianceNumber(),
             ZelCmn::GetUniversalAllianceRewardList(tuning.AllianceRewardID));
    for (const AchieveReward& milestone : ZelCmn::GetAchieveRewardList(tuning.AchieveRewardID)) {
        // Every milestone reached is paid, not just the highest: with milestones at 100, 300 and
        // 1000, a score of 500 earns the first two.
        if (standings.lords.Count(lord.id) >= milestone.Points) prizes += milestone.RewardStr + ",";
    }
    if (prizes.empty()) return;
    const std::string& title = ZelCmn::GetClientEventInfoOn(kServerId, static_cast<uint32_t>(event)).EventTitle;
    SendSystemMail(lord, fmt::format("Prizes of {}", title), "The event has ended. This is what you have won.",
                   ParseRewardsByTypeID(prizes));
}

void StartRun(Realm& realm, EventId event) {
    Run& run = RunOf(realm, event);
    run.running = true;
    // Only an event with a personal rank page is given seeded scores. The assignment also drops
    // the scores of the run before, which EndEvent has copied to last by then.
    if (CommandsOf(event).personal != GAME_MSG{}) run.current = SeededStandings(realm, event, run.number);
    run.turn = realm.After(LengthOf(event), [&realm, event] { EndEvent(realm, event); });
}

void OnStart(Realm& realm) {
    for (const ServerEventInfo& row : CommonMB::ServerEventInfo_List) {
        if (row.ServerID == kServerId) StartRun(realm, static_cast<EventId>(row.ExcelID));
    }
}

void OnScoreGranted(Lord& lord, const ScoreGranted& deed) {
    switch (deed.type) {
        case LOOT_TYPE::CHAMPION_SCORE: return AddScore(lord, EventId::Championship, deed.amount);
        case LOOT_TYPE::GRAIL: return AddScore(lord, EventId::HolyGrailWar, deed.amount);
        case LOOT_TYPE::DRAGON_MEDAL: return AddScore(lord, EventId::DragonTamer, deed.amount);
        case LOOT_TYPE::SUMMON_MEDAL: return AddScore(lord, EventId::DragonSummon, deed.amount);
        case LOOT_TYPE::DARK_MEDAL: return AddScore(lord, EventId::DarkKnight, deed.amount);
        case LOOT_TYPE::PROSPERITY: return AddAllianceScore(lord, EventId::DarkKnight, deed.amount);
        default: return;
    }
}

// The number must be one of the table's, since the search result is dereferenced at once. Hooks
// registers handlers by the same five fields, so a field added there has to be searched here too.
RankEventCommands EventAskedBy(GAME_MSG number) {
    return *std::ranges::find_if(RankEvents(), [number](const RankEventCommands& event) {
        return number == event.status || number == event.personal || number == event.personal_last ||
               number == event.alliance || number == event.alliance_last;
    });
}

EventScoreReply GetStatus(Lord& lord, const EventScoreRequest& request) {
    const EventId event = EventAskedBy(request.nGameCmd2).event;
    // During the rest the score is still that of the ended run, because EndEvent leaves current in
    // place, while the time left is 0.
    return {.nScore2 = ScoreOf(lord, event), .nEndLeftTime3 = SecondsLeft(lord.realm, event)};
}

// The page that holds the asker's own row begins with it and lists it nowhere else, so that no page holds more rows
// than were asked for.
EventRankPage GetRanks(Lord& lord, const EventRankRequest& request) {
    const GAME_MSG number = request.nGameCmd2;
    const RankEventCommands commands = EventAskedBy(number);
    const Run& run = RunOf(lord.realm, commands.event);
    const bool personal = number == commands.personal || number == commands.personal_last;
    // The last run is empty until a first run has ended. During a rest both lists show the same
    // scores.
    const Standings& standings = number == commands.personal || number == commands.alliance ? run.current : run.last;
    const auto ranks = personal ? LordRanks(lord.realm, standings) : AllianceRanks(lord.realm, standings);

    EventRankPage page{.head = {.nTotalNum2 = static_cast<uint32_t>(ranks.size())}};
    const uint64_t size = std::min(request.nPageSize4, kLargestPage);
    // The offset is computed in 64 bits, because page 50,000,000 of 100 rows begins at
    // 5,000,000,000, which does not fit in 32.
    const std::span<const EventRankUnit> rows = Slice(ranks, uint64_t{request.nPage3} * size, size);
    const uint64_t own_id = personal ? lord.id : lord.AllianceNumber();
    const auto own = std::ranges::find(rows, own_id, &EventRankUnit::nID2);
    // If the page holds ranks 11 to 20 and the asker is 14th, it lists 14, 11, 12, 13, 15 and so
    // on; nRank1 still tells the true place.
    if (own != rows.end()) page.units.push_back(*own);
    std::ranges::copy_if(rows, std::back_inserter(page.units),
                         [own_id](const EventRankUnit& row) { return row.nID2 != own_id; });
    return page;
}

std::vector<Hook> Hooks() {
    std::vector<Hook> hooks{OnStart, OnScoreGranted};
    for (const RankEventCommands& event : RankEvents()) {
        const bool has_own_status = event.event == EventId::DarkKnight || event.event == EventId::AllianceWar;
        if (!has_own_status) hooks.emplace_back(event.status, GetStatus);
        for (GAME_MSG number : {event.personal, event.personal_last, event.alliance, event.alliance_last}) {
            // A number of zero means that the event has no such page, and it must not be
            // registered as a message.
            if (number != GAME_MSG{}) hooks.emplace_back(number, GetRanks);
        }
    }
    return hooks;
}

// Named to start before the features that ask how long their event runs.
const Feature kRankEvents("activities", Hooks());

}  // namespace

// Equal scores keep the order they came in and still get ranks of their own: 50, 80, 80 becomes
// 80, 80, 50 with ranks 1, 2, 3.
std::vector<EventRankUnit> Ranked(std::vector<EventRankUnit> rows) {
    std::ranges::stable_sort(rows, std::greater{}, &EventRankUnit::nScore3);
    for (uint32_t rank = 0; EventRankUnit & row : rows) row.nRank1 = ++rank;
    return rows;
}

bool IsRunning(Realm& realm, EventId event) { return RunOf(realm, event).running; }

uint32_t SecondsLeft(Realm& realm, EventId event) {
    return IsRunning(realm, event) ? realm.Left(RunOf(realm, event).turn) : 0;
}

uint32_t SecondsToWait(Realm& realm, EventId event) {
    return IsRunning(realm, event) ? 0 : realm.Left(RunOf(realm, event).turn);
}

void EndEvent(Realm& realm, EventId event) {
    Run& run = RunOf(realm, event);
    // A second call during the rest must do nothing, or the prizes would be paid twice.
    if (!run.running) return;
    // When the event is ended early its end timer is still pending, and left alone it could cut
    // the next run short.
    realm.Cancel(run.turn);
    run.running = false;
    run.last = run.current;
    // The next start is set before anyone is told, so whoever handles EventEnded already gets the
    // right answer from IsRunning and SecondsToWait.
    run.turn = realm.After(kRest, [&realm, event] {
        ++RunOf(realm, event).number;
        StartRun(realm, event);
        for (Lord* lord : realm.Lords()) lord->Announce(EventBegan{event});
    });
    for (Lord* lord : realm.Lords()) {
        if (!lord->IsSeeded()) PayPrizes(*lord, event, run.last);
        lord->Announce(EventEnded{event});
    }
}

const ServerEventInfo& TuningOf(EventId event) {
    return ZelCmn::GetServerEventInfoOn(kServerId, static_cast<uint32_t>(event));
}

uint32_t ScoreOf(const Lord& lord, EventId event) { return RunOf(lord.realm, event).current.lords.Count(lord.id); }

uint32_t ScoreOf(Realm& realm, const Alliance& alliance, EventId event) {
    return RunOf(realm, event).current.alliances.Count(alliance.id);
}

void AddScore(Lord& lord, EventId event, uint32_t amount) {
    if (!IsRunning(lord.realm, event)) return;
    RunOf(lord.realm, event).current.lords.Add(lord.id, amount);
    if (event != EventId::DarkKnight) AddAllianceScore(lord, event, amount);
}

void TakeScore(Lord& lord, EventId event, uint32_t amount) {
    if (!IsRunning(lord.realm, event)) return;
    Standings& standings = RunOf(lord.realm, event).current;
    // The alliance loses what the lord really lost: taking 300 from a lord with 200 takes 200 from
    // both.
    const uint32_t taken = std::min(amount, standings.lords.Count(lord.id));
    standings.lords.Take(lord.id, taken);
    standings.alliances.Take(lord.AllianceNumber(), taken);
}

void AddAllianceScore(Lord& lord, EventId event, uint32_t amount) {
    // What a lord scores without an alliance is not credited to one he joins later.
    if (!lord.alliance || !IsRunning(lord.realm, event)) return;
    RunOf(lord.realm, event).current.alliances.Add(lord.alliance->id, amount);
}

}  // namespace ostrevan::realm
