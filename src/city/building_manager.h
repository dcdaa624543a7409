#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "city/building_state_info.h"
#include "city/city_menu.h"
#include "engine/signal.h"
#include "engine/singleton.h"
#include "engine/ui/template.h"
#include "engine/window.h"

namespace ostrevan {

class Building;
class CityBuilding;
class ResBuilding;
struct BuildingInfo;

// The client's copy of the home city: its buildings, their running builds, and the server's clock.
class BuildingManager : public Singleton<BuildingManager, CityMenu> {
public:
    static constexpr uint32_t MintNum = 5;
    static constexpr uint32_t ResNum = 30;

    // Written by the buildings themselves.
    static inline uint32_t CastleLevel = 0;
    static inline uint32_t UniversityLevel = 0;
    static inline uint32_t WareHouseLevel = 0;
    static inline uint32_t BarrackLevel = 0;
    static inline uint32_t CityWallLevel = 0;
    static inline uint32_t WorkShopLevel = 0;
    static inline uint32_t MarketLevel = 0;
    // The running builds by event id, one for each queue in use. Here nLeftTime2 is the end on the client's clock.
    static inline std::map<uint64_t, BuildingTEUnit> BuildingTeMap;
    // The client's clock less the server's, in seconds.
    static inline int64_t WorldTimeModify = 0;
    // When the server's next day begins, on the client's clock: what it counts by the day starts again from none.
    static int64_t NextServerDay();
    // Told the id of each building that has gained a level.
    static inline Signal<uint32_t> BuildFinishCallBack;
    // Told when the list of buildings or of running builds has come: a window opened before then shows too little.
    static inline Signal<> BuildingsListedCallBack;

    void Start();
    // Before a reconnect's Start: forgets what is built and running, for the lists to say anew.
    void InitialBuildingState();
    void ShowBuildingQueue();
    // Both lists, whose answers replace what the city shows.
    void AskForTheBuildings();

    // The castle, the barrack and so on. Null for any other sort, and outside the main scene.
    static CityBuilding* FixedBuilding(uint32_t sort);
    // What the client knows of that building; null where it has none, and outside the main scene.
    static const BuildingStateInfo* StateOf(uint32_t sort, uint32_t auto_id);
    // The plots or mints of that sort that are built.
    static int32_t GetBuildingNum(uint32_t building_sort);
    // An hour's yield, and the room, for the resource that buildings of this sort produce; without bonuses.
    uint32_t CalResProduction(uint32_t type) const;
    uint32_t CalResCapacity(uint32_t type) const;
    // The seven fixed buildings, then every mint and plot that is built.
    std::vector<BuildingStateInfo> GetAllBuildingState() const;
    bool CheckCanBuild(uint32_t excel_id, uint32_t level) const;
    // The seconds to show for a build; the server has the last word.
    static int32_t ShownBuildTime(const BuildingInfo& target);

    // The window that sends the next build, instant build, cancel or destruction closes when the realm has done it, and
    // stays open after a refusal, to try again from.
    void CloseWhenDone(WindowBase* sender) { next_sender_ = sender; }
    void ReqBuild(uint32_t building_type, uint32_t auto_id);
    // Asks the player first, except where the guide teaches it.
    void ReqInstantBuild(uint32_t building_type, uint32_t auto_id);
    void CancelBuild(uint64_t event_id);
    void DestroyBuilding(uint32_t auto_id);
    void BuyBuildQueue();
    void SureBuyBuildQueue();
    void ChangeResBuildingType(uint32_t auto_id, uint32_t to_res_type);
    // A speed-up took that many seconds off a build.
    void ProcessAcceRst(uint64_t event_id, uint32_t acc_time);

    void OpenBarrackWin();
    void OpenUniversityWin();
    void OpenWorkShopWin();
    void OpenTradeMarket();

    void ProcessBuidingList(const BuildingList& reply);
    void ProcessBuidTeList(const BuildingTEList& reply);
    void BeginWorldTimeCutDown(const STC_GAMECMD_GET_SERVER_TIME_T& reply);
    void ReqBuidRst(const STC_GAMECMD_BUILD_BUILDING_T& reply);
    void ReqInstantBuildRst(const STC_GAMECMD_DIRECT_BUILD_BUILDING_T& reply);
    void CancelBuildRst(const STC_GAMECMD_CANCEL_BUILD_BUILDING_T& reply);
    void DestroyBuildingRst(const STC_GAMECMD_DESTROY_BUILDING_T& reply);
    void BuyBuildQueueRst(const STC_GAMECMD_BUY_BUILD_QUEUE_T& reply);
    void ChangeResBuildingTypeRst(const STC_GAMECMD_TRANSFER_RESOURCE_BUILDING_T& reply);
    void ProcessBuidFinish(const STC_GAMECMD_BUILDING_TE_T& notice);

private:
    using Plots = std::map<uint32_t, Handle<ResBuilding>>;

    OPERATIONS(Start, BuyBuildQueue, OpenBarrackWin, OpenUniversityWin, OpenWorkShopWin, OpenTradeMarket);

    void OnCreated() override;
    void OnStart() override {
        CityMenu::OnStart();
        Start();
    }

    void InitialMint();
    void InitialResBuilding();
    void InitialOtherBuilding();
    // Opens the plots and mints that a castle of this level allows.
    void InitialResTile(uint32_t castle_level);
    void GetBuildingList();
    void GetBuildingTEList();
    void GetWorldTime();
    void SureInstantBuild(uint32_t building_type, uint32_t auto_id);
    void RefreshResource(uint32_t food, uint32_t wood, uint32_t ore);
    void OpenGoldMineWin(uint32_t mint_index);

    // Null where the client has no such building.
    Building* FindBuilding(uint32_t sort, uint32_t auto_id) const;
    std::vector<ResBuilding*> MintsAndPlots() const;
    // Takes a build whose nLeftTime2 is still the seconds left.
    void AddBuild(BuildingTEUnit build);
    void FinishBuild(uint32_t sort, uint32_t auto_id, te_type_building kind);

    // Closes the window that sent the request, when it succeeded.
    void Answered(bool done);

    Handle<WindowBase> next_sender_;
    Handle<WindowBase> sender_;
    std::map<uint32_t, Handle<CityBuilding>> fixed_;  // by sort
    Plots Mint_Map;                                   // by building id
    Plots Res_Map;

    WIDGET(Object, MintObj);
    WIDGET(Object, ResObj);
    WIDGET(Template, Res_Tile);
    WIDGET(Label, BuildQueue_label);
    WIDGET(Label, WorldTime);
};

}  // namespace ostrevan
