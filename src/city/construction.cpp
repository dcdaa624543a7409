/*
 * Sends the player's building orders and applies the server's answers to the city. An order
 * changes nothing by itself: resources, diamonds, levels and the queue move only when a reply or
 * notice arrives. The window that gives an order waits in next_sender_, moves to sender_ when the
 * order is sent, and is closed by Answered if the order succeeded. Timed builds live in
 * BuildingTeMap under their event id, and both timed and instant builds end in FinishBuild.
 */
#include "city/building_manager.h"

#include <algorithm>
#include <utility>

#include "city/buildings/city_building.h"
#include "city/buildings/res_building.h"
#include "city/windows/lack_build_queue_win.h"
#include "connection/requests.h"
#include "engine/window.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/sound_manager.h"
#include "foundation/widgets/countdown_label.h"
#include "quests/newbie_quest_manager.h"
#include "tables/city_tables.h"
#include "tables/lord_tables.h"

// The operations of BuildingManager that change the city, and their replies.
namespace ostrevan {
namespace {

using namespace BuildingSort;

// The guide has the player finish the castle with diamonds.
constexpr int32_t kCastleGuideStep = 3;
constexpr int32_t kCastleGuideQuest = 4;

// The method is named by a string, so the compiler won't notice if InitialData is renamed in the
// window.
void RefreshBuildingList() { ZelCmn::SendMessage(PrefabName::KingdomStatusWin, "InitialData"); }

// Sorts outside the seven fixed ones share the window of the resource buildings.
std::string_view WindowOf(uint32_t sort) {
    switch (sort) {
        case CASTLE: return PrefabName::CastleInfoWin;
        case UNIVERSITY: return PrefabName::UniversityWin;
        case WAREHOUSE: return PrefabName::WareHouseInfoWin;
        case BARRACK: return PrefabName::BarrackWin;
        case WORKSHOP: return PrefabName::WorkShopWin;
        case MARKET: return PrefabName::MarketWin;
        case CITYWALL: return PrefabName::CityWallWin;
        default: return PrefabName::ResBuildingInfoWin;
    }
}

// At the top VIP level no higher one would help.
void AskForVip(int32_t vip) {
    if (vip <= int64_t{CommonData::player_online_info.Vip}) return Warn(MB_TEXT::BUILDING_QUEUE_MAX);
    ZelCmn::ShowLackVipWin(Text(MB_TEXT::BUY_BUILDQUEUE_VIP_LEVEL, vip));
}

}  // namespace

void BuildingManager::ReqBuild(uint32_t building_type, uint32_t auto_id) {
    // Takes the window and leaves null behind, so that the next order can't close a window that
    // had no part in it.
    sender_ = std::exchange(next_sender_, nullptr);
    SendAndAwait(CTS_GAMECMD_BUILD_BUILDING_T{.nExcelID3 = building_type, .nAutoID4 = auto_id});
}

void BuildingManager::Answered(bool done) {
    // Forgets the window whatever the answer. After a refusal it stays open for another try, which
    // must name it again through next_sender_.
    WindowBase* sender = std::exchange(sender_, nullptr).get();
    if (done && sender) sender->DismissPanel();
}

void BuildingManager::ReqBuidRst(const STC_GAMECMD_BUILD_BUILDING_T& reply) {
    using enum STC_GAMECMD_BUILD_BUILDING_T::enum_rst;
    // With every builder busy, the offer of another takes the window's place.
    Answered(reply.nRst1 == RST_OK || reply.nRst1 == RST_BUILD_QUEUE_FULL);
    if (reply.nRst1 == RST_BUILD_QUEUE_FULL) {
        if (auto* window = LackBuildQueueWin::OpenWindow())
            window->InitialData(reply.nExcelID4, reply.nLevel6, reply.nAutoID5);
        // Nothing was started or paid for, so resources and queue stay as they are.
        return;
    }
    if (Refused(reply.nRst1, {{RST_RES_NOT_ENOUGH, MB_TEXT::FOOD_NOT_ENOUGH},
                              {RST_BUILDING_LEVEL_ERR, MB_TEXT::BUILDING_TOP_LEVEL},
                              {RST_BUILDING_LEVEL_MAX, MB_TEXT::BUILDING_TOP_LEVEL}})) {
        return;
    }
    RefreshResource(reply.nFood8, reply.nWood9, reply.nOre10);
    // The use time is given twice, because a new build has all of its time still to run.
    AddBuild({reply.nEventID2, reply.nUseTime3, reply.nUseTime3, reply.nAutoID5, reply.nExcelID4, reply.nLevel6,
              reply.nType7});
    RefreshBuildingList();
    ShowBuildingQueue();
}

// The arguments are amounts to take away, not new totals: with 500 food in stock, a value of 200
// leaves 300.
void BuildingManager::RefreshResource(uint32_t food, uint32_t wood, uint32_t ore) {
    PlayerInfoManager& player = PlayerInfoManager::instance();
    player.SubRes(RESOURCE_TYPE::FOOD, food);
    player.SubRes(RESOURCE_TYPE::WOOD, wood);
    player.SubRes(RESOURCE_TYPE::ORE, ore);
}

void BuildingManager::ReqInstantBuild(uint32_t building_type, uint32_t auto_id) {
    const bool guided = CommonData::player_online_info.NewbieGuideStep == kCastleGuideStep &&
                        !NewbieQuestManager::instance().CheckFinishQuest(kCastleGuideQuest, 0);
    // Taken before the question is asked and kept in the lambda, so an order given meanwhile can't
    // pick up this window. If the player declines, sender_ is never touched.
    const Handle<WindowBase> sender = std::exchange(next_sender_, nullptr);
    // During this step of the guide the order goes out without a confirmation.
    if (guided) {
        sender_ = sender;
        return SureInstantBuild(building_type, auto_id);
    }
    Confirm(this, Text(MB_TEXT::SURE_INSTANT_BUILD), [=, this] {
        sender_ = sender;
        SureInstantBuild(building_type, auto_id);
    });
}

void BuildingManager::SureInstantBuild(uint32_t building_type, uint32_t auto_id) {
    SendAndAwait(CTS_GAMECMD_DIRECT_BUILD_BUILDING_T{.nExcelID3 = building_type, .nAutoID4 = auto_id});
}

void BuildingManager::ReqInstantBuildRst(const STC_GAMECMD_DIRECT_BUILD_BUILDING_T& reply) {
    using enum STC_GAMECMD_DIRECT_BUILD_BUILDING_T::enum_rst;
    Answered(reply.nRst1 == RST_OK);
    if (Refused(reply.nRst1, {{RST_DIAMOND_NOT_ENOUGH, Refusal::Recharge},
                              {RST_BUILDING_LEVEL_ERR, MB_TEXT::BUILDING_TOP_LEVEL},
                              {RST_BUILDING_LEVEL_MAX, MB_TEXT::BUILDING_TOP_LEVEL}})) {
        return;
    }
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond4);
    FinishBuild(reply.nExcelID2, reply.nAutoID3, reply.nType5);
}

void BuildingManager::ProcessBuidFinish(const STC_GAMECMD_BUILDING_TE_T& notice) {
    // Removed before the queue is drawn, or the finished build would still be listed.
    BuildingTeMap.erase(notice.nEventID1);
    ShowBuildingQueue();
    FinishBuild(notice.nExcelID3, notice.nAutoID2, notice.nType5);
}

void BuildingManager::FinishBuild(uint32_t sort, uint32_t auto_id, te_type_building kind) {
    // Must come before the castle check. For the castle, BuildFinish ends in
    // CityBuilding::RefreshBuildingLevel, which writes the new level to CastleLevel. When it rises
    // from 4 to 5, InitialResTile is thus given 5 and not 4.
    if (Building* building = FindBuilding(sort, auto_id)) building->BuildFinish(sort);
    if (sort == CASTLE) InitialResTile(CastleLevel);
    BuildFinishCallBack(auto_id);
    RefreshBuildingList();

    const bool first = kind == te_type_building::te_subtype_building_build;
    // Other kinds have already updated the building and the lists above; they just get no music
    // and no message.
    if (!first && kind != te_type_building::te_subtype_building_upgrade) return;
    SoundManager::PlayLevelupMusic();
    Prompt(first ? MB_TEXT::BUILD_BUILDING_OK : MB_TEXT::UPGRAGE_BUILDING_OK, ZelCmn::GetBuildingDescFromMb(sort).Name);
}

void BuildingManager::CancelBuild(uint64_t event_id) {
    sender_ = std::exchange(next_sender_, nullptr);
    SendAndAwait(CTS_GAMECMD_CANCEL_BUILD_BUILDING_T{.nEventID3 = event_id});
}

void BuildingManager::CancelBuildRst(const STC_GAMECMD_CANCEL_BUILD_BUILDING_T& reply) {
    using enum STC_GAMECMD_CANCEL_BUILD_BUILDING_T::enum_rst;
    Answered(reply.nRst1 == RST_OK);
    // It finished as the player tapped.
    if (Refused(reply.nRst1, {{EVENT_NOT_EXIST, Refusal::Gone}, {RST_HELD_TOO_MANY, MB_TEXT::RETURN_HELD_TOO_MANY}},
                {.ask_again = [this] { AskForTheBuildings(); }})) {
        return;
    }
    // A plot decides by its level whether it becomes an open tile again or keeps what stood before
    // the upgrade.
    if (Building* building = FindBuilding(reply.nExcelID3, reply.nAutoID4)) building->CancelBuildRst(reply.nExcelID3);
    BuildingTeMap.erase(reply.nEventID2);
    RefreshBuildingList();
    ShowBuildingQueue();
}

void BuildingManager::ProcessAcceRst(uint64_t event_id, uint32_t acc_time) {
    const auto found = BuildingTeMap.find(event_id);
    // The build may have ended before the speed-up was answered, and then there is nothing left to
    // shorten.
    if (found == BuildingTeMap.end()) return;
    BuildingTEUnit build = found->second;
    // The subtraction is done in 64 bits with a sign. In unsigned 32 bits, 100 minus 300 would
    // wrap to 4294967096; here it is -200.
    build.nLeftTime2 = static_cast<uint32_t>(SecondsUntil(int64_t{build.nLeftTime2} - acc_time));
    AddBuild(build);
    // The state is read after AddBuild, so that the window isn't given the one from before the
    // speed-up.
    if (const Building* building = FindBuilding(build.nExcelID5, build.nAutoID4)) {
        ZelCmn::SendMessage(WindowOf(build.nExcelID5), "InitialData", building->GetBuildingStateInfo());
    }
    RefreshBuildingList();
}

void BuildingManager::DestroyBuilding(uint32_t auto_id) {
    sender_ = std::exchange(next_sender_, nullptr);
    SendAndAwait(CTS_GAMECMD_DESTROY_BUILDING_T{.nAutoID3 = auto_id});
}

void BuildingManager::DestroyBuildingRst(const STC_GAMECMD_DESTROY_BUILDING_T& reply) {
    Answered(reply.nRst1 == STC_GAMECMD_DESTROY_BUILDING_T::enum_rst::RST_OK);
    // Only plots can become empty ground again, so a reply for another sort changes nothing here.
    if (Refused(reply.nRst1) || !IsPlotSort(reply.nExcelID2)) return;
    // An id without a plot gives an empty entry, hence the check.
    if (const auto& plot = RowOrZero(Res_Map, reply.nAutoID3)) plot->DestroyBuildingRst(reply.nExcelID2);
}

void BuildingManager::BuyBuildQueue() {
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    const int32_t vip = ZelCmn::GetNextVipAddBuildQueue(static_cast<int32_t>(player.AddBuildNum));
    // On this path the needed level is above the player's, so AskForVip shows the VIP window and
    // not its warning that the queue is full.
    if (vip > int64_t{player.Vip}) return AskForVip(vip);
    // The price is for the next extra queue: with one already added, the second is looked up. A
    // price of 0 means there is none left to buy.
    const uint32_t price = ZelCmn::GetBuildingQueuePrice(player.AddBuildNum + 1);
    if (price == 0) return Warn(MB_TEXT::BUILDING_QUEUE_MAX);
    Confirm(this, Text(MB_TEXT::SURE_BUY_BUILD_QUEUE, price), [this] { SureBuyBuildQueue(); });
}

void BuildingManager::SureBuyBuildQueue() {
    sender_ = std::exchange(next_sender_, nullptr);
    SendAndAwait(CTS_GAMECMD_BUY_BUILD_QUEUE_T{});
}

void BuildingManager::BuyBuildQueueRst(const STC_GAMECMD_BUY_BUILD_QUEUE_T& reply) {
    using enum STC_GAMECMD_BUY_BUILD_QUEUE_T::enum_rst;
    CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    Answered(reply.nRst1 == RST_OK);
    // Handled before Refused because the answer depends on the player's VIP level: either a higher
    // one is needed or the maximum is reached.
    if (reply.nRst1 == CANNOT_BUY) return AskForVip(ZelCmn::GetNextVipBuyBuildQueue(static_cast<int32_t>(player.Vip)));
    if (Refused(reply.nRst1, {{DIAMOND_NOT_ENOUGH, Refusal::Recharge}})) return;
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond3);
    // Adds only the growth and must run before TotalBuildNum is overwritten. Going from 2 to 3
    // adds 3 - 2 = 1. If the reply says 2 while 3 are held, it adds 2 - 2 = 0, so the difference
    // can't fall below zero.
    player.AddBuildNum += reply.nBuildQueue2 - std::min(player.TotalBuildNum, reply.nBuildQueue2);
    player.TotalBuildNum = reply.nBuildQueue2;
    PromptUntilTapped(MB_TEXT::BUY_BUILDINGQUEUE_OK, reply.nBuildQueue2);
    ShowBuildingQueue();
}

void BuildingManager::ChangeResBuildingType(uint32_t auto_id, uint32_t to_res_type) {
    // No sender is recorded for this order, so the reply doesn't call Answered and closes both
    // windows by name instead.
    SendAndAwait(CTS_GAMECMD_TRANSFER_RESOURCE_BUILDING_T{.nAutoID3 = auto_id, .nDstExcelID4 = to_res_type});
}

void BuildingManager::ChangeResBuildingTypeRst(const STC_GAMECMD_TRANSFER_RESOURCE_BUILDING_T& reply) {
    using enum STC_GAMECMD_TRANSFER_RESOURCE_BUILDING_T::enum_rst;
    if (Refused(reply.nRst1, {{DIAMOND_NOT_ENOUGH, Refusal::Recharge}})) return;
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond4);
    if (const auto& plot = RowOrZero(Res_Map, reply.nAutoID2)) plot->ChangeResType(reply.nDstExcelID3);
    ZelCmn::SendMessage(PrefabName::ResBuildingInfoWin, "DismissPanel");
    ZelCmn::SendMessage(PrefabName::ChangeResBuildingWin, "DismissPanel");
    Prompt(MB_TEXT::CHANGE_RES_TYPE_OK);
}

}  // namespace ostrevan
