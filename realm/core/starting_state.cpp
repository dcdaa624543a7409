/*
 * Gives a lord his first possessions. Develop fits him out for a castle level and serves seeded
 * lords and veterans alike, while a newcomer gets a small fixed start. The steps of Develop feed
 * each other through the lord himself: the city must stand before the fields, research and troops,
 * which read the levels of castle, university and barrack from it.
 */
#include "realm/core/starting_state.h"

#include <algorithm>

#include "realm/core/realm.h"
#include "tables/city_tables.h"
#include "tables/item_tables.h"
#include "tables/lord_tables.h"
#include "tables/quest_tables.h"
#include "tables/skill_tables.h"
#include "tables/troop_tables.h"

namespace ostrevan::realm {
namespace {

constexpr const char* kWardens = "DawnWardens";
constexpr const char* kRavens = "IronRavens";
constexpr const char* kStags = "GoldenStags";
constexpr const char* kWolves = "WinterWolves";
constexpr const char* kEmbers = "EmberCourt";
constexpr const char* kMillers = "MerryMillers";

// The order of the rows counts. They take the ids 1001 to 1044, and the first row of an alliance
// founds it, so a row put in the middle shifts the ids and the dice draws of those after it. Names
// must differ, since Seed finds the lords again by name. With nullptr a lord joins no alliance.
constexpr SeededLord kSeededLords[] = {
    {"AldricStone", 1, 22, 14, kWardens},
    {"LadyIsolde", 2, 19, 9, kWardens},
    {"BramOakheart", 3, 16, 7, kWardens},
    {"Rowena", 4, 14, 12, kWardens},
    {"SerCorwin", 5, 12, 5, kWardens},
    {"Tamsin", 6, 9, 8, kWardens},
    {"Edmund", 7, 7, 10, kWardens},
    {"Morwenna", 6, 24, 30, kRavens},
    {"DravenAsh", 8, 21, 26, kRavens},
    {"Kestrel", 4, 18, 18, kRavens},
    {"Osric", 5, 15, 22, kRavens},
    {"Vesper", 2, 13, 14, kRavens},
    {"GarrickThorn", 3, 10, 6, kRavens},
    {"Fenwick", 1, 8, 16, kRavens},
    {"KingLeofric", 7, 20, 40, kStags},
    {"Elowen", 2, 17, 34, kStags},
    {"Percival", 1, 15, 28, kStags},
    {"Maeve", 4, 12, 20, kStags},
    {"Hawthorne", 8, 11, 12, kStags},
    {"Briony", 6, 6, 9, kStags},
    {"Ragnvald", 5, 18, 55, kWolves},
    {"Sigrun", 6, 16, 48, kWolves},
    {"UlfIronhand", 3, 13, 40, kWolves},
    {"Astrid", 2, 11, 30, kWolves},
    {"Torvald", 8, 9, 24, kWolves},
    {"Eirik", 1, 5, 14, kWolves},
    {"Seraphine", 4, 14, 70, kEmbers},
    {"Lucan", 7, 12, 60, kEmbers},
    {"Cassia", 2, 10, 45, kEmbers},
    {"Tybalt", 5, 8, 32, kEmbers},
    {"Marius", 3, 6, 20, kEmbers},
    {"OldGodwin", 8, 9, 16, kMillers},
    {"Marigold", 6, 7, 12, kMillers},
    {"Wilkin", 1, 5, 10, kMillers},
    {"Hazel", 4, 4, 7, kMillers},
    {"Dunstan", 7, 3, 6, kMillers},
    {"Pip", 1, 1, 4, nullptr},
    {"Wren", 2, 2, 4, nullptr},
    {"Cedric", 3, 3, 5, nullptr},
    {"Annora", 4, 4, 6, nullptr},
    {"Jorund", 5, 6, 8, nullptr},
    {"Linnet", 6, 8, 11, nullptr},
    {"BlackBaldwin", 7, 11, 15, nullptr},
    {"TheHermit", 8, 17, 36, nullptr},
};

constexpr uint32_t kNewcomerDiamonds = 500;
constexpr uint32_t kNewcomerSwordsmen = 100;
constexpr uint32_t kSmallOreItem = 2021;  // the guide's last quest uses one

constexpr uint32_t kVeteranCastleLevel = 10;
constexpr uint32_t kVeteranVip = 3;
constexpr uint32_t kVeteranItemCount = 10;
constexpr Wallet kVeteranWallet{1'000'000, 1'000'000, 1'000'000, 500'000, 50'000};

constexpr Goods kStoresPerCastleLevel{.food = 12'000, .wood = 12'000, .ore = 8'000, .gold = 2'500};
constexpr uint32_t kLordLevelsPerCastleLevel = 2;
constexpr uint32_t kFirstSpecialTroopLevel = 100;

void Build(Lord& lord, BuildingType type, uint32_t level, uint32_t place = 0) {
    // Places of a type are numbered on from its BeginID, so place 2 is BeginID + 2. Whatever stood
    // there is replaced.
    lord.buildings[ZelCmn::GetBuildingInfoFromMb(type, 1).BeginID + place] = {type, level};
}

void BuildCity(Lord& lord, uint32_t castle_level, uint32_t other_levels) {
    Build(lord, kCastle, castle_level);
    for (const BuildingType type : {kUniversity, kWarehouse, kBarrack, kWorkshop, kMarket, kCityWall}) {
        Build(lord, type, other_levels);
    }
}

// Leaves the last plot and the last mint free.
void BuildFields(Lord& lord, uint32_t level) {
    constexpr BuildingType kCrops[] = {kFarm, kSawmill, kSmelter};
    const CastleInfo& castle = ZelCmn::GetCastleInfo(lord.BuildingLevel(kCastle));
    // Adding 1 to the plot, not taking 1 from the count, lets a count of 0 give no fields. With 5
    // plots, 0 to 3 become farm, sawmill, smelter and farm.
    for (uint32_t plot = 0; plot + 1 < castle.ResNum; ++plot)
        Build(lord, kCrops[plot % std::size(kCrops)], level, plot);
    for (uint32_t mint = 0; mint + 1 < castle.MintNum; ++mint) Build(lord, kMint, level, mint);
}

// Half as far as the university allows.
void Research(Lord& lord) {
    const uint32_t university = lord.BuildingLevel(kUniversity);
    for (const auto& [technology, levels] : CommonMB::TechInfo_Map) {
        for (const auto& [level, row] : levels) {
            // Each allowed row overwrites the one before, so the levels must come in rising order
            // for the highest to win. If level 5 is the last allowed, he gets 5 / 2 = 2; if level
            // 1 is, he gets 0.
            if (row.UniversityLevel <= university) lord.technologies.Set(technology, level / 2);
        }
    }
}

// Of each type, half a command of the best level that the barrack trains, and as many of the level below.
void Muster(Lord& lord) {
    const auto barrack = static_cast<int32_t>(lord.BuildingLevel(kBarrack));
    std::map<uint32_t, uint32_t> best_levels;
    for (const SoldierMBInfo& row : CommonMB::SoldierMB_List) {
        const auto level = static_cast<uint32_t>(row.Level);
        if (row.BarrackLevel > barrack || level >= kFirstSpecialTroopLevel) continue;
        best_levels[row.ExcelID] = std::max(best_levels[row.ExcelID], level);
    }
    for (const auto& [type, level] : best_levels) {
        // A command of 2,001 gives 1,000 of each of the two levels. A type whose best level is 1
        // gets that one half alone.
        lord.troops.Add({type, level}, lord.Command() / 2);
        if (level > 1) lord.troops.Add({type, level - 1}, lord.Command() / 2);
    }
}

void SetVip(Lord& lord, uint32_t vip) {
    lord.vip = vip;
    // The points are set to the total in the level's own row, so that level and points agree when
    // more are granted.
    lord.vip_points = static_cast<uint32_t>(ZelCmn::GetVipInfo(static_cast<int32_t>(vip)).TotalVipCount);
}

}  // namespace

std::span<const SeededLord> SeededLords() { return kSeededLords; }

void Develop(Lord& lord, uint32_t castle_level) {
    // A castle of 10 puts the other buildings at 9, and a castle of 1 still gives them 1. The
    // castle level must not be 0, from which the subtraction would wrap.
    const uint32_t other_levels = std::max(castle_level - 1, 1U);
    lord.level = castle_level * kLordLevelsPerCastleLevel;
    lord.guide_step = static_cast<uint32_t>(CommonMB::NewBieQuestInfo_Map.size());
    SetVip(lord, castle_level / 4);
    lord.Grant(kStoresPerCastleLevel * castle_level);
    BuildCity(lord, castle_level, other_levels);
    BuildFields(lord, other_levels);
    Research(lord);
    Muster(lord);
}

void StartAsNewcomer(Lord& lord) {
    lord.Grant(Goods::ResourcesOf(CommonMB::CharTemplate_Info));
    // Set, not added, so that he has exactly 500 whatever the template granted.
    lord.wallet.diamonds = kNewcomerDiamonds;
    lord.troops.Add({1, 1}, kNewcomerSwordsmen);
    lord.items.Add(kSmallOreItem, 1);
    BuildCity(lord, 1, 1);
}

void StartAsVeteran(Lord& lord) {
    Develop(lord, kVeteranCastleLevel);
    // Develop has just set VIP 10 / 4 = 2 and granted stores. Both are replaced here, so it must
    // run first.
    SetVip(lord, kVeteranVip);
    lord.wallet = kVeteranWallet;
    for (const auto& [item, row] : CommonMB::ItemInfo_Map) lord.items.Add(item, kVeteranItemCount);
}

}  // namespace ostrevan::realm
