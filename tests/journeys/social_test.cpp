/*
 * Drives chat, mail, friends, wish trees and rankings through the game's windows, against a realm
 * whose other lords the tests command directly. SocialJourney holds the shared steps: Say speaks
 * as the player through the client, while Hear has another lord speak on the server. Outcomes are
 * read from the windows, from the managers' lists and from the requests the server received.
 * CommonData and the managers' static state belong to the running client, and some tests write to
 * them to stage a case. Steps build on one another, so row numbers, badges and page counts follow
 * from what was sent before.
 */
#include "engine/text_direction.h"
#include "engine/ui/drop_down.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "realm/features/items.h"
#include "realm/features/social/chat.h"
#include "realm/features/social/mail.h"
#include "records/friend_records.h"
#include "records/guild_records.h"
#include "records/rank_records.h"
#include "records/status_records.h"
#include "social/chat_manager.h"
#include "social/friend_manager.h"
#include "social/mail/mail_detail_panel.h"
#include "social/message_manager.h"
#include "social/sns_win.h"
#include "social/write_special_message_win.h"
#include "tables/lord_tables.h"
#include "tests/support/inspection.h"
#include "tests/support/journey.h"
#include "tests/support/sight.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;

constexpr auto kChat = "ChatWin";
// The strip with the newest lines sits under this root and not under the chat window, so it can be
// read while that window is closed.
constexpr auto kStrips = "ChatManager";
constexpr auto kMenu = "CityMenu";
constexpr auto kChatCard = PrefabName::ChatCharInfoWin;
constexpr auto kCard = PrefabName::PlayerSmpInfoWin;
constexpr auto kMail = PrefabName::MessageWin;
constexpr auto kWriter = PrefabName::WriteMessageWin;
constexpr auto kReport = PrefabName::BattleLogWin;
constexpr auto kFriends = PrefabName::FriendWin;
constexpr auto kRequests = PrefabName::FriendApplyWin;
constexpr auto kRanks = PrefabName::RankWin;

class SocialJourney : public Journey {
protected:
    // Needs the chat window open on the wanted channel. It does not check that the line went out:
    // a refused one stays in the field, and tests rely on that to send it again with a tap alone.
    void Say(std::string_view text) {
        Type(kChat, "input_text", text);
        Tap(kChat, "send_btn");
    }

    // The line starts on the server, so nothing that the client does to typed text touches it.
    // `report` travels as the line's extra data, which is how a battle report is attached.
    void Hear(realm::Lord& speaker, std::string text, Bytes report = {}) {
        server().Act(speaker, CTS_GAMECMD_CHAT_WORLD_T{.szText4 = std::move(text), .szExtData6 = std::move(report)});
        Settle();
    }

    // Four more seconds of game time pass after the check, and callers with time limits must count
    // them in. After a report is forwarded to the world, for instance, they are too few for the
    // next forward to be allowed. The name is qualified because plain Text here reads a label in a
    // window.
    void ExpectPrompt(MB_TEXT message) {
        EXPECT_TRUE(Sees(ostrevan::Text(message)));
        PassTime(4s);
    }

    void Agree() { Tap(PrefabName::PopConfirmWin, "Button1"); }
    std::string NewestLine() { return Text(kStrips, "chat_smp_label1"); }
    std::string SpriteOf(const char* id) { return std::string(Get<Sprite>(kFriends, id).sprite()); }
};

TEST_F(SocialJourney, LordsTalkInEveryChannelUntilOneIsBlocked) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    realm::Lord& rival = server().AddLord("Rival");
    rival.LogIn();
    EXPECT_TRUE(NewestLine().starts_with("Wren: "));
    Hear(rival, "[FF0000]Yield[-]");
    EXPECT_EQ(NewestLine(), "Rival: [FF0000]Yield[-]");

    Tap(kStrips, "chat_btn");
    Hear(server().LordNamed("Pip"),
         "城の門は開いている。誰か一緒に北の竜を討ちに行きませんか。夜明けに橋の前で会いましょう。");
    Say("Never [again]! My walls are high, my granaries are full and my archers have had nothing to shoot at all "
        "week.");
    // Brackets typed by the player go out as "#", so "[again]" becomes "#again#", while the colour
    // codes in Rival's line, which did not pass through this client's input, stay as they were.
    EXPECT_TRUE(NewestLine().starts_with("Aldric: Never #again#!"));
    // Rows count from the oldest line. Four lines were there before Rival spoke, so his is the
    // fifth, item04. With fewer than six lines blank rows come first, which is why a channel's
    // single line is item05.
    EXPECT_EQ(Text(kChat, "item04/content"), "[FF0000]Yield[-]");
    Picture("Chat/ChatWin-world");
    Say(std::string(kMaxChatCharacters + 1, 'a'));
    Acknowledge(MB_TEXT::CONTENT_TOO_LONG);

    Tap(kChat, "alliance_channel_tab");
    EXPECT_FALSE(IsShown(kStrips, "chat_smp1"));
    Say("Anyone?");
    ExpectPrompt(MB_TEXT::YOU_NOT_IN_GUILD);
    EXPECT_EQ(Text(kChat, "input_text"), "Anyone?");
    // Admission happens in the realm; pushing the record is what brings it to the client. The
    // refused "Anyone?" is still in the field, so one tap on send is enough afterwards.
    server().World().FindAlliance(std::string_view("DawnWardens"))->Admit(player);
    player.PushRecord();
    Settle();
    Tap(kChat, "send_btn");
    EXPECT_EQ(Text(kChat, "item05/content"), "Anyone?");  // under five blank rows

    Tap(kChat, "private_channel_tab");
    Say("Psst");
    ExpectPrompt(MB_TEXT::YOU_NOT_SELECT_PRIVATE);
    Tap(kChat, "all_channel_tab");
    Tap(kChat, "item04");
    Tap(kChatCard, "private_chat_btn");
    EXPECT_EQ(Text(kChat, "chanel_label"), "to:Rival");
    Say("Psst");
    // His own line is known by his account, whatever he is called by now.
    CommonData::player_online_info.CharName = "Rival";
    server().Act(rival, CTS_GAMECMD_CHAT_PRIVATE_T{.nPeerAccountID3 = player.id, .szText7 = "What?"});
    Settle();
    EXPECT_EQ(Text(kChat, "item04/charname"), "To Rival");
    EXPECT_EQ(Text(kChat, "item05/charname"), "From Rival");
    rival.LogOut();
    Say("Hello?");
    ExpectPrompt(MB_TEXT::PLAYER_NO_ONLINE);

    PassTime(11s);
    Tap(kChat, "all_channel_tab");
    // Sent in one burst and past the input field. The strip stops at "5" and the prompt answers
    // the sixth, so five lines in a row are let through.
    for (const char* line : {"1", "2", "3", "4", "5", "6"}) ChatManager::instance().SendWorldData(line, {});
    Settle();
    EXPECT_EQ(NewestLine(), "Aldric: 5");
    ExpectPrompt(MB_TEXT::SEND_CHAT_TOO_MANY);

    Tap(kChat, "item04");
    Tap(kChatCard, "add_friend_btn");
    Tap(PrefabName::SNSWin, "block_btn");
    ExpectPrompt(MB_TEXT::ADD_BLACKLIST_OK);
    CloseWindows();
    // Said while Rival is blocked, so the strip must not move. The line is not lost, though: it is
    // the one that the history brings after the reconnect further down.
    Hear(rival, "Listen to me!");
    EXPECT_EQ(NewestLine(), "Aldric: 5");
    Tap(kMenu, "friend_btn");
    Tap(kFriends, "black_tab");
    Picture("Friend/FriendWin-black-list");
    Tap(kFriends, "unblock_btn");
    EXPECT_TRUE(IsShown(kFriends, "none_blocked"));

    // The history comes again after a reconnect: what was missed falls into its place, and nothing is doubled.
    realm::Proclaim(server().World(), "Hear ye");
    Settle();
    // Counted once "Hear ye" has arrived, so the one line gained by reconnecting is Rival's,
    // missed during the block that has been lifted since. A history that was simply appended would
    // double the rest.
    const size_t lines = ChatManager::WorldChatDataList.size();
    server().DropLinks();
    PassTime(10s);
    EXPECT_EQ(ChatManager::WorldChatDataList.size(), lines + 1);
    // As many proclamations as the list may hold push out all that stood before them, so the
    // oldest line left is the first of these, "0".
    for (size_t i = 0; i < ChatManager::chat_item_max; ++i) realm::Proclaim(server().World(), std::to_string(i));
    Settle();
    EXPECT_EQ(ChatManager::WorldChatDataList.front().szText, "0");
}

// Each lord writes in his own script, and his words reach the others as he wrote them.
TEST_F(SocialJourney, LordsWriteInTheirOwnScripts) {
    LogInAsVeteran();
    Tap(kStrips, "chat_btn");
    const std::string lines[] = {"مرحبا يا أمير، الجسر عند الفجر 12:30 في [100,200]", "\u200Fשלום לכולם, ניפגש בגשר",
                                 "สวัสดีครับ พบกันที่สะพานตอนรุ่งเช้าพร้อมกองทัพทั้งหมดของเราและม้าศึกที่ดีที่สุดของอาณาจักร",
                                 "नमस्ते, पुल पर मिलते हैं", "Gate 1️⃣ at dawn 🇫🇷🇩🇪 👍🏽"};
    realm::Lord& traveller = server().AddLord("Aurélie 🇫🇷");
    realm::Lord& scout = server().AddLord("مراد(Lord)7️⃣12");
    Hear(scout, lines[0]);
    Hear(server().LordNamed("Pip"), lines[1]);
    Say(lines[2]);
    Hear(server().LordNamed("Pip"), lines[3]);
    Hear(traveller, lines[4]);
    for (size_t i = 0; i < std::size(lines); ++i) {
        // Four earlier lines fill item00 to item03, so line i stands in row 4 + i: the Arabic one
        // in item04, the last in item08.
        const std::string content = fmt::format("item{:02}/content", 4 + i);
        EXPECT_EQ(Text(kChat, content), lines[i]);
        // The Arabic and Hebrew lines start at the right edge of the row, the others at its left.
        const Rect room = Find(kChat, content).LocalRect();
        const Rect text = Get<Label>(kChat, content).TextRect();
        EXPECT_NEAR(i < 2 ? text.max.x : text.min.x, i < 2 ? room.max.x : room.min.x, 1) << lines[i];
    }
    // His card shows his name whole, then his level.
    Tap(kChat, "item04");
    // The name ends in figures, "12", and the level follows it. Reading the text as drawn shows
    // that the level still stands last, after a space, and has not been pulled into the
    // right-to-left part.
    EXPECT_THAT(AsDrawn(Text(kChatCard, "char_name_label")), testing::EndsWith(" " + LevelText(scout.level)));
    Tap(kChatCard, "close_button");
    // A Hebrew line with figures and Latin, as it is typed: backspace takes the letter written last.
    Type(kChat, "input_text", "שלום 12 abc");
    Press(Key::kBackspace);
    EXPECT_EQ(Get<Input>(kChat, "input_text").text(), "שלום 12 ab");
    Picture("Chat/ChatWin-scripts");

    // A mail reads the same way, each paragraph from the side it is read from; its Hebrew title, a line of its own,
    // stays beside the envelope in the list and where the heading stands in the mail.
    CloseWindows();
    server().Act(traveller, CTS_GAMECMD_ADD_MAIL_BY_NAME_T{
                                .szToCharName4 = kLordName,
                                .szTitle6 = "שלום",
                                .szText8 = "مرحبا يا أمير\nSee you at gate 1️⃣ 🇫🇷."});
    Settle();
    Tap(kMenu, "mail_btn");
    // Tells which edge of its label a text touches, within one unit. The left is tried first, so a
    // text as wide as its label counts as "left".
    const auto stands = [this](std::string_view label) {
        const Rect text = Get<Label>(kMail, label).TextRect();
        const Rect room = Find(kMail, label).LocalRect();
        return text.min.x < room.min.x + 1 ? "left" : text.max.x > room.max.x - 1 ? "right" : "between";
    };
    EXPECT_STREQ(stands("item00/title_label"), "left");
    Tap(kMail, "item00");
    EXPECT_STREQ(stands("title_label"), "left");
    EXPECT_GT(Get<Label>(kMail, "content_label").TextRect().max.x, Find(kMail, "content_label").LocalRect().max.x - 1)
        << "its Arabic paragraph stands at the right";
    Picture("Message/MessageWin-scripts");
}

// A text as it stands from the left: the pieces drawn, from the left, each as the stretches of one direction that its
// letters are laid out in.
std::string SeenFromTheLeft(std::vector<std::pair<float, std::string>> pieces) {
    // Pairs sort by their left edge first, so {40, "hello"} and {0, "Pip: "} read "Pip: hello" in
    // whatever order they were drawn. The vector is taken by value, and the caller's own order is
    // left alone.
    std::ranges::sort(pieces);
    std::string seen;
    for (const auto& [left, text] : pieces) {
        for (const DirectedRun& run : VisualRuns(text)) seen += run.text;
    }
    return seen;
}

// Takes the pieces from what the label really draws. Commands that are not text are passed over,
// so a part of the label drawn as a picture does not show in the result.
std::string SeenFromTheLeft(Object& label) {
    std::vector<std::pair<float, std::string>> pieces;
    for (const DrawCommand& command : PictureOf(label)) {
        if (command.kind == DrawCommand::Kind::kText) pieces.emplace_back(command.area.min.x, command.text);
    }
    return SeenFromTheLeft(pieces);
}

// A name that begins or ends from the right, joined by the game to other words, looks as it does alone and leaves them
// reading as they do, with no number of theirs drawn into it: the chat's strip, the speaker's card, the private channel
// and a mail from him.
TEST_F(SocialJourney, ANameFromTheRightBesideOtherWordsLooksAsItDoesAlone) {
    LogInAsVeteran();
    realm::Lord& clansman = server().AddLord("[KSA]مراد");
    Hear(clansman, "5 troops left");
    realm::Lord& speaker = server().AddLord("مراد7️⃣Lord");
    // He joins before he speaks or writes, since the mail's sender line at the end is expected to
    // name his alliance.
    server().World().FindAlliance(std::string_view("DawnWardens"))->Admit(speaker);
    // Heard after the clansman, so his line takes chat_smp_label1 and the clansman's moves down to
    // chat_smp_label2.
    Hear(speaker, "hello");
    // The expected look comes from the same function, given the name alone as a single piece. A
    // string written out by hand would hold the letters in reading order and could differ from the
    // drawn one.
    const std::string name = SeenFromTheLeft({{0.f, speaker.name}});
    const auto seen = [this](std::string_view root, std::string_view path) {
        return SeenFromTheLeft(Find(root, path));
    };
    EXPECT_EQ(seen(kStrips, "chat_smp_label1"), name + ": hello");
    EXPECT_EQ(seen(kStrips, "chat_smp_label2"), SeenFromTheLeft({{0.f, clansman.name}}) + ": 5 troops left");
    Picture("Chat/ChatStrip-a-name-from-the-right");

    Tap(kStrips, "chat_btn");
    Picture("Chat/ChatWin-world-a-name-from-the-right");
    // His row is found by its words, not by a number. The tap opens the card that the next checks
    // read, so they fail if no row held "hello".
    for (size_t i = 0; i < ChatManager::chat_item_max; ++i) {
        const std::string path = fmt::format("item{:02}", i);
        if (Text(kChat, path + "/content") != "hello") continue;
        EXPECT_EQ(seen(kChat, path + "/charname"), name);
        Tap(kChat, path);
        break;
    }
    EXPECT_EQ(seen(kChatCard, "char_name_label"), name + " " + LevelText(speaker.level));
    Tap(kChatCard, "private_chat_btn");
    EXPECT_EQ(seen(kChat, "chanel_label"), "to:" + name);
    Picture("Chat/ChatWin-a-name-from-the-right");

    CloseWindows();
    server().Act(speaker,
                 CTS_GAMECMD_ADD_MAIL_BY_NAME_T{.szToCharName4 = kLordName, .szTitle6 = "Gate", .szText8 = "At dawn."});
    Settle();
    Tap(kMenu, "mail_btn");
    Tap(kMail, "item00");
    EXPECT_EQ(seen(kMail, "from_label"), "From: " + name + "(DawnWardens)");
    Picture("Message/MessageWin-a-name-from-the-right");
}

class ChatAtSize : public SocialJourney, public testing::WithParamInterface<ScreenSize> {};

// A screen of another shape has a list of another height, which six rows need not fill.
TEST_P(ChatAtSize, AFewLinesSitAtTheFootOfTheListBesideTheirSpeakersBadges) {
    // Set before the login, so that the windows are laid out for this screen from the start.
    screen_size = GetParam();
    LogInAsVeteran();
    server().World().FindAlliance(std::string_view("DawnWardens"))->Admit(server().Player());
    server().Player().PushRecord();
    Settle();
    Tap(kStrips, "chat_btn");
    Tap(kChat, "alliance_channel_tab");
    Say("Anyone?");
    Picture("Chat/ChatWin-alliance");
    const Rect list = Find(kChat, "chat_panel").WorldRect();
    const Rect line = Find(kChat, "item05").WorldRect();
    EXPECT_EQ(Text(kChat, "item05/content"), "Anyone?");
    EXPECT_EQ(Text(kChat, "item05/time"), "08:00") << "a line says when it was said";
    EXPECT_EQ(Text(kChat, "item00/time"), "") << "and a blank row nothing";
    // Y grows upwards here, so the foot of the list is its min.y. The line must lie wholly in the
    // lower half, not below the foot and less than one unit above it.
    EXPECT_LT(line.max.y, list.centre().y);
    EXPECT_GE(line.min.y, list.min.y);
    EXPECT_LT(line.min.y - list.min.y, 1);
    EXPECT_EQ(Get<Sprite>(kChat, "item05/vip_icon").sprite(),
              fmt::format("vip_{}", CommonData::player_online_info.Vip));
}

// The size becomes part of the test's name, as in "1280x720". An "x" joins the numbers because a
// test name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ChatAtSize, testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

class LetterAtSize : public SocialJourney, public testing::WithParamInterface<ScreenSize> {};

// A tap into a letter's title or body, the first into that field, puts the caret inside the letter aimed at, on the
// side of its half that was touched, in a line that reads from the right as in one that reads from the left.
TEST_P(LetterAtSize, ATapPutsTheCaretOnTheSideOfTheLetterTouched) {
    screen_size = GetParam();
    LogInAsVeteran();
    Tap(kMenu, "mail_btn");
    Tap(kMail, "write_btn");
    constexpr auto kTitle = "title_input";
    constexpr auto kBody = "content_input";
    constexpr auto kLine = "Hello נועה, see you at 12:30.";
    // `share` runs from the left as seen, whichever way the letter reads. On the "k" of "Sky",
    // 0.75 is past the letter and gives "SkXy", and 0.25 gives "SXky". In the Hebrew word it is
    // the other way round: 0.75 on ע touches the side where reading comes from, so X lands before
    // it, and 0.25 puts X after it.
    const struct {
        const char* field;
        const char* text;
        const char* left_of_it;  // what is seen left of the letter aimed at
        const char* letter;
        float share;  // of the letter's width, from its left
        const char* expected;
    } cases[] = {
        {kTitle, "שלום Sky", "S", "k", 0.75f, "שלום SkXy"},
        {kTitle, "שלום Sky", "S", "k", 0.25f, "שלום SXky"},
        {kBody, kLine, "Hello נועה, s", "e", 0.75f, "Hello נועה, seXe you at 12:30."},
        {kBody, kLine, "Hello ה", "ע", 0.75f, "Hello נוXעה, see you at 12:30."},
        {kBody, kLine, "Hello ה", "ע", 0.25f, "Hello נועXה, see you at 12:30."},
    };
    for (const auto& [field, text, left_of_it, letter, share, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} of {}", text, share, letter));
        Type(kWriter, field, text);
        // Typing has left the caret in the field under test. Tapping the receiver takes it away,
        // so that the next tap is again the first into that field.
        Tap(kWriter, "recv_input");
        TapInText(kWriter, field, left_of_it, letter, share);
        TypeAtCaret("X");
        EXPECT_EQ(Get<Input>(kWriter, field).text(), expected);
    }
    Picture("Message/WriteMessageWin-caret");
}

INSTANTIATE_TEST_SUITE_P(Screens, LetterAtSize, testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

TEST_F(SocialJourney, AnAttackIsReportedByMailReplayedAndForwarded) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    realm::Lord& pip = server().LordNamed("Pip");
    TapTile(pip.position);
    Tap(PrefabName::WorldPlayerInfoWin, "detect_btn");
    Agree();
    Tap(PrefabName::DetectResultWin, "attack_btn");
    DeployMaxForceAndStart();
    // Waits for the third system mail. The newest comes first: item00 is the victory and item01
    // the scouting report, which opens in DetectResultWin.
    WaitUntil([] { return MessageManager::SysMsgMap.total_num == 3; }, 120s);
    PassTime(4s);
    CloseWindows();

    Tap(kMenu, "mail_btn");
    EXPECT_EQ(Text(kMail, "item00/title_label"), "Victory over Pip");
    Picture("Message/MessageWin-system");
    Tap(kMail, "item01");
    Tap(PrefabName::DetectResultWin, "close_button");
    Tap(kMail, "item00");
    // Three mails arrived, and opening item01 and then item00 has read two of them: 3 - 2 = 1.
    EXPECT_EQ(Text(kMail, "sys_badge"), "1");
    Tap(kReport, "watch_btn");
    Tap(PrefabName::BattleScene, "skip_btn");
    PassTime(10s);
    CloseWindows();

    Tap(kMenu, "mail_btn");
    Tap(kMail, "item00");
    Tap(kReport, "mail_btn");
    EXPECT_EQ(Text(kWriter, "recv_input"), "Pip");
    Tap(kWriter, "close_button");
    // Needs the report window open, and leaves it open for the next call. Each call also lets the
    // four seconds of ExpectPrompt go by.
    const auto forward = [this](const char* channel, MB_TEXT answer) {
        Tap(kReport, "forward_btn");
        Tap(kReport, channel);
        ExpectPrompt(answer);
    };
    forward("alliance_btn", MB_TEXT::YOU_NOT_IN_GUILD);
    forward("world_btn", MB_TEXT::BATTLE_LOG_SEND_CHAT);
    server().World().FindAlliance(std::string_view("DawnWardens"))->Admit(player);
    player.PushRecord();
    // Now he belongs to an alliance, but the forward to the world was seconds ago, so this one
    // comes too soon. After thirty more seconds the same taps succeed, and the alliance list holds
    // one line because neither refused try left any.
    forward("alliance_btn", MB_TEXT::FORWARD_BATTLELOG_FAST);
    PassTime(30s);
    forward("alliance_btn", MB_TEXT::BATTLE_LOG_SEND_CHAT);
    EXPECT_EQ(ChatManager::AllianceChatDataList.size(), 1u);
    CloseWindows();

    Tap(kStrips, "chat_btn");
    Tap(kChat, "item05");  // the fifth line, under one blank row
    EXPECT_EQ(Text(kReport, "result_label"), "Victory");
    Tap(kReport, "close_button");
    // Three bytes that make up no battle report. This is the sixth line, so it takes item05, and
    // tapping it must bring a warning instead of the report window.
    Hear(pip, "Look at this", {1, 2, 3});
    Picture("Chat/ChatWin-report");
    Tap(kChat, "item05");
    EXPECT_FALSE(IsOpen(kReport));
    EXPECT_TRUE(IsOpen(PrefabName::PopWarnWin));
}

TEST_F(SocialJourney, MailIsReadAnsweredAndDeletedOverSeveralPages) {
    LogInAsVeteran();
    realm::Lord& rival = server().AddLord("Rival");
    for (int i = 1; i <= 21; ++i) {
        server().Act(rival, CTS_GAMECMD_ADD_MAIL_BY_NAME_T{.szToCharName4 = kLordName,
                                                           .szTitle6 = Format("Letter {0}", i),
                                                           .szText8 = "[00FF00]Send me your gold[-], or else."});
    }
    Settle();
    // The map is ordered by key, so its last entry is the newest mail. Pushing that mail a second
    // time must not count it twice: 21 stay unread, not 22.
    const MailUnit newest = MessageManager::PersonalMsgMap.mails.rbegin()->second;
    server().Push(GAMECMD_NEW_MAIL, newest);
    Settle();
    EXPECT_EQ(MessageManager::PersonalMsgMap.unread_num, 21);
    // As after a fresh start, which fetches only the first page.
    MessageManager::PersonalMsgMap = {};
    ZelCmn::SendMessage("MessageManager", "Start");
    Settle();

    Tap(kMenu, "mail_btn");
    EXPECT_EQ(Text(kMail, "page_num"), "1/3");
    Tap(kMail, "next_button");
    // Ten letters fill a page, newest first: 21 to 12, then 11 to 2, then 1 alone. Deleting Letter
    // 11 leaves 20, so the total falls to two pages and Letter 1 moves up into the last row of
    // this one.
    EXPECT_EQ(Text(kMail, "item00/title_label"), "Letter 11");
    Tap(kMail, "item00/delete_btn");
    EXPECT_EQ(Text(kMail, "page_num"), "2/2");
    EXPECT_EQ(Text(kMail, "item09/title_label"), "Letter 1");
    Tap(kMail, "prev_button");
    Tap(kMail, "item00");
    EXPECT_EQ(Text(kMail, "content_label"), newest.szText14);
    // Of 21 unread letters one was deleted unread and one has just been opened: 21 - 2 = 19.
    EXPECT_EQ(Text(kMail, "personal_badge"), "19");
    Picture("Message/MessageWin-reading");
    Tap(kMail, "add_friend_btn");
    Tap(kCard, "close_button");
    Tap(kMail, "reply_obj");
    EXPECT_FALSE(IsEnabled(kWriter, "recv_input"));
    Tap(kWriter, "send_btn");
    Acknowledge(MB_TEXT::CONTENT_IS_NULL);
    Type(kWriter, "title_input", "No");
    Type(kWriter, "content_input", "Come and get it.");
    // Rival blocks the player before the reply goes out. The writer closes as after any sent mail,
    // and "No" is still found among the sent ones later.
    server().Act(rival, CTS_GAMECMD_BLACK_LIST_ADD_T{.nObjID3 = server().Player().id});
    Tap(kWriter, "send_btn");
    EXPECT_FALSE(IsOpen(kWriter));

    // Closed while reading, the window opens on its list again.
    Tap(kMail, "close_button");
    Tap(kMenu, "mail_btn");
    Tap(kMail, "write_btn");
    Type(kWriter, "content_input", "Greetings");
    const std::pair<const char*, MB_TEXT> kBadReceivers[] = {{"", MB_TEXT::RECEIVER_IS_NULL},
                                                             {"Nobody", MB_TEXT::NO_FIND_THIS_PLAYER},
                                                             {"Aldric", MB_TEXT::NOT_SEND_MAIL_SELF}};
    // The text typed before the loop stays in the writer, so the receiver is all that can be wrong
    // in each round.
    for (const auto& [receiver, warning] : kBadReceivers) {
        Type(kWriter, "recv_input", receiver);
        Tap(kWriter, "send_btn");
        Acknowledge(warning);
    }
    Type(kWriter, "recv_input", "城城城城城城城城城城城");
    EXPECT_EQ(Text(kWriter, "recv_input"), "城城城城城城城城城城");
    Type(kWriter, "recv_input", "AldricStone");
    Tap(kWriter, "send_btn");
    Tap(kMail, "sent_msg_tab");
    Tap(kMail, "item00");
    EXPECT_EQ(Text(kMail, "mail_detail_panel/from_label"), "To: AldricStone(DawnWardens)");
    // Deleting from the open mail leads back to the list, where the reply sent before it, "No",
    // has moved up to the first row.
    Tap(kMail, "delete_obj");
    EXPECT_EQ(Text(kMail, "item00/title_label"), "No");
    for (const char* tab : {"sent_msg_tab", "personal_msg_tab"}) {
        Tap(kMail, tab);
        Tap(kMail, "delete_all_btn");
        Agree();
        EXPECT_TRUE(IsShown(kMail, "no_mail"));
    }

    // An empty page corrects the totals.
    MessageManager::PersonalMsgMap.total_num = 30;
    MessageManager::ReqPersonalMsgData(0, 9);
    Settle();
    EXPECT_EQ(Text(kMail, "page_num"), "1/1");

    server().World().FindAlliance(std::string_view("DawnWardens"))->Admit(server().Player());
    WriteSpecialMessageWin::OpenWindow()->AddressToAlliance();
    Type(WriteSpecialMessageWin::kPath, "title_input", "Muster");
    Type(WriteSpecialMessageWin::kPath, "content_input", "We ride at dawn. Bring every catapult that still rolls.");
    Tap(WriteSpecialMessageWin::kPath, "send_btn");
    EXPECT_EQ(Text(kMail, "item00/title_label"), "Muster(Alliance)");
}

TEST_F(SocialJourney, ALongTitleIsKeptToWhatAMailTakesAndATooLongMailIsSaidSo) {
    LogInAsVeteran();
    std::string title;
    for (size_t i = 0; i < kMaxMailCharacters + 50; ++i) title += "城";
    ZelCmn::WritePrivateMail("AldricStone");
    Type(kWriter, "title_input", title);
    Type(kWriter, "content_input", "Greetings");
    Tap(kWriter, "send_btn");
    EXPECT_FALSE(IsOpen(kWriter));
    const auto sent = server().Requests<CTS_GAMECMD_ADD_MAIL_BY_NAME_T>();
    ASSERT_EQ(sent.size(), 1u);
    // The limit counts characters, while size() counts bytes. 城 takes three bytes in UTF-8, so a
    // limit of 100 characters would let 300 bytes through.
    EXPECT_EQ(sent[0].szTitle6.size(), kMaxMailCharacters * std::string_view("城").size());

    // The realm's own refusal of a text too long is said, and the writer stays open.
    server().World().FindAlliance(std::string_view("DawnWardens"))->Admit(server().Player());
    // The refusal must be queued before the tap, since it answers the next request of that
    // command.
    const auto refused = [this](GAME_MSG command, const char* window) {
        server().RefuseNext(command, -1000);
        Tap(window, "send_btn");
    };
    const struct {
        std::function<void()> open;
        const char* window;
        std::function<void()> send_refused;
    } writers[] = {
        {[] { ZelCmn::WritePrivateMail("AldricStone"); }, kWriter,
         [this] {
             // Its answer comes under another number.
             server().Push(GAMECMD_ADD_MAIL,
                           STC_GAMECMD_ADD_MAIL_T{STC_GAMECMD_ADD_MAIL_T::enum_rst::RST_TEXT_TOO_LONG});
             Settle();
         }},
        {[] { WriteSpecialMessageWin::OpenWindow()->AddressToAlliance(); }, WriteSpecialMessageWin::kPath,
         [&] { refused(GAMECMD_ADD_GUILD_MAIL, WriteSpecialMessageWin::kPath); }},
        {[] { WriteSpecialMessageWin::OpenWindow()->AddressToGM(); }, WriteSpecialMessageWin::kPath,
         [&] { refused(GAMECMD_ADD_GM_MAIL, WriteSpecialMessageWin::kPath); }},
    };
    // The windows are opened by direct calls and not by a tap, so each is given time to settle
    // before anything is typed. Every writer must show the same message and stay open after the
    // refusal.
    for (const auto& [open, window, send_refused] : writers) {
        open();
        Settle();
        Type(window, "content_input", "Greetings");
        send_refused();
        Acknowledge(MB_TEXT::CONTENT_TOO_LONG);
        EXPECT_TRUE(IsOpen(window)) << window;
        Tap(window, "close_button");
    }
}

TEST_F(SocialJourney, AnAllianceMailFromALordWhoHasLeftHisAllianceIsRefusedAndSaidSo) {
    constexpr auto kAllianceWriter = WriteSpecialMessageWin::kPath;
    LogInAsVeteran();
    realm::Alliance& wardens = *server().World().FindAlliance(std::string_view("DawnWardens"));
    wardens.Admit(server().Player());
    WriteSpecialMessageWin::OpenWindow()->AddressToAlliance();
    Type(kAllianceWriter, "content_input", "Are you still there?");
    // He leaves when the writer is already open and addressed, so the refusal has to come at
    // sending. His words must still be in the field after it.
    wardens.Release(server().Player());
    Tap(kAllianceWriter, "send_btn");
    Acknowledge(MB_TEXT::YOU_NOT_IN_GUILD);
    EXPECT_EQ(Text(kAllianceWriter, "content_input"), "Are you still there?");
}

TEST_F(SocialJourney, ABannedLordIsToldHowLongHeIsBarredAndAFullMailboxWarnsOnce) {
    using namespace STATUS_DETAIL_TYPE;
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    for (const uint32_t ban : {BAN_CHAT, BAN_MAIL, BAN_GM_MAIL}) player.Announce(realm::StatusGranted{ban, 3600});
    Settle();
    // To the minute: the ban's seconds run on while the journey plays.
    const auto barred = [](MB_TEXT text) {
        const std::string told = ostrevan::Text(text, "59m");
        return told.substr(0, told.find("59m") + 3);
    };
    const auto warned = [&](MB_TEXT text) {
        EXPECT_TRUE(Text(PrefabName::PopWarnWin, "pop_text").starts_with(barred(text))) << static_cast<int>(text);
        Tap(PrefabName::PopWarnWin, "Button");
    };
    Tap(kStrips, "chat_btn");
    Say("Can anyone hear me?");
    EXPECT_TRUE(Sees(barred(MB_TEXT::CHAT_BANNED_FOR)));
    EXPECT_EQ(Text(kChat, "input_text"), "Can anyone hear me?");
    PassTime(10s);
    // A line sent by other means, as a forwarded report is, is told the same.
    ChatManager::instance().SendWorldData("Nor here?", {});
    Settle();
    EXPECT_TRUE(Sees(barred(MB_TEXT::CHAT_BANNED_FOR)));
    Tap(kChat, "close_button");
    ZelCmn::WritePrivateMail("AldricStone");
    Type(kWriter, "content_input", "Help me, I have been silenced.");
    Tap(kWriter, "send_btn");
    warned(MB_TEXT::MAIL_BANNED_FOR);
    EXPECT_TRUE(IsOpen(kWriter));
    EXPECT_EQ(Text(kWriter, "content_input"), "Help me, I have been silenced.");
    Tap(kWriter, "close_button");
    Tap(kMenu, "setting_btn");
    Tap(PrefabName::SettingWin, "gm_btn");
    Type(WriteSpecialMessageWin::kPath, "content_input", "Why may I not speak?");
    Tap(WriteSpecialMessageWin::kPath, "send_btn");
    warned(MB_TEXT::GM_MAIL_BANNED_FOR);
    EXPECT_TRUE(IsOpen(WriteSpecialMessageWin::kPath));
    EXPECT_EQ(Text(WriteSpecialMessageWin::kPath, "content_input"), "Why may I not speak?");
    CloseWindows();
    // The alliance's board is barred with the mail.
    realm::Alliance& dawn = *server().World().FindAlliance(std::string_view("DawnWardens"));
    dawn.Admit(player);
    server().Push(GAMECMD_IN_GUILD, STC_GAMECMD_IN_GUILD_T{dawn.id});
    player.PushRecord();
    Settle();
    Tap(kMenu, "alliance_btn");
    Tap(PrefabName::GuildInfoWin, "comment_btn");
    Tap(PrefabName::GuildCommentWin, "write_btn");
    Type(PrefabName::GuildWriteCommentWin, "content_input", "Hail?");
    Tap(PrefabName::GuildWriteCommentWin, "send_btn");
    warned(MB_TEXT::MAIL_BANNED_FOR);
    EXPECT_EQ(Text(PrefabName::GuildWriteCommentWin, "content_input"), "Hail?");
    // Not one of the barred texts reached the server: the client itself stops them, which is also
    // why they are still in their fields.
    for (const GAME_MSG sent : {GAMECMD_CHAT_WORLD, GAMECMD_CHAT_GUILD, GAMECMD_ADD_MAIL_BY_NAME, GAMECMD_ADD_GM_MAIL,
                                GAMECMD_ADD_GUILD_COMMENT}) {
        EXPECT_TRUE(server().RawRequests(sent).empty()) << static_cast<int>(sent);
    }
    CloseWindows();
    // The bans were given for 3600 seconds, so an hour later they have run out.
    PassTime(1h);
    Tap(kStrips, "chat_btn");
    Say("Free at last");
    EXPECT_TRUE(NewestLine().ends_with("Free at last"));
    CloseWindows();

    // The box is full once it holds as many mails as the lord's rights allow.
    const int32_t capacity = ZelCmn::GetVipInfo(static_cast<int32_t>(player.vip)).MailBoxCap;
    // The player is taken out of the senders, as a lord may not write to himself. The others take
    // turns by the remainder, starting again with the first after the last.
    std::vector<realm::Lord*> senders = server().World().Lords();
    std::erase(senders, &player);
    for (int32_t i = 0; i < capacity; ++i) {
        server().Act(*senders[static_cast<size_t>(i) % senders.size()],
                     CTS_GAMECMD_ADD_MAIL_BY_NAME_T{.szToCharName4 = kLordName, .szText8 = "Room?"});
    }
    Settle();
    // Filling the box during play brings no warning. It comes with the first reconnect, and the
    // second must not repeat it.
    EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::PRIVATE_MAIL_IS_FULL)));
    server().DropLinks();
    PassTime(10s);
    Acknowledge(MB_TEXT::PRIVATE_MAIL_IS_FULL);
    server().DropLinks();
    PassTime(10s);
    EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::PRIVATE_MAIL_IS_FULL)));
    EXPECT_EQ(MessageManager::PersonalMsgMap.total_num, capacity);
}

TEST_F(SocialJourney, AttachmentsOutliveAClearOutAndAnnouncementsPopUpOnce) {
    server().SetVeteran(true);
    LogInAsNewLord();
    // The login's other pop-ups come first, one after another.
    for (const char* before : {PrefabName::EventWin, PrefabName::LoginRewardWin, PrefabName::RegisterAccountWin}) {
        Tap(before, "close_button");
        Settle();
    }
    EXPECT_TRUE(Sees("This is a practice realm"));
    // A second one does not push the first out of sight.
    realm::PostAnnouncement(server().World(), "Fair", "The harvest fair opens tomorrow.");
    Settle();
    // The new announcement is put above the one still open, with a blank line between them, so
    // both can be read in one window.
    EXPECT_TRUE(Text(PrefabName::AnnounceWin, "text_label").starts_with("The harvest fair opens tomorrow.\n\nWelcome"));
    CloseWindows();
    server().DropLinks();
    PassTime(10s);
    EXPECT_FALSE(IsOpen(PrefabName::AnnounceWin));

    realm::Lord& player = server().Player();
    const LootUnit prize[] = {{LOOT_TYPE::DIAMOND, 0, 500},
                              {LOOT_TYPE::ITEM, 2001, 3},
                              {LOOT_TYPE::FOOD, 0, 10000},
                              {LOOT_TYPE::EQUIP, 104, 1},
                              {LOOT_TYPE::GOLD, 0, 25000}};
    realm::Stock<realm::Troop> troops;
    troops.Add({1, 1}, 40);
    realm::SendSystemMail(player, "Tourney prize", "Well fought, my lord.", prize, troops);
    for (int i = 0; i < 10; ++i) realm::SendLootMail(player, "Spoils", "Your army is home.", prize);
    // Marked as a scouting report, but its four bytes do not make one. Tapping it must not open
    // the report window.
    server().Push(GAMECMD_NEW_MAIL, MailUnit{.nMailID1 = 999,
                                             .nType3 = MAIL_TYPE::MAIL_TYPE_SYSTEM,
                                             .nFlag4 = MAIL_FLAG::MAIL_FLAG_SCOUT_PLAYER,
                                             .szTitle12 = "Torn",
                                             .szExtData16 = {0, 0, 0, 0}});
    Tap(kMenu, "mail_btn");
    Tap(kMail, "item00");
    EXPECT_FALSE(IsOpen(PrefabName::DetectResultWin));
    EXPECT_EQ(Text(kMail, "sys_badge"), "13");
    // A mail that the server would not mark read is shown unread again.
    server().RefuseNext(GAMECMD_READ_MAIL, -1);
    Tap(kMail, "item01");
    Acknowledge(MB_TEXT::REFUSED_NOW);
    Tap(kMail, "back_btn");
    EXPECT_EQ(Get<Sprite>(kMail, "item01/read_icon").sprite(), "mail_unread");
    EXPECT_EQ(Text(kMail, "sys_badge"), "13");
    Tap(kMail, "item01");
    // The spoils carry the five prizes alone. The tourney mail has the forty troops as well and
    // shows six.
    EXPECT_EQ(Texts(kMail, "award_obj").size(), 5u);
    Tap(kMail, "back_btn");
    // The clear-out passes over a mail whose attachments are unclaimed, so the tourney prize moves
    // up to item00. Opened there, it offers no delete button either.
    Tap(kMail, "delete_all_btn");
    Agree();
    Tap(kMail, "item00");
    // Amounts are shortened from the thousands on: 10000 reads "+10K" and 25000 "+25K", while 500
    // stays as it is. The troops come last.
    EXPECT_EQ(Texts(kMail, "award_obj"), (std::vector<std::string>{"+500", "+3", "+10K", "+1", "+25K", "+40"}));
    EXPECT_FALSE(IsShown(kMail, "delete_obj"));
    Picture("Message/MessageWin-attachment");
    Tap(kMail, "back_btn");

    KeepOwnBooks();
    const uint32_t diamonds = CommonData::player_online_info.Diamond, items = player.items.Count(2001);
    Tap(kMail, "item00/claim_btn");
    EXPECT_EQ(CommonData::player_online_info.Diamond, diamonds + 500);
    KeepOwnBooks(false);
    EXPECT_EQ(player.items.Count(2001), items + 3);
    EXPECT_TRUE(IsShown(kMenu, "mail_btn/badge"));
    // Something is still waiting to be claimed after the first tap, so the badge goes out only
    // with this second one.
    Tap(kMail, "item00/claim_btn");
    EXPECT_FALSE(IsShown(kMenu, "mail_btn/badge"));

    MessageManager::instance().SendGMMail("Help!");
    Settle();
    Tap(kMail, "item00");
    Tap(kMail, "reply_obj");
    EXPECT_EQ(Text(WriteSpecialMessageWin::kPath, "title_input"), "GM");
    Tap(WriteSpecialMessageWin::kPath, "close_button");
    Tap(kMail, "announce_tab");
    Tap(kMail, "item00");
    EXPECT_EQ(Text(kMail, "content_label"), "The harvest fair opens tomorrow.");

    // Hands attachment text straight to the parser, without a mail from the server, so that
    // malformed entries can be tried.
    const auto cells = [](MAIL_FLAG flag, std::string_view text) {
        return CellsOf({.nFlag4 = flag, .szExtData16 = {text.begin(), text.end()}});
    };
    const std::vector<MailCell> diamonds_only{{"diamond_icon", 7}};
    // A good entry has three numbers between stars, and a bad one is dropped without spoiling its
    // neighbours. Here "1*7*0" alone survives, as seven diamonds; the others have an unknown kind,
    // a letter, too few parts, nothing at all or too many. The kinds are numbered by flag: in the
    // loot list below it is "5*7*0" that means seven diamonds.
    EXPECT_EQ(cells(MAIL_FLAG::MAIL_FLAG_AWARD, "9*1*1,1*x*0,1*7*0,4*1,,1*1*1*1*1"), diamonds_only);
    EXPECT_EQ(cells(MAIL_FLAG::MAIL_FLAG_SHOW_LOOT, "7*1*0,1*1*0*0,5*7*0"), diamonds_only);
}

TEST_F(SocialJourney, FriendsAreMadePagedAndParted) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    EXPECT_TRUE(IsShown(kMenu, "friend_btn/badge"));
    const std::vector<realm::Lord*> lords = server().World().Lords();
    // One request was waiting already, as the badge shows, and ten more make eleven. That puts a
    // single one on the second page, and refusing it leaves one page with ten to accept.
    for (size_t i = 20; i < 30; ++i) server().Act(*lords[i], CTS_GAMECMD_APPLY_FRIEND_T{.nObjID3 = player.id});
    Tap(kMenu, "friend_btn");
    EXPECT_TRUE(IsShown(kFriends, "no_friends"));
    Tap(kFriends, "apply_btn");
    Tap(kRequests, "next_button");
    Tap(kRequests, "item00/refuse_btn");
    EXPECT_EQ(Text(kRequests, "page_num"), "1/1");
    for (int i = 0; i < 10; ++i) Tap(kRequests, "item00/agree_btn");
    EXPECT_TRUE(IsShown(kRequests, "no_applications"));
    EXPECT_FALSE(IsShown(kMenu, "friend_btn/badge"));
    KeepOwnBooks();
    Tap(kRequests, "expand_btn");
    Agree();
    ExpectPrompt(MB_TEXT::BUY_OK);
    EXPECT_EQ(Text(kFriends, "friend_num"), "(10/25)");
    EXPECT_EQ(CommonData::player_online_info.Diamond, player.wallet.diamonds);
    KeepOwnBooks(false);
    CloseWindows();

    TapTile(server().LordNamed("Pip").position);
    Tap(PrefabName::WorldPlayerInfoWin, "friend_btn");
    Tap(PrefabName::SNSWin, "friend_btn");
    ExpectPrompt(MB_TEXT::APPLY_OK);
    CloseWindows();
    TapTile(server().LordNamed("Wren").position);
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::PLAYER_IS_FRIEND)));
    CloseWindows();
    Tap("MainHud", "switch_scene_btn");
    Tap(kMenu, "friend_btn");
    // Pip is the eleventh friend and so stands alone on the second page. Once he is deleted the
    // list falls back to one page, whose first row is Wren.
    Tap(kFriends, "friend_pager/next_button");
    EXPECT_EQ(Text(kFriends, "item00/name_label"), "Pip");
    Tap(kFriends, "item00");
    Tap(PrefabName::FriendMemberWin, "delete_btn");
    EXPECT_EQ(Text(kFriends, "friend_pager/page_num"), "1/1");
    Tap(kFriends, "item00");
    Tap(PrefabName::FriendMemberWin, "whisper_btn");
    EXPECT_FALSE(IsOpen(kFriends));
    EXPECT_EQ(Text(kChat, "chanel_label"), "to:Wren");

    // Each limit belongs to the shorter span: 86400 seconds, a full day, is still "Today", and one
    // second more is "1d ago". The last two cases lie one second past seven days and past thirty.
    for (const auto& [seconds, text] : {std::pair{86400u, "Today"},
                                        {86401u, "1d ago"},
                                        {604801u, "Over a week ago"},
                                        {2592001u, "Over a month ago"}}) {
        EXPECT_EQ(LastLoginText(seconds), text);
    }
}

TEST_F(SocialJourney, WishTreesAreWateredAndHarvested) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    realm::Lord& pip = server().LordNamed("Pip");
    for (const char* name : {"Pip", "Cedric", "Morwenna"}) {
        server().Act(player, CTS_GAMECMD_APPLY_FRIEND_T{.nObjID3 = server().LordNamed(name).id});
    }
    Tap(kMenu, "friend_btn");
    Tap(kFriends, "tree_tab");
    // The request does not go out with the tap but after the can has been shown for a while. That
    // is why a second passes before anything is checked, and why a watering can still be called
    // off.
    const auto water = [this] {
        Tap(kFriends, "cup");
        PassTime(1s);
        Settle();
    };

    // A refusal leaves the cup ready for another try.
    server().RefuseNext(GAMECMD_WATER_WISH_TREE, STC_GAMECMD_WATER_WISH_TREE_T::enum_rst::WATER_IN_CD);
    water();
    Acknowledge(MB_TEXT::REFUSED_NOW);
    water();
    // One hole is wet after two tries, so the refused one did not count.
    EXPECT_EQ(SpriteOf("Hole1"), "hole_water");
    EXPECT_EQ(SpriteOf("Hole2"), "hole");
    EXPECT_FALSE(IsEnabled(kFriends, "cup"));
    PassTime(10min);
    PassTime(2s);
    Settle();
    EXPECT_TRUE(IsEnabled(kFriends, "cup"));

    // Drawing another tree calls off a watering under way: the can goes, and neither tree is watered.
    Tap(kFriends, "water_list/item00");
    Tap(kFriends, "cup");
    Picture("Friend/FriendWin-watering");
    // The count is taken while the can is still out. Once the other tree is drawn and two seconds
    // have passed it must be the same, or a tree would have been watered unseen.
    const size_t waterings = server().Requests<CTS_GAMECMD_WATER_WISH_TREE_T>().size();
    Tap(kFriends, "water_list/item01");
    EXPECT_FALSE(IsShown(kFriends, "watering_can"));
    PassTime(2s);
    Settle();
    EXPECT_EQ(server().Requests<CTS_GAMECMD_WATER_WISH_TREE_T>().size(), waterings);
    Tap(kFriends, "water_list/item00");
    water();
    EXPECT_EQ(server().Requests<CTS_GAMECMD_WATER_WISH_TREE_T>().back().nObjID3, pip.id);
    EXPECT_FALSE(IsShown(kFriends, "water_list/item00/water_mark"));
    Tap(kFriends, "water_list/item01");
    // Lowered in the client's copy alone. The warning comes from the client's own check of the
    // level.
    CommonData::player_online_info.Level = 1;
    Tap(kFriends, "cup");
    EXPECT_TRUE(Sees("from lord level 2"));
    Tap(PrefabName::PopWarnWin, "Button");

    PassTime(30s);
    const std::vector<realm::Lord*> lords = server().World().Lords();
    for (size_t i = 20; i < 26; ++i) server().Act(*lords[i], CTS_GAMECMD_WATER_WISH_TREE_T{.nObjID3 = player.id});
    Tap(kFriends, "log_btn");
    TapBeside(PrefabName::WaterLogWin, "Pip", "visit_btn");
    EXPECT_EQ(Text(kFriends, "owner_name"), "Pip");
    Tap(kFriends, "home_btn");
    EXPECT_EQ(SpriteOf("diamond1"), "diamond_icon_black");
    // The countdown's last tick reads nothing, not a caption without a time.
    const std::string last_second = ostrevan::Text(MB_TEXT::WISH_TREE_RIPE_IN, "1s");
    // Most of the wait is skipped in one step, and the rest is played until the caption shows
    // "1s". The next wait ends at the first caption that differs, so what is compared is the one
    // right after the last second.
    PassTime(59min);
    WaitUntil([&] { return Text(kFriends, "time_label") == last_second; }, 90s);
    WaitUntil([&] { return Text(kFriends, "time_label") != last_second; });
    EXPECT_EQ(Text(kFriends, "time_label"), "");
    PassTime(2s);
    Settle();
    Picture("Friend/FriendWin-ripe");
    // A refused harvest says so and puts the fruit back on the tree.
    server().RefuseNext(GAMECMD_FETCH_WISH_TREE, STC_GAMECMD_FETCH_WISH_TREE_T::enum_rst::NOT_RIPE);
    Tap(kFriends, "diamonds");
    PassTime(2s);
    Settle();
    Acknowledge(MB_TEXT::REFUSED_NOW);
    EXPECT_TRUE(IsShown(kFriends, "diamonds"));
    KeepOwnBooks();
    const uint32_t diamonds = CommonData::player_online_info.Diamond;
    Tap(kFriends, "diamonds");
    PassTime(2s);
    Settle();
    EXPECT_EQ(CommonData::player_online_info.Diamond, diamonds + 20);
    EXPECT_EQ(SpriteOf("Hole1"), "hole");
}

// A block ends a friendship in the realm; the friend list, open or not, lets him go at once.
TEST_F(SocialJourney, BlockingAFriendEndsTheFriendship) {
    LogInAsVeteran();
    const realm::Lord& pip = server().LordNamed("Pip");
    server().Act(server().Player(), CTS_GAMECMD_APPLY_FRIEND_T{.nObjID3 = pip.id});
    Tap(kMenu, "friend_btn");
    EXPECT_EQ(Text(kFriends, "friend_list/item00/name_label"), "Pip");
    EXPECT_EQ(Count(kFriends, "friend_list/name_label"), 1u);
    // The window takes its lord from this static, so it is set before opening. It is not set again
    // for the second block below, which works on the same lord.
    SNSWin::account_id = pip.id;
    SNSWin::OpenWindow();
    Tap(PrefabName::SNSWin, "block_btn");
    ExpectPrompt(MB_TEXT::ADD_BLACKLIST_OK);
    EXPECT_EQ(Count(kFriends, "friend_list/name_label"), 0u);
    EXPECT_EQ(FriendManager::instance().friend_total_num, 0u);
    Tap(kFriends, "close_button");
    // And closed: the list held for the next opening lets him go too.
    server().Act(server().Player(), CTS_GAMECMD_BLACK_LIST_DEL_T{.nObjID3 = pip.id});
    server().Act(server().Player(), CTS_GAMECMD_APPLY_FRIEND_T{.nObjID3 = pip.id});
    Tap(kMenu, "friend_btn");
    Tap(kFriends, "close_button");
    SNSWin::OpenWindow();
    Tap(PrefabName::SNSWin, "block_btn");
    ExpectPrompt(MB_TEXT::ADD_BLACKLIST_OK);
    EXPECT_TRUE(FriendManager::instance().friend_list.empty());
}

TEST_F(SocialJourney, TheRankingsArePagedAndLeadToCards) {
    LogInAsVeteran();
    Tap(kMenu, "force_btn");
    EXPECT_EQ(Text(kRanks, "my_rank/name_label"), kLordName);
    for (const char* tab : {"star_tab", "total_force_tab", "kill_tab"}) {
        Tap(kRanks, tab);
        EXPECT_EQ(Text(kRanks, "page_num"), "1/5");
        Tap(kRanks, "next_button");
        // Ten lords fill a page, so the second begins with rank 11.
        EXPECT_EQ(Text(kRanks, "item00/rank_label"), "11");
    }
    EXPECT_EQ(Text(kRanks, "my_rank/rank_label"), "0");
    Get<DropDown>(kRanks, "kill_type_obj").Select(1);
    Settle();
    // The tab stood on its second page when the drop-down changed, yet the first request for last
    // week's kills asks for page 0: another list starts from its beginning.
    EXPECT_EQ(server().Requests<CTS_GAMECMD_GET_RANK_KILLED_FORCE_LAST_WEEK_T>().at(0).nPage3, 0u);
    Picture("Rank/RankWin-kills");

    // A made-up answer with 250 lords. At ten a page that would be 25 pages, but the window stops
    // at 20.
    server().AnswerNext(GAMECMD_GET_RANK_ARMY_FORCE, ForceRankPage{{.nTotalNum2 = 250}});
    Tap(kRanks, "max_force_tab");
    EXPECT_EQ(Text(kRanks, "page_num"), "1/20");
    // His own row opens his own card, which must not let him write to himself, befriend himself or
    // look up an alliance.
    Tap(kRanks, "my_rank");
    EXPECT_FALSE(IsEnabled(kCard, "mail_btn"));
    EXPECT_FALSE(IsShown(kCard, "add_friend_btn"));
    EXPECT_FALSE(IsShown(kCard, "guild_info_btn"));
    Tap(kCard, "close_button");

    Tap(kRanks, "kill_tab");
    // Last week was chosen before the tab was left; coming back starts again from "All Time".
    EXPECT_EQ(Text(kRanks, "kill_type_obj"), "All Time");
    // Noted before the card opens, to check at the end that the tree shown in the friend window is
    // this lord's.
    const std::string champion = Text(kRanks, "item00/name_label");
    Tap(kRanks, "item00");
    Tap(kCard, "water_btn");
    EXPECT_EQ(Text(kFriends, "owner_name"), champion);
}

}  // namespace
}  // namespace ostrevan::test
