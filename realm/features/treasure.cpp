// The buried treasure. Seeded lords keep a team waiting at every stage, and join the teams that players found.

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "realm/core/feature.h"
#include "realm/features/tries.h"
#include "realm/fights.h"
#include "records/treasure_records.h"
#include "tables/lord_tables.h"
#include "tables/mode_tables.h"

namespace ostrevan::realm {
namespace {

using enum BT_PLAYER_STATUS;
using enum BT_STATUS;
using enum GAME_MSG;

// Runs from the founding. Begin cancels this timer, so only a team that is still waiting is
// disbanded by it.
constexpr uint32_t kWaitSeconds = 1800;
// How long the team stays in combat after a fight, before MarchBack settles the result. The same
// number is sent to the clients with the combat result.
constexpr uint32_t kMarchSeconds = 10;
constexpr uint32_t kPauseSeconds = 6;  // between the moves of seeded lords
// Seeded lords stop joining at three members. Players are held to BT_Cfg.MaxPlayerNum instead, in
// Join.
constexpr size_t kCompany = 3;         // they fill a team up to this

// A lord's place in a team. The army is empty until he deploys, and empty again once the guards
// have worn it down, so IsReady and IsSpent both judge by it. Admit adds members to a vector, so a
// Member pointer or reference does not outlast a join or a release.
struct Member {
    Lord* lord = nullptr;
    Stacks army;  // off a player's roster; a seeded lord's is a copy
    // The force at the time of placing. SendOut leaves it as it is, so GetMembers can show it
    // beside the force that is left.
    uint32_t force = 0;
    BT_PLAYER_STATUS status{};
};

// One run through a stage. The status goes from none (waiting) to start (an attack may be
// ordered), then to combat, and back to start after each march until Finish or Disband ends it.
struct Team {
    uint64_t id = 0;
    uint32_t stage = 0;
    std::vector<Member> members;  // the leader first
    BT_STATUS status{};
    TimerId timer = 0;  // the wait, or the march back
    // 0 while the team waits. Descend makes it 1 at the start, and it rises by one for each level
    // cleared.
    uint32_t level = 0;
    // What still stands on the current level. Empty stacks after a fight mean that the level is
    // won.
    Army guards;
    // One entry for each level cleared so far. It reaches the players' stores only if the last
    // level falls.
    std::vector<BuriedTreasureLoot> loot;
    Bytes last_log;

    // Needs at least one member. This is why Leave disbands a team of one instead of releasing its
    // last lord.
    Lord& leader() const { return *members.front().lord; }
    bool waiting() const { return status == instance_status_none; }
    const BTMBInfo& level_info() const { return ZelCmn::GetBTLevelInfoFromMb(stage, level); }
    bool HasPlayer() const { return !std::ranges::all_of(members, &Lord::IsSeeded, &Member::lord); }

    Member* Find(LordId lord) {
        const auto member = std::ranges::find(members, lord, [](const Member& each) { return each.lord->id; });
        return member == members.end() ? nullptr : &*member;
    }

    // The lord whose request is being answered gets his copy as the reply.
    void Tell(GAME_MSG command, const auto& record, const Lord* asker = nullptr) const {
        // The asker is compared by address. With no asker, each member gets the push.
        for (const Member& member : members) {
            if (member.lord != asker) member.lord->Push(command, record);
        }
    }
};

// Keyed by team id. A map keeps its elements in place, so a Team reference stays good while other
// teams are founded or disbanded, up to the erase of that team itself.
struct Teams {
    std::map<uint64_t, Team> by_id;
};

// A lord's own treasure state, which outlives his teams. `team` is 0 when he is in none. Admit and
// Release change it together with the member list, so a lord whose team is found has a Member
// there.
struct Hunter {
    uint64_t team = 0;
    // The highest stage won, not a number of wins.
    uint32_t stages_won = 0;
    Tries tries;
};

// The way to a lord's state: the tries are renewed on each call, so that a new day counts even if
// he was idle when it began.
Hunter& HunterOf(Lord& lord) {
    Hunter& hunter = lord.State<Hunter>();
    hunter.tries.Renew(lord.realm, CommonMB::BT_Cfg.BattleNum);
    return hunter;
}

Team* FindTeam(Realm& realm, uint64_t id) {
    auto& teams = realm.State<Teams>().by_id;
    return teams.contains(id) ? &teams.at(id) : nullptr;
}

Team* TeamOf(Lord& lord) { return FindTeam(lord.realm, HunterOf(lord).team); }

// Nothing happens if the team is gone by then.
TimerId After(const Team& team, uint32_t seconds, void (*action)(Team&)) {
    Realm& realm = team.leader().realm;
    // The action keeps the id and not the team, since the team may be erased before the time
    // comes. It is looked up anew when the timer fires, and an action that outlived its team does
    // nothing.
    return realm.After(seconds, [&realm, id = team.id, action] {
        if (Team* still = FindTeam(realm, id)) action(*still);
    });
}

// Gives a player's stationed troops back by exchanging them for an empty army. A seeded lord's
// army is a copy, so sending it home would add troops that never left his roster.
void SendHome(Member& member) {
    if (member.lord->IsSeeded() || member.army.empty()) return;
    Restation(*member.lord, member.army, {});
}

// The troops go home first, while the Member still exists. If the leader is released, the next in
// the list leads from then on.
void Release(Team& team, Lord& lord) {
    SendHome(*team.Find(lord.id));
    HunterOf(lord).team = 0;
    std::erase_if(team.members, [&lord](const Member& member) { return member.lord == &lord; });
}

void Disband(Team& team) {
    Realm& realm = team.leader().realm;
    // Told before the releases, while there are still members to tell.
    team.Tell(GAMECMD_DESTROY_BURIED_TREASURE, STC_GAMECMD_DESTROY_BURIED_TREASURE_T{});
    while (!team.members.empty()) Release(team, team.leader());
    // The key is copied because erase takes it by reference, and team.id lies in the very element
    // being destroyed. The team must not be touched after this.
    realm.State<Teams>().by_id.erase(uint64_t{team.id});
}

void Place(Member& member, Stacks army) {
    member.army = std::move(army);
    member.force = ForceOf(*member.lord, member.army);
    member.status = instance_player_status_ready;
}

// Adds the lord at the end of the list, so the first one admitted leads. A seeded lord is ready at
// once with his best army, while a player has to deploy before the team can start.
void Admit(Team& team, Lord& lord) {
    HunterOf(lord).team = team.id;
    team.members.push_back({&lord});
    if (lord.IsSeeded()) Place(team.members.back(), BestStacks(lord));
}

// The idle seeded lord who is the closest match for the stage's last level.
Lord* CompanionFor(Realm& realm, uint32_t stage) {
    std::vector<Lord*> idle = realm.Lords();
    // Only seeded lords who have no team and own some troops are left to choose from.
    std::erase_if(idle, [](Lord* lord) { return !lord->IsSeeded() || TeamOf(*lord) || lord->troops.empty(); });
    const int64_t wanted = ZelCmn::GetBTLevelForce(ZelCmn::GetBTLevelInfoFromMb(stage, kTreasureLevels));
    // The distance counts in both directions: with 500 wanted, a lord of 420 (80 off) is chosen
    // before one of 610 (110 off).
    const auto gap = [wanted](const Lord* lord) { return std::abs(ForceOf(BestStacks(*lord)) - wanted); };
    // The minimum of an empty range is undefined, so that case is answered first.
    return idle.empty() ? nullptr : std::ranges::min(idle, {}, gap);
}

// Adds one seeded lord and sets itself up again for the next, until the team starts or has three
// members. If nobody is idle the chain ends without another attempt.
void Recruit(Team& team) {
    if (!team.waiting() || team.members.size() >= kCompany) return;
    Lord* companion = CompanionFor(team.leader().realm, team.stage);
    if (!companion) return;
    Admit(team, *companion);
    team.Tell(GAMECMD_JOIN_BURIED_TREASURE, STC_GAMECMD_JOIN_BURIED_TREASURE_T{{}, companion->id, team.id});
    After(team, kPauseSeconds, Recruit);
}

// Puts a new waiting team on the map with its founder as leader, and sets two timers: the end of
// the wait, and the first seeded companion.
Team& Found(Lord& leader, uint32_t stage) {
    const uint64_t id = leader.realm.NewId();
    Team& team = leader.realm.State<Teams>().by_id[id] = {id, stage};
    // Has to come before the timers, since After reaches the realm through the leader.
    Admit(team, leader);
    team.timer = After(team, kWaitSeconds, Disband);
    After(team, kPauseSeconds, Recruit);
    return team;
}

void Descend(Team& team) {
    // The level goes up first, because level_info reads it to find the guards.
    ++team.level;
    team.guards = ArmyOf("Treasure guards", team.level_info());
}

void Lead(Team& team);

// Opens the next round of attack. Lead is set up each time, but returns at once if the leader is a
// player, who orders the attack himself.
void Resume(Team& team) {
    team.status = instance_status_start;
    for (Member& member : team.members) member.status = instance_player_status_start;
    After(team, kPauseSeconds, Lead);
}

bool IsReady(const Team& team) {
    return std::ranges::none_of(team.members, [](const Member& member) { return member.army.empty(); });
}

void Begin(Team& team, const Lord* asker) {
    // Otherwise the end of the wait would disband a team that is already under way.
    team.leader().realm.Cancel(team.timer);
    for (const Member& member : team.members) {
        // A try is spent at the start and not on joining, so leaving a waiting team costs nothing.
        // Seeded lords are admitted without a look at their tries, and the check keeps an unsigned
        // 0 from wrapping around.
        if (Tries& tries = HunterOf(*member.lord).tries; tries.left > 0) --tries.left;
    }
    Descend(team);
    Resume(team);
    team.Tell(GAMECMD_START_BURIED_TREASURE, STC_GAMECMD_START_BURIED_TREASURE_T{}, asker);
}

// A level yields one thing: the last of its drops that the dice allow.
BuriedTreasureLoot Dig(const Team& team) {
    LootUnit found;
    for (const BTDrop& drop : team.level_info().Drops()) {
        // The roll goes on after a success, so the order of the drops matters: if the first and
        // the third succeed, the third is found.
        if (team.leader().realm.dice.Chance(drop.chance)) found = drop.loot;
    }
    return {team.level, found.nType1, found.nExtData2, static_cast<uint32_t>(found.nNum3)};
}

std::string LootText(const std::vector<LootUnit>& loot) {
    std::string text;
    for (const LootUnit& each : loot) {
        // Each entry is type, number, id, though LootUnit has the id before the number. Type 2, id
        // 700, 5 pieces gives 2*5*700, and further entries follow after a comma.
        text += fmt::format("{}{}*{}*{}", text.empty() ? "" : ",", static_cast<uint32_t>(each.nType1), each.nNum3,
                            each.nExtData2);
    }
    return text;
}

// Each hunter is told what his own stores took of each level's find: none of what passed the most that can be held.
// The pieces are made whole, and the items and pieces are pushed after the listing, as the client expects them.
void Finish(Team& team, destroy_reason reason) {
    std::vector<LootUnit> loot;
    for (const BuriedTreasureLoot& each : team.loot)
        loot.push_back({each.nType2, each.nExtData3, static_cast<int32_t>(each.nNum4)});
    for (const Member& member : team.members) {
        Lord& lord = *member.lord;
        // In a defeat everybody takes this way, and after a win the seeded lords do. They are told
        // of the finds, but nothing enters their stores and stages_won stays as it was.
        if (reason != destroy_reason::destroy_reason_win || lord.IsSeeded()) {
            lord.Push(GAMECMD_MARCH_BACK_BURIED_TREASURE,
                      STC_GAMECMD_MARCH_BACK_BURIED_TREASURE_T{1, reason, LootText(loot)});
            continue;
        }
        std::vector<LootUnit> listed;
        for (const LootUnit& unit : loot) {
            // Pieces are listed at their full number, and are only granted further down, after the
            // listing has been pushed.
            if (unit.nType1 == LOOT_TYPE::EQUIP) {
                listed.push_back(unit);
                continue;
            }
            // Granted one at a time, so that the answer can be matched to its unit. A unit of
            // which nothing was taken stays in the list with 0, which keeps one entry for each
            // level. The grant is silent because the announcement has to wait for the listing.
            const std::vector<LootUnit> got = lord.Grant(std::span(&unit, 1), Notice::kSilent);
            listed.push_back(got.empty() ? LootUnit{unit.nType1, unit.nExtData2, 0} : got.front());
        }
        lord.Push(GAMECMD_MARCH_BACK_BURIED_TREASURE,
                  STC_GAMECMD_MARCH_BACK_BURIED_TREASURE_T{1, reason, LootText(listed)});
        for (const LootUnit& unit : listed) {
            // Entries of which nothing was taken are listed but not announced.
            if (unit.nNum3 <= 0) continue;
            if (unit.nType1 == LOOT_TYPE::ITEM)
                lord.Announce(ItemGranted{unit.nExtData2, static_cast<uint32_t>(unit.nNum3)});
            if (unit.nType1 == LOOT_TYPE::EQUIP) lord.GrantEquipment(unit.nExtData2, static_cast<uint32_t>(unit.nNum3));
        }
        Hunter& hunter = HunterOf(lord);
        // Winning a lower stage again takes nothing away: 7 stays 7 after a win at stage 4.
        hunter.stages_won = std::max(hunter.stages_won, team.stage);
    }
    // Last, because it sends the armies home and destroys the team that the loop above reads.
    Disband(team);
}

bool IsSpent(const Team& team) {
    return std::ranges::all_of(team.members, [](const Member& member) { return member.army.empty(); });
}

// Settles a fight once the march is over. A cleared level is dug and the next one entered; after a
// lost fight the same guards stay, less their losses. Then the run fails if no army is left, and
// otherwise goes on.
void MarchBack(Team& team) {
    if (team.guards.stacks.empty()) {
        // Before Descend, since Dig reads the drops of the current level.
        team.loot.push_back(Dig(team));
        if (team.level == kTreasureLevels) return Finish(team, destroy_reason::destroy_reason_win);
        Descend(team);
    }
    // Asked after a won level too: a victory that cost the last troops adds its find to the loot,
    // but the next level cannot be fought, so the run ends in failure.
    if (IsSpent(team)) return Finish(team, destroy_reason::destroy_reason_fail);
    Resume(team);
    team.Tell(GAMECMD_MARCH_BACK_BURIED_TREASURE, STC_GAMECMD_MARCH_BACK_BURIED_TREASURE_T{});
}

// Fights at once and shows the outcome later: armies, guards and log change here, while the loot
// and the next level wait for MarchBack. The army must not be empty; Attack checks this, and Lead
// picks the strongest.
void SendOut(Team& team, Member& member) {
    Lord& lord = *member.lord;
    const Battle battle = Fight(lord.realm, COMBAT_TYPE::combat_type_bt_deploy, ArmyOf(lord, member.army), team.guards);
    if (lord.IsSeeded()) {
        // The copy shrinks and the seeded lord's own roster is left alone. A player's losses are
        // real, so his stationed troops and his wounded are brought up to date.
        member.army = battle.attacker.survivors;
    } else {
        StandOn(lord, member.army, battle.attacker.survivors);
        Nurse(lord, battle.attacker);
    }
    // Only the member who fought is held by Leave. The others may go during the march.
    member.status = instance_player_status_combat;
    // Survivors face the next attacker, so several armies can wear a level down in turn. The empty
    // stacks after a win are what MarchBack looks for.
    team.guards.stacks = battle.won() ? Stacks{} : battle.defender.survivors;
    team.last_log = battle.Log();
    team.status = instance_status_combat;
    team.timer = After(team, kMarchSeconds, MarchBack);
    team.Tell(GAMECMD_COMBAT_RESULT_BURIED_TREASURE,
              STC_GAMECMD_COMBAT_RESULT_BURIED_TREASURE_T{battle.combat.nCombatResult, kMarchSeconds, lord.id,
                                                          ForceOf(lord, member.army)});
}

// A seeded leader starts once everybody is ready, and always sends the strongest army.
void Lead(Team& team) {
    // More than one call may be pending, from Deploy, Leave and Resume, so the state is judged
    // afresh here. One that comes during combat does nothing.
    if (!team.leader().IsSeeded()) return;
    // Without a player a seeded team does not start, and waits until its timer disbands it.
    if (team.waiting() && team.HasPlayer() && IsReady(team)) return Begin(team, nullptr);
    if (team.status != instance_status_start) return;
    SendOut(team, *std::ranges::max_element(team.members, {}, [](const Member& each) { return ForceOf(each.army); }));
}

STC_GAMECMD_GET_BURIED_TREASURE_STATUS_T GetStatus(Lord& lord, const CTS_GAMECMD_GET_BURIED_TREASURE_STATUS_T&) {
    const Hunter& hunter = HunterOf(lord);
    STC_GAMECMD_GET_BURIED_TREASURE_STATUS_T reply{
        .nMaxStage3 = hunter.stages_won, .nLeftNum5 = hunter.tries.left, .nResetNum6 = hunter.tries.resets};
    // With no team the remaining fields keep their defaults.
    if (Team* team = TeamOf(lord)) {
        reply.nInstanceID2 = team->id;
        reply.nStatus4 = team->Find(lord.id)->status;
        reply.nStage7 = team->stage;
        reply.nLevel8 = team->level;
        reply.nInstanceStatus9 = team->status;
        reply.nCreatorID10 = team->leader().id;
    }
    return reply;
}

ResetTriesReply Reset(Lord& lord, const ResetTriesRequest& request) {
    // The lord's VIP row sets how many resets he gets in a day. Each one sells a single try.
    const auto most = static_cast<uint32_t>(ZelCmn::GetVipInfo(static_cast<int32_t>(lord.vip)).ResetWCNum);
    return HunterOf(lord).tries.Reset(lord, request, ItemExcelID::BT_RESET, 1, most);
}

// Lists a stage's teams, and first founds a seeded one if none is waiting there, so that the new
// team is already in the reply.
TreasureTeams GetTeams(Lord& lord, const CTS_GAMECMD_GET_BURIED_TREASURE_LIST_T& request) {
    const uint32_t stage = request.nStage3;
    const auto& teams = lord.realm.State<Teams>().by_id;
    const bool one_waits = std::ranges::any_of(
        teams, [stage](const auto& entry) { return entry.second.stage == stage && entry.second.waiting(); });
    // The stage comes from the request, so it must be in the table before a team is founded for
    // it.
    if (!one_waits && CommonMB::BTDesc_Map.contains(stage)) {
        // Recruit is called at once, so the team is listed with a second member if another seeded
        // lord is idle.
        if (Lord* leader = CompanionFor(lord.realm, stage)) Recruit(Found(*leader, stage));
    }

    TreasureTeams reply;
    for (const auto& [id, team] : teams) {
        if (team.stage != stage) continue;
        uint32_t force = 0;
        // The sum of the forces as placed. A player who has not deployed adds 0.
        for (const Member& member : team.members) force += member.force;
        reply.units.push_back({id, static_cast<uint32_t>(team.members.size()), team.status, force, team.leader().name});
    }
    return reply;
}

// Answers for a team by its id, so a lord can look at one before he joins it.
TreasureMembers GetMembers(Lord& lord, const CTS_GAMECMD_GET_BURIED_TREASURE_TEAM_DATA_T& request) {
    const Team* team = FindTeam(lord.realm, request.nInstanceID3);
    if (!team) return Refuse(-1);
    TreasureMembers reply{{.nCreatorID2 = team->leader().id, .nEndLeftTime3 = lord.realm.Left(team->timer)}};
    for (const Member& member : team->members) {
        const Lord& who = *member.lord;
        reply.units.push_back({who.id, who.name, who.level, who.portrait, member.status, member.force,
                               ForceOf(who, member.army), who.AllianceName()});
    }
    return reply;
}

// Founding and joining share these codes.
using Entry = STC_GAMECMD_JOIN_BURIED_TREASURE_T::enum_rst;

Entry MayEnter(Lord& lord, uint32_t stage) {
    if (TeamOf(lord)) return Entry::RST_IN_INSTANCE;
    // The next stage after the highest won is open: with 4 won, stage 5 may be entered and 6 is
    // refused. A stage that is not in the table gets the same code.
    if (!CommonMB::BTDesc_Map.contains(stage) || stage > HunterOf(lord).stages_won + 1) return Entry::RST_STAGE_TOO_BIG;
    return HunterOf(lord).tries.left == 0 ? Entry::RST_NO_LEFT_NUM : Entry::RST_OK;
}

STC_GAMECMD_CREATE_BURIED_TREASURE_T Create(Lord& lord, const CTS_GAMECMD_CREATE_BURIED_TREASURE_T& request) {
    if (const Entry refusal = MayEnter(lord, request.nStage3); refusal != Entry::RST_OK) return Refuse(refusal);
    return {.nInstanceID2 = Found(lord, request.nStage3).id};
}

STC_GAMECMD_JOIN_BURIED_TREASURE_T Join(Lord& lord, const CTS_GAMECMD_JOIN_BURIED_TREASURE_T& request) {
    Team* team = FindTeam(lord.realm, request.nInstanceID3);
    if (!team) return Refuse(Entry::RST_INSTANCE_NOT_EXISTS);
    // The stage is the team's, not the request's, so joining opens no stage that the lord could
    // not found a team for.
    if (const Entry refusal = MayEnter(lord, team->stage); refusal != Entry::RST_OK) return Refuse(refusal);
    if (!team->waiting()) return Refuse(Entry::RST_INSTANCE_START);
    if (team->members.size() >= CommonMB::BT_Cfg.MaxPlayerNum) return Refuse(Entry::RST_TEAM_FULL);
    const STC_GAMECMD_JOIN_BURIED_TREASURE_T joined{{}, lord.id, team->id};
    // Sent before he is admitted, so the others get the push and he gets only the reply.
    team->Tell(GAMECMD_JOIN_BURIED_TREASURE, joined);
    Admit(*team, lord);
    return joined;
}

STC_GAMECMD_EXIT_BURIED_TREASURE_T Leave(Lord& lord, const CTS_GAMECMD_EXIT_BURIED_TREASURE_T&) {
    using enum STC_GAMECMD_EXIT_BURIED_TREASURE_T::enum_rst;
    Team* team = TeamOf(lord);
    if (!team) return Refuse(RST_NOT_IN_INSTANCE);
    // His army is part of a fight that MarchBack has yet to settle.
    if (team->Find(lord.id)->status == instance_player_status_combat) return Refuse(RST_IN_COMBAT);

    STC_GAMECMD_EXIT_BURIED_TREASURE_T left{.PlayerID2 = lord.id};
    if (team->members.size() == 1) {
        Disband(*team);
        return left;
    }
    // Noted before the release, after which leader() already names his successor.
    const bool led = &team->leader() == &lord;
    Release(*team, lord);
    if (led) left.NewLeader3 = team->leader().id;
    team->Tell(GAMECMD_EXIT_BURIED_TREASURE, left);
    // A team of seeded lords alone does not go on. Spent armies end the run here only between
    // fights; during combat MarchBack decides, since the level may just have been won.
    if (!team->HasPlayer() || (team->status == instance_status_start && IsSpent(*team))) {
        Disband(*team);
    } else {
        // His going may leave a seeded lord in the lead, or remove the one member who was not
        // ready, so Lead has to look again.
        After(*team, kPauseSeconds, Lead);
    }
    return left;
}

STC_GAMECMD_BURIED_TREASURE_KICK_PLAYER_T Kick(Lord& lord, const CTS_GAMECMD_BURIED_TREASURE_KICK_PLAYER_T& request) {
    using enum STC_GAMECMD_BURIED_TREASURE_KICK_PLAYER_T::enum_rst;
    Team* team = TeamOf(lord);
    if (!team || &team->leader() != &lord) return Refuse(RST_NOT_LEADER);
    if (!team->waiting()) return Refuse(RST_INSTANCE_START);
    const Member* member = team->Find(request.nObjID3);
    // A leader cannot remove himself this way, and gets the same answer as for a stranger.
    if (!member || member->lord == &lord) return Refuse(RST_NOT_IN_TEAM);
    const STC_GAMECMD_BURIED_TREASURE_KICK_PLAYER_T removed{.nObjID2 = request.nObjID3};
    // Told before the release, so that the removed lord hears of it too.
    team->Tell(GAMECMD_BURIED_TREASURE_KICK_PLAYER, removed, &lord);
    Release(*team, *member->lord);
    return removed;
}

// Only members of the lord's own team can be looked at.
TreasureMemberArmy GetArmy(Lord& lord, const CTS_GAMECMD_GET_BURIED_TREASURE_MEMBER_ARMY_T& request) {
    Team* team = TeamOf(lord);
    const Member* member = team ? team->Find(request.nObjID3) : nullptr;
    if (!member) return Refuse(STC_GAMECMD_GET_BURIED_TREASURE_MEMBER_ARMY_T::enum_rst::RST_NO_IN_TEAM);
    return {{{}, member->lord->id, member->lord->name, ForceOf(*member->lord, member->army)}, member->army};
}

STC_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T Deploy(Lord& lord, CTS_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T& request) {
    using enum STC_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T::enum_rst;
    KeepArmy(request.ArmyBuff4);
    Team* team = TeamOf(lord);
    if (!team) return Refuse(RST_NOT_IN_INSTANCE);
    if (!team->waiting()) return Refuse(RST_INSTANCE_START);
    Member& member = *team->Find(lord.id);
    const Stacks army = StacksIn(request.ArmyBuff4);
    if (army.empty()) return Refuse(RST_ARMY_POS_ERR);
    // The army already stationed is handed over with the new one, so a second deployment replaces
    // the first. Place comes after the refusals, so a refused request leaves the member's army and
    // force as they were.
    if (!Restation(lord, member.army, army)) return Refuse(RST_ARMY_NOT_ENOUGH);

    Place(member, army);
    const STC_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T placed{{}, lord.id, member.force};
    team->Tell(GAMECMD_BURIED_TREASURE_CONFIG_ARMY, placed, &lord);
    // This may have been the last member a seeded leader was waiting for.
    After(*team, kPauseSeconds, Lead);
    return placed;
}

STC_GAMECMD_START_BURIED_TREASURE_T Start(Lord& lord, const CTS_GAMECMD_START_BURIED_TREASURE_T&) {
    using enum STC_GAMECMD_START_BURIED_TREASURE_T::enum_rst;
    Team* team = TeamOf(lord);
    if (!team || &team->leader() != &lord) return Refuse(RST_NOT_LEADER);
    if (!team->waiting()) return Refuse(RST_INSTANCE_START);
    if (!IsReady(*team)) return Refuse(RST_PLAYER_NOT_READY);
    Begin(*team, &lord);
    return {};
}

TreasureLevelStatus GetLevel(Lord& lord, const CTS_GAMECMD_GET_BURIED_TREASURE_LEVEL_STATUS_T&) {
    const Team* team = TeamOf(lord);
    // A waiting team is at level 0 and has no guards yet.
    if (!team || team->waiting()) return Refuse(-1);
    return {{0, lord.realm.Left(team->timer), team->status, team->level,
             ForceLeftOf(team->level_info(), team->guards.stacks)},
            team->loot};
}

TreasureGuards GetGuards(Lord& lord, const CTS_GAMECMD_GET_BURIED_TREASURE_DEFENDER_ARMY_T&) {
    const Team* team = TeamOf(lord);
    if (!team || team->waiting()) return Refuse(-1);
    return {{.Level2 = team->level}, UnitsOf(team->guards)};
}

STC_GAMECMD_START_COMBAT_BURIED_TREASURE_T Attack(Lord& lord,
                                                  const CTS_GAMECMD_START_COMBAT_BURIED_TREASURE_T& request) {
    using enum STC_GAMECMD_START_COMBAT_BURIED_TREASURE_T::enum_rst;
    Team* team = TeamOf(lord);
    if (!team || &team->leader() != &lord) return Refuse(RST_NOT_LEADER);
    if (team->status != instance_status_start) return Refuse(RST_INSTANCE_STATUS);
    Member* member = team->Find(request.nObjID3);
    if (!member) return Refuse(RST_OBJ_NOT_IN_TEAM);
    // A spent member stays in the team but cannot be sent again.
    if (member->army.empty()) return Refuse(RST_NO_ARMY_LEFT);
    SendOut(*team, *member);
    return {.nObjID2 = request.nObjID3};
}

STC_GAMECMD_GET_COMBAT_LOG_BURIED_TREASURE_T GetLog(Lord& lord, const CTS_GAMECMD_GET_COMBAT_LOG_BURIED_TREASURE_T&) {
    using enum STC_GAMECMD_GET_COMBAT_LOG_BURIED_TREASURE_T::enum_rst;
    const Team* team = TeamOf(lord);
    if (!team || team->last_log.empty()) return Refuse(RST_NOT_EXISTS);
    // Each fight replaces the log, so this is the latest one.
    return {.LogBuff3 = team->last_log};
}

// The requests that the treasure answers. Reset is given its command by hand, because its request
// type is the one shared by the modes that sell tries.
const Feature kTreasure("treasure", {GetStatus,
                                     GetTeams,
                                     GetMembers,
                                     Create,
                                     Join,
                                     Leave,
                                     Kick,
                                     GetArmy,
                                     Deploy,
                                     Start,
                                     GetLevel,
                                     GetGuards,
                                     Attack,
                                     GetLog,
                                     {GAMECMD_RESET_BURIED_TREASURE, Reset}});

}  // namespace
}  // namespace ostrevan::realm
