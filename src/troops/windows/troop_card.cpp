/*
 * Draws a troop's card from its table row: icon, strengths, the types it beats or loses to, and a
 * map of the positions it reaches. Reaches decides the mark for each position in turn. The free
 * functions at the end give a troop's icon, name and held number without a card, the number coming
 * from SoldierManager.
 */
#include "troops/windows/troop_card.h"

#include "foundation/icon_names.h"
#include "foundation/property_texts.h"
#include "foundation/selected_server.h"
#include "foundation/texts.h"
#include "troops/soldier_manager.h"

namespace ostrevan {
namespace {

// Positions count from 1: the front row, then the one behind it.
bool Reaches(SoldierSort type, uint32_t position) {
    switch (type) {
        case SoldierSort::SWORDSMAN: return position == 2;
        case SoldierSort::ARCHER: return position <= kArmyColumns;
        // The second place of the front row and the one directly behind it, a row's width further
        // on.
        case SoldierSort::CAVALRY: return position == 2 || position == 2 + kArmyColumns;
        case SoldierSort::CATAPULT: return true;
    }
    // A type outside the enum reaches nothing, so its map shows no marked position.
    return false;
}

// The title is read from the level 1 row, whatever the level of the troop shown.
const std::string& TypeTitle(int32_t type) { return ZelCmn::GetSoldierDescFromMb(type, 1).Title; }

}  // namespace

COMPONENT(TroopCard);

void TroopCard::InitialData(const SoldierMBInfo& troop) {
    soldier_icon->SetSprite(ZelCmn::GetIconFromSoldierID(troop.ExcelID, troop.Level));
    soldier_atk->SetNumber(troop.ATK);
    soldier_def->SetNumber(troop.DEF);
    soldier_talent_label->SetText(ZelCmn::GetSoldierTalentStr(troop));

    int32_t beaten_by = 0;
    int32_t beats = 0;
    // The call takes beaten_by before beats; swapping them would swap the two labels.
    ZelCmn::GetCounterSoldier(troop.ExcelID, beaten_by, beats);
    strong_label->SetText(Text(MB_TEXT::STRONG_VS, TypeTitle(beats)));
    weak_label->SetText(Text(MB_TEXT::WEAK_VS, TypeTitle(beaten_by)));

    const int32_t death_rate = ToPercent(ZelCmn::GetSoldierDeathRateFromMb(troop.ExcelID, troop.Level).DeathRate);
    transport_label->SetText(Text(MB_TEXT::TRANSPORT, troop.Traffic) + "        " +
                             Text(MB_TEXT::DEATH_RATE, death_rate));
    ShowAttackView(troop.ExcelID);
}

void TroopCard::ShowAttackView(uint32_t type) {
    for (uint32_t position = 1; position <= kArmyPositions; ++position) {
        Sprite& mark = *defender_obj->FindInside(Format("defender{0}", position))->Get<Sprite>();
        SetSoldierIcon(mark, Reaches(static_cast<SoldierSort>(type), position));
    }
}

void TroopCard::SetSoldierIcon(Sprite& position, bool marked) {
    position.SetSprite(marked ? "defender2" : "defender1");
}

void ShowTroop(const SoldierMBInfo& troop, Sprite& icon, Label& name) {
    // A row with id 0 skips the icon lookup, but its name is still set.
    icon.SetSprite(troop.ExcelID != 0 ? ZelCmn::GetIconFromSoldierID(troop.ExcelID, troop.Level) : "");
    name.SetText(troop.Name);
}

uint32_t HeldOf(const SoldierMBInfo& troop) {
    // Gives 0 when there is no such stack, since the roster then answers with an all-zero unit.
    return SoldierManager::instance().GetMySoldierInfo(troop.ExcelID, troop.Level).nNum3;
}

std::string OwnedText(const SoldierMBInfo& troop) { return Text(MB_TEXT::HAVE_NUMBER, HeldOf(troop)); }

}  // namespace ostrevan
