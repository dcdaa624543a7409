// Alliances: membership, log, board, gifts, war situation and donations.

#include <algorithm>

#include "engine/text_direction.h"
#include "engine/utf8.h"
#include "realm/core/feature.h"
#include "realm/core/pages.h"
#include "realm/features/caves.h"
#include "realm/features/guild_instance.h"
#include "realm/features/marches/marches.h"
#include "records/guild_records.h"
#include "tables/alliance_tables.h"
#include "tables/reward_text.h"

namespace ostrevan::realm {
namespace {

using Topic = CTS_GAMECMD_GET_GUILD_EVENT_T;

// Serves both as the life of a gift and as the divisor that turns a time into the number of its
// day.
constexpr Seconds kDay = 86400;
constexpr Seconds kSeededDelay = 5;  // before a seeded lord accepts or applies
// In UTF-16 units, not bytes: a character outside the basic plane counts as two.
constexpr size_t kLongestText = 1024;
// Technologies are numbered from 1 to this, both ends included.
constexpr uint32_t kTechnologies = 6;
// What every gift box holds. As the boxes are all alike, a lord's record needs only their ids and
// expiry times.
constexpr ItemUnit kGift{ItemExcelID::MEDAL, 10};

// The state of one alliance, shared by its members and reached through HallOf.
struct Hall {
    std::string intro = "We stand together. All who donate and defend their neighbours are welcome.";
    // What has been gathered towards the next level, not a lifetime total: the cost of a level is
    // taken off when it is reached.
    uint32_t points = 0;
    // None of these lords has an alliance: Apply turns away those who have one, and OnJoined
    // strikes a newcomer from every hall.
    std::set<LordId> applicants;
    std::vector<GuildEvent> log;  // newest first, like the board
    std::vector<GuildComment> board;
    // Keyed by technology id. An entry comes into being at level 0 when it is first looked up with
    // [].
    std::map<uint32_t, GuildTechUnit> technologies;
};

// A text too long to be kept is cut to one that is still too long, by one character or two units, so that the journal
// keeps no more of it and its replay is refused the same way.
void KeepTooLong(std::string& text) {
    // The two extra units matter. If a two-unit character straddles the cut at 1026, the prefix
    // ends at 1025, which is still over 1024. With one extra unit it could end at 1024, and the
    // replay would accept a text that was refused.
    if (utf8::Utf16Length(text) > kLongestText) text = std::string(utf8::Utf16Prefix(text, kLongestText + 2));
}

// Belongs to the lord, not to the alliance, so it outlives his leaving. OnJoined clears the parts
// that must not follow him into the next one.
struct Membership {
    // Left at 0 for seeded lords, who have no waiting time to serve.
    UnixTime joined = 0;
    uint32_t points = 0;
    bool sends_gifts = true;
    std::map<uint64_t, UnixTime> gifts;  // when each expires
    // No real day is -1, so the first call of DonationsToday starts a clean count.
    UnixTime day = -1;
    // Counts how many times he gave of each resource, not how much.
    Stock<RESOURCE_TYPE> donations;  // on that day
};

Hall& HallOf(const Lord& lord) { return lord.alliance->State<Hall>(); }
uint32_t Now(const Lord& lord) { return static_cast<uint32_t>(lord.realm.Now()); }
uint32_t Count(const auto& range) { return static_cast<uint32_t>(range.size()); }
// A lord outside any alliance has no right in one, whatever the table gives to other posts.
const GuildRight& Rights(const Lord& lord) {
    // Has no right set, so a check such as AgreeApply != 1 also turns away a lord without an
    // alliance. Handlers that begin with such a check may use lord.alliance after it.
    static const GuildRight kNone{};
    return lord.alliance ? ZelCmn::GetGuildRight(static_cast<uint32_t>(lord.post)) : kNone;
}
uint32_t Cap(const Alliance& alliance) { return ZelCmn::GetGuildInfo(alliance.level).GuildCap; }
bool IsFull(const Alliance& alliance) { return Count(alliance.Members()) >= Cap(alliance); }
bool JustJoined(Lord& lord) {
    // The wait ends at the very second of the limit: joined at 1000 with a limit of 600, he counts
    // as new through 1599 and is free at 1600.
    return lord.realm.Now() < lord.State<Membership>().joined + CommonMB::QuitGuildTimeLimit;
}

// Finds another member of the lord's alliance by id or by name. An unknown lord, a stranger and
// the lord himself all give null, so nobody can expel or appoint himself through it.
Lord* Fellow(const Lord& lord, auto id_or_name) {
    Lord* other = lord.realm.FindLord(id_or_name);
    return other && other != &lord && AreAllies(lord, *other) ? other : nullptr;
}

// Writes to the alliance that the lord is in at this moment, so a departure must be logged before
// he is released. Entries are numbered by the length of the log: the first gets 1, the next 2,
// each put in front.
void Log(const Lord& lord, uint32_t topic, const std::string& deed) {
    auto& log = HallOf(lord).log;
    log.insert(log.begin(), {Count(log) + 1, topic, Now(lord), SetApart(lord.name) + ' ' + deed});
}

template <class Page, class Unit>
Page PageOf(const std::vector<Unit>& all, uint64_t page, uint32_t size) {
    const auto units = realm::Page(all, page, size);
    // The total counts all entries, not those on this page, so that the client can tell how many
    // pages there are.
    return {{.nTotalNum2 = Count(all)}, {units.begin(), units.end()}};
}

// Every alliance as this lord sees it, the strongest first.
template <class Listing = GuildSmpInfo>
std::vector<Listing> Ranking(const Lord& lord) {
    std::vector<Listing> all;
    for (Alliance* alliance : lord.realm.Alliances()) {
        // The two zeros are the rank and the force. The force is summed over the members just
        // below, and the rank can be given only after the sort.
        all.push_back({alliance->id, alliance->name, alliance->Chief() ? alliance->Chief()->name : "", 0,
                       Count(alliance->Members()), Cap(*alliance), alliance->level, 0,
                       alliance->State<Hall>().applicants.contains(lord.id)});
        for (const Lord* member : alliance->Members()) all.back().nTotalForce10 += member->Force();
    }
    std::ranges::stable_sort(all, std::greater(), &Listing::nTotalForce10);
    // Ranks are never shared: forces of 500, 900 and 500 get ranks 2, 1 and 3, as the stable sort
    // keeps equals in the order of the realm.
    for (uint32_t rank = 0; Listing & row : all) row.nRank6 = ++rank;
    return all;
}

GuildCard CardOf(const Lord& lord, Alliance& alliance) {
    // The rank depends on all the other alliances, so even one card needs the whole ranking. It
    // stays in a local because `row` refers into it.
    const auto all = Ranking(lord);
    const GuildSmpInfo& row = *std::ranges::find(all, alliance.id, &GuildSmpInfo::nGuildID1);
    return {alliance.id,
            alliance.name,
            alliance.Chief() ? alliance.Chief()->id : 0,
            row.szLeaderName5,
            row.nRank6,
            row.nTotalForce10,
            row.nLevel9,
            row.nMemberNum7,
            row.nMemberMaxNum8,
            row.bApplyJoin11,
            alliance.State<Hall>().intro,
            row.nTotalForce10};
}

void GetList(Lord& lord, const CTS_GAMECMD_GET_GUILD_LIST_T& request) {
    // Answers twice: once under the command number that the request names, and once more in the V2
    // layout. Both are pushed, so the handler itself returns nothing.
    lord.Push(request.nGameCmd2, PageOf<GuildPage>(Ranking(lord), request.nPage3, request.nPageSize4));
    lord.Push(GAME_MSG::GAMECMD_GET_GUILD_LIST_V2,
              PageOf<GuildPageV2>(Ranking<GuildSmpInfoV2>(lord), request.nPage3, request.nPageSize4));
}

GuildSearchList Search(Lord& lord, const CTS_GAMECMD_SEARCH_GUILD_T& request) {
    GuildSearchList reply{.units = Ranking(lord)};
    std::erase_if(reply.units,
                  [&](const auto& row) { return row.szGuildName3.find(request.szName4) == std::string::npos; });
    return reply;
}

Bytes GetCard(Lord& lord, const CTS_GAMECMD_GET_GUILD_CARD_T& request) {
    Alliance* alliance = lord.realm.FindAlliance(request.nGuildID3);
    // Encoded by hand because the two outcomes differ in shape: a refusal is the bare result, a
    // success is a reply followed by the card.
    return alliance ? Encode(BareReply{}, CardOf(lord, *alliance)) : Encode(kNotInGuild);
}

Bytes GetOwn(Lord& lord, const CTS_GAMECMD_GET_GUILD_INFO_T&) {
    if (!lord.alliance) return Encode(kNotInGuild);
    const GuildCard card = CardOf(lord, *lord.alliance);
    return Encode(BareReply{},
                  GuildUnit{card.nGuildID1, card.szGuildName3, card.nLeaderID4, card.szLeaderName6, HallOf(lord).points,
                            card.nRank7, card.nArmyForce8, card.nMemberNum10, card.nMaxMemberNum11, card.nLevel9,
                            static_cast<GuildPost>(lord.post), lord.State<Membership>().points, card.Initro14});
}

GuildMemberList GetMembers(Lord& lord, const CTS_GAMECMD_GET_GUILD_MEMBER_T&) {
    if (!lord.alliance) return Refuse(kNotInGuild);
    GuildMemberList reply;
    for (Lord* member : lord.alliance->Members()) {
        // Seconds since his last login, or 0 for one who is online. Seeded lords also show 0, so
        // they never look absent.
        const uint32_t away =
            member->IsOnline() || member->IsSeeded() ? 0 : Now(lord) - static_cast<uint32_t>(member->last_login);
        reply.units.push_back({member->id, member->name, static_cast<GuildPost>(member->post),
                               member->State<Membership>().points, member->level, away, member->Force()});
    }
    return reply;
}

GuildApplyList GetApplicants(Lord& lord, const CTS_GAMECMD_GET_GUILD_JOIN_EVENT_T&) {
    // Any member may see the applicants; the right to accept is asked for only in Accept and
    // Decline.
    if (!lord.alliance) return Refuse(kNotInGuild);
    GuildApplyList reply;
    for (const LordId id : HallOf(lord).applicants) {
        const Lord& other = *lord.realm.FindLord(id);
        reply.units.push_back({id, other.name, other.level, other.portrait, other.Force()});
    }
    return reply;
}

STC_GAMECMD_ACCEPT_GUILD_MEMBER_T Accept(Lord& lord, const CTS_GAMECMD_ACCEPT_GUILD_MEMBER_T& request) {
    using enum STC_GAMECMD_ACCEPT_GUILD_MEMBER_T::enum_rst;
    // This also covers a lord without an alliance, so HallOf and lord.alliance can be used below.
    if (Rights(lord).AgreeApply != 1) return Refuse(RST_NO_RIGHT);
    if (!HallOf(lord).applicants.contains(request.nMemberID3)) return Refuse(RST_NO_APPLY);
    // Checked again here, though Apply did so too: the alliance may have filled up while the
    // application waited.
    if (IsFull(*lord.alliance)) return Refuse(RST_MEMBER_FULL);
    Lord& newcomer = *lord.realm.FindLord(request.nMemberID3);
    // The application is not erased in this method; OnJoined clears it here and in all other
    // halls.
    lord.alliance->Admit(newcomer);
    newcomer.Push(GAME_MSG::GAMECMD_IN_GUILD, STC_GAMECMD_IN_GUILD_T{lord.alliance->id});
    return {.nMemberID2 = newcomer.id};
}

STC_GAMECMD_REFUSE_JOIN_GUILD_T Decline(Lord& lord, const CTS_GAMECMD_REFUSE_JOIN_GUILD_T& request) {
    if (Rights(lord).AgreeApply != 1) return Refuse(STC_GAMECMD_REFUSE_JOIN_GUILD_T::enum_rst::RST_NO_RIGHT);
    // Erasing an id that is not there does nothing, so declining twice gives the same reply.
    HallOf(lord).applicants.erase(request.nAccountID3);
    return {.nAccountID2 = request.nAccountID3};
}

STC_GAMECMD_JOIN_GUILD_T Apply(Lord& lord, const CTS_GAMECMD_JOIN_GUILD_T& request) {
    using enum STC_GAMECMD_JOIN_GUILD_T::enum_rst;
    Alliance* alliance = lord.realm.FindAlliance(request.nGuildID3);
    if (!alliance) return Refuse(RST_NO_GUILD);
    if (lord.alliance) return Refuse(RST_IN_GUILD);
    if (IsFull(*alliance)) return Refuse(RST_GUILD_FULL);
    // The insertion is itself the test for a repeated application: it reports false if the lord
    // was already in the set.
    if (!alliance->State<Hall>().applicants.insert(lord.id).second) return Refuse(RST_APPLIED);
    if (Lord* chief = alliance->Chief(); chief && chief->IsSeeded()) {
        // Accept runs later and repeats its checks. If the lord has withdrawn or joined elsewhere
        // by then, his application is gone, Accept refuses, and the refusal is dropped.
        lord.realm.After(kSeededDelay, [chief, id = lord.id] { Accept(*chief, {.nMemberID3 = id}); });
    }
    return {.nGuildID2 = alliance->id};
}

STC_GAMECMD_CANCEL_JOIN_GUILD_T Withdraw(Lord& lord, const CTS_GAMECMD_CANCEL_JOIN_GUILD_T& request) {
    // Succeeds even if the alliance or the application does not exist, for the result is the same:
    // he is not an applicant there.
    if (Alliance* alliance = lord.realm.FindAlliance(request.nGuildID3))
        alliance->State<Hall>().applicants.erase(lord.id);
    return {.nGuildID2 = request.nGuildID3};
}

STC_GAMECMD_CREATE_GUILD_T Found(Lord& lord, const CTS_GAMECMD_CREATE_GUILD_T& request) {
    using enum STC_GAMECMD_CREATE_GUILD_T::enum_rst;
    if (lord.alliance) return Refuse(RST_IN_GUILD);
    if (!IsValidName(request.szGuildName4)) return Refuse(RST_NAME_INVALID);
    if (lord.realm.FindAlliance(request.szGuildName4)) return Refuse(RST_NAME_DUP);
    // The price is the last check, so a refused founding costs nothing.
    if (!lord.Pay({.gold = CommonMB::CreateGuild_Cost})) return Refuse(RST_GOLD);
    const AllianceId id = lord.realm.FoundAlliance(request.szGuildName4, lord).id;
    for (Lord* other : lord.realm.Lords()) {
        // Apply refuses those who already have an alliance, so only the seeded lords who are free
        // end up among the applicants.
        if (other->IsSeeded()) Apply(*other, {.nGuildID3 = id});
    }
    return {.nGuildID2 = id, .nGold3 = CommonMB::CreateGuild_Cost};
}

// He has an army in a castle of the alliance war, or on its way to one.
bool IsAtWar(const Lord* lord) {
    return FindMarch(lord->realm, [lord](const March& march) {
        using enum COMBAT_TYPE;
        // Attackers and defenders both count. An army on its way home does not, so its lord may
        // leave before it arrives.
        return march.lord == lord && march.leg != Leg::kHomeward &&
               (march.type == combat_type_guild_war || march.type == combat_type_guild_war_defend);
    });
}

STC_GAMECMD_DISMISS_GUILD_T Disband(Lord& lord, const CTS_GAMECMD_DISMISS_GUILD_T&) {
    using enum STC_GAMECMD_DISMISS_GUILD_T::enum_rst;
    if (Rights(lord).Dismiss != 1) return Refuse(RST_NO_RIGHT);
    // One member at war or in a cave holds up the whole alliance, as disbanding would part him
    // from it too.
    if (std::ranges::any_of(lord.alliance->Members(), IsAtWar)) return Refuse(RST_IN_GUILDWAR);
    if (std::ranges::any_of(lord.alliance->Members(), GuardsCave)) return Refuse(RST_IN_GLOBAL_MINE);
    // The members are told first, while lord.alliance can still be walked. The lord who gave the
    // order has his answer in the reply and gets no push.
    for (Lord* member : lord.alliance->Members()) {
        if (member != &lord) member->Push(GAME_MSG::GAMECMD_EXPELED_FROM_GUILD);
    }
    lord.realm.Dissolve(*lord.alliance);
    return {};
}

STC_GAMECMD_EXIT_GUILD_T Quit(Lord& lord, const CTS_GAMECMD_EXIT_GUILD_T&) {
    using enum STC_GAMECMD_EXIT_GUILD_T::enum_rst;
    if (!lord.alliance) return Refuse(RST_NO_GUILD);
    // A chief has to hand over his post through Abdicate, or disband, before he can go.
    if (lord.post == Post::kChief) return Refuse(RST_LEADER);
    if (IsAtWar(&lord)) return Refuse(RST_IN_GUILDWAR);
    if (GuardsCave(&lord)) return Refuse(RST_IN_GLOBAL_MINE);
    if (JustJoined(lord)) return Refuse(RST_JUST_JOIN);
    // Logged before the release, since Log finds the hall through lord.alliance.
    Log(lord, Topic::guild_event_dynamic, "left the alliance.");
    lord.alliance->Release(lord);
    return {};
}

STC_GAMECMD_EXPEL_GUILD_MEMBER_T Expel(Lord& lord, const CTS_GAMECMD_EXPEL_GUILD_MEMBER_T& request) {
    using enum STC_GAMECMD_EXPEL_GUILD_MEMBER_T::enum_rst;
    Lord* member = Fellow(lord, request.nMemberID3);
    if (!member) return Refuse(RST_MEMBER_NOT_IN);
    // A smaller Post stands higher, so a lord can expel only those strictly below him, never his
    // equals.
    if (Rights(lord).Fire != 1 || member->post <= lord.post) return Refuse(RST_NO_RIGHT);
    if (IsAtWar(member)) return Refuse(RST_IN_GUILDWAR);
    if (GuardsCave(member)) return Refuse(RST_IN_GLOBAL_MINE);
    // The waiting time protects the alliance's newcomers as well: they can neither quit nor be
    // expelled while it runs.
    if (JustJoined(*member)) return Refuse(RST_JUST_JOIN);
    // Written in the name of the one expelled, and before the release, while he still has a hall
    // to log to.
    Log(*member, Topic::guild_event_dynamic, "was expelled.");
    lord.alliance->Release(*member);
    member->Push(GAME_MSG::GAMECMD_EXPELED_FROM_GUILD);
    return {.nMemberID2 = member->id};
}

// Sets the post without asking for any right; SetPost and Abdicate check before they call it.
void Appoint(Lord& member, GuildPost post) {
    member.post = static_cast<Post>(post);
    member.Push(GAME_MSG::GAMECMD_NEW_GUILD_POSITION, STC_GAMECMD_NEW_GUILD_POSITION_T{post});
}

STC_GAMECMD_SET_GUILD_POSITION_T SetPost(Lord& lord, const CTS_GAMECMD_SET_GUILD_POSITION_T& request) {
    using enum STC_GAMECMD_SET_GUILD_POSITION_T::enum_rst;
    Lord* member = Fellow(lord, request.nMemberID3);
    if (!member || Rights(lord).AppointDeputy != 1) return Refuse(RST_NO_RIGHT);
    const auto post = static_cast<Post>(request.nPosition4);
    // The post of chief cannot be given here. It changes hands only in Abdicate, which gives up
    // the old chief's post at the same time.
    if (post != Post::kViceChief && post != Post::kMember) return Refuse(RST_NO_POSITION);
    const auto holders = std::ranges::count(lord.alliance->Members(), post, &Lord::post);
    // With a DeputyNum of 2, two vice-chiefs fill the posts and a third is refused. Plain
    // membership has no such limit.
    if (post == Post::kViceChief && holders >= ZelCmn::GetGuildInfo(lord.alliance->level).DeputyNum)
        return Refuse(RST_FULL);
    Appoint(*member, request.nPosition4);
    return {.nMemberID2 = member->id, .nPosition3 = request.nPosition4};
}

STC_GAMECMD_ABDICATE_GUILD_T Abdicate(Lord& lord, const CTS_GAMECMD_ABDICATE_GUILD_T& request) {
    using enum STC_GAMECMD_ABDICATE_GUILD_T::enum_rst;
    if (Rights(lord).Abdicate != 1) return Refuse(RST_NOT_LEADER);
    Lord* heir = Fellow(lord, std::string_view(request.szMemberName4));
    if (!heir) return Refuse(RST_MEMBER_NOT_IN);
    // The old chief steps down in the same call that raises the heir, so the alliance never has
    // two. He is set directly and not through Appoint, as the reply already tells him.
    lord.post = Post::kMember;
    Appoint(*heir, GuildPost::guild_position_chief);
    return {};
}

STC_GAMECMD_SET_GUILD_INTRO_T SetIntro(Lord& lord, CTS_GAMECMD_SET_GUILD_INTRO_T& request) {
    using enum STC_GAMECMD_SET_GUILD_INTRO_T::enum_rst;
    // Comes before the checks because it changes the request that the journal keeps. A text of
    // 5000 units shrinks to about 1026, and is refused below either way.
    KeepTooLong(request.szIntroduction4);
    if (Rights(lord).ModifyIntro != 1) return Refuse(RST_NO_RIGHT);
    if (utf8::Utf16Length(request.szIntroduction4) > kLongestText) return Refuse(RST_TOO_LONG);
    HallOf(lord).intro = request.szIntroduction4;
    return {};
}

GuildEventPage GetLog(Lord& lord, const CTS_GAMECMD_GET_GUILD_EVENT_T& request) {
    if (!lord.alliance) return Refuse(kNotInGuild);
    // A copy, since the filter below erases from it and the hall must keep its whole log.
    auto log = HallOf(lord).log;
    // Topics are bits, so a request can ask for several at once by joining them.
    std::erase_if(log, [&](const GuildEvent& entry) { return (entry.nType2 & request.nEventType3) == 0; });
    return PageOf<GuildEventPage>(log, request.nPage4, request.nPageSize5);
}

STC_GAMECMD_GET_GUILD_COMMENT_MAX_ID_T GetNewestComment(Lord& lord, const CTS_GAMECMD_GET_GUILD_COMMENT_MAX_ID_T&) {
    // The board is newest first, so the front has the latest id. Zero stands for an empty board or
    // no alliance.
    return {.nMaxID2 = lord.alliance && !HallOf(lord).board.empty() ? HallOf(lord).board.front().nID4 : 0};
}

GuildCommentPage GetComments(Lord& lord, const CTS_GAMECMD_GET_GUILD_COMMENT_T& request) {
    if (!lord.alliance) return Refuse(kNotInGuild);
    return PageOf<GuildCommentPage>(HallOf(lord).board, request.nPage3, request.nPageSize4);
}

STC_GAMECMD_ADD_GUILD_COMMENT_T AddComment(Lord& lord, CTS_GAMECMD_ADD_GUILD_COMMENT_T& request) {
    // Unlike an introduction, a long comment is cut and not refused. The cut text goes back into
    // the request, so what is kept there is what was posted.
    request.szText4 = std::string(utf8::Utf16Prefix(request.szText4, kLongestText));
    if (!lord.alliance) return Refuse(kNotInGuild);
    const auto id = static_cast<uint32_t>(lord.realm.NewId());
    auto& board = HallOf(lord).board;
    board.insert(board.begin(), {lord.id, lord.name, id, Now(lord), request.szText4});
    return {.nID2 = id};
}

STC_GAMECMD_DEL_GUILD_COMMENT_T DeleteComment(Lord& lord, const CTS_GAMECMD_DEL_GUILD_COMMENT_T& request) {
    using enum STC_GAMECMD_DEL_GUILD_COMMENT_T::enum_rst;
    if (!lord.alliance) return Refuse(RST_NO_GUILD);
    const auto deleted = std::erase_if(HallOf(lord).board, [&](const GuildComment& comment) {
        // The writer may delete his own comment, and the holder of the right any comment. A
        // comment that does not exist gives the same refusal as one he may not touch.
        return comment.nID4 == request.nID3 && (comment.nCharID1 == lord.id || Rights(lord).ModifyComment == 1);
    });
    return {deleted > 0 ? RST_OK : RST_NO_RIGHT};
}

std::map<uint64_t, UnixTime>& GiftsOf(Lord& lord) {
    auto& gifts = lord.State<Membership>().gifts;
    // Drops the lapsed gifts on every access, so no timer is needed. What remains ends strictly
    // later than now.
    std::erase_if(gifts, [&](const auto& gift) { return gift.second <= lord.realm.Now(); });
    return gifts;
}

STC_GAMECMD_CAN_FETCH_RECHARGE_GUILD_AWARD_T HasGifts(Lord& lord, const CTS_GAMECMD_CAN_FETCH_RECHARGE_GUILD_AWARD_T&) {
    return {.bCanFetch2 = !GiftsOf(lord).empty()};
}

GuildGiftList GetGifts(Lord& lord, const CTS_GAMECMD_GET_RECHARGE_GUILD_AWARD_T&) {
    GuildGiftList reply;
    // Cannot fall below 1, as GiftsOf has just removed those that end at this second or earlier.
    for (const auto& [id, end] : GiftsOf(lord)) reply.units.push_back({id, static_cast<uint32_t>(end) - Now(lord)});
    return reply;
}

GuildGiftContents OpenGift(Lord& lord, const CTS_GAMECMD_FETCH_RECHARGE_GUILD_AWARD_T& request) {
    constexpr int32_t kHeldTooMany = -11;  // the box stays closed, to be opened before it lapses
    auto& gifts = GiftsOf(lord);
    if (!gifts.contains(request.nEventID3)) return Refuse(kNotInGuild);
    // Checked before the box is erased, so a lord who has no room loses nothing.
    if (!lord.HasRoomFor(kGift.nExcelID1, kGift.nNum2)) return Refuse(kHeldTooMany);
    gifts.erase(request.nEventID3);
    lord.GrantItem(kGift.nExcelID1, kGift.nNum2, Notice::kSilent);
    return {{.nEventID2 = request.nEventID3}, {kGift}};
}

STC_GAMECMD_GET_IS_RECHARGE_GUILD_AWARD_T GetGiftSwitch(Lord& lord, const CTS_GAMECMD_GET_IS_RECHARGE_GUILD_AWARD_T&) {
    return {.bIsRechageGuildAward2 = lord.State<Membership>().sends_gifts};
}

STC_GAMECMD_SET_IS_RECHARGE_GUILD_AWARD_T SetGiftSwitch(Lord& lord,
                                                        const CTS_GAMECMD_SET_IS_RECHARGE_GUILD_AWARD_T& request) {
    // Only 1 turns the gifts on; any other value turns them off.
    lord.State<Membership>().sends_gifts = request.bIsRechageGuildAward3 == 1;
    return GetGiftSwitch(lord, {});
}

void OnDiamondsBought(Lord& lord, const DiamondsBought& bought) {
    if (!lord.alliance || !lord.State<Membership>().sends_gifts || !bought.alliance_gift) return;
    // Every member gets a box of his own, the buyer included, each with a new id and a day to open
    // it. It is the buyer's switch that decides, not that of the receiver.
    for (Lord* member : lord.alliance->Members()) GiftsOf(*member)[lord.realm.NewId()] = lord.realm.Now() + kDay;
}

GuildCombatList GetFights(Lord& lord, const CTS_GAMECMD_GET_GUILD_COMBAT_STATUS_T&) {
    using enum GuildCombatStatus::enum_status;
    GuildCombatList reply;
    for (const March* march : Marches(lord.realm, [&](const March& each) {
             // The foe is tested first, as a march may have none. Armies going home are left out,
             // so a march that is not outward is reported as occupying.
             return each.foe && each.leg != Leg::kHomeward && AreAllies(lord, *each.foe);
         })) {
        reply.units.push_back({march->leg == Leg::kOutward ? status_marching : status_occupying, march->foe->id,
                               march->foe->name, march->lord->id, march->lord->name});
    }
    return reply;
}

STC_GAMECMD_IS_GUILD_MEMBER_IN_COMBAT_T IsInCombat(Lord& lord, const CTS_GAMECMD_IS_GUILD_MEMBER_IN_COMBAT_T&) {
    return {!GetFights(lord, {}).units.empty()};
}

void OnWarWaged(Lord& lord, const WarWaged&) {
    if (lord.alliance) Log(lord, Topic::guild_event_combat, "marched to war.");
    // The deed names no target here, so the realm is walked, and each online lord who has a fight
    // to see is told, even if it began with an earlier march.
    for (Lord* other : lord.realm.Lords()) {
        if (other->IsOnline() && IsInCombat(*other, {}).bInCombat1)
            other->Push(GAME_MSG::GAMECMD_GUILD_NEW_COMBAT_NOTIFY);
    }
}

Stock<RESOURCE_TYPE>& DonationsToday(Lord& lord) {
    Membership& member = lord.State<Membership>();
    // Compares and stores the day in one step. At 172805 the day is 172805 / 86400 = 2; if the
    // last call was on day 1, the counts start again from zero. Every reader must come through
    // here, or it would see yesterday's counts.
    if (const UnixTime today = lord.realm.Now() / kDay; std::exchange(member.day, today) != today)
        member.donations = {};
    return member.donations;
}

Bytes GetTechnologies(Lord& lord, const CTS_GAMECMD_GET_GUILD_TECH_T&) {
    if (!lord.alliance) return Encode(STC_GAMECMD_GET_GUILD_TECH_T{kNotInGuild});
    std::vector<GuildTechUnit> techs;
    for (uint32_t id = 1; id <= kTechnologies; ++id) {
        // All technologies are sent, also those nobody has given to: [] makes them at level 0.
        // Such an entry does not carry its id yet, so the next line sets it on the copy.
        techs.push_back(HallOf(lord).technologies[id]);
        techs.back().nExcelID1 = id;
    }
    std::vector<GuildResDonationUnit> counts;
    for (const auto type : {RESOURCE_TYPE::FOOD, RESOURCE_TYPE::WOOD, RESOURCE_TYPE::ORE, RESOURCE_TYPE::GOLD}) {
        counts.push_back({type, DonationsToday(lord).Count(type)});
    }
    return Encode(
        STC_GAMECMD_GET_GUILD_TECH_T{0, lord.alliance->level, HallOf(lord).points, Count(techs), Count(counts)}, techs,
        counts);
}

// Takes the price, hands out the medals, and moves `level` and `points` on; the next level takes `needed`.
GuildDonationReply Donate(Lord& lord, RESOURCE_TYPE type, uint8_t in_diamonds, uint32_t& level, uint32_t& points,
                          uint32_t needed) {
    using enum STC_GAMECMD_GUILD_DONATE_T::enum_rst;
    // The row is chosen by the number of this donation: with 2 given of this resource today, row 3
    // sets the price and the gain. A missing row means that the day's donations are used up.
    const GuildDonationInfo& row = ZelCmn::GetGuildDonationInfo(DonationsToday(lord).Count(type) + 1);
    if (!IsResource(type) || row.DonateNum == 0) return Refuse(DONATE_TIMES_FULL);
    const auto rewards = ParseNumberGroups(row.RewardItem, 2);
    // Room for the rewards is checked before the payment, so nothing is paid for medals that could
    // not be held.
    if (!std::ranges::all_of(rewards, [&](const auto& item) { return lord.HasRoomFor(item[0], item[1]); }))
        return Refuse(ADD_ITEM_FAIL);
    if (!lord.Pay(in_diamonds == 1 ? Goods{.diamonds = row.DiamondCost} : Goods::Of(type, row.ResCost))) {
        return Refuse(in_diamonds == 1 ? DIAMOND_NOT_ENOUGH : RES_NOT_ENOUGH);
    }
    // Counted only once paid, and for each resource apart: giving food does not use up the
    // donations of wood.
    DonationsToday(lord).Add(type, 1);
    // The gain counts twice: for the member's own standing, which is never spent here, and for the
    // level being raised.
    lord.State<Membership>().points += row.DevAdd;
    points += row.DevAdd;
    // One donation lifts at most one level and the rest is carried over: 90 points and a gain of
    // 30 against 100 needed leave the next level with 20.
    if (points >= needed) {
        points -= needed;
        ++level;
    }
    Log(lord, Topic::guild_event_donation, "donated " + std::to_string(row.DevAdd) + " points.");
    GuildDonationReply reply{{RST_OK, type, in_diamonds, row.DevAdd, points, level, row.ResCost, row.DiamondCost}};
    for (const auto& item : rewards) {
        lord.GrantItem(item[0], item[1], Notice::kSilent);
        reply.units.push_back({item[0], item[1]});
    }
    return reply;
}

GuildDonationReply DonateToLevel(Lord& lord, const CTS_GAMECMD_GUILD_DONATE_T& request) {
    using enum STC_GAMECMD_GUILD_DONATE_T::enum_rst;
    if (!lord.alliance) return Refuse(NOT_IN_GUILD);
    const GuildInfo& next = ZelCmn::GetGuildInfo(lord.alliance->level + 1);
    // A level without a row reads as 0, which marks the top.
    if (next.GuildLevel == 0) return Refuse(ALLIANCE_TOP_LEVEL);
    // Level and points go in by reference, so Donate raises those of the alliance itself.
    return Donate(lord, request.nResType3, request.bUseDiamond4, lord.alliance->level, HallOf(lord).points,
                  next.GuildDev);
}

GuildTechDonationReply DonateToTechnology(Lord& lord, const CTS_GAMECMD_GUILD_DONATE_TECH_T& request) {
    using enum STC_GAMECMD_GUILD_DONATE_TECH_T::enum_rst;
    if (!lord.alliance) return Refuse(NOT_IN_GUILD);
    // Stands before the look-up, because [] would add an entry for an id that is out of range.
    if (request.nExcelID4 > kTechnologies) return Refuse(TECH_LEVEL_MAX);
    GuildTechUnit& tech = HallOf(lord).technologies[request.nExcelID4];
    const GuildTechInfo& next = ZelCmn::GetGuildTechInfo(request.nExcelID4, tech.nLevel2 + 1);
    if (next.TechID == 0) return Refuse(TECH_LEVEL_MAX);
    // The alliance has to reach the level that the technology's next step asks for, so donations
    // to the alliance itself open the way.
    if (next.GuildLevel > lord.alliance->level) return Refuse(GUILD_LEVEL_LOW);
    const auto [head, items] =
        Donate(lord, request.nResType3, request.bUseDiamond5, tech.nLevel2, tech.nDev3, next.Dev);
    // The two replies number their refusals alike, but for a reward that cannot be held.
    const auto result = head.nRst1 == STC_GAMECMD_GUILD_DONATE_T::enum_rst::ADD_ITEM_FAIL
                            ? ADD_ITEM_FAIL
                            : static_cast<STC_GAMECMD_GUILD_DONATE_TECH_T::enum_rst>(head.nRst1);
    return {{result, head.nResType2, next.TechID, head.bUseDiamond3, head.nDevAdd4, head.nDevCur5, head.nLevelCur6,
             head.nResCost7, head.nDiamond8},
            items};
}

// Needs a lord in an alliance, as HallOf and the level are used at once. The points fill the same
// store as DonateToLevel, with the same carry-over and at most one level at a time.
void OnStageCleared(Lord& lord, const InstanceStageCleared& cleared) {
    uint32_t& points = HallOf(lord).points;
    points += cleared.points;
    const GuildInfo& next = ZelCmn::GetGuildInfo(lord.alliance->level + 1);
    // At the top level there is no next row, so the points go on adding up and nothing is taken
    // off.
    if (next.GuildLevel != 0 && points >= next.GuildDev) {
        points -= next.GuildDev;
        lord.alliance->level = next.GuildLevel;
    }
    Log(lord, Topic::guild_event_elite_challenge, "cleared stage " + std::to_string(cleared.stage) + '.');
}

void OnMustering(Lord& lord, const Mustering& mustering) {
    if (!lord.alliance) return;
    for (const auto& [id, tech] : HallOf(lord).technologies) {
        // The id of a technology is used as the PropertyType it strengthens, so the two numberings
        // must stay in step.
        mustering.bonus.Add(static_cast<PropertyType>(id), ZelCmn::GetGuildTechInfo(id, tech.nLevel2).Effect);
    }
}

void OnJoined(Lord& lord, const JoinedAlliance& joined) {
    Membership& member = lord.State<Membership>();
    // A seeded lord counts as having joined long ago, so a chief can expel him without the wait.
    member.joined = lord.IsSeeded() ? 0 : lord.realm.Now();
    // Standing and unopened gifts belong to the old alliance and end here. The day's donations are
    // left alone, so changing alliance does not win back the cheap first ones.
    member.points = 0;
    member.gifts.clear();
    // He may have applied to several alliances. Clearing them all keeps another chief from
    // accepting a lord who is already placed.
    for (Alliance* alliance : lord.realm.Alliances()) alliance->State<Hall>().applicants.erase(lord.id);
    Log(lord, Topic::guild_event_dynamic, joined.founded ? "founded the alliance." : "joined the alliance.");
}

const Feature kGuild("guild", {GetList,
                               Search,
                               GetCard,
                               GetOwn,
                               GetMembers,
                               GetApplicants,
                               Accept,
                               Decline,
                               Apply,
                               Withdraw,
                               Found,
                               Disband,
                               Quit,
                               Expel,
                               SetPost,
                               Abdicate,
                               SetIntro,
                               GetLog,
                               GetNewestComment,
                               GetComments,
                               AddComment,
                               DeleteComment,
                               HasGifts,
                               GetGifts,
                               OpenGift,
                               GetGiftSwitch,
                               SetGiftSwitch,
                               OnDiamondsBought,
                               GetFights,
                               IsInCombat,
                               OnWarWaged,
                               GetTechnologies,
                               DonateToLevel,
                               DonateToTechnology,
                               OnMustering,
                               OnJoined,
                               OnStageCleared});

}  // namespace
}  // namespace ostrevan::realm
