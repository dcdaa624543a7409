#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/singleton.h"
#include "records/equip_records.h"

namespace ostrevan {

// The equipment that the lord wears. A piece leaves its slot only when another takes its place.
class EquipManager : public Singleton<EquipManager> {
public:
    // By slot.
    std::map<uint32_t, CharEquip> MyEquipMap;

    void ReqCharEquipInfo();
    void ReqCharEquipInfoRst(const CharEquipList& reply);
    void DressEquip(const EquipUnit& piece);
    void DressEquipRst(const STC_GAMECMD_EQUIP_EQUIPMENT_T& reply);
    // Feeds pieces of the bag to a worn one.
    void SynthEquip(const CharEquip& worn, std::vector<uint64_t> fed);
    void SynthEquipRst(const STC_GAMECMD_FUSE_EQUIPMENT_T& reply);

    // For an empty slot, a unit that holds only the slot's number.
    CharEquip GetEquipBySlot(uint32_t slot) const;
    // Whether the bag has something to put into the slot, or to feed to what is worn there.
    bool CheckUpgradOrSynth(const CharEquip& worn) const;
    bool CheckAllUpgradeOrSynth() const;

private:
    void AddMyEquip(const EquipUnit& piece);

    // What the request under way is about; its reply does not say.
    EquipUnit dress_equip;
    CharEquip synth_equip;
};

}  // namespace ostrevan
