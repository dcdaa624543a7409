/*
 * Ties the message codes for alliances to the methods that take them. AddGuildRoutes registers
 * pairs of a GAME_MSG code and a pointer to a member function: the first block goes to
 * GuildManager, the second to GuildInstanceManager. Each code and each handler appears once in the
 * table, so a handler can be traced back to a single message here.
 */
#include "connection/routes.h"

#include "alliance/guild_manager.h"
#include "alliance/instance/guild_instance_manager.h"

namespace ostrevan {

// Pointers to members are passed here, not calls made, so no handler runs while the routes are
// being added. The messages of the crystal caves are not among these routes.
void AddGuildRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_GET_GUILD_INFO, &GuildManager::ReqMyGuildDataRst);
    routes.Add(GAMECMD_GET_GUILD_MEMBER, &GuildManager::ReqMyGuildMemberDataRst);
    routes.Add(GAMECMD_GET_GUILD_JOIN_EVENT, &GuildManager::ShowApplyDataRst);
    routes.Add(GAMECMD_GET_GUILD_CARD, &GuildManager::ShowGuildDetailWinRst);
    routes.Add(GAMECMD_ACCEPT_GUILD_MEMBER, &GuildManager::AgreeJoinGuildRst);
    routes.Add(GAMECMD_CREATE_GUILD, &GuildManager::CreateGuildRst);
    routes.Add(GAMECMD_DISMISS_GUILD, &GuildManager::DismissGuildRst);
    routes.Add(GAMECMD_EXIT_GUILD, &GuildManager::QuitGuildRst);
    routes.Add(GAMECMD_EXPEL_GUILD_MEMBER, &GuildManager::FireFromGuildRst);
    routes.Add(GAMECMD_JOIN_GUILD, &GuildManager::ApplyJoinGuildRst);
    routes.Add(GAMECMD_SET_GUILD_POSITION, &GuildManager::SetPostRst);
    routes.Add(GAMECMD_REFUSE_JOIN_GUILD, &GuildManager::RefuseJoinGuildRst);
    routes.Add(GAMECMD_ABDICATE_GUILD, &GuildManager::AbdicateChiefRst);
    routes.Add(GAMECMD_SET_GUILD_INTRO, &GuildManager::SaveGuildIntroRst);
    // Not to be confused with GAMECMD_EXPEL_GUILD_MEMBER above, which goes to FireFromGuildRst and
    // so answers the player's own act: this code is for the player who has been expelled himself.
    routes.Add(GAMECMD_EXPELED_FROM_GUILD, &GuildManager::BeFiredFromGuild);
    routes.Add(GAMECMD_NEW_GUILD_POSITION, &GuildManager::BeChangedPost);
    routes.Add(GAMECMD_IN_GUILD, &GuildManager::BeAgreedApply);
    routes.Add(GAMECMD_GUILD_DONATE, &GuildManager::DonateGuildUpgradeRst);
    routes.Add(GAMECMD_GUILD_DONATE_TECH, &GuildManager::DonateGuildTechRst);
    routes.Add(GAMECMD_GET_GUILD_EVENT, &GuildManager::ReqGuildEventRst);
    routes.Add(GAMECMD_CANCEL_JOIN_GUILD, &GuildManager::CancelApplyJoinGuildRst);
    // The two list codes have separate handlers, in keeping with the two record types,
    // GuildSmpInfo and GuildSmpInfoV2, between which ListGuilds chooses.
    routes.Add(GAMECMD_GET_GUILD_LIST, &GuildManager::ReqGuildListRst);
    routes.Add(GAMECMD_GET_GUILD_LIST_V2, &GuildManager::ReqGuildListV2Rst);
    routes.Add(GAMECMD_SEARCH_GUILD, &GuildManager::SearchGuildRst);
    routes.Add(GAMECMD_GET_GUILD_TECH, &GuildManager::ReqGuildTechInfoRst);
    routes.Add(GAMECMD_ADD_GUILD_COMMENT, &GuildManager::AddCommentRst);
    routes.Add(GAMECMD_DEL_GUILD_COMMENT, &GuildManager::DeleteCommentRst);
    routes.Add(GAMECMD_GET_GUILD_COMMENT, &GuildManager::GetCommentRst);
    routes.Add(GAMECMD_GET_GUILD_COMMENT_MAX_ID, &GuildManager::GetCommentMaxIDRst);
    routes.Add(GAMECMD_GUILD_NEW_COMBAT_NOTIFY, &GuildManager::AllianceWarSitutationNotify);
    routes.Add(GAMECMD_GET_GUILD_COMBAT_STATUS, &GuildManager::GetAllianceWarSitutationRst);
    routes.Add(GAMECMD_IS_GUILD_MEMBER_IN_COMBAT, &GuildManager::GetWarSituationStatusRst);
    routes.Add(GAMECMD_GET_RECHARGE_GUILD_AWARD, &GuildManager::GetGiftListRst);
    routes.Add(GAMECMD_FETCH_RECHARGE_GUILD_AWARD, &GuildManager::ClaimAllianceGiftRst);
    routes.Add(GAMECMD_CAN_FETCH_RECHARGE_GUILD_AWARD, &GuildManager::GetGiftStatusRst);
    routes.Add(GAMECMD_SET_IS_RECHARGE_GUILD_AWARD, &GuildManager::SetAllianceGiftRst);
    routes.Add(GAMECMD_GET_IS_RECHARGE_GUILD_AWARD, &GuildManager::ReqControlAllianceGiftRst);

    // From here on the handlers are members of GuildInstanceManager, so Add has to accept pointers
    // to members of more than one class.
    routes.Add(GAMECMD_GET_ELITE_CHALLENGE_STATUS, &GuildInstanceManager::GetInstanceInfoRst);
    routes.Add(GAMECMD_GET_ELITE_CHALLENGE_STAGE_INFO, &GuildInstanceManager::GetInstanceDetailInfoRst);
    routes.Add(GAMECMD_START_COMBAT_ELITECHALLENGE, &GuildInstanceManager::StartBattleRst);
    // A battle takes two routes, one for the answer to its start and one for its result, just as
    // the crystal caves have separate handlers for the two.
    routes.Add(GAMECMD_COMBAT_RESULT_ELITECHALLENGE, &GuildInstanceManager::ComplexCombatLogRst);
    routes.Add(GAMECMD_FETCH_ELITE_CHALLENGE_AWARD, &GuildInstanceManager::GetRewardRst);
    routes.Add(GAMECMD_RESET_ELITE_CHALLENGE, &GuildInstanceManager::AddChallengeTryRst);
}

}  // namespace ostrevan
