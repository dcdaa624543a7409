// The tables that ship: everything that one of them names, or that the code takes for granted, is there.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ranges>
#include <set>

#include "engine/services/assets.h"
#include "tables/alliance_event_tables.h"
#include "tables/alliance_tables.h"
#include "tables/city_tables.h"
#include "tables/description_tables.h"
#include "tables/event_tables.h"
#include "tables/item_tables.h"
#include "tables/lord_tables.h"
#include "tables/mode_tables.h"
#include "tables/purchase_tables.h"
#include "tables/quest_tables.h"
#include "tables/reward_text.h"
#include "tables/rule_tables.h"
#include "tables/skill_tables.h"
#include "tables/table_store.h"
#include "tables/troop_tables.h"

namespace ostrevan::test {
namespace {

using namespace CommonMB;
using namespace ZelCmn;
using std::views::values;

// The content is checked as this server sees it. It is passed to the lookups ending in `On`, so
// the result does not hang on which server is selected.
constexpr int32_t kServer = 1;
// The number of stacks that a garrison must have, and the most that an enemy army may have.
constexpr std::size_t kPositions = 6;

class Content : public ::testing::Test {
protected:
    void SetUp() override {
        // A file known to be in the package leads to the folder that holds `MB`: the first parent
        // is `MB` itself, the second the root that `PackagedTables` is given.
        const std::filesystem::path built_in = Assets().Locate("MB/Config.txt").value();
        // No value means that the tables loaded. A failure here is fatal, so the test body does
        // not run on half-filled tables.
        ASSERT_EQ(InitialMB(PackagedTables(built_in.parent_path().parent_path())), std::nullopt);
    }
};

// The game skips what it cannot read; here that is a failure. "0" stands for no reward.
std::vector<std::vector<uint32_t>> Groups(std::string_view text, std::size_t size) {
    if (text == "0") return {};
    auto groups = ParseNumberGroups(text, size);
    // Parts that did not end up in a full group show as a difference in the count: "40001*3*40002"
    // in groups of 2 has three parts, which no number of pairs can match.
    EXPECT_EQ(groups.size() * size, SplitCell(text, '*').size()) << "not in groups of " << size << ": " << text;
    return groups;
}

// Each Has... fails with the table and the key that is missing from it.
template <class Map>
void Has(const char* table, const Map& map, const typename Map::key_type& key) {
    EXPECT_TRUE(map.contains(key)) << table << " lacks " << key;
}

template <class Map>
void HasAll(const char* table, const Map& map, typename Map::key_type first, typename Map::key_type last) {
    // Both ends are included, and the loop goes on after a failure, so one run names every key
    // that is missing.
    for (auto key = first; key <= last; ++key) Has(table, map, key);
}

template <class Map>
void HasNoGaps(const char* table, const Map& map) {
    // As many keys as the map has entries must be there, counted from 1. With keys 1, 2 and 4 the
    // size is 3, and 3 is reported. An empty table is still asked for key 1, so it fails instead
    // of passing with nothing checked.
    HasAll(table, map, 1, static_cast<typename Map::key_type>(std::max<std::size_t>(1, map.size())));
}

void HasItem(uint32_t id) { Has("item", ItemInfo_Map, id); }

void HasEquipment(uint32_t id) {
    Has("equipment_desc", EquipDescInfo_Map, id);
    // The lookup returns a record even when nothing matches, so the level it carries tells whether
    // the piece was found. Level 1 is the one each piece must have.
    EXPECT_EQ(GetEquipInfo(id, 1).Level, 1u) << "equipment lacks " << id;
}

// The parameters are wide because callers pass signed and unsigned ids alike, and the joined key
// is built from them. A troop needs a row in both tables: a force of 0 or an empty name counts as
// no row.
void HasTroop(int64_t type, int64_t level) {
    const auto key = std::pair(static_cast<int32_t>(type), static_cast<int32_t>(level));
    EXPECT_GT(GetSoldierInfoFromMb(key.first, key.second).Force, 0) << "army lacks " << JoinedKey({type, level});
    EXPECT_NE(GetSoldierDescFromMb(key.first, key.second).Name, "") << "army_desc lacks " << JoinedKey({type, level});
}

void HasItems(std::string_view text) {
    // Pairs begin with the item's id. The second number is not looked at.
    for (const auto& item : Groups(text, 2)) HasItem(item[0]);
}

void HasOneItem(std::string_view text) {
    // Two parts mean one pair. This also turns down "0", which `Groups` would accept as no reward:
    // here an item is required.
    EXPECT_EQ(SplitCell(text, '*').size(), 2u) << text;
    HasItems(text);
}

void HasTroops(std::string_view text) {
    for (const auto& troop : Groups(text, 3)) HasTroop(troop[0], troop[1]);
}

// Event rewards and treasure drops: 1 diamonds, 2 an item, 3 equipment, 4 a resource.
void HasPrize(uint32_t type, uint32_t id) {
    if (type == 2) return HasItem(id);
    if (type == 3) return HasEquipment(id);
    // Diamonds need no id, so any number passes with type 1. A resource must be one of 1 to 4:
    // type 4 with id 5 fails, and so does any type above 4.
    EXPECT_TRUE(type == 1 || (type == 4 && id >= 1 && id <= 4)) << "no reward of type " << type << " and id " << id;
}

void HasRewards(std::string_view text) {
    for (const std::string_view entry : SplitCell(text, ',')) {
        // A group has its type first and its id last: "1*5*0" is type 1 with id 0, and "3*1*5001"
        // asks for equipment 5001.
        for (const auto& reward : Groups(entry, 3)) HasPrize(reward[0], reward[2]);
    }
}

void HasQuestReward(const QuestReward& reward) {
    HasItems(reward.ItemStr);
    HasTroops(reward.ArmyStr);
    for (const auto& piece : Groups(reward.EquipStr, 2)) HasEquipment(piece[0]);
}

void HasEnemies(const EnemyArmy& army) {
    // The last comparison makes sure that each listed troop type has its stack, so that no type is
    // left out of the army for want of a level or count.
    EXPECT_TRUE(army.StackCount() > 0 && army.StackCount() <= kPositions && army.StackCount() == army.ArmyList.size());
    for (std::size_t i = 0; i < army.StackCount(); ++i) HasTroop(army.ArmyList[i], army.ArmyLevelList[i]);
}

void HasGuards(const std::vector<uint32_t>& types, std::string_view levels_and_counts) {
    const auto stacks = Groups(levels_and_counts, 2);
    // Fatal, because the loop below indexes both lists up to six. It leaves only this helper, and
    // the caller goes on with the next garrison.
    ASSERT_TRUE(types.size() == kPositions && stacks.size() == kPositions) << levels_and_counts;
    for (std::size_t i = 0; i < kPositions; ++i) HasTroop(types[i], stacks[i][0]);
}

template <class Map>
void HasGarrisons(const char* table, const Map& cities) {
    HasNoGaps(table, cities);
    for (const auto& city : cities | values) HasGuards(city.ArmyList, city.ArmyLevelNumStr);
}

// In a random chest kind 1 is an item and kind 2 equipment.
void HasRandomChest(std::string_view text) {
    const auto parts = SplitCell(text, ',');
    ASSERT_EQ(parts.size(), 2u) << text;
    // Chests count their kinds one lower than rewards do: kind 1, an item, becomes type 2, and
    // kind 2, equipment, type 3. The groups after the comma have one more number in front, so kind
    // and id move up by one place.
    for (const auto& certain : Groups(parts[0], 3)) HasPrize(certain[0] + 1, certain[1]);
    for (const auto& possible : Groups(parts[1], 4)) HasPrize(possible[1] + 1, possible[2]);
}

// What the text of an item means depends on how the item is used. Use types other than these four
// are passed over, since their text is not taken to name anything here.
void HasContents(const ItemInfo& item) {
    enum : uint32_t { kStatus = 1, kChest = 4, kRandomChest = 9, kTroopChest = 10 };
    if (item.UseType == kChest) HasItems(item.ItemStr);
    if (item.UseType == kRandomChest) HasRandomChest(item.ItemStr);
    if (item.UseType == kTroopChest) HasTroops(item.ItemStr);
    // The status is the first number of the first pair. A text without a pair makes `at` throw,
    // which fails the test.
    if (item.UseType == kStatus) Has("status", StatusInfo_Map, Groups(item.ItemStr, 2).at(0)[0]);
}

TEST_F(Content, EveryBuildingLevelHasItsFigures) {
    // The city hall's value is the highest level a building can reach, so the tables below are
    // followed exactly that far.
    const auto top = GetServerControlOn(kServer, GAME_FEATURE::CITYHALL).Value;
    for (const int32_t building : {1, 2, 3, 4, 6, 7, 8, 100, 101, 102, 200}) {
        Has("building_desc", BuildingDesc_Map, building);
        // `at` throws if the building has no levels at all, which ends the test; a single missing
        // level is only reported.
        HasAll("building", BuildingInfo_Map.at(building), 1, static_cast<int32_t>(top));
    }
    HasAll("castle", CastleInfo_Map, 1, top);
    HasAll("university", UniversityInfo_Map, 1, top);
    HasAll("storage", WareHouseInfo_Map, 1, top);
    HasAll("barrack", BarrackInfo_Map, 1, top);
    HasAll("workshop", WorkShopInfo_Map, 1, top);
    HasAll("market", MarketInfo_Map, 1, top);
    HasAll("wall", CityWallInfo_Map, 1, top);
    HasAll("res_building_transfer", ChangeResPrice_Map, 1, top);
    // Four rows for each level: a top level of 25 would need 100. A surplus row fails as a missing
    // one does.
    EXPECT_EQ(CityResInfo_Map.size(), 4 * top);

    // The city has 30 plots and 5 mints, and each mint is announced by the castle level that opens exactly it.
    EXPECT_LE(GetCastleInfo(top).ResNum, 30u);
    EXPECT_LE(GetCastleInfo(top).MintNum, 5u);
    // A level of 0 is how the lookup says that no castle level opens that mint.
    for (uint32_t mint = 1; mint <= GetCastleInfo(top).MintNum; ++mint) EXPECT_GT(GetCastleLevelForMint(mint), 0u);
}

TEST_F(Content, TroopsSkillsAndTechnologiesCanBeReached) {
    for (const SoldierMBInfo& troop : SoldierMB_List) {
        HasTroop(troop.ExcelID, troop.Level);
        Has("barrack", BarrackInfo_Map, static_cast<uint32_t>(troop.BarrackLevel));
        EXPECT_GT(GetSoldierDeathRateOn(kServer, troop.ExcelID, troop.Level).DeathRate, 0) << troop.Name;
        // An id is looked at only when the troop costs something of that kind; with a number of 0
        // it may hold anything.
        if (troop.MedalNum > 0) HasItem(troop.MedalExcelID);
        if (troop.RuneNum > 0) HasItem(troop.RuneExcelID);
    }
    for (const SpecialTroopInfo& troop : SpecialTroopInfo_List) {
        HasTroop(troop.ID, troop.Level);
        HasItem(troop.RuneID);
        // It is not enough that the recipe exists: the server must also have the troop switched
        // on.
        EXPECT_EQ(GetSpecialTroopServerControlOn(kServer, troop.ID, troop.Level).Value, 1u);
    }
    for (const auto& [id, levels] : SkillInfo_Map) {
        Has("skill_desc", SkillDesc_Map, id);
        // Levels are climbed one at a time, so a gap would leave those above it out of reach.
        HasNoGaps("skill", levels);
        for (const SkillInfo& skill : levels | values) {
            HasItem(skill.ItemID);
            Has("char_level_exp", CharLevelExp_Map, skill.CharLevel);
        }
    }
    for (const auto& [id, levels] : TechInfo_Map) {
        Has("technology_desc", TechDesc_Map, id);
        HasNoGaps("technology", levels);
        for (const TechInfo& tech : levels | values) Has("university", UniversityInfo_Map, tech.UniversityLevel);
    }
}

// A player tells things apart by their names: a lord skill, an alliance technology, a university technology and a
// troop never share one.
TEST_F(Content, EachNameNamesOneThing) {
    std::map<std::string, std::string> things;  // name, what it names
    const auto name = [&](const std::string& text, const std::string& thing) {
        // The first thing to use a name keeps it. The same name may come again for the same thing,
        // but not for another.
        const auto [known, is_new] = things.try_emplace(text, thing);
        EXPECT_TRUE(is_new || known->second == thing)
            << '"' << text << "\" names " << known->second << " and " << thing;
    };
    for (const SkillDesc& skill : SkillDesc_Map | values) name(skill.Name, fmt::format("lord skill {}", skill.SkillID));
    for (const TechDesc& tech : TechDesc_Map | values) name(tech.Name, fmt::format("technology {}", tech.ExcelID));
    for (const GuildTechInfo& tech : GuildTechInfo_Map | values) {
        // The level is left out of the thing, so the levels of one alliance technology may share a
        // name. Troops below include theirs, so two levels of one troop type need different names.
        name(tech.TechName, fmt::format("alliance technology {}", tech.TechID));
    }
    for (const SoldierMBInfo& troop : SoldierMB_List)
        name(troop.Name, fmt::format("troop {}/{}", troop.ExcelID, troop.Level));
}

// What raises the attack or defence of a class of troops calls that class as the troop cards do ("Cavalry",
// "Archers"), never by the name of one of its troops.
TEST_F(Content, EachClassOfTroopsHasOneName) {
    std::set<std::string> classes;
    for (const SoldierDescInfo& troop : SoldierDesc_List) classes.insert(troop.Title);
    // If a troop were named like a class, a text about that name could mean either.
    for (const SoldierDescInfo& troop : SoldierDesc_List) EXPECT_FALSE(classes.contains(troop.Name)) << troop.Name;
    const auto raises = [&](const std::string& text, const std::string& thing) {
        for (const std::string_view what : {" attack ", " defence "}) {
            const std::size_t at = text.find(what);
            if (at == std::string::npos) continue;
            // All that stands before the word must be a class title: in "Archers defence up" the
            // match is at 7, and the first seven letters are "Archers". A text with neither word
            // is not checked.
            EXPECT_TRUE(classes.contains(text.substr(0, at))) << thing << ": \"" << text << '"';
        }
    };
    for (const SkillDesc& skill : SkillDesc_Map | values) raises(skill.Desc, skill.Name);
    for (const TechDesc& tech : TechDesc_Map | values) raises(tech.Desc, tech.Name);
}

TEST_F(Content, GoodsNameOnlyGoodsThatExist) {
    for (const uint32_t id : {1020, 1021, 1101, 1102, 1103, 2021, 2022, 2024,  2026,  2027,  6000,  7000,
                              7001, 7002, 8000, 8001, 8005, 8006, 8007, 40001, 40002, 41001, 41002, 52000}) {
        HasItem(id);
    }
    // Only one layer is opened for each item. Chests inside chests are still covered, because
    // whatever is inside must be in this same map and gets its own turn.
    for (const ItemInfo& item : ItemInfo_Map | values) HasContents(item);
    for (const StatusInfo& status : StatusInfo_Map | values) std::ranges::for_each(status.ItemList, HasItem);
    for (const ShopItemInfo& offer : ShopInfo_Map | values) HasItem(offer.ExcelID);
    for (const WorkShopItem& recipe : WorkShopItem_List) HasItem(recipe.ExcelID);
    for (const EquipInfo& piece : EquipInfo_List) HasEquipment(piece.ExcelID);
    for (const EquipMakeInfo& recipe : EquipMakeInfo_Map | values) {
        HasEquipment(recipe.ExcelID);
        HasItems(recipe.ItemStr);
        Has("workshop", WorkShopInfo_Map, recipe.WorkShopLevel);
    }
    HasItem(WorkShopCrystalItem_Info.CrystalID);
}

TEST_F(Content, QuestsCanBeFinishedAndPaid) {
    HasAll("newbie_guide", NewbieGuideMBInfo_Map, 1, 5);
    HasNoGaps("newbie_quest", NewBieQuestInfo_Map);
    // Together with the check for gaps this fixes the keys as exactly 1 to 9.
    EXPECT_EQ(NewBieQuestInfo_Map.size(), 9u);
    std::ranges::for_each(NewBieQuestInfo_Map | values, HasQuestReward);
    std::ranges::for_each(DailyQuestInfo_List, HasQuestReward);
    for (const CharQuestInfo& quest : CharQuestInfo_List) {
        HasQuestReward(quest);
        const auto kind = static_cast<CharQuestKind>(quest.Type);
        // The target's meaning depends on the kind of quest: for a lord level it is the level to
        // reach, and for the path it is the stage, with the level in `AddTarget`. A target without
        // a row could never be met.
        if (kind == CharQuestKind::LordLevel)
            Has("char_level_exp", CharLevelExp_Map, static_cast<uint32_t>(quest.Target));
        if (kind == CharQuestKind::VictorPath)
            Has("victor_path", VictorPathInfo_Map, JoinedKey({quest.Target, quest.AddTarget}));
    }
    for (const BuildQuestInfo& quest : BuildQuestInfo_List) {
        HasQuestReward(quest);
        // The lookup answers even for a level that does not exist, so the level in the answer is
        // compared with the one asked for.
        EXPECT_EQ(GetBuildingInfoFromMb(quest.BuildID, quest.Target).Level, quest.Target) << quest.Desc;
    }
    for (const GuideQuestInfo& step : GuideQuestInfo_Map | values) {
        const auto [kind, target, second] =
            std::tuple<int32_t, int32_t, int32_t>(step.SubType, step.Target, step.AppendTarget);
        // A guide step only points to a quest: type 1 to a lord quest with two targets, any other
        // to a building quest, where the second target is not used. No match gives an empty
        // description.
        const std::string& goal = step.QuestType == 1 ? GetCharQuestFromMb(kind, target, second).Desc
                                                      : GetBuildingQuestFromMb(kind, target).Desc;
        EXPECT_NE(goal, "") << "guide step " << step.ID;
    }
    for (const ContinuesLoginReward& day : ContinuesLoginReward_List) HasOneItem(day.ItemStr);
}

TEST_F(Content, EverySoloLevelHasEnemiesAndLoot) {
    for (int64_t stage = 1; stage <= 13; ++stage) {
        for (int64_t level = 1; level <= 18; ++level) {
            // All 234 pairs of stage and level must be there. `at` throws at the first one
            // missing, and the rest of this test does not run.
            HasEnemies(VictorPathInfo_Map.at(JoinedKey({stage, level})));
            const VictorPathDesc& picture = VictorPathDesc_Map.at(JoinedKey({stage, level}));
            HasTroop(picture.SoldierID, picture.SoldierLevel);
        }
    }
    HasAll("buried_treasure_stage", BTDesc_Map, 1, GetServerControlOn(kServer, GAME_FEATURE::BURIEDTREASURE).Value);
    for (const BTDesc& stage : BTDesc_Map | values) {
        for (uint32_t level = 1; level <= 5; ++level) {
            const BTMBInfo& guard = GetBTLevelInfoFromMb(stage.ID, level);
            HasEnemies(guard);
            // In a drop the type is the second of four numbers and the id the last.
            for (const auto& drop : Groups(guard.DropItemStr, 4)) HasPrize(drop[1], drop[3]);
        }
    }
    HasNoGaps("world_conquestDesc", WorldConquestDesc_Map);
    for (const WorldConquestDesc& description : WorldConquestDesc_Map | values) {
        const WorldConquestInfo& stage = WorldConquestInfo_Map.at(description.ID);
        HasEnemies(stage);
        HasItems(stage.DropItem);
        std::ranges::for_each(stage.DropEquipList, HasEquipment);
        // The force shown to the player is written by hand in another table, so it may differ by
        // one per cent: a shown 5000 allows 4950 to 5050.
        EXPECT_NEAR(GetEnemyForce(stage), description.Force, description.Force / 100) << description.Name;
    }
    // Each reset costs exactly one kind of item; a "0" fails here.
    for (const std::string& reset : {BT_Cfg.ItemStr, WorldConquest_Cfg.ItemStr, VictorPath_Cfg.ItemName})
        HasOneItem(reset);
}

TEST_F(Content, AlliancesHaveTheirLevelsAndOpponents) {
    HasNoGaps("guild", GuildInfo_Map);
    HasAll("guild_position_right", GuildRight_Map, 1, 4);
    // The first level of each technology is enough to start it. Whatever levels are listed must
    // then ask for an alliance level that exists.
    for (int64_t tech = 1; tech <= 6; ++tech) Has("guild_tech", GuildTechInfo_Map, JoinedKey({tech, 1}));
    for (const GuildTechInfo& tech : GuildTechInfo_Map | values) Has("guild", GuildInfo_Map, tech.GuildLevel);
    HasNoGaps("guild_donation", GuildDonationInfo_Map);
    for (const GuildDonationInfo& donation : GuildDonationInfo_Map | values) HasOneItem(donation.RewardItem);
    for (uint32_t number = 1; const GuildInstanceInfo& stage : GuildInstanceInfo_List) {
        // The list is expected in order as well as complete: the first stage has ID 1, the next 2,
        // and so on.
        EXPECT_EQ(stage.ID, number++);
        HasGuards(stage.ArmyList, stage.ArmyLevelStr);
        HasOneItem(stage.ItemStr);
    }
    HasGarrisons("cup_war_city", HolyCityInfo_Map);
    HasGarrisons("world_monster_city", PegasusCityInfo_Map);
    HasGarrisons("black_knight_city", DarkKnightCityInfo_Map);
    HasGarrisons("black_knight_castle", AllianceCastleInfo_Map);
    HasGarrisons("guild_war_city", AllianceWarMainCastleInfo_Map);
    HasGarrisons("global_mine", AllianceCrystalCaveInfo_Map);
    HasGarrisons("diamond_ore", CrystalMineInfo_Map);
    for (const HolyCityInfo& city : HolyCityInfo_Map | values) HasRewards(city.RewardStr);
    for (const auto& quest : AllianceWarQuestInfo_List)
        Has("guild_war_city_class", AllianceWarMapClassInfo_Map, quest.QuestStar);
}

template <class Line>
void HasRewardSet(uint32_t id, const std::vector<Line>& lines) {
    // Set 0 stands for no rewards and must have no lines, while any other id must have at least
    // one. Both mistakes show: a set that is named but empty, and lines filed under 0.
    EXPECT_EQ(lines.empty(), id == 0) << "reward set " << id;
    for (const Line& line : lines) HasRewards(line.RewardStr);
}

TEST_F(Content, EveryEventIsListedAndPays) {
    std::set<int32_t> types;
    for (const EventInfo& event : EventInfo_List) {
        types.insert(event.Eventtype);
        // Being in the list is not enough: the lookup for this server must find the event too, and
        // one it cannot find comes back with another id.
        EXPECT_EQ(GetServerEventInfoOn(kServer, event.ExcelID).ExcelID, event.ExcelID) << event.EventTitle;
    }
    // `HasAll` needs only `contains` and a key type, so the set of types seen serves as a table.
    // Each type from 1 to 15 must have at least one event.
    HasAll("event_cfg", types, 1, 15);
    for (const uint32_t id : {3, 6, 8, 9, 12, 14, 15, 17, 18})
        EXPECT_EQ(GetClientEventInfoOn(kServer, id).IsOpen, 1) << id;
    for (const ServerEventInfo& event : ServerEventInfo_List) {
        HasRewards(event.RewardStr);
        HasRewardSet(event.PersonalRewardID, GetUniversalPersonalRewardList(event.PersonalRewardID));
        HasRewardSet(event.AllianceRewardID, GetUniversalAllianceRewardList(event.AllianceRewardID));
        HasRewardSet(event.AchieveRewardID, GetAchieveRewardList(event.AchieveRewardID));
    }
    for (const ChampionSoldierScore& troop : ChampionSoldierScoreList) HasTroop(troop.ExcelID, troop.Level);
    HasAll("developpoint_desc", DevelopPoint_Map, 1, 4);
    HasAll("help", HelpInfo_Map, 1, 23);
    HasAll("instance_tips", InstanceMBInfo_Map, 2, 3);
}

TEST_F(Content, EveryStoreProductHasAPackage) {
    // Six packages, and a price for each of the six amounts below, leave no room for a package
    // with another amount. A price of 0 means that none was found.
    EXPECT_EQ(RechargeDiamond_Map.size(), 6u);
    for (const uint32_t diamonds : {50, 100, 200, 300, 500, 1000})
        EXPECT_GT(GetPriceFromDiamond(diamonds), 0) << diamonds;
    HasItems(FirstBuyReward_Info.ItemStr);
    for (const TotalBuyReward& tier : TotalBuyReward_Map | values) HasItems(tier.ItemStr);
    HasAll("lottery_cfg", LotteryInfo_Map, 1, 2);
    for (const LotteryMBInfo& draw : LotteryInfo_Map | values) HasItem(draw.DrawPointID);
}

}  // namespace
}  // namespace ostrevan::test
