#include "quests/newbie_quest_manager.h"

#include "city/building_manager.h"
#include "city/kingdom_status_win.h"
#include "city/research/university_win.h"
#include "city/technology_manager.h"
#include "city/windows/build_win.h"
#include "connection/requests.h"
#include "engine/depth_stack.h"
#include "engine/services/services.h"
#include "engine/text_format.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/scene_manager.h"
#include "items/equip_manager.h"
#include "quests/task_manager.h"
#include "records/equip_records.h"
#include "records/research_records.h"
#include "tables/quest_tables.h"
#include "troops/char_info_win.h"
#include "troops/skill_manager.h"
#include "world/deploy/soldier_deploy_win.h"

namespace ostrevan {
namespace {

using namespace BuildingSort;

enum Quest : int32_t { kTrain = 1, kFight, kMint, kCastle, kFarm, kEquip, kSkill, kResearch, kOre, kAfterAll };

constexpr auto kFoodTech = static_cast<uint32_t>(TECH_TYPE::FOOD_TECH);
constexpr auto kCityMap = "CityMap";
constexpr auto kFarmMap = "FarmMap";

bool IsAt(Quest quest, bool done) {
    return NewbieQuestManager::CurrentQuest() == quest &&
           NewbieQuestManager::instance().CheckFinishQuest(quest) == done;
}

// The target itself where it is in sight; where it is not, the control that leads back to it.
uint32_t WayTo(uint32_t target) {
    const SCENE_TYPE scene = SceneManager::now_scene;
    switch (target) {
        case CASTLE:
        case UNIVERSITY:
        case BARRACK:
        case MINT: return scene == SCENE_TYPE::MAIN_CITY ? target : BACK_TO_CITY_BTN;
        // From the map the fields are reached through the city, where the arrow points on to them.
        case FARM: return scene == SCENE_TYPE::WORLD_MAP ? BACK_TO_CITY_BTN : target;
        case MARCH_MAX_FORCE:
        case MARCH_START: {
            const SoldierDeployWin* window = SoldierDeployWin::Find();
            return window && !window->ShowsDeployment() ? MARCH_DEPLOY_TAB : target;
        }
        // The skills are shown in the place of the equipment.
        case CHAR_SELECT_EQUIP: {
            const CharInfoWin* window = CharInfoWin::Find();
            return window && window->ShowsSkills() ? CHAR_EQUIP_TAB : target;
        }
        // Another slot is shown: what its button would do is not the step.
        case CHAR_EQUIP_BTN: {
            const CharInfoWin* window = CharInfoWin::Find();
            return window && window->ChosenSlot() != static_cast<uint32_t>(EquipType::WEAPON) ? EQUIP_BACK_BTN : target;
        }
        // Another tab is shown in the place of the list that holds the step.
        case SELECT_TECH: {
            const UniversityWin* window = UniversityWin::Find();
            if (window && !window->ShowsTechnologies()) return TECH_TAB;
            // Or a technology's page: the way on is on that.
            return window && window->ChosenTechnology() != 0 ? WayTo(TECH_BTN) : target;
        }
        case ORE_ITEM_SELECT: {
            const KingdomStatusWin* window = KingdomStatusWin::Find();
            return window && !window->ShowsResources() ? KINGDOM_RES_TAB : target;
        }
        // Another technology is shown: its Research would start the wrong one.
        case TECH_BTN: {
            const UniversityWin* window = UniversityWin::Find();
            return window && window->ChosenTechnology() != kFoodTech ? TECH_BACK_BTN : target;
        }
        // The items of another resource or of a boost are shown: the one the arrow would be on costs diamonds.
        case ORE_ITEM_USE: {
            const KingdomStatusWin* window = KingdomStatusWin::Find();
            return window && window->ChosenResource() != SMELTER ? STATUS_BACK_BTN : target;
        }
        // The terms of another building are shown: its Build would build the wrong thing.
        case BUILD_MINT_BTN:
        case BUILD_FARM_BTN: {
            const BuildWin* window = BuildWin::Find();
            const uint32_t wanted = target == BUILD_MINT_BTN ? MINT : FARM;
            return window && window->ChosenSort() != wanted ? BUILD_BACK_BTN : target;
        }
        default: return target;
    }
}

void WhileOpen(Quest quest, uint32_t target) {
    if (IsAt(quest, false)) ZelCmn::SendMessage(kCityMap, "LocateArrow", WayTo(target));
}

void OnceDone(Quest quest, uint32_t target) {
    if (IsAt(quest, true)) ZelCmn::SendMessage(kCityMap, "LocateArrow", WayTo(target));
}

// A window on the road of a quest, and the hook that points at its step again once the player is back in it.
struct Waypoint {
    Quest quest;
    const char* window;
    void (NewbieQuestManager::*guide)();
};

// The later windows of a quest's road first: each is opened from the one before it.
constexpr Waypoint kRoads[] = {
    {kTrain, PrefabName::BarrackWin, &NewbieQuestManager::GuideSelectSoldier},
    {kFight, PrefabName::SoldierDeployWin, &NewbieQuestManager::GuideMarchMaxForce},
    {kFight, PrefabName::VPStageWin, &NewbieQuestManager::GuideVPSelectLevel},
    {kFight, PrefabName::VPLaunchWin, &NewbieQuestManager::GuideVPSelectStage},
    {kMint, PrefabName::BuildWin, &NewbieQuestManager::GuideBuildMintPanel},
    {kCastle, PrefabName::CastleInfoWin, &NewbieQuestManager::GuideUprageCastle},
    {kFarm, PrefabName::BuildWin, &NewbieQuestManager::GuideBuildFarmPanel},
    {kFarm, PrefabName::ResBuildingInfoWin, &NewbieQuestManager::GuideLeavePlot},
    {kEquip, PrefabName::CharInfoWin, &NewbieQuestManager::GuideCharSelectEquip},
    {kSkill, PrefabName::CharInfoWin, &NewbieQuestManager::GuideSkillTab},
    {kResearch, PrefabName::UniversityWin, &NewbieQuestManager::GuideSelectTech},
    {kOre, PrefabName::KingdomStatusWin, &NewbieQuestManager::GuideSelectOre},
};

// The quest's goal is on its way: a building of it is going up, so no arrow is wanted meanwhile.
bool UnderWay(Quest quest) {
    const auto going_up = [](uint32_t sort) {
        return std::ranges::any_of(BuildingManager::BuildingTeMap,
                                   [&](const auto& build) { return build.second.nExcelID5 == sort; });
    };
    switch (quest) {
        case kMint: return going_up(MINT);
        case kCastle: return going_up(CASTLE);
        case kFarm: return going_up(FARM);
        default: return false;
    }
}

}  // namespace

bool HasAccountMark(std::string_view key) {
    return Services().store.GetInt(Format(key, CommonData::player_online_info.AccountName)) == 1;
}

void SetAccountMark(std::string_view key) {
    if (!HasAccountMark(key)) Services().store.SetInt(Format(key, CommonData::player_online_info.AccountName), 1);
}

NewbieQuestManager& NewbieQuestManager::instance() {
    static NewbieQuestManager manager;
    return manager;
}

int32_t NewbieQuestManager::CurrentQuest() {
    return std::min(CommonData::player_online_info.NewbieGuideStep, INT32_MAX - 1) + 1;
}

uint32_t NewbieQuestManager::GetLocateType(int32_t ID) {
    switch (ID) {
        case kTrain: return BARRACK;
        case kFight: return ENTER_VP_BTN;
        case kMint: return MINT;
        case kCastle: return CASTLE;
        case kFarm: return FARM;
        case kEquip:
        case kSkill: return CHAR_EQUIP_ENTER;
        case kResearch: return UNIVERSITY;
        case kOre: return ORE_ITEM_ENTER;
        case kAfterAll: return QUEST_MENU;
        default: return 0;
    }
}

size_t NewbieQuestManager::ListRowOf(uint32_t target) {
    const UniversityWin* university = UniversityWin::Find();
    if (target != SELECT_TECH || !university) return 0;
    return university->RowOf(kFoodTech).value_or(0);
}

bool NewbieQuestManager::CheckFinishQuest(int32_t ID, int32_t) const {
    switch (ID) {
        case kTrain: return HasAccountMark(train_soldier_key);
        case kFight: return HasAccountMark(attack_victorpath_key);
        case kMint: return BuildingManager::GetBuildingNum(MINT) > 0;
        case kCastle: return BuildingManager::CastleLevel > 1;
        case kFarm: return BuildingManager::GetBuildingNum(FARM) > 0;
        case kEquip: return !EquipManager::instance().MyEquipMap.empty();
        case kSkill: return !SkillManager::instance().MySkillMap.empty();
        case kResearch: return TechnologyManager::instance().CheckFarmTech();
        case kOre: return HasAccountMark(use_ore_item);
        default: return false;
    }
}

void NewbieQuestManager::FinishNewbieQuest(std::string_view quest_key) {
    if (!finish_newbie) SetAccountMark(quest_key);
}

void NewbieQuestManager::WhetherCompleteNowQuest() {
    if (finish_newbie || !CommonMB::NewBieQuestInfo_Map.contains(CurrentQuest())) return;
    if (CheckFinishQuest(CurrentQuest())) TaskManager::instance().OpenNewbieQuestWinIfNoCover();
}

bool NewbieQuestManager::IsTrainSoldier() const { return IsAt(kTrain, false); }

void NewbieQuestManager::ClaimReward() {
    SendAndAwait(CTS_GAMECMD_FINISH_NEWBIE_QUEST_T{.nStep3 = static_cast<uint32_t>(CurrentQuest())});
}

void NewbieQuestManager::ClaimRewardRst(const STC_GAMECMD_FINISH_NEWBIE_QUEST_T& reply) {
    using enum STC_GAMECMD_FINISH_NEWBIE_QUEST_T::enum_rst;
    // A claim whose first reply was lost has still been paid: go on, or the chain could never end. A reward that
    // cannot all be held leaves the quest to be claimed again.
    constexpr int32_t kHeldTooMany = -11;
    if (reply.nRst1 != RST_ALREADY_FINISHED && Refused(reply.nRst1, {{kHeldTooMany, MB_TEXT::REWARD_HELD_TOO_MANY}}))
        return;
    CommonData::player_online_info.NewbieGuideStep = CurrentQuest();
    ZelCmn::SendMessage("NewbieQuestWin", "NextStep");
}

void NewbieQuestManager::HidePromptArrow(uint32_t building_sort) {
    if (finish_newbie) return;
    ZelCmn::SendMessage(kCityMap, "RemoveArrow", building_sort);
    ZelCmn::SendMessage(kFarmMap, "RemoveArrow");
}

void NewbieQuestManager::HideUIPromptArrow() {
    if (!finish_newbie) ZelCmn::SendMessage(kCityMap, "HideUIArrow");
}

void NewbieQuestManager::LeadBack() {
    const auto quest = static_cast<Quest>(CurrentQuest());
    if (finish_newbie || quest > kOre || !CommonMB::NewBieQuestInfo_Map.contains(quest)) return;
    if (CheckFinishQuest(quest) || UnderWay(quest)) return;
    // The guide's own windows lead on by themselves.
    if (Object::Find("NewbieQuestWin") || Object::Find("NewbieGuideWin")) return;
    for (const Waypoint& waypoint : kRoads) {
        if (waypoint.quest != quest) continue;
        const Object* window = Object::Find(waypoint.window);
        const auto* base = window ? window->Get<WindowBase>() : nullptr;
        if (base && base->IsFrontMost()) return (this->*waypoint.guide)();
    }
    // Another window is in front, which leads elsewhere; back on the main screen the quest begins again.
    if (WindowDepths().FrontMost() != 0) return;
    const uint32_t start = GetLocateType(quest);
    ZelCmn::SendMessage(kCityMap, "LocateArrow", start);
    // Out of that view, the arrow there waits for the player, and another shows him the way back to it.
    ZelCmn::SendMessage(kCityMap, "LocatePosition", WayTo(start));
}

void NewbieQuestManager::GuideTrainSoldierTab() { WhileOpen(kTrain, TRAIN_SOLDIER_TAB); }
void NewbieQuestManager::GuideSelectSoldier() { WhileOpen(kTrain, SELECT_SOLDIER_TRAIN); }
void NewbieQuestManager::GuideTrainSoldierBtn() { WhileOpen(kTrain, TRAIN_SOLDIER_BTN); }
void NewbieQuestManager::GuideCloseBarrack() { OnceDone(kTrain, TRAIN_QUIT_BARRACK); }
void NewbieQuestManager::GuideVPSelectStage() { WhileOpen(kFight, ENTER_VP_STAGE); }
void NewbieQuestManager::GuideVPSelectLevel() { WhileOpen(kFight, ENTER_VP_LEVEL); }
void NewbieQuestManager::GuideMarchMaxForce() { WhileOpen(kFight, MARCH_MAX_FORCE); }
void NewbieQuestManager::GuideMarchStart() { WhileOpen(kFight, MARCH_START); }
void NewbieQuestManager::GuideCloseLogWin() { OnceDone(kFight, CLOSE_VP_LOG_WIN); }
void NewbieQuestManager::GuideCloseVPWin() { OnceDone(kFight, CLOSE_VP_STAGE_WIN); }
void NewbieQuestManager::GuideCloseVPScene() { OnceDone(kFight, CLOSE_VP_STAGE_SCENE); }
void NewbieQuestManager::GuideBuildMintPanel() { WhileOpen(kMint, BUILD_MINT_PANEL); }
void NewbieQuestManager::GuideBuildMintBtn() { WhileOpen(kMint, BUILD_MINT_BTN); }
void NewbieQuestManager::GuideUprageCastle() { WhileOpen(kCastle, UPGRADE_CASTLE_BTN); }
void NewbieQuestManager::GuideBuildFarmPanel() { WhileOpen(kFarm, BUILD_FARM_PANEL); }
void NewbieQuestManager::GuideBuildFarmBtn() { WhileOpen(kFarm, BUILD_FARM_BTN); }
void NewbieQuestManager::GuideCharSelectEquip() { WhileOpen(kEquip, CHAR_SELECT_EQUIP); }
void NewbieQuestManager::GuideCharEquipBtn() { WhileOpen(kEquip, CHAR_EQUIP_BTN); }
void NewbieQuestManager::GuideSkillTab() { WhileOpen(kSkill, CHAR_SKILL_TAB); }
void NewbieQuestManager::GuideSkillBtn() { WhileOpen(kSkill, CHAR_SKILL_BTN); }

void NewbieQuestManager::GuideTechTab() {
    waited_for_ = 0;
    WhileOpen(kResearch, TECH_TAB);
}
void NewbieQuestManager::GuideSelectTech() { GuideResearch(SELECT_TECH); }
void NewbieQuestManager::GuideTechBtn() { GuideResearch(TECH_BTN); }

void NewbieQuestManager::GuideResearch(uint32_t step) {
    if (!IsAt(kResearch, false)) return;
    const uint32_t way = WayTo(step);
    // The asked technology's Research would be refused for want of room: the player waits, told so once while the
    // queue stays full, and the arrow is back as the running research ends or a waiting one is cancelled and the list
    // is shown again. Once it has had room, a queue that fills again is told of again.
    const ResearchTimeEvent* running = TechnologyManager::instance().NoRoomUntil();
    if (!running) waited_for_ = 0;
    if (!running || (way != SELECT_TECH && way != TECH_BTN)) {
        ZelCmn::SendMessage(kCityMap, "LocateArrow", way);
        return;
    }
    if (std::exchange(waited_for_, running->nEventID1) == running->nEventID1) return;
    HideUIPromptArrow();
    Prompt(MB_TEXT::RESEARCH_WAITS_FOR_ROOM, ZelCmn::GetTechDescFromMb(kFoodTech).Name,
           ZelCmn::GetTechDescFromMb(running->nExcelID2).Name);
}

void NewbieQuestManager::GuideSelectOre() { WhileOpen(kOre, ORE_ITEM_SELECT); }
void NewbieQuestManager::GuideUseOreItem() { WhileOpen(kOre, ORE_ITEM_USE); }
void NewbieQuestManager::GuideCloseStatusWin() { OnceDone(kOre, CLOSE_KING_INFO_WIN); }

void NewbieQuestManager::GuideLeavePlot() { WhileOpen(kFarm, CLOSE_KING_INFO_WIN); }

void NewbieQuestManager::GuideLocateFarm() {
    if (!IsAt(kFarm, false)) return;
    ZelCmn::SendMessage(kFarmMap, "LocateArrow", FARM);
    ZelCmn::SendMessage(kFarmMap, "LocatePosition", FARM);
}

void NewbieQuestManager::GuildeCloseWindow() {
    // The castle's instant upgrade has only been asked for, so its quest is still open.
    WhileOpen(kCastle, CLOSE_KING_INFO_WIN);
    for (const Quest quest : {kEquip, kSkill, kResearch}) OnceDone(quest, CLOSE_KING_INFO_WIN);
}

}  // namespace ostrevan
