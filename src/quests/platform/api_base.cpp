/*
 * Sets local reminders when the game is paused and cancels them on its return, and turns the
 * plug-in's text messages into login, purchase and device id steps. Commands leave through do_cmd,
 * and answers enter through CallbackFromPlugin as a keyword with its data. A purchase starts in
 * OpenChargeMoneyWin, goes on in cbGetPaySerial once the server has named a serial, and is booked
 * in cbRechargeDiamond.
 */
#include "quests/platform/api_base.h"

#include <algorithm>
#include <random>

#include "city/building_manager.h"
#include "city/technology_manager.h"
#include "connection/requests.h"
#include "connection/server_time.h"
#include "engine/log.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/preferences.h"
#include "quests/platform/notification_manager.h"
#include "quests/platform/recharge_manager.h"

namespace ostrevan {
namespace {

using CommonData::player_online_info;

constexpr int64_t kDay = 86'400;
// The delays count from the moment of the pause. All are set together, and a return to the game
// cancels those still waiting.
constexpr std::pair<int64_t, MB_TEXT> kComeBackReminders[] = {
    {kDay, MB_TEXT::ALERT_MSG_1DAY_NO_SEE},      {2 * kDay, MB_TEXT::ALERT_MSG_2DAY_NO_SEE},
    {3 * kDay, MB_TEXT::ALERT_MSG_7DAY_NO_SEE},  {7 * kDay, MB_TEXT::ALERT_MSG_7DAY_NO_SEE},
    {10 * kDay, MB_TEXT::ALERT_MSG_7DAY_NO_SEE},
};

// This edition has no platform plug-in behind the bridge: its calls answer 0, and there is nothing to report.
int NoPlugin(std::string_view) { return 0; }

// The scheduler takes a delay, not a time of day, so an end that has already passed gives zero or
// less and is dropped here.
void AlertMsg(int64_t sec, const std::string& msg) {
    if (sec > 0 && msg != "unknown err") NotificationManager::ScheduleNotification(msg, msg, sec);
}

// Takes end times on the clock of DateTimeToInt and reminds of the nearest one only. With ends at
// 1000 and 1600 and the time at 700, one reminder is set for 300 seconds ahead.
void AlertEarliest(const std::vector<int64_t>& ends, MB_TEXT message, std::string_view kind) {
    if (ends.empty()) return;
    const int64_t left = std::ranges::min(ends) - DataConvert::DateTimeToInt();
    AlertMsg(left, Text(message));
    Log("alerting {}:{}", kind, left);
}

void AlertRunningWork() {
    using enum te_type_building;
    std::vector<int64_t> builds;
    for (const auto& [id, work] : BuildingManager::BuildingTeMap) {
        // Other kinds of work in the map are left out, because the message speaks of a building
        // that is ready.
        const bool raises = work.nType7 == te_subtype_building_build || work.nType7 == te_subtype_building_upgrade;
        if (raises) builds.push_back(work.nLeftTime2);
    }
    AlertEarliest(builds, MB_TEXT::ALERT_MSG_BUILDING_IS_READY, "Building");

    std::vector<int64_t> researches;
    for (const auto& [id, work] : TechnologyManager::ResearchingTechMap) researches.push_back(work.nLeftTime4);
    AlertEarliest(researches, MB_TEXT::ALERT_MSG_TECH_IS_READY, "Tech");
}

// What precedes the first space, and what follows it if there is one.
std::pair<std::string, std::optional<std::string>> SplitAtSpace(const std::string& text) {
    const size_t space = text.find(' ');
    if (space == std::string::npos) return {text, std::nullopt};
    return {text.substr(0, space), text.substr(space + 1)};
}

// Keeps the smaller of two waits, where a value below 1 means that none is known. From 300, a 500
// changes nothing and a 120 is taken; a 0 clears it, after which 500 is accepted.
void KeepNearest(int32_t& kept, int32_t sec, std::string_view name) {
    if (sec < kept || kept < 1 || sec < 1) kept = sec;
    Log("{}:{}", name, kept);
}

// The word "null" is stored as an empty id, and the login is asked for in both cases.
void TakeDeviceId(const std::string& id) {
    // The id logs the player in, so it is never printed.
    CommonData::NowOpenUDID = id == "null" ? "" : id;
    ZelCmn::SendMessage("LoginManager", "LoginWithMac");
}

void GiveUpPurchase(const std::string& error) {
    Log("IAP err:{}", error);
    LoadingManager::instance().HideLoading();
}

}  // namespace

int APIBase::do_init(const std::string&, const std::string&) { return NoPlugin("do_init"); }
int APIBase::do_setcallback(const std::string&, const std::string&) { return NoPlugin("do_setcallback"); }
int APIBase::do_cmd(const std::string&, const std::string&) { return NoPlugin("do_cmd"); }

void APIBase::OnCreated() {
    object().SetName(std::string(preferences::kPlatformBridge));
    // Reminders are on until the player has seen the settings; from then on the stored switch
    // decides.
    m_bAlertOn = !preferences::IsOn(preferences::kSettingsSeen) || preferences::IsOn(preferences::kAlerts);
}

void APIBase::OnStart() { NotificationManager::CancelAllNotifications(); }

void APIBase::OnAlertSwitcherValueChanged(bool val) {
    Log("alert is :{}", val);
    m_bAlertOn = val;
}

void APIBase::OnPause(bool paused) {
    Log("paused: {}, reminders: {}", paused, m_bAlertOn);
    if (!paused) return NotificationManager::CancelAllNotifications();
    if (!m_bAlertOn) return;
    // Without a BuildingManager the running work is passed over, but the come-back reminders below
    // are still set.
    if (BuildingManager::existing()) AlertRunningWork();
    for (const auto& [delay, message] : kComeBackReminders) AlertMsg(delay, Text(message));
}

void APIBase::CallbackFromPlugin(const std::string& str) {
    // Only the first space splits, so the data may hold spaces of its own. Keywords that need data
    // do nothing when it is absent.
    const auto [keyword, rest] = SplitAtSpace(str);
    if (keyword == "Login_OK") {
        if (rest) LogIn(*rest);
    } else if (keyword == "Login_Canceled") {
        m_bLogin = false;
    } else if (keyword == "Logout_OK") {
        m_bLogin = false;
        // A new login follows the logout only where an object named SceneManager exists.
        if (Object::Find("SceneManager")) StartLogin();
    } else if (keyword == "buy_err") {
        if (rest) GiveUpPurchase(*rest);
    } else if (keyword == "buy_rst") {
        if (rest) RechargeManager::CheckReceipt(*rest);
    } else if (keyword == "uuid") {
        if (rest) TakeDeviceId(*rest);
    } else if (keyword != "prompt") {
        Log("unknown rst:{}", str);
    }
}

// The account's name, a part of no use, and the password.
void APIBase::LogIn(const std::string& details) {
    const auto [name, others] = SplitAtSpace(details);
    // Splitting twice drops the middle part: "ann 7 my pw" gives the name "ann" and the password
    // "my pw". With fewer than three parts the method returns before it changes the account or
    // m_bLogin.
    const auto password = SplitAtSpace(others.value_or("")).second;
    if (!password) return;
    player_online_info.AccountName = name;
    player_online_info.AccountPass = *password;
    m_bLogin = true;
    ZelCmn::SendMessage("LoginManager", "StartLogin");
}

void APIBase::OpenChargeMoneyWin(uint32_t DiamondNum) {
    // Kept for cbGetPaySerial, which needs the amount when the server's reply comes in.
    recharge_diamond_num = DiamondNum;
    SendRequest(CTS_GAMECMD_GET_PAY_SERIAL_T{});
}

void APIBase::cbGetPaySerial(const STC_GAMECMD_GET_PAY_SERIAL_T& reply) {
    if (reply.nRst1 != 0) return;
    // Amount, account and serial are parted by spaces, the same three places that BuyDiamond
    // fills: 500 diamonds for account 42 with serial S1 give "500 42 S1".
    do_cmd("buy", fmt::format("{} {} ", recharge_diamond_num, player_online_info.AccountID) + reply.szPaySerial3);
}

void APIBase::cbRechargeDiamond(const STC_GAMECMD_RECHARGE_DIAMOND_T& reply) {
    if (Refused(reply.nRst1, {}, MB_TEXT::PURCHASE_NOT_READY)) return;
    player_online_info.TotalDiamond += reply.nAddedDiamond2;
    // Vip comes as the new value and replaces the old one, whereas the diamonds and points come as
    // gains and are added.
    player_online_info.Vip = reply.nVip4;
    player_online_info.VipPoint += reply.nAddedVipPoint5;
    PlayerInfoManager::instance().AddDiamonds(reply.nAddedDiamond2 + reply.nGiftDiamond3);
    Warn(MB_TEXT::RECHARGE_SUCCESS, reply.nAddedDiamond2, reply.nGiftDiamond3, reply.nAddedVipPoint5);
}

void APIBase::receiveYaoQianShuWaterTime(int32_t sec) {
    KeepNearest(m_nYaoQianShuWaterTime, sec, "m_nYaoQianShuWaterTime");
}

void APIBase::receiveYaoQianShuOverTime(int32_t sec) {
    KeepNearest(m_nYaoQianShuOverTime, sec, "m_nYaoQianShuOverTime");
}

// Builds a random identifier in the version 4 UUID layout. Only each x becomes a random hex digit;
// the hyphens, the version digit 4 and the variant digit 8 stay as they are.
std::string APIBase::getGUID() {
    std::random_device random;
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
    }
    return guid;
}

}  // namespace ostrevan
