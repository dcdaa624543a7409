/*
 * Builds the alliance windows and their rows, and offers plain functions that open them. Data
 * comes down from GuildManager: a fill method reads the manager's lists and makes rows of them, so
 * the manager has to store an answer before a window is filled. Control goes back up: a button
 * runs a method listed in OPERATIONS, which may check the input or ask for confirmation and then
 * sends a request through the manager. Rows and windows that act on one record keep a copy of it
 * or its id, so a press concerns what was shown when they were filled.
 */
#include "alliance/guild_windows.h"

#include "alliance/guild_manager.h"
#include "alliance/instance/guild_instance_manager.h"
#include "connection/server_time.h"
#include "engine/ui/input.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/widgets.h"
#include "engine/utf8.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/input_checks.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/reward_names.h"
#include "foundation/sound_manager.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/pager.h"
#include "foundation/widgets/row_list.h"
#include "foundation/windows/setting_win.h"
#include "quests/platform/recharge_win_apple.h"
#include "social/bans.h"
#include "social/sns_win.h"
#include "social/write_special_message_win.h"
#include "tables/alliance_tables.h"
#include "tables/item_tables.h"
#include "tables/purchase_tables.h"
#include "tables/reward_text.h"

namespace ostrevan {
namespace {

using enum GuildPost;

// Used both to ask for a page and to cap the rows shown, so the two cannot drift apart; it is 10,
// through item_num_max.
constexpr uint32_t kPageSize = GuildManager::item_num_max;
constexpr size_t kLongestText = 1024;

GuildManager& Guild() { return GuildManager::instance(); }

std::string OutOf(uint32_t part, uint32_t whole) { return Format("{0}/{1}", part, whole); }

// OpenWindow can give null, and then nothing is filled and nobody is told. The arguments must fit
// the window's InitialData, which is checked only where the template is used with that window.
template <class Win>
void Open(const auto&... data) {
    if (Win* window = Win::OpenWindow()) window->InitialData(data...);
}

// Tells the player what is wrong.
bool CheckContent(std::string_view text) {
    // The limit is on utf8::Length, not on bytes: 1024 still passes and 1025 does not. An empty
    // text is refused as well, with a warning of its own.
    const bool fits = !text.empty() && utf8::Length(text) <= kLongestText;
    if (!fits) Warn(text.empty() ? MB_TEXT::CONTENT_IS_NULL : MB_TEXT::CONTENT_TOO_LONG);
    return fits;
}

// The reward text is cut into groups of two numbers, and the second number of a single group is
// the count: one group of 7 and 30 gives 30. No group, or more than one, gives 0, which the
// callers take as no medals.
uint32_t MedalsOf(const GuildDonationInfo& donation) {
    const auto reward = ParseNumberGroups(donation.RewardItem, 2);
    return reward.size() == 1 ? reward[0][1] : 0;
}

}  // namespace

// The block of facts shared by another alliance's card and the hall of the player's own. It reads
// a GuildCard in both cases, so ShowHall first builds one from the GuildUnit.
class GuildFacts : public Component {
public:
    void InitialData(const GuildCard& card) {
        // Names chosen by players go through SetLiteral, and text put together here through
        // SetText. Keep to this when adding a field: GuildTechItem has to escape the same kind of
        // name before it may use SetText.
        guild_name_label->SetLiteral(card.szGuildName3);
        leader_label->SetLiteral(card.szLeaderName6);
        level_label->SetNumber(card.nLevel9);
        rank_label->SetNumber(card.nRank7);
        member_label->SetText(OutOf(card.nMemberNum10, card.nMaxMemberNum11));
        force_label->SetText(ZelCmn::GetNumStr(card.ArmyForceUlong15));
    }

private:
    WIDGET(Label, guild_name_label);
    WIDGET(Label, leader_label);
    WIDGET(Label, level_label);
    WIDGET(Label, rank_label);
    WIDGET(Label, member_label);
    WIDGET(Label, force_label);
};

class GuildItem : public Component {
public:
    // A template because both GuildSmpInfo and GuildSmpInfoV2 fill this row. The two records must
    // keep the same names for the fields read here, down to the number at the end.
    void InitialData(const auto& guild) {
        guild_id_ = guild.nGuildID1;
        rank_label->SetNumber(guild.nRank6);
        name_label->SetLiteral(guild.szGuildName3);
        leader_label->SetLiteral(guild.szLeaderName5);
        member_label->SetText(OutOf(guild.nMemberNum7, guild.nMemberMaxNum8));
        force_label->SetText(ZelCmn::GetNumStr(guild.nTotalForce10));
        // The flag changes only the caption. The button asks for the alliance's details in both
        // cases, and applying or cancelling is done from the card.
        detail_btn->SetText(Text(guild.bApplyJoin11 == 1 ? MB_TEXT::APPLY_TITLE : MB_TEXT::CHECK_TITLE));
    }

    void OpenGuildDetailWin() { Guild().ShowGuildDetailWin(guild_id_); }

private:
    OPERATIONS(OpenGuildDetailWin);
    WIDGET(Label, rank_label);
    WIDGET(Label, name_label);
    WIDGET(Label, leader_label);
    WIDGET(Label, member_label);
    WIDGET(Label, force_label);
    WIDGET(Button, detail_btn);

    uint64_t guild_id_ = 0;
};

// Fills a page of alliances for the founding window and for the alliances tab. One row in
// guild_v2_list is enough to hide guild_list, so it has to be emptied or replaced when another
// page comes. The pager gets the number of all alliances, not of the rows: with 37 alliances and
// 10 rows it is told 37.
void ListGuilds(Widget& list, const Template& row, Pager& pager) {
    if (Guild().guild_v2_list.empty()) {
        FillRows<GuildItem>(list, row, AtMost(Guild().guild_list, kPageSize));
    } else {
        FillRows<GuildItem>(list, row, AtMost(Guild().guild_v2_list, kPageSize));
    }
    pager.SetTotal(Guild().guild_num_max);
}

// Where a lord without an alliance finds or founds one.
class GuildCreateWin : public Window<GuildCreateWin> {
public:
    static constexpr auto kPath = PrefabName::GuildCreateWin;

    void InitialData(bool reset) {
        ListGuilds(*guild_list_panel, *guild_item, *pager);
        // Without reset the list keeps its scroll position, so a refresh does not throw the reader
        // back to the top.
        if (reset) guild_list_panel->ScrollToStart();
        FillRows<GuildItem>(*search_guild_list_grid, *guild_item, Guild().search_guild_list);
        search_rst_label->SetText(Text(MB_TEXT::NO_FIND_GUILD));
        search_rst_label->Show(Guild().search_guild_list.empty());
        need_money_label->SetText(Text(MB_TEXT::CREATE_GUILD_MONEY, ZelCmn::GetNumStr(CommonMB::CreateGuild_Cost)));
        own_gold_label->SetText(Text(MB_TEXT::OWN_GOLD, ZelCmn::GetNumStr(CommonData::player_online_info.Gold)));
    }

    // The order matters. With the search results cleared, InitialData shows the label that says
    // nothing was found, though nothing has been searched for yet, so the label is hidden last.
    void ChangePanel() {
        Guild().search_guild_list.clear();
        InitialData(true);
        search_rst_label->Hide();
    }

    void TurnPage() { Guild().ReqGuildList(pager->index(), kPageSize, true); }

    // Only the length is checked here; an empty name goes on to the manager as typed.
    void SearchGuild() {
        if (search_name_input->text().size() > kMaxNameBytes) return Warn(MB_TEXT::GUILD_NAME_TOO_LONG);
        Guild().SearchGuild(search_name_input->text());
    }

    // The name is copied once, so the checks and the request see the same text. An empty name gets
    // the same warning as a forbidden one, and both are tested before the length.
    void CreateGuild() {
        const std::string name = guild_name_input->text();
        if (name.empty() || ZelCmn::IsContainBadName(name)) return Warn(MB_TEXT::BAD_CHAR);
        // size() counts bytes, not characters: ten characters of three bytes each count as 30.
        if (name.size() > kMaxNameBytes) return Warn(MB_TEXT::GUILD_NAME_TOO_LONG);
        Guild().CreateGuild(name);
    }

private:
    OPERATIONS(InitialData, ChangePanel, TurnPage, SearchGuild, CreateGuild);
    WIDGET(ScrollView, guild_list_panel);
    WIDGET(ScrollView, search_guild_list_grid);
    WIDGET(Template, guild_item);
    WIDGET(Pager, pager);
    WIDGET(Input, search_name_input);
    WIDGET(Input, guild_name_input);
    WIDGET(Label, search_rst_label);
    WIDGET(Label, need_money_label);
    WIDGET(Label, own_gold_label);
};

// Any alliance's card, from which to apply.
class GuildCardWin : public Window<GuildCardWin> {
public:
    static constexpr auto kPath = PrefabName::GuildCardWin;

    void InitialData(const GuildCard& card) {
        // Kept whole, since the buttons need it later: the leader's name to write to him, and the
        // id and application flag for OperateGuild.
        now_card = card;
        facts->InitialData(card);
        intro_label->SetLiteral(card.Initro14);
        operate_btn->SetText(Text(card.bApplyJoin12 == 1 ? MB_TEXT::CANCEL_APPLY_GUILD : MB_TEXT::APPLY_GUILD));
        // An AllianceID of 0 means that the player is in no alliance. Any other lord can read the
        // card but gets no button to apply.
        operate_btn->Show(CommonData::player_online_info.AllianceID == 0);
    }

    void ContactLeader() { ZelCmn::WritePrivateMail(now_card.szLeaderName6); }

    // Goes by the flag that the card came with and does not flip it, so the button keeps its
    // meaning until InitialData gets a newer card. A flag other than 0 or 1 sends nothing.
    void OperateGuild() {
        if (now_card.bApplyJoin12 == 0) Guild().ApplyJoinGuild(now_card.nGuildID1);
        if (now_card.bApplyJoin12 == 1) Guild().CancelApplyJoinGuild(now_card.nGuildID1);
    }

private:
    OPERATIONS(ContactLeader, OperateGuild);
    WIDGET(GuildFacts, facts);
    WIDGET(Label, intro_label);
    WIDGET(Button, operate_btn);

    GuildCard now_card;
};

class GuildApplyItem : public Component {
public:
    void InitialData(const GuildJoinEvent& lord) {
        // The only part of the application that the row keeps; its three buttons work by this id.
        account_id = lord.nAccountID1;
        icon->SetSprite(ZelCmn::GetCharSmpIconName(lord.nHeadID5));
        name_label->SetLiteral(lord.szName3);
        level_label->SetText(LevelText(lord.nLevel4));
        force_label->SetText(ZelCmn::GetNumStr(lord.nArmyForce6));
    }

    void AgreeApply() { Guild().AgreeJoinGuild(account_id); }

    void RefuseApply() { Guild().RefuseJoinGuild(account_id); }

    void OpenPlayerInfoWin() {
        // 0 is the value before the row is filled, and no player's card is asked for then.
        if (account_id != 0) PlayerInfoManager::instance().OpenPlayerCardWin(account_id, true);
    }

private:
    OPERATIONS(AgreeApply, RefuseApply, OpenPlayerInfoWin);
    WIDGET(Sprite, icon);
    WIDGET(Label, name_label);
    WIDGET(Label, level_label);
    WIDGET(Label, force_label);

    uint64_t account_id = 0;
};

// The lords who ask to join.
class GuildApplyWin : public Window<GuildApplyWin> {
public:
    static constexpr auto kPath = PrefabName::GuildApplyWin;

    // Reads the list afresh each time. For an answered application to vanish, the manager has to
    // take it out of apply_list before this runs.
    void InitialData() {
        FillRows<GuildApplyItem>(*apply_grid, *apply_item, Guild().apply_list);
        no_apply_label->Show(Guild().apply_list.empty());
    }

private:
    OPERATIONS(InitialData);
    WIDGET(ScrollView, apply_grid);
    WIDGET(Template, apply_item);
    WIDGET(Object, no_apply_label);
};

// One member, and what the player's post lets him do about him.
class GuildMemberWin : public Window<GuildMemberWin> {
public:
    static constexpr auto kPath = PrefabName::GuildMemberWin;

    void InitialData(const GuildMemberUnit& member) {
        // A copy, so the window goes on showing and acting on the member as he was when it opened,
        // even if member_list is replaced meanwhile.
        now_member_unit = member;
        member_name_label->SetLiteral(member.szName3);
        dev_label->SetNumber(member.nDev5);
        if (member.nPosition4 == guild_position_chief) chief_tab->SetChecked(true);
        if (member.nPosition4 == guild_position_vice_chief) deputy_tab->SetChecked(true);
        RefreshUI(Guild().MyRights());
    }

    // Combines the player's rights with the question whether the member is himself. On his own
    // page the save and friend buttons are hidden and mail is disabled, whatever his rights.
    void RefreshUI(const GuildRight& right) {
        const bool other = now_member_unit.nAccountID1 != CommonData::player_online_info.AccountID;
        // Enabled and checked are separate: the chief's tab is checked on the chief's page even
        // for a player who may not use it.
        chief_tab->SetEnabled(right.Abdicate == 1);
        deputy_tab->SetEnabled(right.AppointDeputy == 1);
        member_tab->SetEnabled(right.AppointDeputy == 1);
        save_btn->Show(other && (right.Abdicate == 1 || right.AppointDeputy == 1));
        friend_btn->Show(other);
        mail_btn->SetEnabled(other);
        // A smaller post value stands higher in this comparison. The player needs the right to
        // expel and a value below the member's, so holders of the same post cannot expel one
        // another.
        fire_btn->SetEnabled(right.Fire == 1 && Guild().my_guild_info.nSelfPosition13 < now_member_unit.nPosition4);
    }

    // The checked tab picks the request. The chief's tab hands over the lead, by the member's
    // name; the other two change a post, by his account id. Where the chief's tab is checked and
    // the player may not abdicate, as when one who may only appoint deputies looks at the chief,
    // the press does nothing.
    void SavePost() {
        if (!chief_tab->checked()) {
            // The callback reaches the window through its pointer, so the window must still exist
            // when the player answers.
            Confirm(this, Text(MB_TEXT::SURE_SET_GUILD_POST), [this] { SureSavePost(); });
        } else if (Guild().MyRights().Abdicate == 1) {
            Confirm(this, Text(MB_TEXT::SURE_ABDICATE_CHIEF),
                    [this] { Guild().AbdicateChief(now_member_unit.szName3); });
        }
    }

    // The tabs are read here, after the answer, and not when the question was put. A deputy saved
    // as a deputy sends nothing and the window is dismissed; a member with the deputy tab checked
    // is sent as guild_position_vice_chief.
    void SureSavePost() {
        const GuildPost post = deputy_tab->checked() ? guild_position_vice_chief : guild_position_member;
        if (post == now_member_unit.nPosition4) return DismissPanel();
        Guild().SetPost(now_member_unit.nAccountID1, post);
    }

    void FireFromGuild() {
        Confirm(this, Text(MB_TEXT::SURE_FIRE_MEMBER), [this] { Guild().FireFromGuild(now_member_unit.nAccountID1); });
    }

    void WriteEmail() { ZelCmn::WritePrivateMail(now_member_unit.szName3); }

    void AddFriend() {
        // The id travels through a static member of SNSWin, as OpenWindow takes no argument here,
        // so it is set before the window opens.
        SNSWin::account_id = now_member_unit.nAccountID1;
        SNSWin::OpenWindow();
    }

private:
    OPERATIONS(WriteEmail, AddFriend, FireFromGuild, SavePost);
    WIDGET(Label, member_name_label);
    WIDGET(Label, dev_label);
    WIDGET(Toggle, member_tab);
    WIDGET(Toggle, deputy_tab);
    WIDGET(Toggle, chief_tab);
    WIDGET(Button, mail_btn);
    WIDGET(Button, friend_btn);
    WIDGET(Button, fire_btn);
    WIDGET(Button, save_btn);

    GuildMemberUnit now_member_unit;
};

// Edits the alliance's introduction.
class GuildIntroWin : public Window<GuildIntroWin> {
public:
    static constexpr auto kPath = PrefabName::GuildIntroWin;

    // ModifyIntro passes the introduction that the manager holds, so editing starts from the
    // present text and not from an empty field.
    void InitialData(const std::string& text) { content_input->SetText(text); }

    // Nothing here closes the window or clears the input, so the text is still there while the
    // answer is awaited.
    void SaveIntro() {
        if (CheckContent(content_input->text())) Guild().SaveGuildIntro(content_input->text());
    }

private:
    OPERATIONS(SaveIntro);
    WIDGET(Input, content_input);
};

// Writes on the message board.
class GuildWriteCommentWin : public Window<GuildWriteCommentWin> {
public:
    static constexpr auto kPath = PrefabName::GuildWriteCommentWin;

    void SendComment() {
        // The ban on mail covers the message board too. It is tested first, so for a banned player
        // CheckContent does not run and adds no warning.
        if (!IsBanned(Ban::BAN_MAIL) && CheckContent(content_input->text())) Guild().AddComment(content_input->text());
    }

private:
    OPERATIONS(SendComment);
    WIDGET(Input, content_input);
};

class GuildCommentItem : public Component {
public:
    void InitialData(const GuildComment& comment) {
        now_comment = comment;
        charname->SetLiteral(comment.szName3);
        time->SetText(DataConvert::TimeIntToStr(comment.nTime5));
        content->SetLiteral(comment.szText7);
        // The writer may delete his own comment, and a holder of the ModifyComment right may
        // delete any. The right is read while the row is filled, so a change of post shows after
        // the next fill.
        del_icon->Show(comment.nCharID1 == CommonData::player_online_info.AccountID ||
                       Guild().MyRights().ModifyComment == 1);
    }

    void WriteMail() { ZelCmn::WritePrivateMail(now_comment.szName3); }

    void DeleteComment() {
        // nID4 names the comment itself, while nCharID1, compared above, names its writer.
        Confirm(this, Text(MB_TEXT::SURE_DELETE_COMMENT), [this] { Guild().DeleteComment(now_comment.nID4); });
    }

private:
    OPERATIONS(WriteMail, DeleteComment);
    WIDGET(Label, charname);
    WIDGET(Label, time);
    WIDGET(Label, content);
    WIDGET(Object, del_icon);

    GuildComment now_comment;
};

// The message board.
class GuildCommentWin : public Window<GuildCommentWin> {
public:
    static constexpr auto kPath = PrefabName::GuildCommentWin;

    // The same as RefreshData with a jump to the top. RefreshData alone leaves the reader where he
    // was.
    void InitialData() {
        RefreshData();
        comment_panel->ScrollToStart();
    }

    void RefreshData() {
        constexpr uint32_t kRows = GuildManager::comment_paze_size;
        // Read before SetTotal, which can move the pager when the board has shrunk. On page 3 of
        // 45 comments, a fall to 40 leaves two pages; the page then differs from the one asked
        // for, and the comments of the new page are requested in place of drawing the held ones.
        const int32_t asked = pager->page();
        // The board shows at most 20 times 10 comments: a total of 450 is cut to 200, which makes
        // ten pages.
        pager->SetTotal(std::min(Guild().total_comment_num, kRows * GuildManager::max_comment_page), kRows);
        if (pager->page() != asked) return GetCommentData();  // that page is gone
        FillRows<GuildCommentItem>(*comment_panel, *comment_item, AtMost(Guild().guild_comment_list, kRows));
        no_comments->Show(Guild().guild_comment_list.empty());
    }

    // Only sends the request. The rows on screen stay as they are until a fill method runs on the
    // new comments.
    void GetCommentData() { Guild().GetComment(pager->index(), GuildManager::comment_paze_size); }

    void TurnPage() { GetCommentData(); }

    void OpenWriteCommentWin() { GuildWriteCommentWin::OpenWindow(); }

private:
    OPERATIONS(InitialData, RefreshData, GetCommentData, TurnPage, OpenWriteCommentWin);
    WIDGET(ScrollView, comment_panel);
    WIDGET(Template, comment_item);
    WIDGET(Pager, pager);
    WIDGET(Object, no_comments);
};

class GuildWarSituationItem : public Component {
public:
    void InitialData(const GuildCombatStatus& fight) {
        using enum GuildCombatStatus::enum_status;
        if (fight.nStatus1 != status_marching && fight.nStatus1 != status_occupying) return;
        // Only two statuses get this far, so the defence sprite stands for status_marching.
        icon->SetSprite(fight.nStatus1 == status_occupying ? "siege_icon" : "defense_icon");
        attacker_label->SetLiteral(fight.szAttackerName7);
        defender_label->SetLiteral(fight.szObjName4);
    }

private:
    WIDGET(Sprite, icon);
    WIDGET(Label, attacker_label);
    WIDGET(Label, defender_label);
};

// Who is attacking which member.
class GuildWarSituationWin : public Window<GuildWarSituationWin> {
public:
    static constexpr auto kPath = PrefabName::GuildWarSituationWin;

    void InitialData() {
        FillRows<GuildWarSituationItem>(*situation_grid, *situation_item, Guild().war_situation_list);
        // The notice is shown exactly when there are no rows.
        at_peace->Show(Guild().war_situation_list.empty());
    }

private:
    WIDGET(ScrollView, situation_grid);
    WIDGET(Template, situation_item);
    WIDGET(Object, at_peace);
};

class GuildGiftItem : public Component {
public:
    void InitialData(const RechargeGuildAward& gift) {
        event_id_ = gift.nEventID1;
        // When the time runs out, the list is asked for again with openwin false, as the player
        // did not ask to see the window. The callback captures nothing, so it does not depend on
        // this row still being there.
        time_label->Start({.end = gift.end_time, .on_end = [] { Guild().GetGiftList(false); }});
    }

    void OpenGift() { Guild().ClaimAllianceGift(event_id_); }

private:
    OPERATIONS(OpenGift);
    WIDGET(CountdownLabel, time_label);

    uint64_t event_id_ = 0;
};

class GuildGiftRuleItem : public Component {
public:
    void InitialData(const RechargeDiamond& package) {
        box_icon->SetSprite(package.GiftPic);
        // The label shows both amounts together: 500 and 50 appear as 550.
        gem_num_label->SetNumber(package.DiamondNum + package.GiftDiamondNum);
    }

private:
    WIDGET(Sprite, box_icon);
    WIDGET(Label, gem_num_label);
};

// The boxes that members' purchases have brought.
class GuildGiftWin : public Window<GuildGiftWin> {
public:
    static constexpr auto kPath = PrefabName::GuildGiftWin;

    void InitialData() {
        // A copy, because the fetched gifts are left out of the display only; the manager's list
        // keeps them. The notice goes by what is left, so three gifts that are all fetched show it
        // although gift_list is not empty.
        auto gifts = Guild().gift_list;
        std::erase_if(gifts, [](const auto& gift) { return gift.bFetched3 != 0; });
        FillRows<GuildGiftItem>(*gift_grid, *gift_item, gifts);
        no_gift_label->SetText(gifts.empty() ? Text(MB_TEXT::NO_ALLIANCE_GIFT) : "");
        alliance_gift_check->SetCheckedQuietly(GuildManager::OpenRechargeGuildGift);
    }

    // Shows the prize over the list, with five of an item written as its name, an asterisk and 5.
    // It stays until RereshGiftUI hides it.
    void ShowGiftResult(const ItemUnit& won) {
        SoundManager::PlayDrawMusic();
        const LootUnit loot{LOOT_TYPE::ITEM, won.nExcelID1};
        got_item->Show();
        got_item_bg->SetSprite(ZelCmn::GetIconNameFromLootUnit(loot));
        got_item_name->SetText(Format("{0}*{1}", ZelCmn::GetItemInfo(won.nExcelID1).Name, won.nNum2));
    }

    void RereshGiftUI() { got_item->Hide(); }

    void OpenRechargeWin() { RechargeWinApple::OpenWindow(); }

    // The box follows the server's answer alone.
    void SetAllianceGift() {
        // The state is captured by value, so the request is the opposite of what the question was
        // about, even if the switch changes while the question is open. On sends 0, off sends 1.
        const bool on = GuildManager::OpenRechargeGuildGift;
        // Puts the box back to the known state before asking, so a player who declines is not left
        // with a box that his press has flipped.
        alliance_gift_check->SetCheckedQuietly(on);
        Confirm(this, Text(on ? MB_TEXT::SURE_NOT_GIFT_ALLIANCE : MB_TEXT::SURE_GIFT_ALLIANCE),
                [on] { Guild().SetAllianceGift(!on); });
    }

private:
    OPERATIONS(InitialData, ShowGiftResult, RereshGiftUI, OpenRechargeWin, SetAllianceGift);
    WIDGET(ScrollView, gift_grid);
    WIDGET(ScrollView, rule_grid);
    WIDGET(Template, gift_item);
    WIDGET(Template, rule_item);
    WIDGET(Label, no_gift_label);
    WIDGET(Label, desc_label);
    WIDGET(Label, got_item_name);
    WIDGET(Toggle, rule_tab);
    WIDGET(Toggle, alliance_gift_check);
    WIDGET(Object, got_item);
    WIDGET(Sprite, got_item_bg);

    // The rules depend on the purchase table and not on the gifts, so they are built here, and
    // InitialData can run again for a new list without touching them. Only packages marked with
    // AllianceGift 1 get a row.
    void OnStart() override {
        desc_label->SetText(Text(MB_TEXT::ALLIANCE_PURCHASE_GIFT));
        for (const auto& [price, package] : CommonMB::RechargeDiamond_Map) {
            if (package.AllianceGift == 1) rule_item->Add<GuildGiftRuleItem>(*rule_grid).InitialData(package);
        }
        // have_gift dates from the last list received, so that list must have come before the
        // window opens for the right tab to be picked.
        if (!Guild().have_gift) rule_tab->SetChecked(true);
    }
};

class GuildDonateResItem : public Component {
public:
    void InitialData(RESOURCE_TYPE res_type, uint32_t tech_id) {
        now_res_type = res_type;
        tech_excel_id = tech_id;
        const auto& counts = Guild().guild_donation_map;
        // Looks up the donation to come, not the last one made: after two donations of this
        // resource row 3 is used. A resource that the map lacks counts as not yet donated and uses
        // row 1.
        const GuildDonationInfo& row =
            ZelCmn::GetGuildDonationInfo((counts.contains(res_type) ? counts.at(res_type).nTimes2 : 0) + 1);
        // A row with DonateNum 0 allows no further donation. The need then reads as full, the
        // points and the diamond price are blank, and both buttons are disabled.
        const bool open = row.DonateNum != 0;
        const uint32_t own = CommonData::player_online_info.Resource(res_type);
        res_icon->SetSprite(ZelCmn::GetResIconName(res_type));
        need_label->SetText(open ? HeldOfNeeded(own, row.ResCost) : Text(MB_TEXT::GUILD_DONATE_FULL));
        point_label->SetText(open ? Text(MB_TEXT::ADD_GUILD_DEV, row.DevAdd) : "");
        medal_label->SetText(MedalsOf(row) > 0 ? Format("+{0} medals", MedalsOf(row)) : "");
        // Holding exactly the cost is enough: 1000 held against 1000 needed enables the button.
        // The diamond button asks only for an open row.
        donate_btn->SetEnabled(open && own >= row.ResCost);
        diamond_donate_btn->SetEnabled(open);
        diamond_donate_btn->SetText(open ? std::to_string(row.DiamondCost) : "");
    }

    void DonateRes() { Donate(0); }

    void DonateDiamond() { Donate(1); }

private:
    OPERATIONS(DonateRes, DonateDiamond);
    WIDGET(Sprite, res_icon);
    WIDGET(Label, need_label);
    WIDGET(Label, point_label);
    WIDGET(Label, medal_label);
    WIDGET(Button, donate_btn);
    WIDGET(Button, diamond_donate_btn);

    // A technology id of 0 stands for the alliance's own level, which has its own request.
    // use_diamond is 0 to pay with the resource and 1 to pay with diamonds.
    void Donate(uint8_t use_diamond) {
        if (tech_excel_id == 0) return Guild().DonateGuildUpgrade(now_res_type, use_diamond);
        Guild().DonateGuildTech(tech_excel_id, now_res_type, use_diamond);
    }

    RESOURCE_TYPE now_res_type{};
    uint32_t tech_excel_id = 0;
};

// Explains a technology, or the alliance's level.
class DonateTechIntroWin : public Window<DonateTechIntroWin> {
public:
    static constexpr auto kPath = PrefabName::DonateTechIntroWin;

    void InitialData(const GuildTechUnit& tech, const std::string& name, uint32_t needed) {
        // Id 0 marks the alliance's level. It has its own description and leaves the level limit
        // blank.
        const bool is_level = tech.nExcelID1 == 0;
        name_label->SetText(name + ' ' + LevelText(tech.nLevel2));
        desc_label->SetText(is_level ? Text(MB_TEXT::DONATE_GUILD_DESC) : Text(MB_TEXT::GUILD_TECH_DESC, name));
        // needed is unsigned, so it is widened to a signed 64-bit number before the subtraction.
        // With 1000 needed and 400 reached, the text says 600.
        dev_need_label->SetText(Text(MB_TEXT::GUILD_TECH_NEED_DEV, std::abs(int64_t{needed} - tech.nDev3)));
        level_limit_label->SetText(is_level ? "" : Text(MB_TEXT::GUILD_TECH_LIMIT_LEVEL));
    }

private:
    WIDGET(Label, name_label);
    WIDGET(Label, desc_label);
    WIDGET(Label, dev_need_label);
    WIDGET(Label, level_limit_label);
};

// What each donation of a day gives.
class DonationIntroWin : public Window<DonationIntroWin> {
public:
    static constexpr auto kPath = PrefabName::DonationIntroWin;

    void InitialData() {
        std::string text;
        // The map's key is shown as the number of the donation, the same number by which
        // GuildDonateResItem looks up its row. A row that gives no medals takes the wording
        // without them.
        for (const auto& [number, row] : CommonMB::GuildDonationInfo_Map) {
            const uint32_t medals = MedalsOf(row);
            const MB_TEXT line = medals > 0 ? MB_TEXT::DONATE_INTRO_HAVE_MEDAL : MB_TEXT::DONATE_INTRO_NO_MEDAL;
            text += Text(line, number, row.DevAdd, medals) + '\n';
        }
        desc_label->SetText(text);
    }

private:
    WIDGET(Label, desc_label);
};

// A technology, or with id 0 the alliance's own level.
class GuildTechItem : public Component {
public:
    void InitialData(const GuildTechUnit& tech) {
        now_tech_unit = tech;
        const uint32_t id = tech.nExcelID1;
        // The alliance's name was chosen by a player and ends up in SetText, so its markup is
        // escaped; a technology's name comes from the table and is used as it is. The row for
        // level 1 supplies that name at whatever level the technology stands.
        name_ = id == 0 ? EscapeMarkup(CommonData::player_online_info.AllianceName)
                        : ZelCmn::GetGuildTechInfo(id, 1).TechName;
        // The need belongs to the next level, hence the plus one: at level 4 the row for level 5
        // is read.
        needed_ = id == 0 ? ZelCmn::GetGuildInfo(tech.nLevel2 + 1).GuildDev
                          : ZelCmn::GetGuildTechInfo(id, tech.nLevel2 + 1).Dev;
        tech_icon->SetSprite(id == 0 ? "icon_alliance" : ZelCmn::GetPropertyIconName(id));
        tech_label->SetText(name_ + ' ' + LevelText(tech.nLevel2));
        tech_dev_label->SetText(OutOf(tech.nDev3, needed_));
        // A need of 0 would leave nothing to divide by, so the bar then gets 0 out of 1 and stays
        // empty. With 200 of 800 it gets those two numbers.
        tech_dev_progress->SetRatio(needed_ > 0 ? tech.nDev3 : 0, std::max(needed_, 1u));
    }

    // The row reaches its window by name and not by pointer. The string must match the method
    // listed in GuildDonateWin's OPERATIONS; the compiler does not compare them, so rename both
    // together.
    void DonateRes() { ZelCmn::SendMessage(PrefabName::GuildDonateWin, "DonateGuildTech", now_tech_unit.nExcelID1); }

    // name_ is handed over already escaped, as DonateTechIntroWin puts it through SetText too.
    void OpenTechIntroWin() { Open<DonateTechIntroWin>(now_tech_unit, name_, needed_); }

private:
    OPERATIONS(DonateRes, OpenTechIntroWin);
    WIDGET(Sprite, tech_icon);
    WIDGET(Label, tech_label);
    WIDGET(Label, tech_dev_label);
    WIDGET(ProgressBar, tech_dev_progress);

    GuildTechUnit now_tech_unit;
    std::string name_;
    uint32_t needed_ = 0;
};

// What to donate to, and then with what.
class GuildDonateWin : public Window<GuildDonateWin> {
public:
    static constexpr auto kPath = PrefabName::GuildDonateWin;

    // Fills both panels whichever of them is shown, so one call brings levels and donation counts
    // up to date together. ShowResPanel alone decides which panel is seen.
    void InitialData(bool /*reset*/) {
        guild_tech_panel->Show(!ShowResPanel);
        select_res_obj->Show(ShowResPanel);
        donate_desc_label->SetText(Text(MB_TEXT::GUILD_DONATE_DESC));
        // The alliance's own level leads the list as a technology with id 0, followed by its level
        // and development. GuildTechItem, GuildDonateResItem and DonateTechIntroWin all read that
        // 0 in the same way.
        std::vector<GuildTechUnit> rows{{0, Guild().my_guild_info.nLevel12, Guild().my_guild_info.nDev7}};
        for (const auto& [id, tech] : Guild().guild_tech_map) rows.push_back(tech);
        FillRows<GuildTechItem>(*guild_tech_grid, *guild_tech_item, rows);
        FillRows<GuildDonateResItem>(*select_res_grid, *res_item, kResources,
                                     [this](auto& row, RESOURCE_TYPE type) { row.InitialData(type, now_tech_id); });
    }

    // Reached by a message from a GuildTechItem. Both fields are set before InitialData, which
    // hands now_tech_id to the resource rows; the other way round, the rows would donate to the
    // previous choice.
    void DonateGuildTech(uint32_t tech_id) {
        ShowResPanel = true;
        now_tech_id = tech_id;
        InitialData(false);
    }

    void CloseSelectResPanel() {
        // now_tech_id keeps the last choice, which has no effect until the next press on a
        // technology replaces it.
        ShowResPanel = false;
        InitialData(false);
    }

    void OpenDonationIntro() { Open<DonationIntroWin>(); }

private:
    OPERATIONS(InitialData, DonateGuildTech, CloseSelectResPanel, OpenDonationIntro);
    WIDGET(Object, guild_tech_panel);
    WIDGET(Object, select_res_obj);
    WIDGET(Label, donate_desc_label);
    WIDGET(ScrollView, guild_tech_grid);
    WIDGET(ScrollView, select_res_grid);
    WIDGET(Template, guild_tech_item);
    WIDGET(Template, res_item);

    bool ShowResPanel = false;
    uint32_t now_tech_id = 0;
};

class GuildMemberItem : public Component {
public:
    void InitialData(const GuildMemberUnit& member) {
        // Copied whole, since the member's own window needs the account id and post as well as
        // what the row shows.
        now_member_unit = member;
        if (member.nPosition4 == guild_position_chief) post_icon->SetSprite("chief_icon");
        if (member.nPosition4 == guild_position_vice_chief) post_icon->SetSprite("deputy_icon");
        name_label->SetLiteral(member.szName3);
        level_label->SetText(LevelText(member.nLevel6));
        force_label->SetText(ZelCmn::GetNumStr(member.nArmyForce8));
        dev_label->SetNumber(member.nDev5);
        login_label->SetText(LastLoginText(member.nLastLoginTime7));
    }

    void OpenGuildMemberWin() { Open<GuildMemberWin>(now_member_unit); }

private:
    OPERATIONS(OpenGuildMemberWin);
    WIDGET(Sprite, post_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, level_label);
    WIDGET(Label, force_label);
    WIDGET(Label, dev_label);
    WIDGET(Label, login_label);

    GuildMemberUnit now_member_unit;
};

class GuildEventItem : public Component {
public:
    void InitialData(const GuildEvent& entry) {
        time_label->SetText(DataConvert::TimeIntToSMPStr(entry.nTime3));
        // The entry's text is shown as it came; only its time is formatted here.
        content_label->SetLiteral(entry.Content5);
    }

private:
    WIDGET(Label, time_label);
    WIDGET(Label, content_label);
};

// The player's own alliance.
class GuildInfoWin : public Window<GuildInfoWin> {
public:
    static constexpr auto kPath = PrefabName::GuildInfoWin;

    // Draws the tab that is selected now, not the one that an answer was meant for. If the log
    // arrives after the player has moved to the members, the members are drawn and the log waits
    // in event_list.
    void InitialData(bool reset) {
        const int tab = tabs->selected();
        const bool chief = Guild().my_guild_info.nSelfPosition13 == guild_position_chief;
        turn_page_obj->Show(tab != kHall);
        // On the log tab exactly one of the two buttons is shown: the chief can disband the
        // alliance, and anyone else can leave it.
        quit_guild_btn->Show(tab == kLog && !chief);
        dismiss_guild_btn->Show(tab == kLog && chief);
        if (tab == kHall) ShowHall();
        // The member list is held whole and cut into pages here. Alliances and log entries are
        // asked for a page at a time, so their lists hold just the current page and the pager gets
        // its total from the manager.
        if (tab == kMembers) FillRows<GuildMemberItem>(*member_page, *member_item, pager->PageOf(Guild().member_list));
        if (tab == kAlliances) ListGuilds(*guild_list_page, *guild_item, *pager);
        if (tab == kLog) {
            FillRows<GuildEventItem>(*event_panel, *event_item, AtMost(Guild().event_list, kPageSize));
            pager->SetTotal(Guild().guild_event_max);
        }
        if (!reset) return;
        for (ScrollView* list : {&*member_page, &*event_panel, &*guild_list_page}) list->ScrollToStart();
    }

    // Each step runs the next: this one resets the filter, ChangeEventPanel the page, and TurnPage
    // asks and draws. A new tab therefore starts at the first filter and page, a new filter at the
    // first page, and a turned page keeps the filter. The filter is set quietly because
    // ChangeEventPanel is called right after it.
    void ChangePanel() {
        filter->SelectQuietly(0);
        ChangeEventPanel();
    }

    void ChangeEventPanel() {
        pager->Reset();
        TurnPage();
    }

    void TurnPage() {
        using enum CTS_GAMECMD_GET_GUILD_EVENT_T::event_type;
        // Indexed by the selected filter, so the order must be that of the filter's tabs: index 2
        // asks for donations. A tab added there needs a mask here, or the index would run past the
        // array.
        constexpr uint32_t kMasks[] = {guild_event_all, guild_event_combat, guild_event_donation,
                                       guild_event_elite_challenge, guild_event_dynamic};
        if (tabs->selected() == kLog)
            Guild().ReqGuildEvent(kMasks[filter->selected()], pager->index(), kPageSize, true);
        if (tabs->selected() == kAlliances) Guild().ReqGuildList(pager->index(), kPageSize, true);
        // Draws at once from what the manager holds, without waiting for the answer. For the hall
        // and the members this is all that happens, as they send no request; the log and the
        // alliances have to be drawn again when their page comes.
        InitialData(true);
    }

    // This and the next two methods update one icon each, so a change of that state need not
    // redraw the tab. ShowHall runs them as well.
    void RefreshCommentWarn() { comment_prompt_icon->Show(Guild().HasUnseenComments()); }

    void RefreshWarSituationPrompt() { war_prompt_icon->Show(Guild().war_situation); }

    void RefreshGiftPrompt() { gift_prompt_icon->Show(Guild().gift_claim); }

    void OpenGuildApplyWin() {
        // Hidden at once, before the list is asked for. ShowHall brings it back as long as
        // apply_list holds anyone.
        apply_prompt_icon->Hide();
        Guild().ShowApplyData(true);
    }

    void QuitGuild() { Guild().QuitGuild(); }

    void DismissGuild() { Guild().DismissGuild(); }

    void WriteGuilldMail() {
        if (auto* window = WriteSpecialMessageWin::OpenWindow()) window->AddressToAlliance();
    }

    void ModifyIntro() { Open<GuildIntroWin>(Guild().my_guild_info.szIntro16); }

    void OpenDonateWin() { Guild().ReqGuildTechInfo(true); }

    void OpenGuildWar() { GuildInstanceManager::instance().OpenInstanceScene(); }

    void OpenAllianceHelp() { SettingWin::OpenHelp(HelpTopic::OpenHelpAlliance); }

    void OpenCommentWin() {
        // The board opens without being filled and asks for its current page itself.
        if (auto* board = GuildCommentWin::OpenWindow()) board->GetCommentData();
        // Hidden without asking whether unseen comments remain; the next RefreshCommentWarn
        // decides that again.
        comment_prompt_icon->Hide();
    }

    void OpenWarSituationWin() { Guild().GetAllianceWarSitutation(); }

    // Passing true has the window open with the answer and not now, so it starts with a fresh list
    // and a current have_gift.
    void OpenAllianceGiftWin() { Guild().GetGiftList(true); }

private:
    OPERATIONS(InitialData, ChangePanel, ChangeEventPanel, TurnPage, RefreshCommentWarn, RefreshWarSituationPrompt,
               RefreshGiftPrompt, OpenGuildApplyWin, QuitGuild, DismissGuild, WriteGuilldMail, ModifyIntro,
               OpenDonateWin, OpenGuildWar, OpenAllianceHelp, OpenCommentWin, OpenWarSituationWin, OpenAllianceGiftWin);
    WIDGET(Tabs, tabs);
    WIDGET(Tabs, filter);
    WIDGET(GuildFacts, facts);
    WIDGET(Label, intro_label);
    WIDGET(Object, apply_btn);
    WIDGET(Object, modify_intro_btn);
    WIDGET(Object, apply_prompt_icon);
    WIDGET(Object, comment_prompt_icon);
    WIDGET(Object, war_prompt_icon);
    WIDGET(Object, gift_prompt_icon);
    WIDGET(Object, turn_page_obj);
    WIDGET(Object, quit_guild_btn);
    WIDGET(Object, dismiss_guild_btn);
    WIDGET(ScrollView, member_page);
    WIDGET(ScrollView, event_panel);
    WIDGET(ScrollView, guild_list_page);
    WIDGET(Template, guild_item);
    WIDGET(Template, member_item);
    WIDGET(Template, event_item);
    WIDGET(Pager, pager);

    // The values are compared with tabs->selected(), so their order must be that of the tabs, from
    // kHall at 0 to kAlliances at 3.
    enum Tab { kHall, kMembers, kLog, kAlliances };

    void ShowHall() {
        const GuildUnit& own = Guild().my_guild_info;
        // Designated initializers have to follow the order in which GuildCard declares its fields.
        // Those not named here, such as the id and the application flag, keep their defaults, and
        // GuildFacts does not read them. The numbers in the names differ between the records:
        // nRank8 here is nRank7 there.
        facts->InitialData({.szGuildName3 = own.szGuildName3,
                            .szLeaderName6 = own.szLeaderName6,
                            .nRank7 = own.nRank8,
                            .nLevel9 = own.nLevel12,
                            .nMemberNum10 = own.nMemberNum10,
                            .nMaxMemberNum11 = own.nMemberMaxNum11,
                            .ArmyForceUlong15 = own.nArmyForce9});
        intro_label->SetLiteral(own.szIntro16);
        // Rights are read at each drawing, so after a change of post the hall has to be drawn
        // again for these buttons to follow.
        apply_btn->Show(Guild().MyRights().AgreeApply == 1);
        apply_prompt_icon->Show(!Guild().apply_list.empty());
        modify_intro_btn->Show(Guild().MyRights().ModifyIntro == 1);
        RefreshCommentWarn();
        RefreshWarSituationPrompt();
        RefreshGiftPrompt();
    }
};

// Each Component and Window class defined above is listed once; a new one belongs here too.
COMPONENT(GuildFacts);
COMPONENT(GuildItem);
COMPONENT(GuildCreateWin);
COMPONENT(GuildCardWin);
COMPONENT(GuildApplyItem);
COMPONENT(GuildApplyWin);
COMPONENT(GuildMemberWin);
COMPONENT(GuildIntroWin);
COMPONENT(GuildWriteCommentWin);
COMPONENT(GuildCommentItem);
COMPONENT(GuildCommentWin);
COMPONENT(GuildWarSituationItem);
COMPONENT(GuildWarSituationWin);
COMPONENT(GuildGiftItem);
COMPONENT(GuildGiftRuleItem);
COMPONENT(GuildGiftWin);
COMPONENT(GuildDonateResItem);
COMPONENT(DonateTechIntroWin);
COMPONENT(DonationIntroWin);
COMPONENT(GuildTechItem);
COMPONENT(GuildDonateWin);
COMPONENT(GuildMemberItem);
COMPONENT(GuildEventItem);
COMPONENT(GuildInfoWin);

// These functions let other code open a window without knowing its class. Those that use Open also
// fill it at once, so the manager must already hold the data; this one only opens its window and
// leaves the filling to the window's operations.
void OpenGuildCreateWin() { GuildCreateWin::OpenWindow(); }
void OpenGuildCardWin(const GuildCard& card) { Open<GuildCardWin>(card); }
void OpenApplicationsWin() { Open<GuildApplyWin>(); }
void OpenGiftsWin() { Open<GuildGiftWin>(); }
void OpenGuildWarSituationWin() { Open<GuildWarSituationWin>(); }
void OpenGuildDonateWin() { Open<GuildDonateWin>(true); }

// The window is drawn first from what the manager already knows. The two requests then ask for the
// states behind the war and gift prompts, which show the last known values until the answers come.
void OpenOwnGuildWin() {
    Open<GuildInfoWin>(true);
    Guild().GetWarSituationStatus();
    Guild().GetGiftStatus();
}

}  // namespace ostrevan
