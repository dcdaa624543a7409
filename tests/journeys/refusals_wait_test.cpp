// A window that sends waits for the realm: it closes on the realm's success only, so that after a refusal the player
// reads why and tries again from where he was.

#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "quests/quest_manager.h"
#include "tests/support/alliance_journey.h"

namespace ostrevan::test {
namespace {

class WaitsForTheRealm;

struct Case {
    const char* name;
    void (WaitsForTheRealm::*play)();
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class WaitsForTheRealm : public AllianceJourney, public testing::WithParamInterface<Case> {
public:
    static std::vector<Case> Cases() {
        return {
            {"TheDailyGiftAtTheDaysChange", &WaitsForTheRealm::TheDailyGiftAtTheDaysChange},
        };
    }

    void TheDailyGiftAtTheDaysChange();

};

TEST_P(WaitsForTheRealm, AndSaysWhyItRefused) { (this->*GetParam().play)(); }

// The gift shown is yesterday's by the time he claims it: he is told, and shown today's to claim.
void WaitsForTheRealm::TheDailyGiftAtTheDaysChange() {
    constexpr auto kGift = PrefabName::LoginRewardWin;
    LogInAsVeteran();
    QuestManager::instance().ReqContinuesLoginReward();
    Settle();
    ASSERT_TRUE(IsOpen(kGift));
    PassTime(17h);
    Tap(kGift, "claim_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
    EXPECT_TRUE(IsOpen(kGift));
    const uint32_t points = CommonData::player_online_info.VipPoint;
    PassTime(6s);
    Tap(kGift, "claim_btn");
    EXPECT_FALSE(IsOpen(kGift));
    EXPECT_GT(CommonData::player_online_info.VipPoint, points);
}

INSTANTIATE_TEST_SUITE_P(Refusals, WaitsForTheRealm, testing::ValuesIn(WaitsForTheRealm::Cases()),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace ostrevan::test
