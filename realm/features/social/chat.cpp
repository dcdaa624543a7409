/*
 * Passes chat lines on to those who may read them and keeps the recent ones of each channel for
 * lords who ask later. The realm holds one channel in its state and each alliance another, while
 * private lines go straight to both lords and are not kept. Chat lines and notices all take their
 * ids from one counter of the realm.
 */
#include "realm/features/social/chat.h"

#include <deque>

#include "engine/utf8.h"
#include "realm/core/feature.h"
#include "records/chat_records.h"

namespace ostrevan::realm {
namespace {

using enum GAME_MSG;

constexpr size_t kLinesKept = 20;
constexpr size_t kLargestReport = 16 * 1024;

// The recent lines of the realm, or of an alliance, as they were pushed.
struct Channel {
    // The command is kept beside the bytes because the world channel mixes chat lines and system
    // notices, and each must be repeated as what it was. Both kinds count towards the limit.
    std::deque<std::pair<GAME_MSG, Bytes>> recent;

    void Broadcast(const std::vector<Lord*>& listeners, GAME_MSG command, const Bytes& line) {
        recent.emplace_back(command, line);
        // Each broadcast adds one line, so dropping one is enough to hold the limit.
        if (recent.size() > kLinesKept) recent.pop_front();
        for (Lord* listener : listeners) listener->Push(command, line);
    }

    // Sends the oldest first, with the ids and times the lines were first given.
    void Repeat(Lord& listener) const {
        for (const auto& [command, line] : recent) listener.Push(command, line);
    }
};

struct LineCounter {
    uint32_t last = 0;
};

// Counts up before it returns, so the first id is 1. Each call uses one up, so it is called once
// for a line, however many hear it.
uint32_t NewLineId(Realm& realm) { return ++realm.State<LineCounter>().last; }
uint32_t TimeOf(const Realm& realm) { return static_cast<uint32_t>(realm.Now()); }
uint32_t ShownVip(const Lord& lord) { return lord.shows_vip ? lord.vip : 0; }
std::string Cut(const std::string& text) { return std::string(utf8::Prefix(text, kMaxChatCharacters)); }

// The realm keeps no more of a line than it shows.
void Keep(std::string& text) { text = Cut(text); }
void Keep(std::string& text, Bytes& report) {
    Keep(text);
    // A report that is too large is dropped whole rather than cut, and the text is still sent. One
    // of 16384 bytes passes, one of 16385 does not.
    if (report.size() > kLargestReport) report.clear();
}

// Applies the limits on text and report itself, so they hold for whoever calls it.
Bytes LineOf(Lord& speaker, const std::string& text, const Bytes& report) {
    return Encode(STC_GAMECMD_CHAT_WORLD_T{.nChatID1 = NewLineId(speaker.realm),
                                           .szFrom3 = speaker.name,
                                           .szFromGuildName5 = speaker.AllianceName(),
                                           .nAccountID6 = speaker.id,
                                           .nTime7 = TimeOf(speaker.realm),
                                           .nVip8 = ShownVip(speaker),
                                           .szText10 = Cut(text),
                                           .szExtData12 = report.size() <= kLargestReport ? report : Bytes{}});
}

void SayToWorld(Lord& lord, CTS_GAMECMD_CHAT_WORLD_T& request) {
    Keep(request.szText4, request.szExtData6);
    const Bytes line = LineOf(lord, request.szText4, request.szExtData6);
    lord.realm.State<Channel>().Broadcast(lord.realm.Lords(), GAMECMD_CHAT_WORLD, line);
}

void SayToAlliance(Lord& lord, CTS_GAMECMD_CHAT_GUILD_T& request) {
    Keep(request.szText4, request.szExtData6);
    // Leaves before LineOf, so a lord without an alliance uses up no id.
    if (!lord.alliance) return;
    const Bytes line = LineOf(lord, request.szText4, request.szExtData6);
    // The alliance's line has the same record as the world's; the command alone tells them apart.
    lord.alliance->State<Channel>().Broadcast(lord.alliance->Members(), GAMECMD_CHAT_GUILD, line);
}

// The speaker gets the line back too, with the same id, so both sides hold the same conversation.
void Tell(Lord& speaker, Lord& listener, const std::string& text) {
    const STC_GAMECMD_CHAT_PRIVATE_T line{.nChatID1 = NewLineId(speaker.realm),
                                          .szFrom3 = speaker.name,
                                          .szFromGuildName5 = speaker.AllianceName(),
                                          .nFromAccountID6 = speaker.id,
                                          .szTo8 = listener.name,
                                          .nToAccountID9 = listener.id,
                                          .nTime10 = TimeOf(speaker.realm),
                                          .nVip11 = ShownVip(speaker),
                                          .szText13 = Cut(text)};
    speaker.Push(GAMECMD_CHAT_PRIVATE, line);
    listener.Push(GAMECMD_CHAT_PRIVATE, line);
}

// The seeded lords answer although they never log in, so that a lone player has someone to whisper to.
void Whisper(Lord& lord, CTS_GAMECMD_CHAT_PRIVATE_T& request) {
    Keep(request.szText7);
    Lord* peer = lord.realm.FindLord(request.nPeerAccountID3);
    // A lord who does not exist and one who is offline get the same answer, and the line is not
    // kept for later.
    if (!peer || !(peer->IsOnline() || peer->IsSeeded())) return lord.Push(GAMECMD_CHAR_IS_ONLINE, BareReply{});
    Tell(lord, *peer, request.szText7);
    // The answer calls Tell and not Whisper, so it cannot bring forth another answer.
    if (peer->IsSeeded()) Tell(*peer, lord, "Well met, " + lord.name + ". May your harvests be rich.");
}

void GetWorldLines(Lord& lord, const CTS_GAMECMD_GET_CHAT_WORLD_T&) { lord.realm.State<Channel>().Repeat(lord); }

void GetAllianceLines(Lord& lord, const CTS_GAMECMD_GET_CHAT_GUILD_T&) {
    if (lord.alliance) lord.alliance->State<Channel>().Repeat(lord);
}

// Needs the seeded lords to be in the realm already, since each speaker found by name is
// dereferenced. The notice goes first and so stands above the greetings when the channel is
// repeated.
void OnStart(Realm& realm) {
    constexpr std::pair<std::string_view, const char*> kGreetings[] = {
        {"AldricStone", "The Dawn Wardens have room for more banners."},
        {"Morwenna", "Keep your walls manned, neighbours. My scouts are about."},
        {"Wren", "Water my wish tree and I shall water yours!"}};
    Proclaim(realm, "The gates of the realm are open.");
    for (const auto& [name, text] : kGreetings) {
        CTS_GAMECMD_CHAT_WORLD_T greeting{.szText4 = text};
        SayToWorld(*realm.FindLord(name), greeting);
    }
}

const Feature kChat("chat", {SayToWorld, SayToAlliance, Whisper, GetWorldLines, GetAllianceLines, OnStart});

}  // namespace

void Proclaim(Realm& realm, std::string text) {
    const STC_GAMECMD_WORLD_NOTIFY_T notice{NewLineId(realm), TimeOf(realm), std::move(text)};
    realm.State<Channel>().Broadcast(realm.Lords(), GAMECMD_WORLD_NOTIFY, Encode(notice));
}

}  // namespace ostrevan::realm
