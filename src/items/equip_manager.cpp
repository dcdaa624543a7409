/*
 * Keeps the lord's worn pieces in step with the server. A request goes out first and the piece it
 * concerns is kept in a member; the matching Rst method changes MyEquipMap and the bag only when
 * the reply is not a refusal, then has the open windows redraw. The Check methods compare what is
 * worn with the bag and change nothing.
 */
#include "items/equip_manager.h"

#include <utility>

#include "connection/requests.h"
#include "engine/window.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "items/items_manager.h"
#include "quests/newbie_quest_manager.h"
#include "tables/item_tables.h"
#include "troops/soldier_manager.h"

namespace ostrevan {
namespace {

// The lord's window may have been opened from the list of spare pieces, which then lies beneath it.
void RefreshWindows() {
    ZelCmn::SendMessage(PrefabName::CharInfoWin, "InitialData");
    ZelCmn::SendMessage(PrefabName::ItemsWin, "InitialData");
}

}  // namespace

void EquipManager::ReqCharEquipInfo() { SendRequest(CTS_GAMECMD_GET_CHAR_EQUIPMENT_T{}); }

void EquipManager::ReqCharEquipInfoRst(const CharEquipList& reply) {
    if (!Refused(reply.head.nRst1)) {
        // The reply is the whole list, so a slot that it does not name becomes empty.
        MyEquipMap.clear();
        for (const CharEquip& worn : reply.units) MyEquipMap[worn.nEquipType2] = worn;
    }
    // This runs after a refusal too, with the map as it was.
    PlayerInfoManager::instance().CheckEquip();
}

void EquipManager::DressEquip(const EquipUnit& piece) {
    // DressEquipRst finds the piece by this record, so it is set before the request goes out.
    dress_equip = piece;
    SendAndAwait(CTS_GAMECMD_EQUIP_EQUIPMENT_T{.nEquipID3 = piece.nEquipID1});
}

void EquipManager::DressEquipRst(const STC_GAMECMD_EQUIP_EQUIPMENT_T& reply) {
    // A piece that has left the bag since the request is not put on.
    if (Refused(reply.nRst1) || !ItemsManager::EquipMap.contains(dress_equip.nEquipID1)) return;
    AddMyEquip(ItemsManager::instance().SubEquip(dress_equip.nEquipID1));
    RefreshWindows();

    NewbieQuestManager& guide = NewbieQuestManager::instance();
    guide.HideUIPromptArrow();
    guide.WhetherCompleteNowQuest();
    guide.GuildeCloseWindow();
    SoldierManager::instance().UploadArmyShadow();
}

void EquipManager::AddMyEquip(const EquipUnit& piece) {
    const uint32_t slot = ZelCmn::GetEquipInfo(piece.nExcelID2, piece.nLevel3).Slot;
    // For a slot not yet in the map, operator[] makes an empty unit. Its nEquipID1 is 0, so
    // nothing goes back to the bag; otherwise the replaced piece does.
    const CharEquip old = std::exchange(MyEquipMap[slot], WornIn(slot, piece));
    if (old.nEquipID1 != 0) ItemsManager::instance().AddEquip(TakenOff(old));
}

void EquipManager::SynthEquip(const CharEquip& worn, std::vector<uint64_t> fed) {
    if (fed.empty()) {
        Warn(MB_TEXT::SYNTH_EQUIP_MUST_SELECT);
        return;
    }
    synth_equip = worn;
    SendAndAwait(CTS_GAMECMD_FUSE_EQUIPMENT_T{.nEquipID3 = worn.nEquipID1, .EquipArray5 = std::move(fed)});
}

void EquipManager::SynthEquipRst(const STC_GAMECMD_FUSE_EQUIPMENT_T& reply) {
    if (Refused(reply.nRst1)) return;
    if (const auto worn = MyEquipMap.find(synth_equip.nEquipType2); worn != MyEquipMap.end()) {
        // Both values are the new state, not amounts to add.
        worn->second.nLevel4 = reply.nLevel3;
        worn->second.nExp5 = reply.nExp4;
    }
    for (const uint64_t fed : reply.EquipArray6) ItemsManager::instance().SubEquip(fed);
    RefreshWindows();
    SoldierManager::instance().UploadArmyShadow();
}

CharEquip EquipManager::GetEquipBySlot(uint32_t slot) const {
    const auto worn = MyEquipMap.find(slot);
    return worn == MyEquipMap.end() ? CharEquip{.nEquipType2 = slot} : worn->second;
}

bool EquipManager::CheckUpgradOrSynth(const CharEquip& worn) const {
    const ItemsManager& bag = ItemsManager::instance();
    // True for an empty slot, or when the table has a next level for the worn piece: then any
    // spare piece for the slot is of use. A level missing from the table shows as ExcelID 0.
    const bool takes_any = worn.nExcelID3 == 0 || ZelCmn::GetEquipInfo(worn.nExcelID3, worn.nLevel4 + 1).ExcelID != 0;
    if (takes_any) return bag.CheckEquipInSlot(worn.nEquipType2);

    uint32_t top_quality = 0;
    bag.GetTopEquip(worn.nEquipType2, top_quality);
    // A piece at its last level can only be replaced, and only by strictly higher quality: 4
    // against 3 counts, 3 against 3 does not.
    return top_quality > ZelCmn::GetEquipInfo(worn.nExcelID3, worn.nLevel4).Quality;
}

bool EquipManager::CheckAllUpgradeOrSynth() const {
    // Slots count from 1, and the last one is included. Slots missing from the map are checked as
    // empty units.
    for (uint32_t slot = 1; slot <= kEquipSlots; ++slot) {
        if (CheckUpgradOrSynth(GetEquipBySlot(slot))) return true;
    }
    return false;
}

}  // namespace ostrevan
