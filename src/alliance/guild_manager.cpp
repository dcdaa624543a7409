#include "alliance/guild_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "alliance/donations/guild_donate_win.h"
#include "alliance/guild_bonus.h"
#include "alliance/guild_gift_win.h"
#include "alliance/guild_info_win.h"
#include "alliance/guild_war_situation_win.h"
#include "alliance/membership/guild_apply_win.h"
#include "alliance/membership/guild_card_win.h"
#include "alliance/membership/guild_create_win.h"
#include "connection/loading_manager.h"
#include "connection/requests.h"
#include "connection/server_time.h"
#include "engine/services/key_value_store.h"
#include "engine/services/services.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "items/items_manager.h"
#include "items/market/market_manager.h"
#include "tables/alliance_tables.h"
#include "troops/soldier_manager.h"
#include "world/deploy/soldier_deploy_win.h"
#include "world/map/tiled_storge_cache_data.h"
#include "world/march_manager.h"

namespace ostrevan {
namespace {

constexpr std::string_view kSeenCommentKey = "GuildCommentID";
constexpr uint32_t kSecondsPerDay = 86400;
// How long a refused post change waits for the members to tell why: on a sound link they come at once, and a silent
// link is given up on before this ends.
constexpr float kMembersWait = 8;
// How long an acceptance waits for the alliance's record to name it, for the same reason.
constexpr float kRecordWait = 8;
// How long after a refusal the alliance's record is asked for once more: a busy realm may answer by then.
constexpr float kRecordRetry = 5;

void Redraw(const char* window, bool reset = false) { ZelCmn::SendMessage(window, "InitialData", reset); }
void Close(const char* window) { ZelCmn::SendMessage(window, "DismissPanel"); }

// A city's card on the map names its alliance and tells fellows from foes by the player's own: the cards fetched
// before a lord's alliance changed are asked for again.
void RenewMapCards() { TiledStorgeCacheData::instance().GPSRefreshAllUnit(); }

// A lord taken into an alliance, or founding one, is told only its number, and its name may come later with its
// record: the cards asked for once he was in name it already, and only a card left open is drawn again with it.
void NoteMyAlliance(uint64_t id, const std::string& name) {
    CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    if (player.AllianceID == id && player.AllianceName == name) return;
    const bool named = player.AllianceID == id && player.AllianceName.empty();
    player.AllianceID = id;
    player.AllianceName = name;
    if (named) return ZelCmn::SendMessage(PrefabName::WorldPlayerInfoWin, "FollowMap");
    RenewMapCards();
}

// Every window that shows or acts on the lord's own alliance.
constexpr const char* kAllianceWindows[] = {
    PrefabName::GuildInfoWin,          PrefabName::GuildApplyWin,
    PrefabName::GuildMemberWin,        PrefabName::GuildAbdicateWin,
    PrefabName::GuildIntroWin,         PrefabName::GuildDonateWin,
    PrefabName::DonateTechIntroWin,    PrefabName::DonationIntroWin,
    PrefabName::GuildInstanceScene,    PrefabName::GuildInstanceStageWin,
    PrefabName::GIBattleLogWin,        PrefabName::GuildCommentWin,
    PrefabName::GuildWriteCommentWin,  PrefabName::GuildWarSituationWin,
    PrefabName::GuildGiftWin,          PrefabName::MarketAllianceRequestWin,
    PrefabName::DragonSummonDonateWin, PrefabName::DragonDonationRecordWin,
};

// The windows of a lord who has no alliance.
constexpr const char* kAlliancelessWindows[] = {PrefabName::GuildCreateWin, PrefabName::GuildCardWin};

void ReloadBoard() {
    Close(PrefabName::GuildWriteCommentWin);
    ZelCmn::SendMessage(PrefabName::GuildCommentWin, "GetCommentData");
}

bool RequestPage(const auto& request, bool show_loading) {
    if (show_loading) return SendAndAwait(request);
    if (!SendRequest(request)) return false;
    LoadingManager::instance().AddLoadingCmdNoAnim(request.nGameCmd2);
    return true;
}

void PayDonation(bool in_diamonds, uint32_t diamonds, RESOURCE_TYPE resource, uint32_t amount) {
    PlayerInfoManager& player = PlayerInfoManager::instance();
    in_diamonds ? player.SubDiamonds(diamonds) : player.SubRes(resource, amount);
}

void ThankForDonation(uint32_t points, const std::vector<ItemUnit>& items) {
    uint32_t medals = 0;
    for (const ItemUnit& item : items) {
        ItemsManager::instance().AddItem(item.nExcelID1, item.nNum2);
        if (item.nExcelID1 == ItemExcelID::MEDAL) medals = item.nNum2;
    }
    Redraw(PrefabName::GuildInfoWin);
    Redraw(PrefabName::GuildDonateWin);
    if (medals > 0) return PromptUntilTapped(MB_TEXT::GUILD_DONATE_OK, points, medals);
    PromptUntilTapped(MB_TEXT::GUILD_DONATE_OK_NO_MEDAL, points);
}

bool IsUnopened(const RechargeGuildAward& gift) { return gift.bFetched3 == 0; }

}  // namespace

COMPONENT(GuildManager);

float ZelCmn::CalcGuildTechAdd(PropertyType property) {
    const GuildManager* guild = GuildManager::existing();
    const auto tech = static_cast<uint32_t>(property);
    return guild ? GetGuildTechInfo(tech, guild->GetGuildTechInfo(tech).nLevel2).Effect : 0;
}

void GuildManager::OnStart() {
    ReqControlAllianceGift();
    ReqGuildTechInfo(false);
}

void GuildManager::Start() {
    OnStart();
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    if (player.AllianceID == 0) return;
    asked_after_reconnect_ = player.AllianceName;
    AskForMyPostAgain();
}

// Which window a reply is to open is noted only for a request that went out: no reply answers one that did not, and a
// later reply, such as a page asked for from the alliance's own window, must not open another window over it.
void GuildManager::OpenGuildWin() {
    if (CommonData::player_online_info.AllianceID == 0) {
        if (!ReqGuildList(0, item_num_max, false)) return;
        OpenCreateGuildWin = true;
    } else {
        ReqMyGuildMemberData();
        ShowApplyData(false);
        ReqGuildList(0, item_num_max, false);
        if (!ReqMyGuildData()) return;
        OpenGuildInfoWin = true;
        GetCommentMaxID();
    }
    LoadingManager::instance().ShowLoading();
}

void GuildManager::SetMyGuildName(const std::string& name) {
    my_guild_info.szGuildName3 = name;
    NoteMyAlliance(CommonData::player_online_info.AllianceID, name);
}

const GuildRight& GuildManager::MyRights() const {
    return ZelCmn::GetGuildRight(static_cast<uint32_t>(my_guild_info.nSelfPosition13));
}

bool GuildManager::SortMemberList(const GuildMemberUnit& a, const GuildMemberUnit& b) {
    if (a.nPosition4 != b.nPosition4) return a.nPosition4 < b.nPosition4;
    if (std::max(a.nLastLoginTime7, b.nLastLoginTime7) > kSecondsPerDay) return a.nLastLoginTime7 < b.nLastLoginTime7;
    return a.nDev5 > b.nDev5;
}

bool GuildManager::ReqGuildList(uint32_t page, uint32_t page_size, bool show_loading) {
    return RequestPage(CTS_GAMECMD_GET_GUILD_LIST_T{.nPage3 = page, .nPageSize4 = page_size}, show_loading);
}

// The list of alliances is also asked as the lord's own alliance opens, before a window shows it.
bool GuildManager::AlliancesRefused(int32_t result) {
    const bool opening = std::exchange(OpenCreateGuildWin, false);
    if (!Refused(
            result, {},
            opening ? Afterwards{} : Afterwards{.shown_in = {PrefabName::GuildCreateWin, PrefabName::GuildInfoWin}})) {
        OpenCreateGuildWin = opening;
        return false;
    }
    return true;
}

void GuildManager::ReqGuildListRst(const GuildPage& reply) {
    if (AlliancesRefused(reply.head.nRst1)) return;
    guild_num_max = reply.head.nTotalNum2;
    guild_list = reply.units;
    guild_v2_list.clear();
    ShowGuildList();
}

void GuildManager::ReqGuildListV2Rst(const GuildPageV2& reply) {
    if (AlliancesRefused(reply.head.nRst1)) return;
    guild_num_max = reply.head.nTotalNum2;
    guild_v2_list = reply.units;
    ShowGuildList();
}

void GuildManager::ShowGuildList() {
    if (std::exchange(OpenCreateGuildWin, false)) {
        GuildCreateWin::OpenWindow();
        LoadingManager::instance().HideLoading();
    }
    Redraw(PrefabName::GuildCreateWin, true);
    Redraw(PrefabName::GuildInfoWin, true);
}

void GuildManager::SearchGuild(const std::string& guild_name) {
    SendAndAwait(CTS_GAMECMD_SEARCH_GUILD_T{.szName4 = guild_name});
}

void GuildManager::SearchGuildRst(const GuildSearchList& reply) {
    if (Refused(reply.head.nRst1)) return;
    search_guild_list = reply.units;
    Redraw(PrefabName::GuildCreateWin, true);
}

void GuildManager::ShowGuildDetailWin(uint64_t guild_id) {
    SendAndAwait(CTS_GAMECMD_GET_GUILD_CARD_T{.nGuildID3 = guild_id});
}

void GuildManager::ShowGuildDetailWinRst(ByteView reply) {
    WireReader reader(reply);
    const auto result = reader.Read<int32_t>();
    if (!result) return;
    // The list was drawn before the alliance was disbanded.
    if (Refused(*result, {{kNotInGuild, MB_TEXT::ALLIANCE_NO_LONGER_EXISTS, Refusal::Gone}},
                {.ask_again = [this] { AskForTheListAgain(); }})) {
        return;
    }
    const auto card = reader.Read<GuildCard>();
    if (!card) return;
    if (auto* window = GuildCardWin::OpenWindow()) window->InitialData(*card);
}

void GuildManager::ApplyJoinGuild(uint64_t guild_id) { SendAndAwait(CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = guild_id}); }

void GuildManager::ApplyJoinGuildRst(const STC_GAMECMD_JOIN_GUILD_T& reply) {
    using enum STC_GAMECMD_JOIN_GUILD_T::enum_rst;
    if (reply.nRst1 == RST_IN_GUILD) return AlreadyInAlliance();
    if (Refused(reply.nRst1,
                {{RST_GUILD_FULL, MB_TEXT::OTHER_GUILD_FULL},
                 {RST_NO_GUILD, MB_TEXT::ALLIANCE_NO_LONGER_EXISTS, Refusal::Gone},
                 {RST_APPLIED, MB_TEXT::ALREADY_APPLIED_TO_ALLIANCE, Refusal::Gone}},
                {.ask_again = [this] { AskForTheListAgain(); }})) {
        return;
    }
    Prompt(MB_TEXT::APPLY_SUCCESS);
    RefreshDataAfterApply(true, reply.nGuildID2);
}

void GuildManager::CancelApplyJoinGuild(uint64_t guild_id) {
    SendAndAwait(CTS_GAMECMD_CANCEL_JOIN_GUILD_T{.nGuildID3 = guild_id});
}

void GuildManager::CancelApplyJoinGuildRst(const STC_GAMECMD_CANCEL_JOIN_GUILD_T& reply) {
    if (!Refused(reply.nRst1)) RefreshDataAfterApply(false, reply.nGuildID2);
}

void GuildManager::RefreshDataAfterApply(bool apply, uint64_t guild_id) {
    const auto mark = [&](auto& list) {
        for (auto& guild : list) {
            if (guild.nGuildID1 == guild_id) guild.bApplyJoin11 = apply;
        }
    };
    mark(guild_list);
    mark(guild_v2_list);
    mark(search_guild_list);
    Redraw(PrefabName::GuildCreateWin);
    Close(PrefabName::GuildCardWin);
}

// A chief has taken him in, whether he applied in this game or before it, here or elsewhere: what he saw of the
// alliances he might join has ended, and he is told which alliance took him once its record comes. The record may be
// refused, or lost with the link, so the wait for it is short, and then the list he saw names the alliance where it
// shows it. The map follows at once, named by that list, so that a record refused or lost leaves no card offering an
// attack on a fellow; where no list names it, a refused record is asked for once more.
void GuildManager::BeAgreedApply(const STC_GAMECMD_IN_GUILD_T& notice) {
    TellWelcome();
    for (const char* window : kAlliancelessWindows) Close(window);
    my_guild_info.nGuildID1 = notice.nGuildID1;
    const std::string listed_name = ListedName(notice.nGuildID1);
    if (CommonData::player_online_info.AllianceID != notice.nGuildID1) NoteMyAlliance(notice.nGuildID1, listed_name);
    ReqGuildTechInfo(false);
    const uint32_t number = ++welcomes_;
    welcome_ = Welcome{.listed_name = listed_name, .number = number};
    if (ReqMyGuildData()) {
        After(kRecordWait, [this, number] {
            if (welcome_ && welcome_->number == number) TellWelcome();
        });
    } else {
        TellWelcome();
    }
    SoldierManager::instance().UploadArmyShadow();
}

void GuildManager::TellWelcome(const std::string& record_name) {
    if (!welcome_) return;
    const std::string name = record_name.empty() ? std::move(welcome_->listed_name) : record_name;
    welcome_.reset();
    if (name.empty()) return Prompt(MB_TEXT::ACCEPTED_INTO_AN_ALLIANCE);
    Prompt(MB_TEXT::ACCEPTED_INTO_ALLIANCE, name);
}

// An alliance that took him in from no list is known by its number alone until its record names it, and till then the
// map's cards take his fellows for foes: a refused record is asked for once more, a little later.
void GuildManager::AskForTheNameOnceMore() {
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    const uint64_t id = player.AllianceID;
    if (id == 0 || !player.AllianceName.empty() || std::exchange(name_asked_again_, id) == id) return;
    After(kRecordRetry, [this, id] {
        const CMN_PLAYER_CARD_INFO& now = CommonData::player_online_info;
        if (now.AllianceID == id && now.AllianceName.empty()) ReqMyGuildData();
    });
}

// As a list the player has seen names it; empty where none does.
std::string GuildManager::ListedName(uint64_t guild_id) const {
    const auto in = [guild_id](const auto& list) {
        const auto guild = std::ranges::find_if(list, [&](const auto& each) { return each.nGuildID1 == guild_id; });
        return guild == list.end() ? std::string() : std::string(guild->szGuildName3);
    };
    std::string name = in(guild_list);
    if (name.empty()) name = in(guild_v2_list);
    if (name.empty()) name = in(search_guild_list);
    return name;
}

void GuildManager::CreateGuild(const std::string& guild_name) {
    founding_name_ = guild_name;
    SendAndAwait(CTS_GAMECMD_CREATE_GUILD_T{.szGuildName4 = guild_name});
}

void GuildManager::CreateGuildRst(const STC_GAMECMD_CREATE_GUILD_T& reply) {
    using enum STC_GAMECMD_CREATE_GUILD_T::enum_rst;
    if (reply.nRst1 == RST_IN_GUILD) return AlreadyInAlliance();
    if (Refused(reply.nRst1, {{RST_NAME_INVALID, MB_TEXT::BAD_CHAR},
                              {RST_GOLD, MB_TEXT::GOLD_NOT_ENOUGH},
                              {RST_NAME_DUP, MB_TEXT::GUILD_NAME_DUPLICATE}})) {
        return;
    }
    PlayerInfoManager::instance().SubRes(RESOURCE_TYPE::GOLD, reply.nGold3);
    // Named as he typed it, so that the map's cards name it before, or without, the alliance's record.
    NoteMyAlliance(reply.nGuildID2, founding_name_);
    Close(PrefabName::GuildCreateWin);
    OpenGuildWin();
}

// A chief cannot leave: the question goes as his post becomes the chief's.
void GuildManager::QuitGuild(Component* asker) {
    Confirm(
        asker, Text(MB_TEXT::SURE_QUIT_GUILD), [this] { SureQuitGuild(); },
        [this] { return my_guild_info.nSelfPosition13 != GuildPost::guild_position_chief; });
}

void GuildManager::SureQuitGuild() { SendAndAwait(CTS_GAMECMD_EXIT_GUILD_T{}); }

void GuildManager::QuitGuildRst(const STC_GAMECMD_EXIT_GUILD_T& reply) {
    using enum STC_GAMECMD_EXIT_GUILD_T::enum_rst;
    if (!Refused(reply.nRst1,
                 {{RST_LEADER, MB_TEXT::CHIEF_CANNOT_LEAVE, Refusal::Gone},
                  {RST_NO_GUILD, Refusal::NotInAlliance},
                  {RST_JUST_JOIN, MB_TEXT::GUILD_QUIT_AFTER24HOURS},
                  {RST_IN_GUILDWAR, MB_TEXT::CAN_NOT_LEAVE_ALLIANCE_ALLIANCEWAR},
                  {RST_IN_GLOBAL_MINE, MB_TEXT::CAN_NOT_LEAVE_ALLIANCE_IN_CRYSTAL}},
                 {.ask_again = [this] { AskForMyPostAgain(); }})) {
        LeaveAndSay();
    }
}

void GuildManager::DismissGuild(Component* asker) {
    Confirm(asker, Text(MB_TEXT::SURE_DISMISS_GUILD), [this] { SureDismissGuild(); });
}

void GuildManager::SureDismissGuild() { SendAndAwait(CTS_GAMECMD_DISMISS_GUILD_T{}); }

void GuildManager::DismissGuildRst(const STC_GAMECMD_DISMISS_GUILD_T& reply) {
    using enum STC_GAMECMD_DISMISS_GUILD_T::enum_rst;
    if (!Refused(reply.nRst1, {{RST_IN_GUILDWAR, MB_TEXT::CAN_NOT_DISMISS_ALLIANCE_ALLIANCEWAR},
                               {RST_IN_GLOBAL_MINE, MB_TEXT::CAN_NOT_DISMISS_ALLIANCE_IN_CRYSTAL}})) {
        LeaveAndSay();
    }
}

// He left or disbanded it himself, and the realm has done it: the windows that close with it do not say so alone.
void GuildManager::LeaveAndSay() {
    const std::string alliance = CommonData::player_online_info.AllianceName;
    Leave();
    if (alliance.empty()) return Prompt(MB_TEXT::YOU_NOT_IN_GUILD);
    Prompt(MB_TEXT::NO_LONGER_IN_ALLIANCE, alliance);
}

// The realm has him in an alliance that the client did not know of: its window takes the place of the founder's.
void GuildManager::AlreadyInAlliance() {
    Prompt(MB_TEXT::ALREADY_IN_ALLIANCE);
    for (const char* window : kAlliancelessWindows) Close(window);
    if (ReqMyGuildData()) OpenGuildInfoWin = true;
}

// The member reply redraws the alliance window with the post that the alliance's record brings.
void GuildManager::AskForMyPostAgain() {
    ReqMyGuildData();
    ReqMyGuildMemberData();
}

void GuildManager::AskForTheListAgain() {
    Close(PrefabName::GuildCardWin);
    ReqGuildList(0, item_num_max, false);
}

void GuildManager::BeFiredFromGuild() { LeftByAnother(CommonData::player_online_info.AllianceName); }

// An alliance that took him in and let him go before any list or record named it is known only as one that did.
void GuildManager::LeftByAnother(std::string alliance) {
    const bool untold_welcome = welcome_.has_value();
    Leave();
    if (!alliance.empty()) return Warn(MB_TEXT::LEFT_ALLIANCE, alliance);
    Warn(untold_welcome ? MB_TEXT::ACCEPTED_AND_NO_LONGER_IN_ALLIANCE : MB_TEXT::YOU_NOT_IN_GUILD);
}

void GuildManager::RefusedAsInNone(MB_TEXT text) {
    if (asked_after_reconnect_ && !asked_after_reconnect_->empty()) {
        return LeftByAnother(*std::exchange(asked_after_reconnect_, std::nullopt));
    }
    Leave();
    Warn(text);
}

void GuildManager::Leave() {
    NoteMyAlliance(0, "");
    my_guild_info = {};
    guild_tech_map.clear();
    member_list.clear();
    apply_list.clear();
    event_list.clear();
    guild_comment_list.clear();
    gift_list.clear();
    war_situation_list.clear();
    guild_event_max = total_comment_num = comment_max_id = 0;
    war_situation = gift_claim = have_gift = false;
    post_refused_.clear();
    name_asked_again_ = 0;
    asked_after_reconnect_.reset();
    // An acceptance still waiting to be told ends with the alliance that took him.
    welcome_.reset();
    // The alliance's chat lines stay: what was said there can still be read.
    for (const char* window : kAllianceWindows) Close(window);
    // The troops chosen for a stage of the alliance's instance, whose map has closed, or to reinforce or rescue a
    // fellow who is no friend.
    SoldierDeployWin::CloseIn(COMBAT_TYPE::combat_type_elite_challenge);
    SoldierDeployWin::CloseHelpForFormerFellows();
    MarketManager::instance().ForgetAllianceDeals();
    SoldierManager::instance().UploadArmyShadow();
    MarchManager::instance().GetAllianceWarSituation();
}

bool GuildManager::ReqMyGuildData() { return SendRequest(CTS_GAMECMD_GET_GUILD_INFO_T{}); }

void GuildManager::ReqMyGuildDataRst(ByteView reply) {
    const bool open = std::exchange(OpenGuildInfoWin, false);
    WireReader reader(reply);
    const auto result = reader.Read<int32_t>();
    // He was expelled, or the alliance was disbanded, while the link was down and no notice of it could come.
    if (result == kNotInGuild && asked_after_reconnect_) {
        return LeftByAnother(*std::exchange(asked_after_reconnect_, std::nullopt));
    }
    // Asked as the alliance opens, and after a change of post or on joining, when its window may be closed.
    if (!result || Refused(*result, {{kNotInGuild, Refusal::NotInAlliance}},
                           open ? Afterwards{} : Afterwards{.shown_in = {PrefabName::GuildInfoWin}})) {
        if (result && *result != kNotInGuild) AskForTheNameOnceMore();
        return TellWelcome();
    }
    const auto guild = reader.Read<GuildUnit>();
    if (!guild) return TellWelcome();
    const GuildPost known = my_guild_info.nGuildID1 == guild->nGuildID1 ? my_guild_info.nSelfPosition13 : GuildPost{};
    my_guild_info = *guild;
    if (std::exchange(asked_after_reconnect_, std::nullopt)) SayIfTheLeadPassed(known, *guild);
    NoteMyAlliance(guild->nGuildID1, guild->szGuildName3);
    TellWelcome(guild->szGuildName3);
    if (!open) return;
    if (auto* window = GuildInfoWin::OpenWindow()) window->InitialData(true);
    LoadingManager::instance().HideLoading();
}

void GuildManager::ReqMyGuildMemberData() { SendRequest(CTS_GAMECMD_GET_GUILD_MEMBER_T{}); }

void GuildManager::ReqMyGuildMemberDataRst(const GuildMemberList& reply) {
    // Asked as the alliance opens, and again after each change of its members; the post changes refused meanwhile wait
    // for it to be told, whatever window is open, and without it say what is true whichever the reason.
    const std::vector<uint64_t> refused = TakePostRefusals();
    if (Refused(reply.head.nRst1, {{kNotInGuild, Refusal::NotInAlliance}},
                refused.empty() ? Afterwards{.shown_in = {PrefabName::GuildInfoWin, PrefabName::GuildMemberWin}}
                                : Afterwards{.otherwise = MB_TEXT::LEFT_OR_POST_NO_LONGER_ALLOWS})) {
        return;
    }
    my_guild_info.nMemberNum10 = reply.head.nNum2;
    member_list = reply.units;
    std::ranges::stable_sort(member_list, SortMemberList);
    Redraw(PrefabName::GuildInfoWin);
    ZelCmn::SendMessage(PrefabName::GuildMemberWin, "RefreshData");
    if (!refused.empty()) SayWhyThePostsWereRefused(refused);
}

std::vector<uint64_t> GuildManager::TakePostRefusals() {
    std::vector<uint64_t> members;
    for (const PostRefusal& refusal : std::exchange(post_refused_, {})) {
        if (refusal.give_ups == LoadingManager::instance().GiveUps()) members.push_back(refusal.member);
    }
    return members;
}

// The members asked after a refused post change have not come: the refusal says what is true without them.
void GuildManager::MembersNeverCame(uint32_t number) {
    const auto refusal = std::ranges::find(post_refused_, number, &PostRefusal::number);
    if (refusal == post_refused_.end()) return;
    const bool same_link = refusal->give_ups == LoadingManager::instance().GiveUps();
    post_refused_.erase(refusal);
    if (same_link) Prompt(MB_TEXT::LEFT_OR_POST_NO_LONGER_ALLOWS);
}

// One notice tells every reason, each once, as a second would take the place of the first.
void GuildManager::SayWhyThePostsWereRefused(const std::vector<uint64_t>& members) const {
    std::vector<std::string> reasons;
    for (const uint64_t member : members) {
        const bool left = std::ranges::find(member_list, member, &GuildMemberUnit::nAccountID1) == member_list.end();
        std::string reason = Text(left ? MB_TEXT::GUILD_HAVE_NO_THIS_MEMBER : MB_TEXT::POST_NO_LONGER_ALLOWS);
        if (std::ranges::find(reasons, reason) == reasons.end()) reasons.push_back(std::move(reason));
    }
    ZelCmn::ShowPromptWindow(true, fmt::to_string(fmt::join(reasons, "\n")));
}

void GuildManager::ShowApplyData(bool open_win) {
    SendAndAwait(CTS_GAMECMD_GET_GUILD_JOIN_EVENT_T{});
    OpenGuildApplyWin = open_win;
}

void GuildManager::ShowApplyDataRst(const GuildApplyList& reply) {
    const bool open = std::exchange(OpenGuildApplyWin, false);
    // Asked as the alliance opens, and after an applicant is answered, as well as by the Applicants button.
    if (Refused(reply.head.nRst1, {{kNotInGuild, Refusal::NotInAlliance}},
                open ? Afterwards{} : Afterwards{.shown_in = {PrefabName::GuildApplyWin}})) {
        return;
    }
    apply_list = reply.units;
    if (!open) return ZelCmn::SendMessage(PrefabName::GuildApplyWin, "InitialData");
    if (auto* window = GuildApplyWin::OpenWindow()) window->InitialData();
}

void GuildManager::AgreeJoinGuild(uint64_t account_id) {
    SendAndAwait(CTS_GAMECMD_ACCEPT_GUILD_MEMBER_T{.nMemberID3 = account_id});
}

void GuildManager::AgreeJoinGuildRst(const STC_GAMECMD_ACCEPT_GUILD_MEMBER_T& reply) {
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    using enum STC_GAMECMD_ACCEPT_GUILD_MEMBER_T::enum_rst;
    if (reply.nRst1 == RST_NO_RIGHT) Close(PrefabName::GuildApplyWin);
    if (Refused(reply.nRst1,
                {{RST_MEMBER_FULL, MB_TEXT::MY_GUILD_FULL},
                 {RST_NO_GUILD, Refusal::NotInAlliance},
                 {RST_NO_APPLY, MB_TEXT::APPLICATION_WITHDRAWN, Refusal::Gone},
                 {RST_NO_RIGHT, MB_TEXT::POST_NO_LONGER_ALLOWS, Refusal::Gone}},
                {.ask_again = [this] {
                    ShowApplyData(false);
                    AskForMyPostAgain();
                }})) {
        return;
    }
    ReqMyGuildMemberData();
    DeleteFromApplyList(reply.nMemberID2);
    RenewMapCards();
}

void GuildManager::RefuseJoinGuild(uint64_t account_id) {
    SendAndAwait(CTS_GAMECMD_REFUSE_JOIN_GUILD_T{.nAccountID3 = account_id});
}

void GuildManager::RefuseJoinGuildRst(const STC_GAMECMD_REFUSE_JOIN_GUILD_T& reply) {
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    using enum STC_GAMECMD_REFUSE_JOIN_GUILD_T::enum_rst;
    if (reply.nRst1 == RST_NO_RIGHT) Close(PrefabName::GuildApplyWin);
    if (Refused(reply.nRst1, {{RST_NO_RIGHT, MB_TEXT::POST_NO_LONGER_ALLOWS, Refusal::Gone}},
                {.ask_again = [this] { AskForMyPostAgain(); }})) {
        return;
    }
    DeleteFromApplyList(reply.nAccountID2);
}

void GuildManager::DeleteFromApplyList(uint64_t account_id) {
    std::erase_if(apply_list, [&](const GuildJoinEvent& lord) { return lord.nAccountID1 == account_id; });
    ZelCmn::SendMessage(PrefabName::GuildApplyWin, "InitialData");
}

void GuildManager::FireFromGuild(uint64_t account_id) {
    SendAndAwait(CTS_GAMECMD_EXPEL_GUILD_MEMBER_T{.nMemberID3 = account_id});
}

void GuildManager::FireFromGuildRst(const STC_GAMECMD_EXPEL_GUILD_MEMBER_T& reply) {
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    using enum STC_GAMECMD_EXPEL_GUILD_MEMBER_T::enum_rst;
    // He has left, or the two posts no longer let the player expel him (his own fell, or the member's rose): the
    // member window shows what is no longer so, and both posts are asked again.
    if (reply.nRst1 == RST_MEMBER_NOT_IN || reply.nRst1 == RST_NO_RIGHT) Close(PrefabName::GuildMemberWin);
    if (Refused(reply.nRst1,
                {{RST_MEMBER_NOT_IN, MB_TEXT::GUILD_HAVE_NO_THIS_MEMBER, Refusal::Gone},
                 {RST_NO_RIGHT, MB_TEXT::EXPEL_NO_LONGER_ALLOWED, Refusal::Gone},
                 {RST_JUST_JOIN, MB_TEXT::GUILD_FIRE_AFTER24HOURS},
                 {RST_IN_GUILDWAR, MB_TEXT::CAN_NOT_KICK_ALLIANCE_ALLIANCEWAR},
                 {RST_IN_GLOBAL_MINE, MB_TEXT::CAN_NOT_KICK_MEMBER_IN_CRYSTAL}},
                {.ask_again = [this] { AskForMyPostAgain(); }})) {
        return;
    }
    DeleteFromMemberList(reply.nMemberID2);
    if (my_guild_info.nMemberNum10 > 0) --my_guild_info.nMemberNum10;
    Redraw(PrefabName::GuildInfoWin);
    Close(PrefabName::GuildMemberWin);
    MarchManager::instance().GetAllianceWarSituation();
    RenewMapCards();
}

void GuildManager::DeleteFromMemberList(uint64_t account_id) {
    std::erase_if(member_list, [&](const GuildMemberUnit& member) { return member.nAccountID1 == account_id; });
}

void GuildManager::SetPost(uint64_t member_id, GuildPost post) {
    if (SendAndAwait(CTS_GAMECMD_SET_GUILD_POSITION_T{.nMemberID3 = member_id, .nPosition4 = post})) {
        posted_ = member_id;
    }
}

void GuildManager::SetPostRst(const STC_GAMECMD_SET_GUILD_POSITION_T& reply) {
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    using enum STC_GAMECMD_SET_GUILD_POSITION_T::enum_rst;
    // One answer for a member who has left and for a post that no longer allows it: the members, asked again, tell
    // which (SayWhyThePostWasRefused).
    if (reply.nRst1 == RST_NO_RIGHT) {
        Close(PrefabName::GuildMemberWin);
        const uint32_t number = ++post_refusals_;
        post_refused_.push_back(
            {.member = std::exchange(posted_, 0), .give_ups = LoadingManager::instance().GiveUps(), .number = number});
        After(kMembersWait, [this, number] { MembersNeverCame(number); });
        return AskForMyPostAgain();
    }
    if (Refused(reply.nRst1, {{RST_FULL, MB_TEXT::GUILD_POST_IS_FULL}},
                {.ask_again = [this] { AskForMyPostAgain(); }})) {
        return;
    }
    ModifyPost(reply.nMemberID2, reply.nPosition3);
    Close(PrefabName::GuildMemberWin);
    Redraw(PrefabName::GuildInfoWin);
}

void GuildManager::ModifyPost(uint64_t account_id, GuildPost post) {
    const auto member = std::ranges::find(member_list, account_id, &GuildMemberUnit::nAccountID1);
    if (member != member_list.end()) member->nPosition4 = post;
}

void GuildManager::BeChangedPost(const STC_GAMECMD_NEW_GUILD_POSITION_T& notice) {
    const bool handed_the_lead = notice.nPosition1 == GuildPost::guild_position_chief &&
                                 my_guild_info.nSelfPosition13 != GuildPost::guild_position_chief;
    my_guild_info.nSelfPosition13 = notice.nPosition1;
    ModifyPost(CommonData::player_online_info.AccountID, notice.nPosition1);
    Redraw(PrefabName::GuildInfoWin);
    ZelCmn::SendMessage(PrefabName::GuildMemberWin, "RefreshData");
    // The one who handed it over is told by his own answer; the heir learns it only from this. The alliance's own
    // record is fetched only when its window opens: the player's card has carried its name since the login. The old
    // chief has a new post too, which only the members bring.
    if (!handed_the_lead) return;
    Prompt(MB_TEXT::YOU_NOW_LEAD, CommonData::player_online_info.AllianceName);
    ReqMyGuildMemberData();
}

// The lead passed to him, or from him, while the link was down and no word of it could come: he is told now, as he
// would have been then. A post that was not known yet tells nothing.
void GuildManager::SayIfTheLeadPassed(GuildPost known, const GuildUnit& guild) {
    constexpr GuildPost kChief = GuildPost::guild_position_chief;
    if (known == GuildPost{} || (known == kChief) == (guild.nSelfPosition13 == kChief)) return;
    if (guild.nSelfPosition13 == kChief) return Prompt(MB_TEXT::YOU_NOW_LEAD, std::string(guild.szGuildName3));
    Prompt(MB_TEXT::ALLIANCE_NOW_LED_BY, std::string(guild.szLeaderName6));
}

void GuildManager::AbdicateChief(const std::string& szname) {
    if (SendAndAwait(CTS_GAMECMD_ABDICATE_GUILD_T{.szMemberName4 = szname})) heir_ = szname;
}

void GuildManager::AbdicateChiefRst(const STC_GAMECMD_ABDICATE_GUILD_T& reply) {
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    using enum STC_GAMECMD_ABDICATE_GUILD_T::enum_rst;
    if (reply.nRst1 == RST_NOT_LEADER || reply.nRst1 == RST_MEMBER_NOT_IN) {
        Close(PrefabName::GuildAbdicateWin);
        Close(PrefabName::GuildMemberWin);
    }
    if (Refused(reply.nRst1,
                {{RST_MEMBER_NOT_IN, MB_TEXT::GUILD_HAVE_NO_THIS_MEMBER, Refusal::Gone},
                 {RST_NOT_LEADER, MB_TEXT::POST_NO_LONGER_ALLOWS, Refusal::Gone}},
                {.ask_again = [this] { AskForMyPostAgain(); }})) {
        return;
    }
    my_guild_info.nSelfPosition13 = GuildPost::guild_position_member;
    Close(PrefabName::GuildMemberWin);
    Close(PrefabName::GuildInfoWin);
    // The lead cannot be taken back: the closing windows alone would not say that it has passed.
    if (const std::string heir = std::exchange(heir_, {}); !heir.empty()) Prompt(MB_TEXT::ALLIANCE_NOW_LED_BY, heir);
}

void GuildManager::SaveGuildIntro(const std::string& content) {
    GuildIntro = content;
    SendAndAwait(CTS_GAMECMD_SET_GUILD_INTRO_T{.szIntroduction4 = content});
}

void GuildManager::SaveGuildIntroRst(const STC_GAMECMD_SET_GUILD_INTRO_T& reply) {
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    if (Refused(reply.nRst1)) return;
    my_guild_info.szIntro16 = GuildIntro;
    Redraw(PrefabName::GuildInfoWin);
    Close(PrefabName::GuildIntroWin);
}

void GuildManager::ReqGuildEvent(uint32_t type, uint32_t page, uint32_t page_size, bool show_loading) {
    RequestPage(CTS_GAMECMD_GET_GUILD_EVENT_T{.nEventType3 = type, .nPage4 = page, .nPageSize5 = page_size},
                show_loading);
}

void GuildManager::ReqGuildEventRst(const GuildEventPage& reply) {
    if (Refused(reply.head.nRst1, {{kNotInGuild, Refusal::NotInAlliance}}, {.shown_in = {PrefabName::GuildInfoWin}})) {
        return;
    }
    guild_event_max = reply.head.nTotalNum2;
    event_list = reply.units;
    Redraw(PrefabName::GuildInfoWin, true);
}

bool GuildManager::HasUnseenComments() const {
    return static_cast<uint32_t>(Services().store.GetInt(kSeenCommentKey)) < comment_max_id;
}

void GuildManager::GetCommentMaxID() { SendAndAwait(CTS_GAMECMD_GET_GUILD_COMMENT_MAX_ID_T{}); }

void GuildManager::GetCommentMaxIDRst(const STC_GAMECMD_GET_GUILD_COMMENT_MAX_ID_T& reply) {
    // Only the mark of unread posts on the alliance's window depends on it.
    if (Refused(reply.nRst1, {}, {.shown_in = {PrefabName::GuildInfoWin}})) return;
    comment_max_id = reply.nMaxID2;
    ZelCmn::SendMessage(PrefabName::GuildInfoWin, "RefreshCommentWarn");
}

void GuildManager::GetComment(uint32_t page, uint32_t pagesize) {
    SendAndAwait(CTS_GAMECMD_GET_GUILD_COMMENT_T{.nPage3 = page, .nPageSize4 = pagesize});
}

void GuildManager::GetCommentRst(const GuildCommentPage& reply) {
    if (Refused(reply.head.nRst1, {{kNotInGuild, Refusal::NotInAlliance}})) return;
    total_comment_num = reply.head.nTotalNum2;
    guild_comment_list = reply.units;
    for (const GuildComment& comment : reply.units) comment_max_id = std::max(comment_max_id, comment.nID4);
    Services().store.SetInt(kSeenCommentKey, static_cast<int32_t>(comment_max_id));
    ZelCmn::SendMessage(PrefabName::GuildCommentWin,
                        std::exchange(reset_comment, true) ? "InitialData" : "RefreshData");
}

void GuildManager::AddComment(const std::string& comment) {
    SendAndAwait(CTS_GAMECMD_ADD_GUILD_COMMENT_T{.szText4 = comment});
}

void GuildManager::AddCommentRst(const STC_GAMECMD_ADD_GUILD_COMMENT_T& reply) {
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    if (Refused(reply.nRst1, {{kNotInGuild, Refusal::NotInAlliance}})) return;
    ReloadBoard();
}

void GuildManager::DeleteComment(uint32_t ID) { SendAndAwait(CTS_GAMECMD_DEL_GUILD_COMMENT_T{.nID3 = ID}); }

void GuildManager::DeleteCommentRst(const STC_GAMECMD_DEL_GUILD_COMMENT_T& reply) {
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    if (Refused(reply.nRst1)) return;
    reset_comment = false;
    ReloadBoard();
}

void GuildManager::GetGiftStatus() { SendAndAwait(CTS_GAMECMD_CAN_FETCH_RECHARGE_GUILD_AWARD_T{}); }

void GuildManager::GetGiftStatusRst(const STC_GAMECMD_CAN_FETCH_RECHARGE_GUILD_AWARD_T& reply) {
    // Asked as the alliance's window opens, which shows it as a badge.
    if (Refused(reply.nRst1, {}, {.shown_in = {PrefabName::GuildInfoWin}})) return;
    gift_claim = reply.bCanFetch2 == 1;
    ZelCmn::SendMessage(PrefabName::GuildInfoWin, "RefreshGiftPrompt");
}

void GuildManager::GetGiftList(bool openwin) {
    SendAndAwait(CTS_GAMECMD_GET_RECHARGE_GUILD_AWARD_T{});
    OpenGuildGiftWin = openwin;
}

void GuildManager::GetGiftListRst(const GuildGiftList& reply) {
    // Asked also after a gift is opened, when the list may have closed.
    if (Refused(reply.head.nRst1, {{kNotInGuild, Refusal::NotInAlliance}},
                OpenGuildGiftWin ? Afterwards{} : Afterwards{.shown_in = {PrefabName::GuildGiftWin}})) {
        OpenGuildGiftWin = false;
        return;
    }
    gift_list = reply.units;
    for (RechargeGuildAward& gift : gift_list) gift.end_time = DataConvert::DateTimeToInt() + gift.nLeftTime2;
    have_gift = std::ranges::any_of(gift_list, IsUnopened);
    if (!OpenGuildGiftWin) return;
    if (auto* window = GuildGiftWin::OpenWindow()) window->InitialData();
}

void GuildManager::ClaimAllianceGift(uint64_t event_id) {
    SendAndAwait(CTS_GAMECMD_FETCH_RECHARGE_GUILD_AWARD_T{.nEventID3 = event_id});
}

void GuildManager::ClaimAllianceGiftRst(const GuildGiftContents& reply) {
    if (RefusedAfterLeavingTheAlliance(reply.head.nRst1)) return;
    // Opened on another device, or run out as it was tapped: the list shows what is left. Whatever the code, the box
    // was not opened; one whose items cannot all be held stays to be opened later.
    constexpr int32_t kHeldTooMany = -11;
    if (Refused(reply.head.nRst1,
                {{kHeldTooMany, MB_TEXT::ALLIANCE_GIFT_HELD_TOO_MANY}, {Refusal::kEveryOtherCode, Refusal::Gone}},
                {.ask_again = [this] { GetGiftList(GuildGiftWin::Find() != nullptr); }})) {
        return;
    }
    for (const ItemUnit& item : reply.units) ItemsManager::instance().AddItem(item.nExcelID1, item.nNum2);
    if (!reply.units.empty()) ZelCmn::SendMessage(PrefabName::GuildGiftWin, "ShowGiftResult", reply.units.front());
    SetAllianceGiftClaim(reply.head.nEventID2);
}

void GuildManager::SetAllianceGiftClaim(uint64_t event_id) {
    for (RechargeGuildAward& gift : gift_list) {
        if (gift.nEventID1 == event_id) gift.bFetched3 = 1;
    }
    ZelCmn::SendMessage(PrefabName::GuildGiftWin, "InitialData");
    GetGiftStatusRst({.bCanFetch2 = std::ranges::any_of(gift_list, IsUnopened)});
}

void GuildManager::SetAllianceGift(uint8_t send_gift) {
    SendAndAwait(CTS_GAMECMD_SET_IS_RECHARGE_GUILD_AWARD_T{.bIsRechageGuildAward3 = send_gift});
}

void GuildManager::SetAllianceGiftRst(const STC_GAMECMD_SET_IS_RECHARGE_GUILD_AWARD_T& reply) {
    if (!Refused(reply.nRst1)) {
        OpenRechargeGuildGift = reply.bIsRechageGuildAward2 == 1;
        gift_switch_known_ = true;
    }
    ShowGiftSwitch();
}

void GuildManager::ReqControlAllianceGift() { SendAndAwait(CTS_GAMECMD_GET_IS_RECHARGE_GUILD_AWARD_T{}); }

void GuildManager::AskForGiftSwitchIfUnknown() {
    if (!gift_switch_known_) ReqControlAllianceGift();
}

void GuildManager::ReqControlAllianceGiftRst(const STC_GAMECMD_GET_IS_RECHARGE_GUILD_AWARD_T& reply) {
    // Asked at login, and again as a window that shows the switch opens while the last answer was refused.
    gift_switch_known_ = false;
    if (Refused(reply.nRst1, {},
                {.shown_in = {PrefabName::GuildInfoWin, PrefabName::GuildGiftWin, PrefabName::RechargeWinApple}})) {
        return;
    }
    gift_switch_known_ = true;
    OpenRechargeGuildGift = reply.bIsRechageGuildAward2 == 1;
    ShowGiftSwitch();
}

void GuildManager::ShowGiftSwitch() {
    ZelCmn::SendMessage(PrefabName::GuildGiftWin, "InitialData");
    ZelCmn::SendMessage(PrefabName::RechargeWinApple, "ShowAllianceGift");
}

void GuildManager::GetAllianceWarSitutation() { SendAndAwait(CTS_GAMECMD_GET_GUILD_COMBAT_STATUS_T{}); }

void GuildManager::GetAllianceWarSitutationRst(const GuildCombatList& reply) {
    if (Refused(reply.head.nRst1, {{kNotInGuild, Refusal::NotInAlliance}})) return;
    war_situation_list = reply.units;
    if (reply.units.empty()) SetWarSituation(false);
    if (auto* window = GuildWarSituationWin::OpenWindow()) window->InitialData();
}

void GuildManager::GetWarSituationStatus() { SendAndAwait(CTS_GAMECMD_IS_GUILD_MEMBER_IN_COMBAT_T{}); }

void GuildManager::GetWarSituationStatusRst(const STC_GAMECMD_IS_GUILD_MEMBER_IN_COMBAT_T& reply) {
    SetWarSituation(reply.bInCombat1 == 1);
}

void GuildManager::SetWarSituation(bool in_combat) {
    war_situation = in_combat;
    ZelCmn::SendMessage(PrefabName::GuildInfoWin, "RefreshWarSituationPrompt");
}

void GuildManager::ReqGuildTechInfo(bool open_donate_win) {
    OpenDonateWin = open_donate_win;
    SendAndAwait(CTS_GAMECMD_GET_GUILD_TECH_T{});
}

void GuildManager::ReqGuildTechInfoRst(ByteView buff) {
    WireReader reader(buff);
    const auto head = reader.Read<STC_GAMECMD_GET_GUILD_TECH_T>();
    if (!head) return;
    // Asked at login too, where a lord in no alliance is refused as a matter of course: only the donations' window,
    // or the Donate button, then depends on it.
    const bool opening = std::exchange(OpenDonateWin, false);
    if (Refused(head->nRst1, {{kNotInGuild, Refusal::NotInAlliance}},
                opening ? Afterwards{} : Afterwards{.shown_in = {PrefabName::GuildDonateWin}})) {
        return;
    }
    my_guild_info.nLevel12 = head->nGuildLevel2;
    my_guild_info.nDev7 = head->nGuildDev3;
    const auto techs = reader.ReadArray<GuildTechUnit>(head->nGuildTechUnitNum4);
    const auto donations = reader.ReadArray<GuildResDonationUnit>(head->nResDonationNum5);
    if (reader.AtEnd()) {
        guild_tech_map.clear();
        for (const GuildTechUnit& tech : *techs) guild_tech_map[tech.nExcelID1] = tech;
        guild_donation_map.clear();
        for (const GuildResDonationUnit& unit : *donations) guild_donation_map[unit.nResType1] = unit;
    }
    // Asked again by an open donations' window at the realm's midnight: it shows the new day's counts.
    if (!opening) return Redraw(PrefabName::GuildDonateWin);
    if (auto* window = GuildDonateWin::OpenWindow()) window->InitialData(true);
}

void GuildManager::DonateGuildUpgrade(RESOURCE_TYPE res_type, uint8_t use_diamond) {
    SendAndAwait(CTS_GAMECMD_GUILD_DONATE_T{.nResType3 = res_type, .bUseDiamond4 = use_diamond});
}

void GuildManager::DonateGuildUpgradeRst(const GuildDonationReply& reply) {
    using enum STC_GAMECMD_GUILD_DONATE_T::enum_rst;
    if (RefusedAfterLeavingTheAlliance(reply.head.nRst1)) return;
    const auto& head = reply.head;
    if (Refused(head.nRst1, {{DIAMOND_NOT_ENOUGH, Refusal::Recharge},
                             {ALLIANCE_TOP_LEVEL, MB_TEXT::ALLIANCE_TOP_LEVEL},
                             {ADD_ITEM_FAIL, MB_TEXT::DONATION_REWARD_HELD_TOO_MANY}})) {
        return;
    }
    ModifyResDonateNum(head.nResType2);
    PayDonation(head.bUseDiamond3 == 1, head.nDiamond8, head.nResType2, head.nResCost7);
    my_guild_info.nLevel12 = head.nLevelCur6;
    my_guild_info.nDev7 = head.nDevCur5;
    ThankForDonation(head.nDevAdd4, reply.units);
}

void GuildManager::DonateGuildTech(uint32_t tech_id, RESOURCE_TYPE res_type, uint8_t use_diamond) {
    SendAndAwait(
        CTS_GAMECMD_GUILD_DONATE_TECH_T{.nResType3 = res_type, .nExcelID4 = tech_id, .bUseDiamond5 = use_diamond});
}

void GuildManager::DonateGuildTechRst(const GuildTechDonationReply& reply) {
    using enum STC_GAMECMD_GUILD_DONATE_TECH_T::enum_rst;
    if (RefusedAfterLeavingTheAlliance(reply.head.nRst1)) return;
    const auto& head = reply.head;
    if (Refused(head.nRst1, {{DIAMOND_NOT_ENOUGH, Refusal::Recharge},
                             {TECH_LEVEL_MAX, MB_TEXT::ALLIANCE_TECH_FULL},
                             {GUILD_LEVEL_LOW, MB_TEXT::GUILD_TECH_LIMIT_LEVEL},
                             {ADD_ITEM_FAIL, MB_TEXT::DONATION_REWARD_HELD_TOO_MANY}})) {
        return;
    }
    ModifyResDonateNum(head.nResType2);
    ModiyGuildTech(head.nExcelID3, head.nLevelCur7, head.nDevCur6);
    PayDonation(head.bUseDiamond4 == 1, head.nDiamond9, head.nResType2, head.nResCost8);
    SoldierManager::instance().UploadArmyShadow();
    ThankForDonation(head.nDevAdd5, reply.units);
}

void GuildManager::ModifyResDonateNum(RESOURCE_TYPE res_type) {
    if (guild_donation_map.contains(res_type)) ++guild_donation_map[res_type].nTimes2;
}

void GuildManager::ModiyGuildTech(uint32_t tech_id, uint32_t level, uint32_t dev) {
    if (guild_tech_map.contains(tech_id)) guild_tech_map[tech_id] = {tech_id, level, dev};
}

GuildTechUnit GuildManager::GetGuildTechInfo(uint32_t tech_id) const {
    return guild_tech_map.contains(tech_id) ? guild_tech_map.at(tech_id) : GuildTechUnit{};
}

}  // namespace ostrevan
