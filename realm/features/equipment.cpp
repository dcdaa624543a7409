// Equipment: the pieces in the bag, what the lord wears, and synthesis.

#include <algorithm>
#include <map>
#include <set>

#include "realm/core/feature.h"
#include "realm/features/items.h"
#include "realm/features/quests.h"
#include "realm/fights.h"
#include "tables/item_tables.h"

namespace ostrevan::realm {
namespace {

// Keeps the list of the bag well within one record (20 KB of its 1 MB). What a lord buys, forges or draws must find
// room under it, or is refused before it is paid. What cannot be refused once it is due, such as the spoils of a won
// fight, is kept even beyond it.
constexpr size_t kMostSparePieces = 1'000;

// Something for every slot, pieces to feed to it, and a better sword.
constexpr uint32_t kVeteranPieces[] = {101, 101, 201, 102, 202, 103, 203, 104, 104, 204, 304, 105, 205, 106, 206};

struct Armoury {
    std::map<uint64_t, EquipUnit> spare;
    std::map<uint32_t, CharEquip> worn;  // by slot
    uint32_t promised = 0;               // paid for and still being made: their room is kept
};

uint32_t SlotOf(const EquipUnit& piece) { return ZelCmn::GetEquipInfo(piece.nExcelID2, piece.nLevel3).Slot; }

const EquipInfo& NextLevelOf(const CharEquip& worn) { return ZelCmn::GetEquipInfo(worn.nExcelID3, worn.nLevel4 + 1); }

void OnCreated(Lord& lord, const Created&) {
    if (lord.origin != Origin::kVeteran) return;
    for (const uint32_t equipment : kVeteranPieces) MakeEquipment(lord, equipment, 1);
}

void OnGranted(Lord& lord, const EquipmentGranted& deed) {
    const NewEquipment notice{.units = MakeEquipment(lord, deed.equipment, deed.count)};
    if (deed.notice == Notice::kPush) lord.Push(GAME_MSG::GAMECMD_NEW_EQUIPMENT, notice);
}

void OnMustering(Lord& lord, const Mustering& deed) {
    using enum PropertyType;
    for (const auto& [slot, worn] : lord.State<Armoury>().worn) {
        const EquipInfo& info = ZelCmn::GetEquipInfo(worn.nExcelID3, worn.nLevel4);
        for (const auto property : {ATK, DEF, CRIT, RESIST, AVOID, ACCURATE})
            deed.bonus.Add(property, info.Bonus(property));
    }
}

EquipList GetSpare(Lord& lord, const CTS_GAMECMD_GET_EQUIPMENT_T&) {
    EquipList reply;
    for (const auto& [id, piece] : lord.State<Armoury>().spare) reply.units.push_back(piece);
    return reply;
}

CharEquipList GetWorn(Lord& lord, const CTS_GAMECMD_GET_CHAR_EQUIPMENT_T&) {
    CharEquipList reply;
    for (const auto& [slot, worn] : lord.State<Armoury>().worn) reply.units.push_back(worn);
    return reply;
}

STC_GAMECMD_EQUIP_EQUIPMENT_T Dress(Lord& lord, const CTS_GAMECMD_EQUIP_EQUIPMENT_T& request) {
    Armoury& armoury = lord.State<Armoury>();
    const auto taken = armoury.spare.extract(request.nEquipID3);
    if (!taken) return Refuse(STC_GAMECMD_EQUIP_EQUIPMENT_T::enum_rst::RST_NO_EQUIP);
    const uint32_t slot = SlotOf(taken.mapped());
    const CharEquip old = std::exchange(armoury.worn[slot], WornIn(slot, taken.mapped()));
    if (old.nEquipID1 != 0) armoury.spare[old.nEquipID1] = TakenOff(old);
    return {};
}

void GainExperience(CharEquip& worn, uint32_t amount) {
    worn.nExp5 = CappedSum(worn.nExp5, amount);
    while (NextLevelOf(worn).ExcelID != 0 && worn.nExp5 >= NextLevelOf(worn).Exp) {
        worn.nExp5 -= NextLevelOf(worn).Exp;
        ++worn.nLevel4;
    }
}

// The request keeps only the pieces that decided it: those consumed, or the one that was refused. They replay the same.
STC_GAMECMD_FUSE_EQUIPMENT_T Synthesise(Lord& lord, CTS_GAMECMD_FUSE_EQUIPMENT_T& request) {
    using enum STC_GAMECMD_FUSE_EQUIPMENT_T::enum_rst;
    Armoury& armoury = lord.State<Armoury>();
    const auto target =
        std::ranges::find(armoury.worn, request.nEquipID3, [](auto& entry) { return entry.second.nEquipID1; });
    const auto refuse = [&](auto result, std::vector<uint64_t> kept = {}) {
        request.EquipArray5 = std::move(kept);
        return Refuse(result);
    };
    if (target == armoury.worn.end()) return refuse(EQUIP_NOT_EXISTS);
    CharEquip& worn = target->second;
    if (NextLevelOf(worn).ExcelID == 0) return refuse(EQUIP_LEVEL_MAX);

    const std::set<uint64_t> fed(request.EquipArray5.begin(), request.EquipArray5.end());
    for (const uint64_t id : fed) {
        if (!armoury.spare.contains(id)) return refuse(FUSED_EQUIP_NOT_EXISTS, {id});
        if (SlotOf(armoury.spare[id]) != worn.nEquipType2) return refuse(EQUIP_TYPE_NOT_SAME, {id});
    }

    // In the order given, and no more of them than the last level takes.
    std::vector<uint64_t> consumed;
    for (const uint64_t id : request.EquipArray5) {
        if (NextLevelOf(worn).ExcelID == 0) break;
        const auto taken = armoury.spare.extract(id);
        if (!taken) continue;
        const EquipUnit& piece = taken.mapped();
        GainExperience(worn, ZelCmn::CalcSynthExp(worn.nExcelID3, piece.nExcelID2, piece.nLevel3, piece.nExp4));
        consumed.push_back(id);
    }
    request.EquipArray5 = consumed;
    return {RST_OK, worn.nEquipID1, worn.nLevel4, worn.nExp5, consumed};
}

void OnRoomAsked(Lord& lord, const EquipmentRoomAsked& asked) { asked.room = EquipmentRoom(lord); }

void OnProgressAsked(Lord& lord, const QuestProgressAsked& asked) {
    if (asked.kind == CharQuestKind::EquipmentWorn) asked.progress = lord.State<Armoury>().worn.size();
}

const Feature kEquipment("equipment", {OnCreated, OnGranted, OnMustering, OnRoomAsked, OnProgressAsked, GetSpare,
                                       GetWorn, Dress, Synthesise});

}  // namespace

uint32_t EquipmentRoom(Lord& lord) {
    const Armoury& armoury = lord.State<Armoury>();
    const size_t taken = armoury.spare.size() + armoury.promised;
    return taken < kMostSparePieces ? static_cast<uint32_t>(kMostSparePieces - taken) : 0;
}

bool HasRoomForEquipment(Lord& lord, uint32_t count) { return EquipmentRoom(lord) >= count; }

bool PromiseEquipment(Lord& lord, uint32_t count) {
    if (!HasRoomForEquipment(lord, count)) return false;
    lord.State<Armoury>().promised += count;
    return true;
}

void ReleaseEquipment(Lord& lord, uint32_t count) {
    uint32_t& promised = lord.State<Armoury>().promised;
    promised -= std::min(promised, count);
}

std::vector<EquipUnit> MakeEquipment(Lord& lord, uint32_t equipment, uint32_t count) {
    std::vector<EquipUnit> made;
    if (ZelCmn::GetEquipInfo(equipment, 1).ExcelID == 0) return made;
    auto& spare = lord.State<Armoury>().spare;
    while (made.size() < count) {
        const EquipUnit& piece = made.emplace_back(EquipUnit{lord.realm.NewId(), equipment, 1});
        spare[piece.nEquipID1] = piece;
    }
    return made;
}

}  // namespace ostrevan::realm
