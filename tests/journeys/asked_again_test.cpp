/*
 * Checks that a window whose list was refused at login asks for it again when it opens. Most rows
 * are built by AsksAsItOpens, which logs in, counts the requests for the list, opens the window
 * and expects the count to have grown. The login happens inside the act, so that the row's refusal
 * meets the login's own question. One row plays two logins by itself, and another logs in during
 * its set-up because it tests a question that the window puts.
 */
#include <functional>
#include <string>
#include <vector>

#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "realm/core/realm.h"
#include "realm/fights.h"
#include "records/march_records.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"

// Lists asked at login that a window shows later: when the realm refused the last answer, or it never came, the
// window asks again as it opens instead of showing what was never known.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;

// The rows are built outside the class, so the journey steps they use are made public here.
class AskedAgain : public RefusalRows<AllianceJourney>, public ::testing::WithParamInterface<RefusalRow<AskedAgain>> {
public:
    using AllianceJourney::JoinAlliance;
    using Journey::EarlierVisit;
    using Journey::LogInAgain;
    using Journey::LogInAsVeteran;
    using Journey::Settle;
    using Journey::Tap;

    // Logs in with the row's list refused, then opens the window that shows it: the window asks again.
    static std::function<void(AskedAgain&)> AsksAsItOpens(GAME_MSG list, std::function<void(AskedAgain&)> open,
                                                          std::function<void(AskedAgain&)> before = {}) {
        // Captures by value, because the function is stored in the table and runs long after this
        // call has returned.
        return [list, open, before](AskedAgain& t) {
            t.LogInAsVeteran();
            // An empty function stands for no preparation, so it must be tested before the call.
            if (before) before(t);
            t.Settle();
            // Counted only after the login and the preparation have settled; otherwise their own
            // requests could pass for the window's.
            const size_t asked = t.server().RawRequests(list).size();
            open(t);
            t.Settle();
            EXPECT_GT(t.server().RawRequests(list).size(), asked) << "asked again as the window opened";
        };
    }

    // A march is out when the player logs in again and the list of marches is refused: the army window shows it.
    void AMarchOutAtALoginThatWasRefused() {
        // The march is sent off in an earlier visit, so the second login has to learn of it from
        // the realm.
        EarlierVisit([&] {
            LogInAsVeteran();
            realm::Lord& player = server().Player();
            const realm::Tile target = server().LordNamed("AldricStone").position;
            server().Act(player, CTS_GAMECMD_START_COMBAT_PVP_T{
                                     .nPosX3 = target.x,
                                     .nPosY4 = target.y,
                                     .nMode5 = PVP_TYPE::combat_pvp_mode_occupy,
                                     .ArmyData7 = DataConvert::StructArrayToByte(realm::BestStacks(player))});
            Settle();
        });
        // Set between the two visits, so that it falls on the second login's request. That is why
        // the row for this method names no refusal of its own.
        server().RefuseNext(GAMECMD_GET_ATTACK_MARCH_STATUS, kOther);
        LogInAgain();
        Tap("CityMenu", "army_btn");
        Tap(PrefabName::ArmyInfoWin, "situation_tab");
        Settle();
        // With the list refused, the client knows of no march; saying that all are at home would
        // be showing a guess.
        EXPECT_FALSE(Sees("All your armies are at home."));
    }

    static constexpr int32_t kOther = -9;
};

using Row = RefusalRow<AskedAgain>;

// Gives the rows below the short name, as they stand outside the class.
constexpr int32_t kOther = AskedAgain::kOther;

// Serves both as a whole act and as a step on the way to the gift window.
const auto kOpenAlliance = [](AskedAgain& t) { t.Tap("CityMenu", "alliance_btn"); };

// Fields left out keep their defaults. Rows made by AsksAsItOpens do their checking inside the
// act, so they name no text to be seen.
const std::vector<Row> kRows = {
    {.name = "the victor paths status refused at login",
     .refused = GAMECMD_GET_VICTOR_PATH_STATUS,
     .code = kOther,
     .act = AskedAgain::AsksAsItOpens(GAMECMD_GET_VICTOR_PATH_STATUS,
                                      [](AskedAgain& t) { t.Tap("CityMenu", "campaign_btn"); })},
    {.name = "the marches refused at login",
     .refused = GAMECMD_GET_ATTACK_MARCH_STATUS,
     .code = kOther,
     .act = AskedAgain::AsksAsItOpens(GAMECMD_GET_ATTACK_MARCH_STATUS,
                                      [](AskedAgain& t) { t.Tap("CityMenu", "army_btn"); })},
    {.name = "a march out at a login that was refused", .act = &AskedAgain::AMarchOutAtALoginThatWasRefused},
    {.name = "the alliance gift switch refused at login with the gift window",
     .refused = GAMECMD_GET_IS_RECHARGE_GUILD_AWARD,
     .code = kOther,
     .act = AskedAgain::AsksAsItOpens(
         GAMECMD_GET_IS_RECHARGE_GUILD_AWARD, [](AskedAgain& t) { t.Tap(PrefabName::GuildInfoWin, "gift_btn"); },
         [](AskedAgain& t) {
             // The alliance window is opened during the preparation, so whatever it asks for is
             // counted beforehand and only the gift button's tap is measured.
             t.JoinAlliance();
             kOpenAlliance(t);
         })},
    {.name = "the alliance gift switch refused at login with the store",
     .refused = GAMECMD_GET_IS_RECHARGE_GUILD_AWARD,
     .code = kOther,
     .act = AskedAgain::AsksAsItOpens(GAMECMD_GET_IS_RECHARGE_GUILD_AWARD,
                                      [](AskedAgain& t) { t.Tap("CityMenu", "store_btn"); })},
    {.name = "whether an alliance gift waits refused",
     .set_up =
         [](AskedAgain& t) {
             // Here the login comes first and the refusal after it, so that it is met by the
             // question which opening the alliance window puts.
             t.LogInAsVeteran();
             t.JoinAlliance();
         },
     .refused = GAMECMD_CAN_FETCH_RECHARGE_GUILD_AWARD,
     .code = kOther,
     .act = kOpenAlliance,
     .sees = MB_TEXT::REFUSED_NOW},
};

// Unlike a suite that logs in first, this one leaves the login to the row, because the refusal has
// to be in place before it.
TEST_P(AskedAgain, TheWindowThatShowsItAsksAgain) { PlayRow(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Lists, AskedAgain, ::testing::ValuesIn(kRows), RowName{});

}  // namespace
}  // namespace ostrevan::test
