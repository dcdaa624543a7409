/*
 * Sends the requests of the dragon hunt and handles their replies, which come in through the
 * methods ending in Rst. The list of dragons is kept here for the main window to draw, while
 * details and ranks go straight to their windows. Opening a dragon leads on to a request for its
 * alliance ranks. Hatching stands apart: its reply settles the bag and closes the window it was
 * started from.
 */
#include "alliance_events/dragons/dragon_tamer_manager.h"

#include "alliance_events/dragons/dragon_tamer_win.h"
#include "connection/requests.h"
#include "foundation/popups.h"
#include "items/items_manager.h"
#include "tables/item_kinds.h"

namespace ostrevan {

void DragonTamerManager::GetDragonList(uint32_t page, uint32_t pagesize) {
    SendAndAwait(CTS_GAMECMD_WORLD_BOSS_GET_CITY_LIST_T{.nPage3 = page, .nPageSize4 = pagesize});
}

void DragonTamerManager::GetDragonListRst(const TargetPage& reply) {
    // A refused list is not known to be empty: the window is told so.
    DragonList.head.nRst1 = reply.head.nRst1;
    // On a refusal the units and total of the last good list stay in place and just the result
    // changes. The window is still redrawn, since it reads that result to tell a refused list from
    // an empty one.
    if (Refused(reply.head.nRst1, {}, {.shown_in = {window()}})) return RefreshWindow();
    DragonList = reply;
    RefreshWindow();
}

void DragonTamerManager::GetDragonInfo(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_WORLD_BOSS_GET_CITY_T{.nPosX3 = x, .nPosY4 = y});
}

void DragonTamerManager::GetDragonInfoRst(ByteView reply) {
    const auto dragon = ReadTarget<WorldBossCityDetail>(reply);
    if (!dragon) return;
    if (auto* detail = DragonInfoWin::OpenWindow()) detail->InitialData(*dragon);
    // The ranks are asked for after the window is opened, because their reply looks for an open
    // DragonInfoWin and is dropped without one. The position is taken from the reply itself.
    GetRankForDragon(dragon->nPosX4, dragon->nPosY5);
}

void DragonTamerManager::GetRankForDragon(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD_T{.nPosX3 = x, .nPosY4 = y});
}

void DragonTamerManager::GetRankForDragonRst(const DragonAllianceList& reply) {
    if (Refused(reply.head.nRst1, {}, {.shown_in = {PrefabName::DragonInfoWin}})) return;
    if (auto* detail = DragonInfoWin::Find()) detail->InitialRankData(reply.units);
}

void DragonTamerManager::GetRankForAllianceMember(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD_MEMBER_T{.nPosX3 = x, .nPosY4 = y});
}

void DragonTamerManager::GetRankForAllianceMemberRst(const DragonMemberList& reply) {
    if (Refused(reply.head.nRst1, {}, {.shown_in = {PrefabName::DragonAllianceRecordWin}})) return;
    // Find does not open the window: CheckAllianceData has to open it before asking, or the
    // members are dropped here.
    if (auto* record = DragonAllianceRecordWin::Find()) record->InitialData(reply.units);
}

void DragonTamerManager::HatchMonster(uint32_t excel_id, uint32_t num) {
    SendAndAwait(CTS_GAMECMD_USE_ITEM_ARMY_WITH_COST_T{.nExcelID3 = excel_id, .nNum4 = num});
}

void DragonTamerManager::HatchMonsterRst(const HatchReply& reply) {
    using enum HatchReply::Head::enum_rst;
    // The window stays, to hatch fewer.
    if (Refused(reply.head.nRst1, {{ITEM_NUM_NOT_ENOUGH, MB_TEXT::LACK_ITEM},
                                   {EXT_COST_ITEM_NUM_NOT_ENOUGH, MB_TEXT::MEDALS_NOT_ENOUGH},
                                   {ADD_ARMY_FAIL, MB_TEXT::TROOPS_HELD_TOO_MANY}})) {
        return;
    }
    // The bag is changed only from the reply, by the item and number it names, so a refused hatch
    // takes nothing.
    const uint32_t item = reply.head.nExcelID2;
    ItemsManager& bag = ItemsManager::instance();
    bag.SubItem(item, reply.head.nNum3);
    for (const ItemUnit& cost : reply.units) bag.SubItem(cost.nExcelID1, cost.nNum2);
    // Sent after the item and its extra costs are both taken off, so the counts the items window
    // reads are already the new ones.
    ZelCmn::SendMessage(PrefabName::ItemsWin, "InitialData");

    // The item decides which hatching window closes and which message appears. An item of neither
    // kind still leaves the bag, but closes nothing and says nothing.
    if (item == ItemExcelID::NORMAL_PEGASUS_HORN || item == ItemExcelID::HIGH_PEGASUS_HORN) {
        ZelCmn::SendMessage(PrefabName::UsePegasusHornWin, "DismissPanel");
        Warn(MB_TEXT::SUMMON_PEGASUS_SUCCESS);
    } else if (item == ItemExcelID::NORMAL_DRAGON_EGG || item == ItemExcelID::HIGH_DRAGON_EGG) {
        ZelCmn::SendMessage(PrefabName::UseDragonEggWin, "DismissPanel");
        Warn(MB_TEXT::HATCH_SUCCESS);
    }
}

}  // namespace ostrevan
