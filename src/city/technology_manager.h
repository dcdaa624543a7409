#pragma once

#include <cstdint>
#include <map>

#include "connection/wire/codec.h"
#include "engine/singleton.h"
#include "records/research_records.h"
#include "tables/skill_tables.h"

namespace ostrevan {

// The technologies that the player has, those being researched, and their bonuses.
class TechnologyManager : public Singleton<TechnologyManager> {
public:
    // By event id. Here nLeftTime4 is the end on the client's clock.
    static inline std::map<uint64_t, ResearchTimeEvent> ResearchingTechMap;
    static inline std::map<uint32_t, ResearchWaitUnit> ResearchWaitTechMap;  // by queue id

    void Start();
    void GetTechInfo();
    void GetTechInfoRst(const TechnologyList& reply);
    static void GetResearchingTech();
    void GetResearchingTechRst(ByteView buff);

    void ReqResearchTech(uint32_t excel_id);
    void ReqResearchTechRst(const STC_GAMECMD_RESEARCH_T& reply);
    void InstantResearchTech(uint32_t excel_id);
    void InstantResearchTechRst(const STC_GAMECMD_DIRECT_RESEARCH_T& reply);
    void CancelResearchTech(uint64_t event_id);
    void CancelResearchTechRst(const STC_GAMECMD_CANCEL_TE_RESEARCH_T& reply);
    void CancelWaitResearch(uint32_t queue_id);
    void CancelWaitResearchRst(const STC_GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE_T& reply);
    void ResearchEnd(const STC_GAMECMD_RESEARCH_TE_T& notice);
    void AccRearchRst(uint64_t event_id, uint32_t time);

    // Both are all zero for a technology that was never researched.
    TechnologyUnit GetTopTech(uint32_t excel_id) const;
    TechInfo GetTopTechDetail(uint32_t excel_id) const;
    // The bonus of the technologies 5 to 8, or for what a sort of building produces. 100 is the farm here.
    float GetTechAddRate(uint32_t id) const;
    // The food technology is researched, running or waiting.
    bool CheckFarmTech() const;
    // While the queue has no room for another research: the one that runs, at whose end a place frees.
    const ResearchTimeEvent* NoRoomUntil() const;

private:
    OPERATIONS(Start);

    void OnStart() override { Start(); }
    void UpdateTechMap(uint32_t excel_id, uint32_t level);
    void CheckResearchPrompt();

    std::map<uint32_t, TechnologyUnit> TechMap;
};

}  // namespace ostrevan
