/*
 * Keeps each lord's letters in a personal box, a system box and a list of sent copies, and answers
 * the requests that list, read, delete, claim and write them. Incoming mail goes through Deliver,
 * which numbers, stamps, pushes and files it; KeepCopy does the same for the sender's copies. Both
 * draw ids from one counter in the realm's PostOffice, which also holds the announcements.
 * Attachments exist twice in a mail: as text that Spell writes for display, and as the structured
 * goods that Claim grants. Other features enter through SendSystemMail, SendLootMail and
 * PostAnnouncement.
 */
#include "realm/features/social/mail.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/utf8.h"
#include "realm/core/feature.h"
#include "realm/core/pages.h"
#include "realm/features/items.h"
#include "realm/features/marches/marches.h"
#include "realm/features/social/friends.h"
#include "records/mail_records.h"
#include "tables/lord_tables.h"
#include "tables/quest_tables.h"

namespace ostrevan::realm {
namespace {

using enum GAME_MSG;
using enum MAIL_FLAG;
using enum MAIL_TYPE;

constexpr UnixTime kSecondsInADay = 86400;
// Keeps a page of any size within one frame.
constexpr uint64_t kLargestPage = 100;

// Only the unit is pushed and listed. The attached goods and troops stay beside it until Claim
// grants them.
struct Mail {
    MailUnit unit;
    std::vector<LootUnit> attached{};
    Stock<Troop> attached_troops{};
};

// Each box has its newest mail first.
struct Mailbox {
    std::vector<Mail> personal;
    std::vector<Mail> system;
    std::vector<MailSentUnit> sent;
    // The day of his last attempt to send, counted from the Unix epoch. The number below holds for
    // that day alone.
    UnixTime day = 0;
    int32_t sent_that_day = 0;
};

struct PostOffice {
    uint32_t last_mail = 0;
    std::vector<Web_Notification_T> announcements;
};

// One counter serves received and sent mail of every lord, so an id names one mail without its
// box. The first id is 1.
uint32_t NewMailId(Realm& realm) { return ++realm.State<PostOffice>().last_mail; }

// Any number other than kSystemBox means the personal box, so a box number from a request needs no
// check. Deliver passes the mail's type here.
std::vector<Mail>& BoxOf(Lord& lord, uint32_t box) {
    Mailbox& mailbox = lord.State<Mailbox>();
    return box == kSystemBox ? mailbox.system : mailbox.personal;
}

// The pointer leads into a box, and holds only until a mail is added to that box or erased from
// it.
Mail* FindMail(Lord& lord, uint32_t id) {
    for (const uint8_t box : {kPersonalBox, kSystemBox}) {
        for (Mail& mail : BoxOf(lord, box)) {
            if (mail.unit.nMailID1 == id) return &mail;
        }
    }
    return nullptr;
}

// Does nothing when neither box has the id.
void Discard(Lord& lord, uint32_t id) {
    for (const uint8_t box : {kPersonalBox, kSystemBox}) {
        std::erase_if(BoxOf(lord, box), [id](const Mail& mail) { return mail.unit.nMailID1 == id; });
    }
}

// Room is not checked here: writers to a personal box ask HasRoom first, while system mail arrives
// however many there are. The push and the choice of box must come before the move, which empties
// the mail. Adding at the front keeps the newest first and makes earlier pointers into the box
// invalid.
void Deliver(Lord& lord, Mail mail) {
    mail.unit.nMailID1 = NewMailId(lord.realm);
    mail.unit.nTime6 = static_cast<uint32_t>(lord.realm.Now());
    lord.Push(GAMECMD_NEW_MAIL, mail.unit);
    auto& box = BoxOf(lord, static_cast<uint32_t>(mail.unit.nType3));
    box.insert(box.begin(), std::move(mail));
}

// The extra bytes are copied, so the view has to last only until this returns.
MailUnit FromSystem(MAIL_FLAG flag, std::string title, std::string text, ByteView extra = {}) {
    return {.nType3 = MAIL_TYPE_SYSTEM,
            .nFlag4 = flag,
            .szTitle12 = std::move(title),
            .szText14 = std::move(text),
            .szExtData16 = {extra.begin(), extra.end()}};
}

MailUnit From(const Lord& sender, MAIL_TYPE type, const std::string& title, const std::string& text) {
    return {.nSenderID2 = sender.id,
            .nType3 = type,
            .nFlag4 = MAIL_FLAG_NORMAL,
            .szSender8 = sender.name,
            .szGuildName10 = sender.AllianceName(),
            .szTitle12 = title,
            .szText14 = text};
}

// The copy gets an id of its own, not that of the delivered mail. As in Deliver, the push has to
// precede the move.
void KeepCopy(Lord& lord, MailSentUnit copy) {
    copy.nMailID1 = NewMailId(lord.realm);
    copy.nTime4 = static_cast<uint32_t>(lord.realm.Now());
    lord.Push(GAMECMD_NEW_MAIL_SENT, copy);
    auto& sent = lord.State<Mailbox>().sent;
    sent.insert(sent.begin(), std::move(copy));
}

// Entries are joined by commas, so an empty text marks the first one. Type 2 with count 50 and id
// 0 gives "2*50*0", and a second entry then starts with a comma.
void AppendEntry(std::string& text, auto type, int64_t count, uint32_t id) {
    text += fmt::format("{}{}*{}*{}", text.empty() ? "" : ",", static_cast<uint32_t>(type), count, id);
}

// Experience and scores have no spelling: they are granted without being shown.
std::string Spell(std::span<const LootUnit> attached, const Stock<Troop>& troops) {
    using enum AttachmentType;
    std::string text;
    // A loot unit has its id before its count, but an entry is written with the count first.
    for (const auto& [type, id, count] : attached) {
        // Relies on the resources being the lowest loot types, up to GOLD. They share one
        // attachment type, and the loot type itself goes in the place of the id.
        if (type <= LOOT_TYPE::GOLD) AppendEntry(text, kResource, count, static_cast<uint32_t>(type));
        if (type == LOOT_TYPE::DIAMOND) AppendEntry(text, kDiamonds, count, 0);
        if (type == LOOT_TYPE::ITEM) AppendEntry(text, kItem, count, id);
        if (type == LOOT_TYPE::EQUIP) AppendEntry(text, kEquipment, count, id);
    }
    for (const auto& [troop, count] : troops) {
        AppendEntry(text, kTroops, count, troop.type);
        // Troops alone have a fourth part, the level: 200 troops of type 3 and level 2 end in
        // "*200*3*2".
        text += fmt::format("*{}", troop.level);
    }
    return text;
}

const VipRightInfo& RightsOf(const Lord& lord) { return ZelCmn::GetVipInfo(static_cast<int32_t>(lord.vip)); }
// The cap comes from the VIP rights of the box's owner, so Send has to ask this of the receiver.
// The system box does not count towards it.
bool HasRoom(Lord& lord) { return std::ssize(BoxOf(lord, kPersonalBox)) < RightsOf(lord).MailBoxCap; }
bool IsTooLong(const std::string& text) { return utf8::Length(text) > kMaxMailCharacters; }
// A text that is too long keeps one character more than a mail holds, which is enough to refuse it again.
void Keep(std::string& text) { text = std::string(utf8::Prefix(text, kMaxMailCharacters + 1)); }
// Both ends are included: 1 to 20 gives 20, 5 to 5 gives 1, and 1 to 1000 is cut to 100. The
// reversed range is caught first, since the unsigned subtraction would wrap round to a huge size.
uint64_t PageSize(uint64_t from, uint64_t to) { return to < from ? 0 : std::min(to - from + 1, kLargestPage); }

MailPage GetMail(Lord& lord, const CTS_GAMECMD_GET_MAIL_T& request) {
    const auto& box = BoxOf(lord, request.nMailType5);
    // Counted over the whole box, as the total is, and not just over the page asked for.
    const auto unread = std::ranges::count_if(box, [](const Mail& mail) { return mail.unit.bReaded5 == 0; });
    MailPage page{{.nMailType2 = request.nMailType5,
                   .nTotalMailNum3 = static_cast<int32_t>(box.size()),
                   .nUnreadMailNum4 = static_cast<int32_t>(unread)}};
    for (const Mail& mail : Slice(box, request.nFromNum3, PageSize(request.nFromNum3, request.nToNum4))) {
        page.units.push_back(mail.unit);
    }
    return page;
}

// There is one list of sent mail, so the type in the request is only echoed.
SentMailPage GetSentMail(Lord& lord, const CTS_GAMECMD_GET_MAIL_SENT_T& request) {
    const auto& sent = lord.State<Mailbox>().sent;
    const auto page = Slice(sent, request.nFrom3, PageSize(request.nFrom3, request.nTo4));
    return {{.nMailType2 = request.nMailType5, .nTotalMailNum3 = static_cast<int32_t>(sent.size())},
            {page.begin(), page.end()}};
}

STC_GAMECMD_READ_MAIL_T Read(Lord& lord, const CTS_GAMECMD_READ_MAIL_T& request) {
    constexpr int32_t kNoSuchMail = -1;
    Mail* mail = FindMail(lord, request.nMailID3);
    if (!mail) return Refuse(kNoSuchMail);
    // Reading a mail again changes nothing. GetMail counts the unread afresh, so no counter has to
    // be kept in step.
    mail->unit.bReaded5 = 1;
    return {.nMailID2 = request.nMailID3};
}

STC_GAMECMD_DELETE_MAIL_T Delete(Lord& lord, const CTS_GAMECMD_DELETE_MAIL_T& request) {
    using enum STC_GAMECMD_DELETE_MAIL_T::enum_rst;
    const Mail* mail = FindMail(lord, request.nMailID3);
    // An award leaves the box only through Claim, so its goods cannot be lost by deleting it. A
    // missing mail gets the same refusal.
    if (!mail || mail->unit.nFlag4 == MAIL_FLAG_AWARD) return Refuse(MAIL_CANNOT_DEL);
    Discard(lord, request.nMailID3);
    return {.nMailID2 = request.nMailID3};
}

// Unclaimed awards stay behind, by the same rule as in Delete.
STC_GAMECMD_DELETE_MAIL_ALL_T DeleteAll(Lord& lord, const CTS_GAMECMD_DELETE_MAIL_ALL_T& request) {
    std::erase_if(BoxOf(lord, request.nMailType3),
                  [](const Mail& mail) { return mail.unit.nFlag4 != MAIL_FLAG_AWARD; });
    return {.nMailType2 = request.nMailType3};
}

STC_GAMECMD_DELETE_MAIL_SENT_T DeleteSent(Lord& lord, const CTS_GAMECMD_DELETE_MAIL_SENT_T& request) {
    using enum STC_GAMECMD_DELETE_MAIL_SENT_T::enum_rst;
    const auto is_meant = [&](const MailSentUnit& mail) { return mail.nMailID1 == request.nMailID3; };
    // The number erased tells whether the id was there, which saves a separate search.
    if (std::erase_if(lord.State<Mailbox>().sent, is_meant) == 0) return Refuse(MAIL_CANNOT_DEL);
    return {.nMailID2 = request.nMailID3};
}

STC_GAMECMD_DELETE_MAIL_SENT_ALL_T DeleteAllSent(Lord& lord, const CTS_GAMECMD_DELETE_MAIL_SENT_ALL_T& request) {
    lord.State<Mailbox>().sent.clear();
    return {.nMailType2 = request.nMailType3};
}

// Every check comes before the first change, so a refusal leaves both the mail and the lord as
// they were.
STC_GAMECMD_FETCH_MAIL_AWARD_T Claim(Lord& lord, const CTS_GAMECMD_FETCH_MAIL_AWARD_T& request) {
    using enum STC_GAMECMD_FETCH_MAIL_AWARD_T::enum_rst;
    const Mail* found = FindMail(lord, request.nMailID3);
    if (!found) return Refuse(MAIL_NOT_EXISTS);
    // The flag decides, not the contents: a mail from SendLootMail is refused here, since it is no
    // award.
    if (found->unit.nFlag4 != MAIL_FLAG_AWARD) return Refuse(ERR_AWARD);

    // What a mail holds is claimed whole, or stays in the mail until there is room for it.
    Goods diamonds;
    uint32_t pieces = 0;
    for (const LootUnit& unit : found->attached) {
        // Negative counts add nothing: 50 and -5 make 50. For equipment, the cast would otherwise
        // turn a negative count into a huge number of pieces.
        if (unit.nType1 == LOOT_TYPE::DIAMOND) diamonds.diamonds += std::max(unit.nNum3, 0);
        if (unit.nType1 == LOOT_TYPE::EQUIP) pieces += static_cast<uint32_t>(std::max(unit.nNum3, 0));
    }
    // Diamonds and equipment are asked about by themselves so that the refusal can name them.
    // Whatever else does not fit is answered with ADD_ITEM_FAIL.
    if (!lord.HasRoomFor(diamonds)) return Refuse(ADD_DIAMOND_FAIL);
    if (pieces > 0 && !HasRoomForEquipment(lord, pieces)) return Refuse(ADD_EQUIP_FAIL);
    if (!lord.HasRoomFor(found->attached) || !std::ranges::all_of(found->attached_troops, [&](const auto& troop) {
            return lord.HasRoomForTroops(troop.first, troop.second);
        }))
        return Refuse(ADD_ITEM_FAIL);

    // A copy is needed because Discard destroys what `found` points to. The mail is gone before
    // anything is granted, so it cannot be claimed twice.
    const Mail mail = *found;
    Discard(lord, request.nMailID3);
    const auto diamonds_before = lord.wallet.diamonds;
    lord.Grant(mail.attached);
    for (const auto& [troop, count] : mail.attached_troops) lord.GrantTroops(troop, count);
    // The answer is the change in the wallet: 120 before and 170 after gives 50.
    return {.nMailID2 = request.nMailID3, .nDiamond3 = static_cast<uint32_t>(lord.wallet.diamonds - diamonds_before)};
}

// Refusals up to the full mailbox cost the sender nothing. The daily limit follows the sender's
// VIP rights, the room in the box the receiver's.
STC_GAMECMD_ADD_MAIL_T::enum_rst Send(Lord& lord, const CTS_GAMECMD_ADD_MAIL_BY_NAME_T& request) {
    using enum STC_GAMECMD_ADD_MAIL_T::enum_rst;
    Mailbox& mailbox = lord.State<Mailbox>();
    const UnixTime today = lord.realm.Now() / kSecondsInADay;
    // The exchange stores today and yields the day before it, so the first attempt on a new day
    // clears the count, even if that attempt is then refused. Later attempts that day find the two
    // equal and leave the count alone.
    if (std::exchange(mailbox.day, today) != today) mailbox.sent_that_day = 0;

    Lord* receiver = lord.realm.FindLord(std::string_view(request.szToCharName4));
    if (!receiver) return RST_RECEIVER_NOT_EXIST;
    if (receiver == &lord) return RST_CANNOT_SEND_SELF;
    if (IsTooLong(request.szTitle6) || IsTooLong(request.szText8)) return RST_TEXT_TOO_LONG;
    if (mailbox.sent_that_day >= RightsOf(lord).SendMailTop) return RST_SENDER_SEND_MAX;
    if (!HasRoom(*receiver)) return RST_RECEIVER_MAIL_FULL;

    // From here the letter counts as sent. If the receiver has blocked the sender, it still uses
    // up one of the day's letters and leaves a copy, but is not delivered.
    ++mailbox.sent_that_day;
    KeepCopy(lord, {.nReceiverID2 = receiver->id,
                    .nType3 = MAIL_TYPE_PRIVATE,
                    .szReceiver6 = receiver->name,
                    .szGuildName8 = receiver->AllianceName(),
                    .szTitle10 = request.szTitle6,
                    .szText12 = request.szText8});
    if (HasBlocked(*receiver, lord)) return RST_BLACK_LIST;
    Deliver(*receiver, {From(lord, MAIL_TYPE_PRIVATE, request.szTitle6, request.szText8)});
    return RST_OK;
}

// The texts are cut before Send measures and copies them. The result goes out as a push, since
// this handler returns no reply.
void Write(Lord& lord, CTS_GAMECMD_ADD_MAIL_BY_NAME_T& request) {
    Keep(request.szTitle6);
    Keep(request.szText8);
    lord.Push(GAMECMD_ADD_MAIL, STC_GAMECMD_ADD_MAIL_T{Send(lord, request)});
}

STC_GAMECMD_ADD_GUILD_MAIL_T WriteToAlliance(Lord& lord, CTS_GAMECMD_ADD_GUILD_MAIL_T& request) {
    using enum STC_GAMECMD_ADD_GUILD_MAIL_T::enum_rst;
    Keep(request.szTitle4);
    Keep(request.szText6);
    if (!lord.alliance) return Refuse(RST_NO_GUILD);
    if (IsTooLong(request.szTitle4) || IsTooLong(request.szText6)) return Refuse(RST_TEXT_TOO_LONG);
    // Each member gets a mail built anew, because Deliver takes it over and gives it an id. A
    // member whose box is full is passed over, and the writer's answer stays the same.
    for (Lord* member : lord.alliance->Members()) {
        if (HasRoom(*member)) Deliver(*member, {From(lord, MAIL_TYPE_GUILD, request.szTitle4, request.szText6)});
    }
    // One copy stands for the whole alliance, so it names no receiver's id.
    KeepCopy(lord, {.nType3 = MAIL_TYPE_GUILD,
                    .szReceiver6 = lord.AllianceName(),
                    .szTitle10 = request.szTitle4,
                    .szText12 = request.szText6});
    return {};
}

// The letter itself is only measured and then dropped. The reply lands at once in the writer's own
// system box.
STC_GAMECMD_ADD_GM_MAIL_T WriteToSupport(Lord& lord, CTS_GAMECMD_ADD_GM_MAIL_T& request) {
    using enum STC_GAMECMD_ADD_GM_MAIL_T::enum_rst;
    Keep(request.szText4);
    if (IsTooLong(request.szText4)) return Refuse(RST_TEXT_TOO_LONG);
    Deliver(lord, {FromSystem(MAIL_GM, "Your letter to the stewards",
                              "The practice realm has no stewards, so nobody will read your letter. The help pages in "
                              "the settings may have what you are looking for.")});
    return {};
}

// A newcomer is spared the pop-up while the guide has him by the hand.
AnnouncementList GetAnnouncements(Lord& lord, const CTS_GAMECMD_GET_NOTIFICATION_T&) {
    // With 10 guide quests, steps 0 to 9 get an empty list and step 10 gets the announcements.
    if (lord.guide_step < CommonMB::NewBieQuestInfo_Map.size()) return {};
    return {.units = lord.realm.State<PostOffice>().announcements};
}

void OnReported(Lord& lord, const Reported& deed) {
    const bool is_note = deed.kind == Reported::Kind::kNote;
    // The kind is cast straight to a mail flag, so the values of the two enums must agree. A note
    // repeats its title as its text, while other reports have no text and carry their content in
    // the extra data.
    Deliver(lord,
            {FromSystem(static_cast<MAIL_FLAG>(deed.kind), deed.title, is_note ? deed.title + "." : "", deed.extra)});
}

void OnCreated(Lord& lord, const Created&) {
    if (lord.IsSeeded()) return;
    // Type, id and count: 50 diamonds, 5000 food and 5000 wood. The array may go out of scope
    // afterwards, since SendSystemMail copies it into the mail.
    const LootUnit gift[] = {{LOOT_TYPE::DIAMOND, 0, 50}, {LOOT_TYPE::FOOD, 0, 5000}, {LOOT_TYPE::WOOD, 0, 5000}};
    SendSystemMail(lord, "A gift for the new lord",
                   "Your neighbours have heard of the new banner in the valley, and send this with their greetings.",
                   gift);
}

void OnStart(Realm& realm) {
    PostAnnouncement(realm, "Welcome to the practice realm",
                     "Welcome, my lord!\nThis is a practice realm: build, march and fight as you please. Its "
                     "lords will gladly be your friends and allies.");
}

const Feature kMail("mail", {GetMail, GetSentMail, Read, Delete, DeleteAll, DeleteSent, DeleteAllSent, Claim, Write,
                             WriteToAlliance, WriteToSupport, GetAnnouncements, OnReported, OnCreated, OnStart});

}  // namespace

void SendSystemMail(Lord& lord, std::string title, std::string text, std::span<const LootUnit> attached,
                    const Stock<Troop>& attached_troops) {
    const std::string spelled = Spell(attached, attached_troops);
    // The spelling alone would not do: a mail that holds nothing but experience spells as an empty
    // text, yet must be an award to be claimable. Attached troops do always show in the spelling.
    const MAIL_FLAG flag = attached.empty() && spelled.empty() ? MAIL_FLAG_NORMAL : MAIL_FLAG_AWARD;
    Deliver(lord, {FromSystem(flag, std::move(title), std::move(text), AsBytes(spelled)),
                   {attached.begin(), attached.end()},
                   attached_troops});
}

// Entries carry the loot type's own number here, not the attachment type that Spell uses. Nothing
// is attached, so the mail can be deleted freely and grants nothing.
void SendLootMail(Lord& lord, std::string title, std::string text, std::span<const LootUnit> loot) {
    std::string spelled;
    for (const auto& [type, id, count] : loot) AppendEntry(spelled, type, count, id);
    Deliver(lord, {FromSystem(MAIL_FLAG_SHOW_LOOT, std::move(title), std::move(text), AsBytes(spelled))});
}

void PostAnnouncement(Realm& realm, std::string title, std::string text) {
    auto& announcements = realm.State<PostOffice>().announcements;
    // Announcements are only ever added, so the size plus one gives the ids 1, 2, 3 and so on
    // without repeats.
    announcements.push_back({.nNotificationID2 = static_cast<int32_t>(announcements.size() + 1),
                             .nTime3 = static_cast<uint32_t>(realm.Now()),
                             .pszTitle5 = std::move(title),
                             .pszContent7 = std::move(text)});
    for (Lord* lord : realm.Lords()) lord->Push(GAMECMD_NEW_NOTIFICATION, announcements.back());
}

}  // namespace ostrevan::realm
