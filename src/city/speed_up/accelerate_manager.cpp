/*
 * Sends the two ways of shortening a task, finishing it at once or using an item, and spreads the
 * server's answers. Each request first notes its kind in asked_kind, which decides what to ask for
 * again if the task turns out to be over. An accepted reply takes the cost from the player's
 * holdings, then tells the manager that owns the task, chosen by the kind in the reply. The
 * acceleration window is looked up anew each time, since the player may have closed it meanwhile.
 */
#include "city/speed_up/accelerate_manager.h"

#include "city/building_manager.h"
#include "city/speed_up/accelerate_win.h"
#include "city/technology_manager.h"
#include "connection/requests.h"
#include "connection/routes.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "items/items_manager.h"
#include "items/workshop/workshop_manager.h"
#include "modes/arena/arena_manager.h"
#include "troops/soldier_manager.h"
#include "world/march_manager.h"

namespace ostrevan {

using enum TIME_EVENT;

namespace {

// The kind of task last sped up: a refusal carries none.
TIME_EVENT asked_kind = te_type_building;

// The task ended as the player chose how to speed it up: its window closes, and the list it belonged to is asked again.
void AskForTheTasks() {
    if (auto* window = AccelerateWin::Find()) window->DismissPanel();
    // Each kind asks only the manager that keeps its list; a kind not named here closes the window
    // and asks for nothing.
    switch (asked_kind) {
        case te_type_building: BuildingManager::instance().AskForTheBuildings(); break;
        case te_type_research: TechnologyManager::GetResearchingTech(); break;
        case te_type_train_army: SoldierManager::instance().AskForTheBatches(); break;
        case te_type_combat: MarchManager::instance().GetAtkWarSituation(); break;
        case te_type_arena: ArenaManager::instance().GetChallengeData(); break;
        case te_type_make_equipment: WorkshopManager::instance().GetMakeEquipEvent(); break;
        case te_type_make_diamond: WorkshopManager::instance().GetMakeGemEvent(); break;
        default: break;
    }
}

}  // namespace

void AccelerateManager::InstantAcc(uint64_t event_id, TIME_EVENT type) {
    // Set before sending, as AskForTheTasks has nothing else to tell it which list is out of date.
    asked_kind = type;
    SendAndAwait(CTS_GAMECMD_ACCELERATE_T{.nEventID3 = event_id, .nType4 = type});
}

void AccelerateManager::InstantAccRst(const STC_GAMECMD_ACCELERATE_T& reply) {
    using enum STC_GAMECMD_ACCELERATE_T::enum_rst;
    // Too few diamonds leads to recharging, and a task that needs no speeding up counts as gone.
    // Either way the method ends before anything is deducted or a manager is told.
    if (Refused(reply.nRst1, {{DIAMOND_NOT_ENOUGH, Refusal::Recharge}, {NO_NEED_ACCE, Refusal::Gone}},
                {.ask_again = AskForTheTasks})) {
        return;
    }
    // The cost is the one the server reports, so the balance follows what was really charged.
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond4);
    if (auto* window = AccelerateWin::Find()) window->DismissPanel();
    // The other kinds just wait for the server's notice that the task has ended.
    if (reply.nType3 == te_type_make_diamond) WorkshopManager::instance().InstanceGemAcc();
    if (reply.nType3 == te_type_make_equipment) WorkshopManager::instance().InstanceEquipAcc();
    if (reply.nType3 == te_type_arena) ArenaManager::instance().InstanceAcc();
}

void AccelerateManager::AccUseItem(uint64_t event_id, TIME_EVENT type, uint32_t excel_id, uint32_t num, bool buy) {
    // Noted here as well, since both kinds of request share AskForTheTasks for their refusals.
    asked_kind = type;
    SendAndAwait(CTS_GAMECMD_USE_ITEM_ACCELERATE_T{
        .nExcelID3 = excel_id, .nNum4 = num, .nEventID5 = event_id, .nTEType6 = type, .bBuyFirst7 = buy});
}

void AccelerateManager::AccUseItemRst(const STC_GAMECMD_USE_ITEM_ACCELERATE_T& reply) {
    using Result = STC_GAMECMD_USE_ITEM_ACCELERATE_T::enum_rst;
    if (Refused(reply.nRst1, {{Result::RST_LACK_DIAMOND, Refusal::Recharge}, {Result::NO_NEED_ACCE, Refusal::Gone}},
                {.ask_again = AskForTheTasks})) {
        return;
    }
    // Exactly one of the two is charged: diamonds when the item was bought for this use, otherwise
    // the items the player held. Taking both would leave the local count below the server's.
    if (reply.bBuyFirst7 == 1) {
        PlayerInfoManager::instance().SubDiamonds(reply.nDiamond8);
    } else {
        ItemsManager::instance().SubItem(reply.nExcelID2, reply.nNum3);
    }

    const uint64_t event_id = reply.nEventID4;
    const uint32_t seconds = reply.nTime6;
    // The arena and the two workshop kinds are told only the seconds, while the others need the
    // event id to find the task among several.
    switch (reply.nTEType5) {
        case te_type_building: BuildingManager::instance().ProcessAcceRst(event_id, seconds); break;
        case te_type_research: TechnologyManager::instance().AccRearchRst(event_id, seconds); break;
        case te_type_train_army: SoldierManager::instance().AccTrainRst(event_id, seconds); break;
        case te_type_combat: MarchManager::instance().MarchAccRst(event_id, seconds); break;
        case te_type_arena: ArenaManager::instance().AccCDRst(seconds); break;
        case te_type_make_equipment: WorkshopManager::instance().AccEquipCDRst(seconds); break;
        case te_type_make_diamond: WorkshopManager::instance().AccGemCDRst(seconds); break;
        // Leaves before the window is updated, as no manager took up the change; the cost has been
        // deducted by then.
        default: return;
    }
    // Unlike finishing at once, an item may leave time on the task, so the window is not closed
    // here but handed the seconds.
    if (auto* window = AccelerateWin::Find()) window->AccUseItemRst(seconds);
}

void AddSpeedUpRoutes(Routes& routes) {
    routes.Add(GAME_MSG::GAMECMD_ACCELERATE, AccelerateManager::InstantAccRst);
    routes.Add(GAME_MSG::GAMECMD_USE_ITEM_ACCELERATE, AccelerateManager::AccUseItemRst);
}

}  // namespace ostrevan
