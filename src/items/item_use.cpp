// The half of ItemsManager that uses items.

#include <algorithm>
#include <array>

#include "alliance/guild_manager.h"
#include "alliance_events/dragons/hatch_wins.h"
#include "city/kingdom_status_manager.h"
#include "connection/requests.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/scene_manager.h"
#include "foundation/windows/change_head_win.h"
#include "foundation/windows/change_name_win.h"
#include "items/items_manager.h"
#include "modes/buried_treasure/bt_manager.h"
#include "modes/victor_path/vp_manager.h"
#include "quests/newbie_quest_manager.h"
#include "tables/item_kinds.h"
#include "troops/skill_manager.h"
#include "troops/soldier_manager.h"
#include "world/map/move_city_win.h"
#include "world/map/tiled_storge_cache_data.h"
#include "world/march_manager.h"
#include "world/reports/pop_siege_warn_win.h"

namespace ostrevan {
namespace {

using namespace ItemExcelID;
using enum UseItemResult;

constexpr uint32_t ORE_RATE_1DAY = 1020;
constexpr uint32_t ORE_RATE_WEEK = 1021;
constexpr uint32_t ORE_ITEM_10K = 2021;
constexpr uint32_t ORE_ITEM_30K = 2022;
constexpr uint32_t ORE_ITEM_150K = 2024;
constexpr uint32_t ORE_ITEM_2000K = 2026;
constexpr uint32_t ORE_ITEM_6000K = 2027;

// Any of these passes the guide's lesson on boosting ore.
constexpr std::array kGuideOreItems{ORE_RATE_1DAY, ORE_RATE_WEEK,  ORE_ITEM_10K,  ORE_ITEM_30K,
                                    ORE_ITEM_150K, ORE_ITEM_2000K, ORE_ITEM_6000K};

// The ids of the shields must stay in one run, since any id from the first to the last, both
// included, counts as a shield.
bool IsPeaceShield(uint32_t excel_id) { return excel_id >= PROTECT_8_HOURS && excel_id <= PROTECT_3_DAY; }

// Says why not.
bool MayRaiseShield() {
    // The first count above zero decides the warning: with both an attack and a siege under way
    // only the attack is named.
    MarchManager& marches = MarchManager::instance();
    if (marches.GetPVPStatusNum() > 0) {
        Warn(MB_TEXT::NOT_PEACESHIELD_ATTACK);
    } else if (marches.GetSiegeStatusNum() > 0) {
        Warn(MB_TEXT::NOT_PEACESHIELD_SIEGE);
    } else if (marches.GetRescueStatusNum() > 0) {
        Warn(MB_TEXT::NOT_PEACESHIELD_RESCUE);
    } else {
        return true;
    }
    return false;
}

void OpenRenameWin(uint32_t excel_id) {
    // Other ids are turned away before OpenWindow, so no window appears without its data.
    if (excel_id != MODIFY_CHAR_NAME && excel_id != MODIFY_GUILD_NAME) return;
    ChangeNameWin* window = ChangeNameWin::OpenWindow();
    if (!window) return;
    if (excel_id == MODIFY_CHAR_NAME) {
        window->InitialCharData();
    } else {
        window->InitialGuildData();
    }
}

void OpenTokenWin(uint32_t excel_id) {
    // An id that matches none of the three does nothing.
    if (excel_id == ADD_COM) SkillManager::instance().OpenAddComWin();
    if (excel_id == VP_RESET) VPManager::instance().OpenResetTryNumWin();
    if (excel_id == BT_RESET) BTManager::instance().OpenResetTryNumWin();
}

void OpenSummoningWin(const ItemInfo& item) {
    if (item.ExcelID == NORMAL_PEGASUS_HORN || item.ExcelID == HIGH_PEGASUS_HORN) {
        if (auto* window = UsePegasusHornWin::OpenWindow()) window->InitialData(item);
    } else if (item.ExcelID == NORMAL_DRAGON_EGG || item.ExcelID == HIGH_DRAGON_EGG) {
        if (auto* window = UseDragonEggWin::OpenWindow()) window->InitialData(item);
    }
}

void NewBieFinishUseItem(uint32_t excel_id) {
    NewbieQuestManager& guide = NewbieQuestManager::instance();
    // Nothing happens once the guide is finished, or for an item outside the list. Both replies
    // that call this pass on whatever item was used, so the choice is made here.
    if (guide.finish_newbie || std::ranges::count(kGuideOreItems, excel_id) == 0) return;
    guide.HideUIPromptArrow();
    guide.FinishNewbieQuest(NewbieQuestManager::use_ore_item);
    guide.WhetherCompleteNowQuest();
    guide.GuideCloseStatusWin();
}

// The world map draws the shield over the city.
void CheckProtectItem(uint32_t excel_id) {
    if (IsPeaceShield(excel_id)) TiledStorgeCacheData::instance().GPSRefreshAllUnit();
}

// The result is true when the siege window was shown. Callers test it before Refused, so the ||
// keeps the same reply from being answered twice.
bool HeldBySiege(UseItemResult result) {
    if (result == RST_CITY_OCCUPIED) PopSiegeWarnWin::OpenWindow(Text(MB_TEXT::NOT_MIGRATE_UNDER_SIEGE));
    return result == RST_CITY_OCCUPIED;
}

// Whoever was marching on the old place finds it empty.
void SettleAt(uint32_t x, uint32_t y) {
    // The new position is stored before LocateMe is called, so that it does not run with the old
    // one.
    CommonData::player_online_info.PosX = x;
    CommonData::player_online_info.PosY = y;
    SceneManager::instance().LocateMe();
    MarchManager::instance().ForgetIncomingAttacks();
}

}  // namespace

// Sends the request for one item, or opens the window where the player makes a further choice.
// Only status, resource and experience items pass buy_first on; the other cases ignore it. The bag
// is not touched here, as that waits for the reply.
void ItemsManager::UseItem(const ItemInfo& item, bool buy_first) {
    const uint32_t id = item.ExcelID;
    switch (UseOf(item)) {
        case UseItemType::STATUS:
            // MayRaiseShield shows a warning when it says no, so it is asked for shields alone. A
            // shield during a siege stops here and no request goes out, while other status items
            // are sent at once.
            if (!IsPeaceShield(id) || MayRaiseShield()) UseStatusItem(id, 1, buy_first);
            break;
        case UseItemType::RESOURCE: UseResourceItem(id, 1, buy_first); break;
        case UseItemType::EXP: UseExpItem(id, 1, buy_first); break;
        case UseItemType::CHEST: UseChestItem(id, 1); break;
        case UseItemType::RANDOMCHEST: UseRandomChestItem(id, 1); break;
        case UseItemType::ARMYCHEST: UseArmyChestItem(id, 1); break;
        case UseItemType::RANDOMMOVE: UseRandomMoveItem(id); break;
        // Nothing is sent from here, because UseLocateMoveItem also needs a position.
        case UseItemType::MOVECITY: MoveCityWin::OpenWindow(); break;
        case UseItemType::CHANGENAME: OpenRenameWin(id); break;
        case UseItemType::CHANGEHEAD: ChangeHeadWin::OpenWindow(); break;
        case UseItemType::MEDAL: OpenTokenWin(id); break;
        case UseItemType::MONSTER_EGG: OpenSummoningWin(item); break;
        case UseItemType::ACC: break;  // used from the task that it shortens
    }
}

// The common end of an accepted use for status, resource, experience and all three chest items: it
// takes the items from the bag, redraws the windows and tells the player. Moves, new names and new
// heads do not pass through here; they take a single item themselves.
void ItemsManager::UseItemRst(uint32_t excel_id, uint32_t num) {
    SubItem(excel_id, num);
    RefreshItemsWin();
    ZelCmn::SendMessage(PrefabName::KingdomStatusWin, "InitialData");
    Prompt(MB_TEXT::USE_ITEM_OK, ZelCmn::GetItemInfo(excel_id).Name);
}

// This only sends. The bag and the diamonds change in UseStatusItemRst, so a refused use costs
// nothing here; the other request methods work the same way.
void ItemsManager::UseStatusItem(uint32_t excel_id, uint32_t num, bool buy_first) {
    SendAndAwait(CTS_GAMECMD_USE_ITEM_STATUS_T{.nExcelID3 = excel_id, .nNum4 = num, .bBuyFirst5 = buy_first});
}

void ItemsManager::UseStatusItemRst(const STC_GAMECMD_USE_ITEM_STATUS_T& reply) {
    // Lacking diamonds leads to Recharge instead of a text of its own.
    if (Refused(reply.nRst1, {{RST_LACK_DIAMOND, Refusal::Recharge}})) return;
    // No flag is tested here, unlike in UseExpItemRst. The amount in the reply is taken as it
    // stands, so it has to be 0 when the item came from the bag.
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond5);
    // The state after the use is asked for again instead of being worked out from the item.
    KingdomStatusManager::instance().ReqStatusInfo();
    MarchManager::instance().GetCollectSituation();
    UseItemRst(reply.nExcelID2, reply.nNum3);
    NewBieFinishUseItem(reply.nExcelID2);
    // The id comes from the reply, so the map is redrawn for the item that was really used, and
    // only if it was a shield.
    CheckProtectItem(reply.nExcelID2);
}

void ItemsManager::UseResourceItem(uint32_t excel_id, uint32_t num, bool buy_first) {
    SendAndAwait(CTS_GAMECMD_USE_ITEM_RESOURCE_T{.nExcelID3 = excel_id, .nNum4 = num, .bBuyFirst5 = buy_first});
}

void ItemsManager::UseResourceItemRst(const STC_GAMECMD_USE_ITEM_RESOURCE_T& reply) {
    // A refusal returns before UseItemRst, so the item stays in the bag. Too few diamonds lead to
    // Recharge, and a gain that cannot be added has its own text.
    if (Refused(reply.nRst1, {{RST_LACK_DIAMOND, Refusal::Recharge}, {ADD_ITEM_FAIL, MB_TEXT::GAIN_HELD_TOO_MANY}})) {
        return;
    }
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond5);
    UseItemRst(reply.nExcelID2, reply.nNum3);
    NewBieFinishUseItem(reply.nExcelID2);
}

void ItemsManager::UseExpItem(uint32_t excel_id, uint32_t num, bool buy_first) {
    SendAndAwait(CTS_GAMECMD_USE_ITEM_EXP_T{.nExcelID3 = excel_id, .nNum4 = num, .bBuyFirst5 = buy_first});
}

void ItemsManager::UseExpItemRst(const STC_GAMECMD_USE_ITEM_EXP_T& reply) {
    if (Refused(reply.nRst1, {{UseItemResult::ADD_EXP_FAIL, MB_TEXT::EXP_HELD_AT_MOST}})) return;
    // Diamonds go only when the reply says that the item was bought with this request.
    if (reply.bBuyFirst4 == 1) PlayerInfoManager::instance().SubDiamonds(reply.nDiamond5);
    UseItemRst(reply.nExcelID2, reply.nNum3);
}

void ItemsManager::UseChestItem(uint32_t excel_id, uint32_t num) {
    SendAndAwait(CTS_GAMECMD_USE_ITEM_BOX_T{.nExcelID3 = excel_id, .nNum4 = num});
}

void ItemsManager::UseChestItemRst(const STC_GAMECMD_USE_ITEM_BOX_T& reply) {
    if (!Refused(reply.nRst1, {{UseItemResult::ADD_ITEM_FAIL, MB_TEXT::GAIN_HELD_TOO_MANY}})) {
        UseItemRst(reply.nExcelID2, reply.nNum3);
    }
}

void ItemsManager::UseRandomChestItem(uint32_t excel_id, uint32_t num) {
    SendAndAwait(CTS_GAMECMD_USE_ITEM_BOX_RAND_T{.nExcelID3 = excel_id, .nNum4 = num});
}

void ItemsManager::UseRandomChestItemRst(const STC_GAMECMD_USE_ITEM_BOX_RAND_T& reply) {
    // The special case here is equipment that finds no room, where the plain chest has one for
    // items that cannot be added.
    if (!Refused(reply.nRst1, {{UseItemResult::ADD_EQUIP_FAIL, MB_TEXT::CHEST_EQUIP_NO_ROOM}})) {
        UseItemRst(reply.nExcelID2, reply.nNum3);
    }
}

void ItemsManager::UseArmyChestItem(uint32_t excel_id, uint32_t num) {
    SendAndAwait(CTS_GAMECMD_USE_ITEM_ARMY_T{.nExcelID3 = excel_id, .nNum4 = num});
}

void ItemsManager::UseArmyChestItemRst(const STC_GAMECMD_USE_ITEM_ARMY_T& reply) {
    if (Refused(reply.nRst1, {{ADD_ARMY_FAIL, MB_TEXT::TROOPS_HELD_TOO_MANY}})) return;
    UseItemRst(reply.nExcelID2, reply.nNum3);
    // The chest has changed the army, so its shadow is uploaded again, as EquipManager does after
    // a change of equipment.
    SoldierManager::instance().UploadArmyShadow();
}

void ItemsManager::UseLocateMoveItem(uint32_t excel_id, uint32_t x, uint32_t y, bool buy_first) {
    // The place asked for is kept for a reply of NO_AVAIL_POS, when the map unit there is renewed.
    // An accepted move uses the position in the reply instead.
    move_x_ = x;
    move_y_ = y;
    SendAndAwait(CTS_GAMECMD_USE_ITEM_MOVE_T{.nExcelID3 = excel_id, .nPosX4 = x, .nPosY5 = y, .bBuyFirst6 = buy_first});
}

void ItemsManager::UseLocateMoveItemRst(const STC_GAMECMD_USE_ITEM_MOVE_T& reply) {
    // The map showed the place as free: it learns what stands there now.
    if (reply.nRst1 == NO_AVAIL_POS) {
        TiledStorgeCacheData::instance().RenewUnitOf(static_cast<int32_t>(move_x_), static_cast<int32_t>(move_y_));
    }
    // The siege is tested first, and either kind of refusal ends the method before anything is
    // paid or moved.
    if (HeldBySiege(reply.nRst1) || Refused(reply.nRst1, {{NO_AVAIL_POS, MB_TEXT::THIS_POS_NOT_MOVE}})) return;
    // The move costs either diamonds or one item from the bag, never both: a flag of 1 means that
    // it was bought with the request.
    if (reply.bBuyFirst5 == 1) {
        PlayerInfoManager::instance().SubDiamonds(reply.nDiamond6);
    } else {
        SubItem(reply.nExcelID2, 1);
    }
    RefreshItemsWin();
    ZelCmn::SendMessage(PrefabName::MoveCityWin, "DismissPanel");
    // Both the city's position and the message use the reply's coordinates, so they agree.
    SettleAt(reply.nPosX3, reply.nPosY4);
    Prompt(MB_TEXT::LOCATE_MOVE_OK, reply.nPosX3, reply.nPosY4);
}

void ItemsManager::UseRandomMoveItem(uint32_t excel_id) {
    SendAndAwait(CTS_GAMECMD_USE_ITEM_MOVE_RAND_T{.nExcelID3 = excel_id});
}

void ItemsManager::UseRandomMoveItemRst(const STC_GAMECMD_USE_ITEM_MOVE_RAND_T& reply) {
    if (HeldBySiege(reply.nRst1) || Refused(reply.nRst1)) return;
    // This request has no option to buy first, so one item leaves the bag on every accepted move.
    SubItem(reply.nExcelID2, 1);
    RefreshItemsWin();
    SettleAt(reply.nPosX3, reply.nPosY4);
    // The player did not choose this place, so the message with its coordinates stays until it is
    // tapped.
    PromptUntilTapped(MB_TEXT::RANDOM_MOVE_OK, reply.nPosX3, reply.nPosY4);
}

void ItemsManager::UseModifyNameItem(NameType type, const std::string& name) {
    // The request names no item; the reply says in nItemExcelID5 which one was used up.
    SendAndAwait(CTS_GAMECMD_CHANGE_NAME_T{.nType3 = type, .szName5 = name});
}

void ItemsManager::UseModifyNameItemRst(const STC_GAMECMD_CHANGE_NAME_T& reply) {
    using Result = STC_GAMECMD_CHANGE_NAME_T::enum_rst;
    // Each of these refusals has its own text. The method then returns with the item still in the
    // bag and without dismissing the window, so another name can be tried.
    if (Refused(reply.nRst1, {{Result::NAME_INVALID, MB_TEXT::BAD_CHAR},
                              {Result::GUILD_NAME_EXIST, MB_TEXT::GUILD_NAME_DUPLICATE},
                              {Result::NOT_GUILD_LEADER, MB_TEXT::ONLY_CHIEF_MODIY_NAME},
                              {Result::CHAR_NAME_EXIST, MB_TEXT::CHAR_NAME_DUPLICATE}})) {
        return;
    }
    SubItem(reply.nItemExcelID5, 1);
    RefreshItemsWin();
    // The type in the reply decides which name changes: the guild's through GuildManager, the
    // player's in the stored player data. With any other type neither changes, though the item is
    // still taken and the window closed.
    if (reply.nType2 == NameType::type_guild_name) {
        GuildManager::instance().SetMyGuildName(reply.szName4);
        Prompt(MB_TEXT::MODIFY_GUILD_NAME_OK);
    } else if (reply.nType2 == NameType::type_char_name) {
        CommonData::player_online_info.CharName = reply.szName4;
        Prompt(MB_TEXT::MODIFY_CHAR_NAME_OK);
    }
    ZelCmn::SendMessage(PrefabName::ChangeNameWin, "DismissPanel");
}

void ItemsManager::UseChangeHeadItem(uint32_t head_id) {
    // The item is fixed, so the caller gives only the new head.
    SendAndAwait(CTS_GAMECMD_CHANGE_HEAD_ID_T{.nExcelID3 = MODIFY_HEAD_ICON, .nHeadID4 = head_id});
}

void ItemsManager::UseChangeHeadItemRst(const STC_GAMECMD_CHANGE_HEAD_ID_T& reply) {
    using Result = STC_GAMECMD_CHANGE_HEAD_ID_T::enum_rst;
    // Every result other than RST_OK ends here with one of two texts: CHANGE_FAIL gets its own,
    // and all the others share the second. Nothing is taken from the bag.
    if (reply.nRst1 != Result::RST_OK) {
        Prompt(reply.nRst1 == Result::CHANGE_FAIL ? MB_TEXT::CAN_NOT_SAME_RULER : MB_TEXT::FAILED_SELECT_RULER);
        return;
    }
    SubItem(reply.nExcelID2, 1);
    RefreshItemsWin();
    // The new head is stored before RefreshHeadIcon, which is not told the id.
    CommonData::player_online_info.nHeadID = reply.nHeadID5;
    PlayerInfoManager::instance().RefreshHeadIcon();
    ZelCmn::SendMessage(PrefabName::ChangeHeadWin, "DismissPanel");
    Prompt(MB_TEXT::SELECT_RULER_OK);
}

}  // namespace ostrevan
