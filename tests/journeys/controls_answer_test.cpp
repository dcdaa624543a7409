/*
 * Checks that a tap on a control gets an answer the player can see. Rows() supplies a table of
 * cases, each holding a pair of functions: act signs in and taps, sees looks for the message or
 * control that should follow. WhenTapped runs both on the same fixture object, so what act leaves
 * open is what sees inspects, and a new case takes only a new row. NameOf turns each row's
 * sentence into the name of its test. One more test stands apart from the table and checks a
 * button that must be absent.
 */
#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "quests/quest_manager.h"
#include "realm/features/social/mail.h"
#include "records/chat_records.h"
#include "tables/mode_tables.h"
#include "tables/quest_tables.h"
#include "tests/support/journey.h"

namespace ostrevan::test {
namespace {

constexpr auto kMail = PrefabName::MessageWin;
constexpr auto kArena = PrefabName::ArenaWin;

// Needed ahead of TapRow: the row's functions take this class by reference, while the class takes
// the row as its test parameter.
class ControlsAnswer;

// A tap on a control, and what the player sees of it afterwards.
struct TapRow {
    const char* name;
    std::function<void(ControlsAnswer&)> act;
    std::function<void(ControlsAnswer&)> sees;
};

// GoogleTest finds this through the namespace of TapRow and prints the sentence in place of the
// object's raw bytes.
void PrintTo(const TapRow& row, std::ostream* out) { *out << row.name; }

class ControlsAnswer : public Journey, public testing::WithParamInterface<TapRow> {
public:
    using Journey::IsOpen;
    using Journey::IsShown;
    using Journey::LogInAsVeteran;
    using Journey::PassTime;
    using Journey::Sees;
    using Journey::server;
    using Journey::Tap;
    using Journey::Type;

    void SeesMessage(MB_TEXT message, const auto&... arguments) {
        EXPECT_TRUE(Sees(ostrevan::Text(message, arguments...))) << ostrevan::Text(message, arguments...);
    }

    void OpenMail() {
        LogInAsVeteran();
        const LootUnit prize[] = {{LOOT_TYPE::DIAMOND, 0, 50}};
        realm::SendSystemMail(server().Player(), "Tourney prize", "Well fought, my lord.", prize);
        Tap("CityMenu", "mail_btn");
        Tap(kMail, "sys_msg_tab");
    }

    // Static, because the rows are asked for when the suite is instantiated, before a fixture
    // object exists.
    static std::vector<TapRow> Rows() {
        return {
            {"a locked Victor Path stage",
             [](ControlsAnswer& game) {
                 game.LogInAsVeteran();
                 game.Tap("CityMenu", "campaign_btn");
                 // Stage buttons count from 0 and the table from 1, so Stage2 is entry 3 and the
                 // message names entry 2 as the one to win first.
                 game.Tap(PrefabName::VPLaunchWin, "Stage2");
             },
             [](ControlsAnswer& game) {
                 game.SeesMessage(MB_TEXT::VP_STAGE_OPENS_AFTER, ZelCmn::GetVPInfoByID(3, 1).Name,
                                  ZelCmn::GetVPInfoByID(2, 1).Name);
             }},
            {"a locked level of a Victor Path stage",
             [](ControlsAnswer& game) {
                 game.LogInAsVeteran();
                 game.Tap("CityMenu", "campaign_btn");
                 // The veteran has won Greenmeadow and the first three levels of Thornwood.
                 game.Tap(PrefabName::VPLaunchWin, "Stage1");
                 game.Tap(PrefabName::VPStageWin, "Level5");
             },
             [](ControlsAnswer& game) {
                 game.SeesMessage(MB_TEXT::VP_LEVEL_OPENS_AFTER, 5, ZelCmn::GetVPInfoByID(2, 1).Name, 4);
                 EXPECT_FALSE(game.IsOpen(PrefabName::SoldierDeployWin));
             }},
            {"Delete All beside a gift",
             [](ControlsAnswer& game) {
                 game.OpenMail();
                 game.Tap(kMail, "delete_all_btn");
                 game.Tap(PrefabName::PopConfirmWin, "Button1");
             },
             [](ControlsAnswer& game) { game.SeesMessage(MB_TEXT::MAIL_GIFTS_KEPT); }},
            {"a mail gift's Claim",
             [](ControlsAnswer& game) {
                 game.OpenMail();
                 game.Tap(kMail, "item00/claim_btn");
             },
             [](ControlsAnswer& game) { game.SeesMessage(MB_TEXT::MAIL_GIFT_CLAIMED); }},
            {"the Daily Gift's Claim",
             [](ControlsAnswer& game) {
                 game.LogInAsVeteran();
                 QuestManager::instance().ReqContinuesLoginReward();
                 game.Tap(PrefabName::LoginRewardWin, "claim_btn");
             },
             [](ControlsAnswer& game) {
                 const auto& gifts = CommonMB::ContinuesLoginReward_List;
                 const uint32_t day = CommonData::player_online_info.ContinuesLoginDay;
                 const auto gift = std::ranges::find(gifts, day, &ContinuesLoginReward::ComplexIndex);
                 // A failure here leaves only this function, ahead of the dereferences of gift.
                 // Such an assertion needs a function that returns void, as these lambdas do.
                 ASSERT_NE(gift, gifts.end());
                 EXPECT_TRUE(game.Sees(QuestManager::GetRewardStr(QuestReward{.ItemStr = gift->ItemStr})));
                 game.SeesMessage(MB_TEXT::VIP_POINTS, gift->VipPoint);
             }},
            {"an arena defence slot before Deploy",
             [](ControlsAnswer& game) {
                 game.LogInAsVeteran();
                 game.Tap("CityMap", "arena");
                 game.Tap(kArena, "mirror_grid/Pos0");
             },
             [](ControlsAnswer& game) { EXPECT_TRUE(game.IsShown(kArena, "max_force_btn")); }},
        };
    }
};

TEST_P(ControlsAnswer, WhenTapped) {
    GetParam().act(*this);
    GetParam().sees(*this);
}

// "a mail gift's Claim" is the test AMailGiftsClaim.
std::string NameOf(const testing::TestParamInfo<TapRow>& info) {
    std::string joined;
    bool capital = true;
    for (const char letter : std::string_view(info.param.name)) {
        // The cast keeps a negative char out of isalnum, whose behaviour is undefined for it.
        if (!std::isalnum(static_cast<unsigned char>(letter))) {
            // Only a space asks for a capital; an apostrophe is just dropped, which makes "gift's"
            // into "Gifts" and not "GiftS". The old value is kept, so a mark that follows a space
            // does not cancel the capital.
            capital = capital || letter == ' ';
            continue;
        }
        joined += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        capital = false;
    }
    return joined;
}

// GoogleTest wants unique names without spaces or punctuation, so two rows may not differ in their
// punctuation alone.
INSTANTIATE_TEST_SUITE_P(Ordinary, ControlsAnswer, testing::ValuesIn(ControlsAnswer::Rows()), NameOf);

// Sharing has nowhere to go in this edition, so its button is not offered.
TEST_F(Journey, TheSettingsOfferNoShareThatDoesNothing) {
    LogInAsVeteran();
    Tap("CityMenu", "setting_btn");
    EXPECT_FALSE(IsShown(PrefabName::SettingWin, "fb_btn"));
}

}  // namespace
}  // namespace ostrevan::test
