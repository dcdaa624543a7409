// Research: one runs, more may wait. Cancelling gives back half of the price, or all of it before the start.

#include <algorithm>
#include <deque>

#include "realm/core/feature.h"
#include "records/research_records.h"
#include "tables/city_tables.h"
#include "tables/lord_tables.h"
#include "tables/skill_tables.h"

namespace ostrevan::realm {
namespace {

using Result = STC_GAMECMD_RESEARCH_T::enum_rst;

constexpr int32_t kNotFound = -1;

// A task of 0 marks a study that waits; StartFirst gives it a timer's id. The queue id is what
// names it in the meantime.
struct Study {
    uint32_t queue_id = 0;
    uint32_t technology = 0;
    uint32_t level = 0;
    uint32_t seconds = 0;
    TimerId task = 0;

    // Read from the same table row that Research charged, so a refund matches the payment without
    // the price being stored.
    Goods Price() const { return Goods::ResourcesOf(ZelCmn::GetTechInfoFromMb(technology, level)); }
};

// Whenever the queue is not empty its first study must be running. Whoever removes the first
// therefore has to call StartFirst straight after.
struct University {
    std::deque<Study> studies;  // the first is running
};

std::deque<Study>& StudiesOf(Lord& lord) { return lord.State<University>().studies; }

// Beyond the top level the table's row has an ExcelID of 0, which Check turns into a refusal.
const TechInfo& NextLevel(const Lord& lord, uint32_t technology) {
    return ZelCmn::GetTechInfoFromMb(technology, lord.technologies.Count(technology) + 1);
}

Result Check(Lord& lord, const TechInfo& next) {
    if (next.ExcelID == 0) return Result::RST_NO_TECH;
    if (next.UniversityLevel > lord.BuildingLevel(kUniversity)) return Result::RST_UNIVERSITY_LEVEL;
    // One technology may be queued just once, because NextLevel counts learned levels alone: with
    // level 3 learned and 4 under study, a second request would pay for level 4 again.
    return std::ranges::count(StudiesOf(lord), next.ExcelID, &Study::technology) > 0 ? Result::RST_ALREADY_RESEARCH
                                                                                     : Result::RST_OK;
}

// Shared by finished and instant research, so both are announced and count in the rise of empire.
void Learn(Lord& lord, uint32_t technology, uint32_t level) {
    lord.technologies.Set(technology, level);
    lord.Announce(Researched{technology, level});
}

// The study that is now first, started; all zero when there is none.
Study StartFirst(Lord& lord) {
    if (StudiesOf(lord).empty()) return {};
    Study& first = StudiesOf(lord).front();
    first.task = lord.StartTask(first.seconds, [&lord, done = first]() mutable {
        // The copy was captured before StartTask returned its id, so its task is still 0 and is
        // read from the queue, where the finished study is still the first.
        done.task = StudiesOf(lord).front().task;
        StudiesOf(lord).pop_front();
        const Study next = StartFirst(lord);
        lord.Push(GAME_MSG::GAMECMD_RESEARCH_TE,
                  STC_GAMECMD_RESEARCH_TE_T{done.task, done.technology, done.level, next.task, next.queue_id,
                                            next.seconds, next.technology, next.level});
        // Comes last, so whoever hears the announcement finds the queue already moved on.
        Learn(lord, done.technology, done.level);
    });
    return first;
}

STC_GAMECMD_RESEARCH_T Research(Lord& lord, const CTS_GAMECMD_RESEARCH_T& request) {
    const TechInfo& next = NextLevel(lord, request.nExcelID3);
    if (const Result result = Check(lord, next); result != Result::RST_OK) return {result};
    const int32_t places = ZelCmn::GetVipInfo(static_cast<int32_t>(lord.vip)).RsearchWaitNum;
    // The places are for waiting studies and the running one is not counted: with 2 places a third
    // study is accepted and a fourth refused.
    if (std::ssize(StudiesOf(lord)) > places) return {Result::RST_WAIT_QUEUE_FULL};
    // Paying is the last check, so a refusal costs nothing.
    if (!lord.Pay(Goods::ResourcesOf(next))) return {Result::RST_RES_NOT_ENOUGH};

    // The duration is fixed here, so a higher university does not shorten studies already queued.
    Study study{static_cast<uint32_t>(lord.realm.NewId()), next.ExcelID, next.TechLevel,
                ZelCmn::GetResearchSeconds(next, lord.BuildingLevel(kUniversity))};
    StudiesOf(lord).push_back(study);
    // The started copy carries the task id into the reply; a study that has to wait answers with
    // task 0.
    if (StudiesOf(lord).size() == 1) study = StartFirst(lord);
    return {Result::RST_OK, study.task, study.queue_id, study.technology, study.level,
            study.seconds,  next.Food,  next.Wood,      next.Ore,         next.Gold};
}

STC_GAMECMD_DIRECT_RESEARCH_T ResearchAtOnce(Lord& lord, const CTS_GAMECMD_DIRECT_RESEARCH_T& request) {
    using enum STC_GAMECMD_DIRECT_RESEARCH_T::enum_rst;
    const TechInfo& next = NextLevel(lord, request.nExcelID3);
    // A technology in the queue is refused here too, since its timer would later teach the level
    // that was bought at once.
    if (const Result result = Check(lord, next); result != Result::RST_OK) return Refuse(result);
    if (!lord.Pay(Goods{.diamonds = next.Diamond})) return Refuse(RST_LACK_DIAMOND);
    Learn(lord, next.ExcelID, next.TechLevel);
    return {RST_OK, next.ExcelID, next.TechLevel, next.Diamond};
}

STC_GAMECMD_CANCEL_TE_RESEARCH_T CancelRunning(Lord& lord, const CTS_GAMECMD_CANCEL_TE_RESEARCH_T& request) {
    auto& studies = StudiesOf(lord);
    if (studies.empty() || studies.front().task != request.nEventID3) return Refuse(kNotFound);
    // Room is checked before anything changes, so after a refusal the study simply runs on.
    if (!lord.HasRoomFor(studies.front().Price() / 2)) return Refuse(kReturnHeldTooMany);
    // The timer must go before the study does, or it would later take another study off the queue.
    lord.realm.Cancel(request.nEventID3);
    lord.Grant(studies.front().Price() / 2);
    studies.pop_front();
    const Study next = StartFirst(lord);
    return {0, request.nEventID3, next.task, next.queue_id, next.seconds, next.technology, next.level};
}

STC_GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE_T CancelWaiting(Lord& lord,
                                                       const CTS_GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE_T& request) {
    auto& studies = StudiesOf(lord);
    const auto found = std::ranges::find(studies, request.nQueueID3, &Study::queue_id);
    // A running study has a task and is turned away here; otherwise it could be cancelled for its
    // full price.
    if (found == studies.end() || found->task != 0) return Refuse(kNotFound);
    if (!lord.HasRoomFor(found->Price())) return Refuse(kReturnHeldTooMany);
    // The price has to be read before the erase, which makes the iterator invalid.
    lord.Grant(found->Price());
    studies.erase(found);
    return {0, request.nQueueID3};
}

TechnologyList GetTechnologies(Lord& lord, const CTS_GAMECMD_GET_TECHNOLOGY_T&) {
    TechnologyList reply;
    for (const auto& [technology, level] : lord.technologies) reply.units.push_back({technology, level});
    return reply;
}

Bytes GetStudies(Lord& lord, const CTS_GAMECMD_GET_RESEARCH_TE_T&) {
    std::vector<ResearchTimeEvent> running;
    std::vector<ResearchWaitUnit> waiting;
    for (const Study& each : StudiesOf(lord)) {
        if (each.task == 0) {
            waiting.push_back({each.queue_id, each.technology, each.level});
        } else {
            const auto left = static_cast<uint32_t>(lord.realm.Left(each.task));
            running.push_back({each.task, each.technology, each.level, left, each.seconds});
        }
    }
    return Encode(
        STC_GAMECMD_GET_RESEARCH_TE_T{0, static_cast<int32_t>(running.size()), static_cast<int32_t>(waiting.size())},
        running, waiting);
}

const Feature kResearch("research",
                        {Research, ResearchAtOnce, CancelRunning, CancelWaiting, GetTechnologies, GetStudies});

}  // namespace
}  // namespace ostrevan::realm
