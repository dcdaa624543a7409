// A window that sends waits for the realm: it closes on the realm's success only, so that after a refusal the player
// reads why and tries again from where he was.

#include "engine/handle.h"
#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "quests/login_reward_win.h"
#include "quests/quest_manager.h"
#include "realm/core/realm.h"
#include "realm/fights.h"
#include "records/crystal_cave_records.h"
#include "records/guild_instance_records.h"
#include "records/march_records.h"
#include "records/treasure_records.h"
#include "records/victor_path_records.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;
constexpr auto kDeploy = PrefabName::SoldierDeployWin;

class WaitsForTheRealm : public RefusalRows<AllianceJourney>,
                         public testing::WithParamInterface<RefusalRow<WaitsForTheRealm>> {
public:
    static std::vector<RefusalRow<WaitsForTheRealm>> Cases() {
        return {
            JOURNEY_ROW(WaitsForTheRealm, TheDailyGiftAtTheDaysChange),
            JOURNEY_ROW(WaitsForTheRealm, TheDailyGiftClaimedElsewhere),
            JOURNEY_ROW(WaitsForTheRealm, AVictorPathFight),
            JOURNEY_ROW(WaitsForTheRealm, AConquestFight),
            JOURNEY_ROW(WaitsForTheRealm, ATreasureHuntDeployment),
            JOURNEY_ROW(WaitsForTheRealm, AnAllianceInstanceFight),
            JOURNEY_ROW(WaitsForTheRealm, ACrystalCaveAttack),
            JOURNEY_ROW(WaitsForTheRealm, ACounterSiege),
        };
    }

    void TheDailyGiftAtTheDaysChange();
    void TheDailyGiftClaimedElsewhere();
    void AVictorPathFight();
    void AConquestFight();
    void ATreasureHuntDeployment();
    void AnAllianceInstanceFight();
    void ACrystalCaveAttack();
    void ACounterSiege();

protected:
    // The deployment window is open: the first start is refused with `code`, which says `said`; the second is taken.
    void RefusedThenTaken(GAME_MSG command, auto code, MB_TEXT said) {
        server().RefuseNext(command, code);
        DeployMaxForceAndStart();
        Acknowledge(said);
        EXPECT_TRUE(IsOpen(kDeploy)) << "the window waits for the realm's success";
        DeployMaxForceAndStart();
        EXPECT_FALSE(IsOpen(kDeploy));
    }
};

TEST_P(WaitsForTheRealm, AndSaysWhyItRefused) { PlayRow(GetParam()); }

// The gift shown is yesterday's by the time he claims it: he is told, and shown today's to claim.
void WaitsForTheRealm::TheDailyGiftAtTheDaysChange() {
    constexpr auto kGift = PrefabName::LoginRewardWin;
    LogInAsVeteran();
    QuestManager::instance().ReqContinuesLoginReward();
    Settle();
    ASSERT_TRUE(IsOpen(kGift));
    const Handle<LoginRewardWin> shown(&Get<LoginRewardWin>(kGift));
    PassTime(17h);
    Tap(kGift, "claim_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
    EXPECT_TRUE(shown) << "the same window stays, and shows the day's gift";
    const uint32_t points = CommonData::player_online_info.VipPoint;
    PassTime(6s);
    Tap(kGift, "claim_btn");
    EXPECT_FALSE(IsOpen(kGift));
    EXPECT_GT(CommonData::player_online_info.VipPoint, points);
}

// Claimed from another device while the window was open: he is told, and the window closes with nothing left in it.
void WaitsForTheRealm::TheDailyGiftClaimedElsewhere() {
    constexpr auto kGift = PrefabName::LoginRewardWin;
    LogInAsVeteran();
    QuestManager::instance().ReqContinuesLoginReward();
    Settle();
    ASSERT_TRUE(IsOpen(kGift));
    // The realm takes a claim of the day that the client was told of.
    const uint32_t day = CommonData::player_online_info.ContinuesLoginDay;
    server().Act(server().Player(), CTS_GAMECMD_FINISH_ONLINE_QUEST_T{.nVal4 = day});
    Tap(kGift, "claim_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
    EXPECT_FALSE(IsOpen(kGift));
}

void WaitsForTheRealm::AVictorPathFight() {
    LogInAsVeteran();
    Tap("CityMenu", "campaign_btn");
    Tap(PrefabName::VPLaunchWin, "Stage0");
    Tap(PrefabName::VPStageWin, "Level1");
    RefusedThenTaken(GAMECMD_START_COMBAT_VICTORPATH,
                     STC_GAMECMD_START_COMBAT_VICTORPATH_T::enum_rst::RST_CANNOT_ATTACK, MB_TEXT::REFUSED_NOW);
}

void WaitsForTheRealm::AConquestFight() {
    LogInAsVeteran();
    Tap("CityMenu", "conquest_btn");
    Tap(PrefabName::WCStageWin, "item00");
    Tap(PrefabName::WCStageInfoWin, "attack_btn");
    RefusedThenTaken(GAMECMD_START_COMBAT_WORLDCONQUEST, -1, MB_TEXT::REFUSED_NOW);
}

void WaitsForTheRealm::ATreasureHuntDeployment() {
    LogInAsVeteran();
    Tap("CityMenu", "treasure_btn");
    Tap(PrefabName::BTStageWin, "item00");
    Tap(PrefabName::BTTeamListWin, "create_btn");
    Tap(PrefabName::BTRoomWin, "item00/operate_btn");
    RefusedThenTaken(GAMECMD_BURIED_TREASURE_CONFIG_ARMY,
                     STC_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T::enum_rst::RST_ARMY_POS_ERR, MB_TEXT::REFUSED_NOW);
    EXPECT_TRUE(IsOpen(PrefabName::BTRoomWin));
}

void WaitsForTheRealm::AnAllianceInstanceFight() {
    LogInAsVeteran();
    JoinAlliance();
    Tap("CityMenu", "alliance_btn");
    Tap(PrefabName::GuildInfoWin, "instance_btn");
    Tap(PrefabName::GuildInstanceScene, "item00");
    Tap(PrefabName::GuildInstanceStageWin, "attack_btn");
    RefusedThenTaken(GAMECMD_START_COMBAT_ELITECHALLENGE,
                     STC_GAMECMD_START_COMBAT_ELITECHALLENGE_T::enum_rst::RST_ARMY_NOT_ENOUGH,
                     MB_TEXT::TROOPS_PLACED_GONE);
}

void WaitsForTheRealm::ACrystalCaveAttack() {
    LogInAsVeteran();
    JoinAlliance();
    OpenEvent("Crystal Caves");
    Tap(PrefabName::AllianceCrystalScene, "item01");
    Tap(PrefabName::AllianceCaveNPCWin, "attack_btn");
    RefusedThenTaken(GAMECMD_START_COMBAT_GLOBAL_MINE, STC_GAMECMD_START_COMBAT_GLOBAL_MINE_T::enum_rst::RST_NO_ARMY,
                     MB_TEXT::NO_ARMY_SELECT);
}

void WaitsForTheRealm::ACounterSiege() {
    LogInAsVeteran();
    realm::Lord& enemy = server().AddLord("Rival");
    ArmyDeploy few = realm::BestStacks(enemy).front();
    few.nNum5 = 100;
    const realm::Tile city = server().Player().position;
    server().Act(enemy, CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = city.x,
                                                       .nPosY4 = city.y,
                                                       .nMode5 = PVP_TYPE::combat_pvp_mode_occupy,
                                                       .ArmyData7 = DataConvert::StructToByte(few)});
    PassTime(5min);
    // A besieged lord's march is refused, with the way out.
    TapTile(server().LordNamed("Pip").position);
    Tap(PrefabName::WorldPlayerInfoWin, "attack_btn");
    DeployMaxForceAndStart();
    Tap(PrefabName::PopSiegeWarnWin, "counter_btn");
    Tap(PrefabName::BesiegedWarnWin, "couter_btn");
    RefusedThenTaken(GAMECMD_START_COMBAT_COUNTER, STC_GAMECMD_START_COMBAT_COUNTER_T::enum_rst::RST_NO_ARMY,
                     MB_TEXT::DEPLOY_TROOPS_FIRST);
}

INSTANTIATE_TEST_SUITE_P(Refusals, WaitsForTheRealm, testing::ValuesIn(WaitsForTheRealm::Cases()), RowName{});

}  // namespace
}  // namespace ostrevan::test
