#pragma once

#include <map>
#include <string>
#include <vector>

#include "connection/wire/codec.h"
#include "engine/singleton.h"
#include "foundation/mb_text.h"
#include "records/guild_records.h"

namespace ostrevan {

struct GuildRight;

// The client's copy of the player's alliance, and the sender of all that concerns it.
class GuildManager : public Singleton<GuildManager> {
public:
    static constexpr uint32_t item_num_max = 10;  // on a page of alliances, members or log entries
    static constexpr uint32_t comment_paze_size = 20;
    static constexpr uint32_t max_comment_page = 10;
    // Whether the player's purchases give gifts to his alliance.
    static inline bool OpenRechargeGuildGift = false;

    // The own alliance's window, or the list of alliances for a player who has none.
    void OpenGuildWin();
    // After the realm has renamed the player's alliance.
    void SetMyGuildName(const std::string& name);
    const GuildRight& MyRights() const;
    static bool SortMemberList(const GuildMemberUnit& a, const GuildMemberUnit& b);

    // Finding, founding and leaving.
    // False when it could not be sent.
    bool ReqGuildList(uint32_t page, uint32_t page_size, bool show_loading);
    void ReqGuildListRst(const GuildPage& reply);
    void ReqGuildListV2Rst(const GuildPageV2& reply);
    void SearchGuild(const std::string& guild_name);
    void SearchGuildRst(const GuildSearchList& reply);
    void ShowGuildDetailWin(uint64_t guild_id);
    void ShowGuildDetailWinRst(ByteView reply);
    void ApplyJoinGuild(uint64_t guild_id);
    void ApplyJoinGuildRst(const STC_GAMECMD_JOIN_GUILD_T& reply);
    void CancelApplyJoinGuild(uint64_t guild_id);
    void CancelApplyJoinGuildRst(const STC_GAMECMD_CANCEL_JOIN_GUILD_T& reply);
    void BeAgreedApply(const STC_GAMECMD_IN_GUILD_T& notice);
    void CreateGuild(const std::string& guild_name);
    void CreateGuildRst(const STC_GAMECMD_CREATE_GUILD_T& reply);
    // Asked from the alliance's window, so that the question goes with it when the player is let go first.
    void QuitGuild(Component* asker);
    void QuitGuildRst(const STC_GAMECMD_EXIT_GUILD_T& reply);
    void DismissGuild(Component* asker);
    void DismissGuildRst(const STC_GAMECMD_DISMISS_GUILD_T& reply);
    // Expelled, or the alliance was disbanded.
    void BeFiredFromGuild();

    // The own alliance and its members.
    // False when it could not be sent.
    bool ReqMyGuildData();
    void ReqMyGuildDataRst(ByteView reply);
    void ReqMyGuildMemberData();
    void ReqMyGuildMemberDataRst(const GuildMemberList& reply);
    void ShowApplyData(bool open_win);
    void ShowApplyDataRst(const GuildApplyList& reply);
    void AgreeJoinGuild(uint64_t account_id);
    void AgreeJoinGuildRst(const STC_GAMECMD_ACCEPT_GUILD_MEMBER_T& reply);
    void RefuseJoinGuild(uint64_t account_id);
    void RefuseJoinGuildRst(const STC_GAMECMD_REFUSE_JOIN_GUILD_T& reply);
    void FireFromGuild(uint64_t account_id);
    void FireFromGuildRst(const STC_GAMECMD_EXPEL_GUILD_MEMBER_T& reply);
    void SetPost(uint64_t member_id, GuildPost post);
    void SetPostRst(const STC_GAMECMD_SET_GUILD_POSITION_T& reply);
    void BeChangedPost(const STC_GAMECMD_NEW_GUILD_POSITION_T& notice);
    void AbdicateChief(const std::string& szname);
    void AbdicateChiefRst(const STC_GAMECMD_ABDICATE_GUILD_T& reply);
    void SaveGuildIntro(const std::string& content);
    void SaveGuildIntroRst(const STC_GAMECMD_SET_GUILD_INTRO_T& reply);
    void ReqGuildEvent(uint32_t type, uint32_t page, uint32_t page_size, bool show_loading);
    void ReqGuildEventRst(const GuildEventPage& reply);

    // The message board.
    bool HasUnseenComments() const;
    void GetCommentMaxID();
    void GetCommentMaxIDRst(const STC_GAMECMD_GET_GUILD_COMMENT_MAX_ID_T& reply);
    void GetComment(uint32_t page, uint32_t pagesize);
    void GetCommentRst(const GuildCommentPage& reply);
    void AddComment(const std::string& comment);
    void AddCommentRst(const STC_GAMECMD_ADD_GUILD_COMMENT_T& reply);
    void DeleteComment(uint32_t ID);
    void DeleteCommentRst(const STC_GAMECMD_DEL_GUILD_COMMENT_T& reply);

    // Purchase gifts.
    void GetGiftStatus();
    void GetGiftStatusRst(const STC_GAMECMD_CAN_FETCH_RECHARGE_GUILD_AWARD_T& reply);
    void GetGiftList(bool openwin);
    void GetGiftListRst(const GuildGiftList& reply);
    void ClaimAllianceGift(uint64_t event_id);
    void ClaimAllianceGiftRst(const GuildGiftContents& reply);
    void SetAllianceGift(uint8_t send_gift);
    void SetAllianceGiftRst(const STC_GAMECMD_SET_IS_RECHARGE_GUILD_AWARD_T& reply);
    void ReqControlAllianceGift();
    void ReqControlAllianceGiftRst(const STC_GAMECMD_GET_IS_RECHARGE_GUILD_AWARD_T& reply);
    // Asks for the gift switch again if its last answer was refused, as a window that shows it opens.
    void AskForGiftSwitchIfUnknown();

    // The war situation.
    void GetAllianceWarSitutation();
    void GetAllianceWarSitutationRst(const GuildCombatList& reply);
    void GetWarSituationStatus();
    void GetWarSituationStatusRst(const STC_GAMECMD_IS_GUILD_MEMBER_IN_COMBAT_T& reply);
    void AllianceWarSitutationNotify() { SetWarSituation(true); }

    // Donations and technology.
    void ReqGuildTechInfo(bool open_donate_win);
    void ReqGuildTechInfoRst(ByteView buff);
    void DonateGuildUpgrade(RESOURCE_TYPE res_type, uint8_t use_diamond);
    void DonateGuildUpgradeRst(const GuildDonationReply& reply);
    void DonateGuildTech(uint32_t tech_id, RESOURCE_TYPE res_type, uint8_t use_diamond);
    void DonateGuildTechRst(const GuildTechDonationReply& reply);
    // All zero for one that the alliance lacks.
    GuildTechUnit GetGuildTechInfo(uint32_t tech_id) const;

    // All zero until the alliance has been asked for, and outside one.
    GuildUnit my_guild_info;
    uint32_t guild_num_max = 0;
    std::vector<GuildMemberUnit> member_list;
    std::vector<GuildSmpInfo> guild_list;
    std::vector<GuildSmpInfoV2> guild_v2_list;  // the same page, once it has come
    uint32_t guild_event_max = 0;
    std::vector<GuildEvent> event_list;
    std::vector<GuildSmpInfo> search_guild_list;
    std::vector<GuildJoinEvent> apply_list;
    std::map<uint32_t, GuildTechUnit> guild_tech_map;
    std::map<RESOURCE_TYPE, GuildResDonationUnit> guild_donation_map;
    std::vector<GuildComment> guild_comment_list;
    uint32_t total_comment_num = 0;
    std::vector<GuildCombatStatus> war_situation_list;
    std::vector<RechargeGuildAward> gift_list;
    bool war_situation = false;  // members are under attack
    bool gift_claim = false;
    bool have_gift = false;  // as of the last list

    // The lord is no longer in an alliance, by his own will or not: forgets it and closes its windows.
    void Leave();
    // The realm refused him as one in no alliance: he leaves the one that the client knew, and is told with `text`, or
    // by the alliance's name where he left it while the link was down.
    void RefusedAsInNone(MB_TEXT text);

private:
    OPERATIONS(Start);
    void LeaveAndSay();
    // The name of the alliance that he last asked to found.
    std::string founding_name_;
    // The member to whom the lead was last offered, until the realm answers.
    std::string heir_;
    // The member whose post was last to change, until the realm answers.
    uint64_t posted_ = 0;
    // A refused post change keeps the member it was about until the members come again to tell whether he has left or
    // the player's own post no longer allows it. It waits only on the link that it was refused on: the fall of that
    // link drops it, as it drops every wait, and the members that come after it tell nothing of it.
    struct PostRefusal {
        uint64_t member = 0;
        uint32_t give_ups = 0;
        uint32_t number = 0;
    };
    std::vector<PostRefusal> post_refused_;
    uint32_t post_refusals_ = 0;
    // The members whose refused post changes wait for these members, which end their waits.
    std::vector<uint64_t> TakePostRefusals();
    void MembersNeverCame(uint32_t number);
    void SayWhyThePostsWereRefused(const std::vector<uint64_t>& members) const;
    // Whether the realm's last answer about the gift switch came.
    bool gift_switch_known_ = false;
    void ShowGiftSwitch();
    void OnStart() override;
    // Asks again after a reconnect, when his post and the alliance's members may have been changed from another device
    // meanwhile.
    void Start();
    // The next record of the own alliance is the one asked after a reconnect: the name of the alliance that the client
    // knew as the link came back (empty where only its number was known).
    std::optional<std::string> asked_after_reconnect_;
    // He is no longer in the alliance that the client knew, by another's doing, and learns it now: told by its name,
    // as the realm's notice would tell it, and by what is known where the client never learnt it.
    void LeftByAnother(std::string alliance);
    void SayIfTheLeadPassed(GuildPost known, const GuildUnit& guild);
    void ShowGuildList();
    // True after showing the refusal of a page of alliances.
    bool AlliancesRefused(int32_t result);
    void RefreshDataAfterApply(bool apply, uint64_t guild_id);
    std::string ListedName(uint64_t guild_id) const;
    // An acceptance not yet told, with the name that a list he saw gives the alliance (empty where none does); and how
    // many have come, so that a late wait for a record knows its own.
    struct Welcome {
        std::string listed_name;
        uint32_t number = 0;
    };
    std::optional<Welcome> welcome_;
    uint32_t welcomes_ = 0;
    // Tells the acceptance that waits, once: by the record's name, else the list's, else without a name.
    void TellWelcome(const std::string& record_name = {});
    // The alliance whose refused record was asked for once more, so that it is asked for at most twice.
    uint64_t name_asked_again_ = 0;
    void AskForTheNameOnceMore();
    void AlreadyInAlliance();
    void AskForTheListAgain();
    void AskForMyPostAgain();
    void SureQuitGuild();
    void SureDismissGuild();
    void DeleteFromApplyList(uint64_t account_id);
    void DeleteFromMemberList(uint64_t account_id);
    void ModifyPost(uint64_t account_id, GuildPost post);
    void SetAllianceGiftClaim(uint64_t event_id);
    void SetWarSituation(bool in_combat);
    void ModifyResDonateNum(RESOURCE_TYPE res_type);
    void ModiyGuildTech(uint32_t tech_id, uint32_t level, uint32_t dev);

    // Each has the next such reply open its window.
    bool OpenCreateGuildWin = false;
    bool OpenGuildInfoWin = false;
    bool OpenGuildApplyWin = false;
    bool OpenDonateWin = false;
    bool OpenGuildGiftWin = false;
    std::string GuildIntro;  // as last sent
    uint32_t comment_max_id = 0;
    bool reset_comment = true;  // the next page is shown from its top
};

}  // namespace ostrevan
