/*
 * Checks that a figure which is sent in lots of 1K is never cut behind the player's back. A row
 * describes one window: how to open it, which field and button it has, and how to read the figures
 * that reached the realm. The single test runs for each row and calls the fixture's openers and
 * readers through member pointers, so another window needs a row, an opener and a reader.
 */
#include <gmock/gmock.h>

#include "tests/support/alliance_journey.h"

#include <string>
#include <vector>

#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "records/market_records.h"
#include "records/raid_records.h"

namespace ostrevan::test {
namespace {

using namespace PrefabName;

// Declared ahead because the two types need each other: the row holds pointers to the fixture's
// members, and the fixture takes the row as its parameter.
class AmountsSent;

// A window that sends a figure counted in lots of 1K.
struct LotsSent {
    const char* name;
    // Leaves the window open with its field ready for typing; the test has logged in and joined an
    // alliance before.
    void (AmountsSent::*open)();
    const char* window;
    const char* field;
    const char* button;
    // Gives the figures of all such requests so far, not just the newest, so the test compares
    // against a count taken earlier.
    std::vector<uint32_t> (AmountsSent::*sent)();
    const char* lots;
    const char* picture;
};

// Without this a failing test would print the row as raw bytes.
void PrintTo(const LotsSent& row, std::ostream* out) { *out << row.name; }

class AmountsSent : public AllianceJourney, public testing::WithParamInterface<LotsSent> {
public:
    void OpenTheRequest() {
        Tap("CityMap", "market");
        Tap(MarketWin, "alliance_tab");
        PassTime(2s);
        Tap(MarketWin, "request_btn");
    }
    void OpenTheDonation() {
        OpenEvent("Dragon Summon");
        Tap(DragonSummonWin, "donate_btn");
        Tap(DragonSummonDonateWin, "gold_check");
    }
    std::vector<uint32_t> Requested() {
        return Figures(&CTS_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T::nRequireResNum4);
    }
    std::vector<uint32_t> Donated() { return Figures(&CTS_GAMECMD_CALL_BOSS_DONATE_T::nResNum4); }

private:
    // The pointer to a member picks both the request type and the field to read from it.
    template <class Request>
    std::vector<uint32_t> Figures(uint32_t Request::*figure) {
        std::vector<uint32_t> figures;
        for (const Request& request : server().Requests<Request>()) figures.push_back(request.*figure);
        return figures;
    }
};

// A figure typed between two lots stays in the field while he types it, as "85" is on the way to "8500". A tap on
// the send button that has to cut it shows the figure that would go and says so, and only the next tap sends it.
TEST_P(AmountsSent, AFigureBetweenTwoLotsIsShownCutBeforeItIsSent) {
    const LotsSent& row = GetParam();
    LogInAsVeteran();
    JoinAlliance();
    KeepNotices();
    (this->*row.open)();
    Type(row.window, row.field, "8500");
    EXPECT_EQ(Text(row.window, row.field), "8500") << "while he types";
    // Counted before the tap, so that requests from earlier steps do not matter.
    const size_t sends = (this->*row.sent)().size();
    // Emptied so that the list holds only what the coming tap says.
    notices.clear();
    Tap(row.window, row.button);
    EXPECT_EQ(Text(row.window, row.field), "8000");
    EXPECT_EQ((this->*row.sent)().size(), sends) << "nothing goes before he has seen it";
    // 8500 holds eight whole lots of 1K, so the field drops to 8000 and the notice says 8K.
    EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::AMOUNT_SETTLED_IN_LOTS, row.lots, "1K", "8K")));
    Picture(row.picture);
    PassTime(6s);
    Tap(row.window, row.button);
    EXPECT_FALSE(IsOpen(row.window)) << "sent";
    const std::vector<uint32_t> sent = (this->*row.sent)();
    // Skips the figures counted before the first tap; exactly one new request of 8000 may remain.
    EXPECT_THAT(std::vector(sent.begin() + static_cast<std::ptrdiff_t>(sends), sent.end()),
                testing::ElementsAre(8'000u));
}

INSTANTIATE_TEST_SUITE_P(, AmountsSent,
                         testing::Values(LotsSent{"TheRequestToTheAlliance", &AmountsSent::OpenTheRequest,
                                                  MarketAllianceRequestWin, "lookingfor/num_input", "request_btn",
                                                  &AmountsSent::Requested, "Food", "Market/RequestInLots"},
                                         LotsSent{"TheDonationToTheDragonsEgg", &AmountsSent::OpenTheDonation,
                                                  DragonSummonDonateWin, "amount/num_input", "donate_btn",
                                                  &AmountsSent::Donated, "Gold", "DragonSummon/DonationInLots"}),
                         [](const testing::TestParamInfo<LotsSent>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrevan::test
