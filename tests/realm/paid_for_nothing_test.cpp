// Paying requests whose price could buy nothing at all: forgetting skills when none is learned, daily quests bought
// just before midnight, and a purchase credited to a wallet that is full. Each is refused with nothing taken, or gives
// all that was paid for. The rows have the shape of the price table's, which may take them in.

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "realm/core/realm.h"
#include "records/game_command.h"
#include "records/purchase_records.h"
#include "records/quest_records.h"
#include "records/skill_records.h"
#include "tables/purchase_tables.h"
#include "tables/quest_tables.h"
#include "tables/skill_tables.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace realm;

struct Holdings {
    Wallet wallet;
    std::vector<std::pair<uint32_t, uint32_t>> items;
    uint32_t diamonds_bought = 0;
    uint32_t vip_points = 0;
    int64_t own = 0;
    bool operator==(const Holdings&) const = default;
};

class Unpaid;

struct Row {
    std::string request;
    std::string state;
    std::function<void(Unpaid&)> arrange;
    std::function<int32_t(Unpaid&)> act;
    std::function<bool(Unpaid&, const Holdings& before, const Holdings& after)> granted;
    std::function<int64_t(Unpaid&)> own = {};
};

int32_t ResultOf(const Bytes& reply) {
    int32_t result = 0;
    if (reply.size() >= sizeof result) std::memcpy(&result, reply.data(), sizeof result);
    return result;
}

class Unpaid : public RealmTest {
public:
    using RealmTest::PassTime;
    using RealmTest::server;

    Lord* lord = nullptr;
    int64_t counted = 0;

    Lord& Me() { return *lord; }

    template <class Request>
    int32_t Send(const Request& request) {
        return ResultOf(server.Act(Me(), request));
    }

    Holdings Take(const Row& row) {
        return {Me().wallet,
                {Me().items.begin(), Me().items.end()},
                Me().diamonds_bought,
                Me().vip_points,
                row.own ? row.own(*this) : 0};
    }

    void PassMidnight() { PassTime(std::chrono::seconds(kDay - server.World().Now() % kDay + 60)); }

    // Accepts and gives up daily quests until no more may be accepted, and counts them.
    int64_t UseDailyQuests() {
        int64_t accepted = 0;
        for (;;) {
            const auto offered = server.Ask<DailyQuests>(Me(), CTS_GAMECMD_GET_DAILY_QUEST_T{}).units;
            if (offered.empty()) return accepted;
            if (Send(CTS_GAMECMD_ACCEPT_DAILY_QUEST_T{.nType3 = offered.front().nType1}) != 0) return accepted;
            ++accepted;
            Send(CTS_GAMECMD_ABANDON_DAILY_QUEST_T{});
        }
    }

    // The result of a redemption, which comes as a push: the lord must be online.
    int32_t Redeem(const std::string& receipt) {
        Me().TakePushes();
        server.Act(Me(), CTS_GAMECMD_STORE_BILL_T{.szBill5 = receipt});
        for (const Bytes& record : Me().TakePushes()) {
            const auto head = DataConvert::ByteToStruct<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>(record);
            if (!head || head->nGameCmd2 != GAME_MSG::GAMECMD_RECHARGE_DIAMOND) continue;
            return ResultOf(Bytes(record.begin() + WireSize<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>(), record.end()));
        }
        ADD_FAILURE() << "no answer to the receipt";
        return 0;
    }
};

bool Never(Unpaid&, const Holdings&, const Holdings&) { return false; }

const RechargeDiamond& FirstPackage() { return CommonMB::RechargeDiamond_Map.begin()->second; }

std::string ReceiptFor(Unpaid& t, const RechargeDiamond& package) {
    return "order-" + std::to_string(t.server.World().NewId()) + " " + std::string(kDiamondProductPrefix) +
           std::to_string(package.DiamondNum) + " pack token";
}

int64_t SkillLevelsBesidesCommand(Unpaid& t) {
    int64_t levels = 0;
    for (const auto& [skill, level] : t.Me().skills) levels += skill == kCommandSkill ? 0 : level;
    return levels;
}

std::vector<Row> Rows() {
    const int64_t per_day = CommonMB::DailyQuestDesc_Info.DailyQuestNumPerDay;
    return {
        {"forgetting skills (16003)", "no skill learned but command",
         [](Unpaid& t) {
             t.Me().skills = {};
             t.Me().skills.Set(kCommandSkill, 1);
         },
         [](Unpaid& t) { return t.Send(CTS_GAMECMD_RESET_SKILL_T{}); }, Never, SkillLevelsBesidesCommand},
        // The quests that a reset buys and that are not taken by midnight are still his the next day.
        {"resetting the daily quests (7204)", "the day's change before the quests are taken",
         [](Unpaid& t) { t.UseDailyQuests(); },
         [](Unpaid& t) {
             const int32_t result = t.Send(CTS_GAMECMD_RESET_DAILY_QUEST_T{});
             t.PassMidnight();
             t.counted = t.UseDailyQuests();
             return result;
         },
         [per_day](Unpaid& t, const Holdings&, const Holdings&) { return t.counted == 2 * per_day; }},
        {"a store purchase (1014)", "diamonds at their cap",
         [](Unpaid& t) {
             t.Me().LogIn();
             t.Me().wallet.diamonds = kMostHeld;
         },
         [](Unpaid& t) { return t.Redeem(ReceiptFor(t, FirstPackage())); }, Never},
    };
}

TEST_F(Unpaid, APriceThatWouldBuyNothingIsRefusedWithNothingTaken) {
    int number = 0;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.request + ", " + row.state);
        lord = &server.AddLord("Payer" + std::to_string(++number));
        row.arrange(*this);
        const Holdings before = Take(row);
        const int32_t result = row.act(*this);
        const Holdings after = Take(row);
        if (result != 0) {
            EXPECT_EQ(after, before) << row.request << " refused " << result << " but took something";
        } else {
            EXPECT_TRUE(row.granted(*this, before, after)) << row.request << " took its price and did not give it";
        }
    }
}

// A purchase refused at the cap is not used up: once he has spent, the same receipt credits all of it.
TEST_F(Unpaid, APurchaseRefusedAtTheCapIsCreditedInFullLater) {
    lord = &server.AddLord("Buyer");
    Me().LogIn();
    Me().wallet.diamonds = kMostHeld;
    const RechargeDiamond& package = FirstPackage();
    const std::string receipt = ReceiptFor(*this, package);
    EXPECT_NE(Redeem(receipt), 0);

    Me().wallet.diamonds = 1'000;
    EXPECT_EQ(Redeem(receipt), 0);
    EXPECT_GE(Me().wallet.diamonds, 1'000 + package.DiamondNum + package.GiftDiamondNum);
    EXPECT_EQ(Me().diamonds_bought, package.DiamondNum + package.GiftDiamondNum);
}

}  // namespace
}  // namespace ostrevan::test
