/*
 * Keeps the lord's learned skills in step with the server. Sending a request changes nothing here;
 * the reply's handler updates MySkillMap, settles items and diamonds, and then has the open
 * windows redraw. Command is stored and upgraded like the other skills, but a reset leaves it in
 * place. Upgrades and resets both end by asking for the army's force anew.
 */
#include "troops/skill_manager.h"

#include <algorithm>

#include "connection/requests.h"
#include "engine/window.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "items/items_manager.h"
#include "items/use_item_win.h"
#include "quests/newbie_quest_manager.h"
#include "tables/skill_tables.h"
#include "troops/soldier_manager.h"

namespace ostrevan {

COMPONENT(SkillManager);

void SkillManager::ReqSkill() { SendRequest(CTS_GAMECMD_GET_SKILL_T{}); }

void SkillManager::ReqSkillRst(const SkillList& reply) {
    if (Refused(reply.head.nRst1)) return;
    // The reply is the whole list, so the old one is dropped after the refusal check; a refused
    // request leaves it as it was.
    MySkillMap.clear();
    for (const SkillUnit& skill : reply.units) MySkillMap[skill.nExcelID1] = skill;
}

void SkillManager::UpgradeSkill(uint32_t excel_id, bool use_diamond) {
    SendAndAwait(CTS_GAMECMD_UPGRADE_SKILL_T{.nExcelID3 = excel_id, .bUseDiamond4 = use_diamond});
}

// Any diamonds that it cost follow in the player's record.
void SkillManager::UpgradeSkillRst(const SkillUpgradeReply& reply) {
    using enum STC_GAMECMD_UPGRADE_SKILL_T::enum_rst;
    if (Refused(reply.head.nRst1, {{RST_SKILL_TOP, MB_TEXT::SKILL_LEVEL_TOP},
                                   {RST_CHAR_LEVEL_LOW, MB_TEXT::SKILL_LEVEL_TOP},
                                   {RST_LACK_ITEM, MB_TEXT::LACK_ITEM},
                                   {RST_LACK_DIAMOND, Refusal::Recharge}})) {
        return;
    }
    // The reply names the items that were spent, so nothing is worked out from the skill tables.
    for (const ItemUnit& item : reply.units) ItemsManager::instance().SubItem(item.nExcelID1, item.nNum2);
    const uint32_t skill = reply.head.nExcelID2;
    // The level is taken from the reply, not counted up, so handling the same reply again leaves
    // the same level. A skill learned for the first time gets its entry here.
    MySkillMap[skill] = {skill, reply.head.nLevel3};

    // Command is raised from the item window, which is closed before the windows in the list below
    // are refreshed.
    if (skill == kCommandSkill) {
        ZelCmn::SendMessage(PrefabName::UseItemWin, "DismissPanel");
        Prompt(MB_TEXT::ADD_COM_OK);
        for (const char* window : {PrefabName::ItemsWin, PrefabName::SoldierDeployWin, PrefabName::ArenaWin}) {
            ZelCmn::SendMessage(window, "InitialData");
        }
    }
    ZelCmn::SendMessage(PrefabName::CharInfoWin, "InitialData");
    NewbieQuestManager::instance().WhetherCompleteNowQuest();
    NewbieQuestManager::instance().GuildeCloseWindow();
    SoldierManager::instance().UploadArmyShadow();
}

void SkillManager::ResetTech() { SendAndAwait(CTS_GAMECMD_RESET_SKILL_T{}); }

void SkillManager::ResetTechRst(const SkillResetReply& reply) {
    using enum STC_GAMECMD_RESET_SKILL_T::enum_rst;
    if (Refused(reply.head.nRst1, {{DIAMOND_NOT_ENOUGH, Refusal::Recharge},
                                   {RST_NOTHING_TO_FORGET, MB_TEXT::NO_SKILL_TO_FORGET},
                                   {ADD_ITEM_FAIL, MB_TEXT::REFUND_HELD_TOO_MANY}})) {
        return;
    }
    for (const ItemUnit& item : reply.units) ItemsManager::instance().AddItem(item.nExcelID1, item.nNum2);
    PlayerInfoManager::instance().SubDiamonds(reply.head.nDiamond2);
    // The map has to be cleared before the window is told, since it reads the levels from here as
    // it redraws.
    ClearSkill();
    ZelCmn::SendMessage(PrefabName::CharInfoWin, "InitialData");
    SoldierManager::instance().UploadArmyShadow();
}

SkillUnit SkillManager::GetSkillInfo(uint32_t excel_id) const {
    // Uses find because indexing the map would add an empty entry for a skill that was merely
    // asked about.
    const auto skill = MySkillMap.find(excel_id);
    return skill == MySkillMap.end() ? SkillUnit{} : skill->second;
}

bool SkillManager::HasSkillToForget() const {
    // An entry at level 0 does not count as learned, so a map with command at 5 and another skill
    // at 0 has nothing to forget.
    return std::ranges::any_of(
        MySkillMap, [](const auto& skill) { return skill.first != kCommandSkill && skill.second.nLevel2 > 0; });
}

void SkillManager::ClearSkill() {
    std::erase_if(MySkillMap, [](const auto& skill) { return skill.first != kCommandSkill; });
}

void SkillManager::OpenAddComWin() {
    if (auto* window = UseItemWin::OpenWindow()) window->InitialComData();
}

// Command goes through the ordinary upgrade, so its reply arrives in UpgradeSkillRst.
void SkillManager::AddComWithItem(bool buy_use) { UpgradeSkill(kCommandSkill, buy_use); }

}  // namespace ostrevan
