// The chains of lord and building quests, the daily quests, the newbie quests and the gift for each day's login.

#include "realm/features/quests.h"

#include <algorithm>
#include <map>
#include <set>

#include "realm/core/feature.h"
#include "records/quest_records.h"
#include "records/victor_path_records.h"
#include "tables/lord_tables.h"
#include "tables/reward_text.h"

namespace ostrevan::realm {
namespace {

using ClaimResult = STC_GAMECMD_FINISH_CHAR_QUEST_T::enum_rst;

constexpr uint32_t kMostStars = 5;
constexpr uint32_t kDailyKinds = 4;

const DailyQuestDescInfo& daily_rules = CommonMB::DailyQuestDesc_Info;

// Rows of the tables, by their place there.
struct Chains {
    std::set<size_t> lord_claimed;
    std::set<size_t> building_claimed;
};

// Each day gives its own quests, and a reset buys as many more. Those bought and not taken are kept at the day's
// change, and are taken once the day's own are used up, so the count that the lord sees never goes below nothing.
struct Daily {
    UnixTime day = -1;
    int32_t used = 0;    // of the day's own
    int32_t resets = 0;  // today's
    int32_t bought = 0;  // bought and not yet taken, on any day
    std::vector<DailyQuest> offered;

    // As the client counts them: taken today, of the day's number.
    int32_t Shown() const {
        const int32_t per_day = daily_rules.DailyQuestNumPerDay;
        return used < per_day ? used : std::max(per_day - bought, 0);
    }

    DailyQuest* Accepted() {
        const auto found = std::ranges::find(offered, 1, &DailyQuest::bAccepted5);
        return found != offered.end() ? &*found : nullptr;
    }
};

struct Visits {
    UnixTime day = -1;
    uint32_t in_a_row = 0;
    bool claimed = false;
};

// A reward is given whole or not at all: one that the stores could not count is left to claim later.
bool HasRoomFor(Lord& lord, const QuestReward& reward) {
    return lord.HasRoomFor(LootOf(reward)) &&
           std::ranges::all_of(ParseNumberGroups(reward.ArmyStr, 3), [&](const auto& troop) {
               return lord.HasRoomForTroops({troop[0], troop[1]}, troop[2]);
           });
}

void Pay(Lord& lord, const QuestReward& reward) {
    lord.Grant(LootOf(reward));
    for (const auto& troop : ParseNumberGroups(reward.ArmyStr, 3)) lord.GrantTroops({troop[0], troop[1]}, troop[2]);
}

// The two chains.

int32_t ChainOf(const CharQuestInfo& quest) { return quest.Type; }
int32_t ChainOf(const BuildQuestInfo& quest) { return quest.BuildID; }

bool IsDone(Lord& lord, const BuildQuestInfo& quest) {
    return std::cmp_greater_equal(lord.BuildingLevel(static_cast<BuildingType>(quest.BuildID)), quest.Target);
}

bool IsDone(Lord& lord, const CharQuestInfo& quest) {
    const auto kind = static_cast<CharQuestKind>(quest.Type);
    size_t progress = 0;
    lord.Announce(QuestProgressAsked{kind, progress});
    int64_t target = quest.Target;
    switch (kind) {
        case CharQuestKind::LordLevel: progress = lord.level; break;
        case CharQuestKind::ArmyForce: progress = lord.Force(); break;
        case CharQuestKind::VictorPath: target = (target - 1) * kVictorPathLevels + quest.AddTarget; break;
        case CharQuestKind::InAlliance: progress = lord.alliance ? 1 : 0; break;
        case CharQuestKind::TechnologyLevels:
            for (const auto& [technology, level] : lord.technologies) progress += level;
            break;
        case CharQuestKind::EquipmentWorn: break;
    }
    return std::cmp_greater_equal(progress, target);
}

// The first unclaimed row of each chain.
std::map<int32_t, size_t> Heads(const auto& rows, const std::set<size_t>& claimed) {
    std::map<int32_t, size_t> heads;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (!claimed.contains(row)) heads.emplace(ChainOf(rows[row]), row);
    }
    return heads;
}

std::vector<CharQuest> LordQuests(Lord& lord) {
    std::vector<CharQuest> quests;
    for (const auto& [kind, row] : Heads(CommonMB::CharQuestInfo_List, lord.State<Chains>().lord_claimed)) {
        const CharQuestInfo& quest = CommonMB::CharQuestInfo_List[row];
        quests.push_back({static_cast<uint32_t>(kind), static_cast<uint32_t>(quest.Target),
                          static_cast<uint32_t>(quest.AddTarget), IsDone(lord, quest)});
    }
    return quests;
}

std::vector<BuildingQuest> BuildQuests(Lord& lord) {
    std::vector<BuildingQuest> quests;
    for (const auto& [building, row] : Heads(CommonMB::BuildQuestInfo_List, lord.State<Chains>().building_claimed)) {
        const BuildQuestInfo& quest = CommonMB::BuildQuestInfo_List[row];
        if (std::cmp_less(lord.level, quest.NeedCharLevel)) continue;
        quests.push_back({static_cast<uint32_t>(building), static_cast<uint32_t>(quest.Target), IsDone(lord, quest)});
    }
    return quests;
}

bool CanClaim(Lord& lord) {
    return std::ranges::any_of(LordQuests(lord), &CharQuest::bFinished4) ||
           std::ranges::any_of(BuildQuests(lord), &BuildingQuest::bFinished3) ||
           std::ranges::any_of(lord.State<Daily>().offered, &DailyQuest::bFinished4);
}

// The first recommended quest that stands in a list and is still to be done: one that is done waits in the list for
// its reward, and the next task is another. When all of them are done, the first that waits.
STC_GAMECMD_GET_NEXT_GUIDE_QUEST_T NextGuideQuest(Lord& lord, const CTS_GAMECMD_GET_NEXT_GUIDE_QUEST_T&) {
    std::map<std::tuple<QUEST_TYPE, uint32_t, uint32_t, uint32_t>, bool> open;  // whether it is done
    for (const CharQuest& each : LordQuests(lord))
        open.emplace(std::tuple{QUEST_TYPE::CHAR, each.nType1, each.nVal2, each.nExtVal3}, each.bFinished4 != 0);
    for (const BuildingQuest& each : BuildQuests(lord))
        open.emplace(std::tuple{QUEST_TYPE::BUILD, each.nBuildingID1, each.nVal2, 0u}, each.bFinished3 != 0);
    uint32_t waiting = 0;
    for (const auto& [id, row] : CommonMB::GuideQuestInfo_Map) {
        const auto quest =
            open.find({static_cast<QUEST_TYPE>(row.QuestType), row.SubType, row.Target, row.AppendTarget});
        if (quest == open.end()) continue;
        if (!quest->second) return {id};
        if (waiting == 0) waiting = id;
    }
    return {waiting};
}

STC_GAMECMD_FINISH_CHAR_QUEST_T Claim(Lord& lord, const auto& rows, std::set<size_t>& claimed, uint32_t chain) {
    const auto heads = Heads(rows, claimed);
    const auto head = heads.find(static_cast<int32_t>(chain));
    if (head == heads.end() || !IsDone(lord, rows[head->second])) return {ClaimResult::RST_NOT_FINISH, chain};
    if (!HasRoomFor(lord, rows[head->second])) return {ClaimResult::RST_ADD_ITEM_FAIL, chain};
    claimed.insert(head->second);
    Pay(lord, rows[head->second]);
    lord.Push(GAME_MSG::GAMECMD_GET_NEXT_GUIDE_QUEST, NextGuideQuest(lord, {}));
    return {ClaimResult::RST_OK, chain};
}

CharQuests GetLordQuests(Lord& lord, const CTS_GAMECMD_GET_CHAR_QUEST_T&) {
    return {{.CanFetch2 = CanClaim(lord)}, LordQuests(lord)};
}

BuildingQuests GetBuildQuests(Lord& lord, const CTS_GAMECMD_GET_BUILDING_QUEST_T&) {
    return {{.bCanFetch2 = CanClaim(lord)}, BuildQuests(lord)};
}

STC_GAMECMD_FINISH_CHAR_QUEST_T ClaimLordQuest(Lord& lord, const CTS_GAMECMD_FINISH_CHAR_QUEST_T& request) {
    return Claim(lord, CommonMB::CharQuestInfo_List, lord.State<Chains>().lord_claimed, request.nType3);
}

STC_GAMECMD_FINISH_BUILDING_QUEST_T ClaimBuildQuest(Lord& lord, const CTS_GAMECMD_FINISH_BUILDING_QUEST_T& request) {
    return Claim(lord, CommonMB::BuildQuestInfo_List, lord.State<Chains>().building_claimed, request.nBuildingID3);
}

// Tells the client which quests are finished, once the feature that announced the deed has had its say.
template <class Deed>
void Review(Lord& lord, const Deed&) {
    if (lord.IsSeeded()) return;
    lord.realm.After(0, [&lord] {
        FinishedCharQuests own;
        for (const CharQuest& quest : LordQuests(lord)) {
            if (quest.bFinished4) own.units.push_back({quest.nType1, quest.nVal2, quest.nExtVal3});
        }
        FinishedBuildingQuests built;
        for (const BuildingQuest& quest : BuildQuests(lord)) {
            if (quest.bFinished3) built.units.push_back({quest.nBuildingID1, quest.nVal2});
        }
        if (!own.units.empty()) lord.Push(GAME_MSG::GAMECMD_NEW_FINISHED_CHAR_QUEST, own);
        if (!built.units.empty()) lord.Push(GAME_MSG::GAMECMD_NEW_FINISHED_BUILDING_QUEST, built);
        // The next task may have been the one just done.
        if (!own.units.empty() || !built.units.empty()) {
            lord.Push(GAME_MSG::GAMECMD_GET_NEXT_GUIDE_QUEST, NextGuideQuest(lord, {}));
        }
    });
}

// Daily quests.

const DailyQuestInfo& InfoOf(const DailyQuest& quest) {
    return ZelCmn::GetDailyQuestFromMb(quest.nType1, quest.nStar2);
}

void DrawAnew(Lord& lord) {
    auto& offered = lord.State<Daily>().offered;
    offered.clear();
    for (uint32_t kind = 1; kind <= kDailyKinds; ++kind)
        offered.push_back({kind, lord.realm.dice.Below(kMostStars) + 1});
}

Daily& DailyOf(Lord& lord) {
    Daily& daily = lord.State<Daily>();
    if (const UnixTime today = lord.realm.Now() / kDay; std::exchange(daily.day, today) != today) {
        daily.used = daily.resets = 0;
        if (!daily.Accepted()) DrawAnew(lord);
    }
    return daily;
}

void Count(Lord& lord, DailyQuestKind kind, uint32_t count) {
    DailyQuest* quest = lord.State<Daily>().Accepted();
    if (!quest || quest->bFinished4 || quest->nType1 != static_cast<uint32_t>(kind)) return;
    const auto target = static_cast<uint32_t>(InfoOf(*quest).Target);
    quest->nCurVal3 += std::min(count, target - quest->nCurVal3);
    quest->bFinished4 = quest->nCurVal3 == target;
    if (!quest->bFinished4) return;
    lord.Push(GAME_MSG::GAMECMD_NEW_FINISHED_DAILY_QUEST,
              FinishedDailyQuests{.units = {{quest->nType1, quest->nStar2, quest->nCurVal3}}});
}

void OnTrained(Lord& lord, const Trained& deed) { Count(lord, DailyQuestKind::TrainTroops, deed.count); }
void OnBuilt(Lord& lord, const Built&) { Count(lord, DailyQuestKind::UpgradeBuildings, 1); }
void OnItemUsed(Lord& lord, const ItemUsed& deed) { Count(lord, DailyQuestKind::UseItems, deed.count); }

void OnFought(Lord& lord, const Fought& deed) {
    if (deed.won && deed.type == COMBAT_TYPE::combat_type_victor_path) Count(lord, DailyQuestKind::WinVictorPath, 1);
}

void PayDaily(Lord& lord, const DailyQuest& quest) {
    const QuestReward& reward = InfoOf(quest);
    DrawAnew(lord);
    Pay(lord, reward);
}

DailyQuests GetDailyQuests(Lord& lord, const CTS_GAMECMD_GET_DAILY_QUEST_T&) {
    const Daily& daily = DailyOf(lord);
    return {{.bCanFetch2 = CanClaim(lord), .nUsedNum3 = daily.Shown(), .nResetNum4 = daily.resets}, daily.offered};
}

STC_GAMECMD_ACCEPT_DAILY_QUEST_T AcceptDaily(Lord& lord, const CTS_GAMECMD_ACCEPT_DAILY_QUEST_T& request) {
    using enum STC_GAMECMD_ACCEPT_DAILY_QUEST_T::enum_rst;
    Daily& daily = DailyOf(lord);
    const auto quest = std::ranges::find(daily.offered, request.nType3, &DailyQuest::nType1);
    if (daily.Accepted() || quest == daily.offered.end()) return {RST_ACCEPTED};
    if (daily.used < daily_rules.DailyQuestNumPerDay) {
        ++daily.used;
    } else if (daily.bought > 0) {
        --daily.bought;
    } else {
        return {RST_NO_FREE_TIMES};
    }
    quest->bAccepted5 = 1;
    return {RST_OK, request.nType3};
}

STC_GAMECMD_FINISH_DAILY_QUEST_T ClaimDaily(Lord& lord, const CTS_GAMECMD_FINISH_DAILY_QUEST_T&) {
    const DailyQuest* quest = DailyOf(lord).Accepted();
    if (!quest || !quest->bFinished4) return {STC_GAMECMD_FINISH_DAILY_QUEST_T::enum_rst::RST_NOT_FINISH};
    if (!HasRoomFor(lord, InfoOf(*quest))) return {STC_GAMECMD_FINISH_DAILY_QUEST_T::enum_rst::RST_ADD_ITEM_FAIL};
    PayDaily(lord, *quest);
    return {};
}

STC_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T BuyDaily(Lord& lord, const CTS_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T&) {
    using enum STC_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T::enum_rst;
    const DailyQuest* quest = DailyOf(lord).Accepted();
    if (!quest) return {RST_NOT_ACCEPT};
    if (quest->bFinished4) return {RST_FINISHED};
    if (!HasRoomFor(lord, InfoOf(*quest))) return {RST_AWARD_FAIL};
    const uint32_t price = static_cast<uint32_t>(daily_rules.FinishDailyQuestCost) * quest->nStar2;
    if (!lord.Pay(Goods{.diamonds = price})) return {RST_DIAMOND_NOT_ENOUGH};
    PayDaily(lord, *quest);
    return {RST_OK, price};
}

STC_GAMECMD_ABANDON_DAILY_QUEST_T AbandonDaily(Lord& lord, const CTS_GAMECMD_ABANDON_DAILY_QUEST_T&) {
    using enum STC_GAMECMD_ABANDON_DAILY_QUEST_T::enum_rst;
    const DailyQuest* quest = DailyOf(lord).Accepted();
    if (!quest) return {RST_NO_ACCEPTED_QUEST};
    if (quest->bFinished4) return {RST_REWARD_NOT_FETCH};
    DrawAnew(lord);
    return {};
}

STC_GAMECMD_REFRESH_DAILY_QUEST_T RefreshDaily(Lord& lord, const CTS_GAMECMD_REFRESH_DAILY_QUEST_T&) {
    using enum STC_GAMECMD_REFRESH_DAILY_QUEST_T::enum_rst;
    if (DailyOf(lord).Accepted()) return {RST_REWARD_NOT_FETCH};
    if (!lord.Pay(Goods{.diamonds = daily_rules.RereshDailyQuestCost})) return {RST_DIAMOND_NOT_ENOUGH};
    DrawAnew(lord);
    return {RST_OK, static_cast<uint32_t>(daily_rules.RereshDailyQuestCost)};
}

STC_GAMECMD_RESET_DAILY_QUEST_T ResetDaily(Lord& lord, const CTS_GAMECMD_RESET_DAILY_QUEST_T&) {
    using enum STC_GAMECMD_RESET_DAILY_QUEST_T::enum_rst;
    Daily& daily = DailyOf(lord);
    if (daily.Accepted()) return {RST_REWARD_NOT_FETCH};
    if (daily.Shown() < daily_rules.DailyQuestNumPerDay) return {RST_FREE_TIMES_LEFT};
    if (daily.resets >= ZelCmn::GetVipInfo(static_cast<int32_t>(lord.vip)).ResetDailyQuestNum) {
        return {RST_NO_RESET_TIMES_LEFT};
    }
    if (!lord.Pay(Goods{.diamonds = daily_rules.ResetDailyQuestCost})) return {RST_DIAMOND_NOT_ENOUGH};
    ++daily.resets;
    daily.bought = daily_rules.DailyQuestNumPerDay;
    return {RST_OK, static_cast<uint32_t>(daily_rules.ResetDailyQuestCost)};
}

// The newbie quests, whose goals only the client can judge.

STC_GAMECMD_FINISH_NEWBIE_QUEST_T ClaimNewbieQuest(Lord& lord, const CTS_GAMECMD_FINISH_NEWBIE_QUEST_T& request) {
    constexpr int32_t kNotItsTurn = -2;
    constexpr int32_t kHeldTooMany = -11;  // the quest stays to be claimed once there is room
    if (request.nStep3 <= lord.guide_step) return {STC_GAMECMD_FINISH_NEWBIE_QUEST_T::enum_rst::RST_ALREADY_FINISHED};
    const auto quest = CommonMB::NewBieQuestInfo_Map.find(static_cast<int32_t>(request.nStep3));
    if (request.nStep3 != lord.guide_step + 1 || quest == CommonMB::NewBieQuestInfo_Map.end())
        return Refuse(kNotItsTurn);
    if (!HasRoomFor(lord, quest->second)) return Refuse(kHeldTooMany);
    ++lord.guide_step;
    Pay(lord, quest->second);
    return {};
}

// The day's gift.

const ContinuesLoginReward& TodaysGift(Lord& lord) {
    Visits& visits = lord.State<Visits>();
    if (const UnixTime today = lord.realm.Now() / kDay; visits.day != today) {
        const bool goes_on = visits.day + 1 == today && visits.in_a_row < CommonMB::ContinuesLoginReward_List.size();
        visits = {today, goes_on ? visits.in_a_row + 1 : 1};
    }
    return ZelCmn::GetNextDayReward(visits.in_a_row);
}

Bytes GetGifts(Lord& lord, const CTS_GAMECMD_GET_ONLINE_QUEST_T&) {
    const ContinuesLoginReward& gift = TodaysGift(lord);
    const OnlineQuest today{gift.QuestType, gift.ComplexIndex};
    const std::vector<OnlineQuestRecord> due(lord.State<Visits>().claimed ? 0 : 1, today);
    return Encode(STC_GAMECMD_GET_ONLINE_QUEST_T{0, 1, static_cast<uint32_t>(due.size())}, today, due);
}

STC_GAMECMD_FINISH_ONLINE_QUEST_T ClaimGift(Lord& lord, const CTS_GAMECMD_FINISH_ONLINE_QUEST_T& request) {
    using enum STC_GAMECMD_FINISH_ONLINE_QUEST_T::enum_rst;
    constexpr int32_t kHeldTooMany = -11;  // the gift waits for room until the day ends
    const ContinuesLoginReward& gift = TodaysGift(lord);
    if (request.nVal4 != gift.ComplexIndex || lord.State<Visits>().claimed) return Refuse(RST_NOT_DUE);
    const std::vector<LootUnit> items = ParseItemRewards(gift.ItemStr);
    if (!lord.HasRoomFor(items)) return Refuse(kHeldTooMany);
    lord.State<Visits>().claimed = true;
    lord.Grant(items);
    lord.GrantVipPoints(gift.VipPoint);
    return {RST_OK, gift.QuestType, gift.ComplexIndex, lord.vip, lord.vip_points};
}

const Feature kQuests(
    "quests", {GetLordQuests,          GetBuildQuests,     ClaimLordQuest,   ClaimBuildQuest, NextGuideQuest,
               Review<Built>,          Review<Researched>, Review<Trained>,  Review<Fought>,  Review<LevelGained>,
               Review<JoinedAlliance>, OnTrained,          OnBuilt,          OnItemUsed,      OnFought,
               GetDailyQuests,         AcceptDaily,        ClaimDaily,       BuyDaily,        AbandonDaily,
               RefreshDaily,           ResetDaily,         ClaimNewbieQuest, GetGifts,        ClaimGift});

}  // namespace
}  // namespace ostrevan::realm
