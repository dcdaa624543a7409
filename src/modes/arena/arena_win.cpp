/*
 * Draws the arena window and the log of past duels from what ArenaManager holds. Opening the
 * window or changing a tab hides the three panels and sends the request of the checked tab;
 * InitialData then shows the panel of the tab that is checked when it runs. Taps go back to the
 * manager as requests, and no arena figure is changed here. The defence editor works on the static
 * select_soldier_map, which MaxForce fills, MirrorEditor exposes to its panel and SaveMirrorData
 * uploads.
 */
#include "modes/arena/arena_win.h"

#include <fmt/format.h>

#include "connection/server_time.h"
#include "foundation/common_data.h"
#include "foundation/icon_names.h"
#include "foundation/player_info_manager.h"
#include "foundation/podium.h"
#include "foundation/popups.h"
#include "foundation/widgets/row_list.h"
#include "foundation/windows/setting_win.h"
#include "modes/arena/arena_manager.h"
#include "tables/mode_tables.h"
#include "troops/battle/battle_manager.h"
#include "troops/skill_manager.h"
#include "troops/soldier_manager.h"

namespace ostrevan {
namespace {

// The fallback is the caller's choice for the time without an event: the ladder passes "--", the
// player's own label an empty text.
std::string ScoreText(uint32_t rank, std::string_view without_event) {
    const auto score = ArenaManager::instance().EventScoreOf(rank);
    return score ? Text(MB_TEXT::EVENT_ARENA_SCORE, *score) : std::string(without_event);
}

class ChallengeItem : public Component {
public:
    // The unit is copied because both buttons need its account id long after this call. Whether
    // the challenge button is enabled is settled here and not followed up, so a change in the
    // cool-down or the challenges left shows only once the rows are filled again.
    void InitialData(const ArenaUnit& unit) {
        now_unit = unit;
        rank_label->SetNumber(unit.nRank1);
        head_icon->SetSprite(ZelCmn::GetCharIconName(unit.nHeadID6));
        name_label->SetLiteral(unit.szName4);
        level_label->SetText(LevelText(unit.nLevel5));
        force_label->SetText(ZelCmn::GetNumStr(unit.nTotalArmyForce7));
        challenge_btn->SetEnabled(ArenaManager::instance().CanChallenge());
    }

private:
    OPERATIONS(ChallengeTarget, OpenPlayerCard);
    WIDGET(Label, rank_label);
    WIDGET(Sprite, head_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, level_label);
    WIDGET(Label, force_label);
    WIDGET(Button, challenge_btn);

    void ChallengeTarget() { ArenaManager::instance().ChallengeTarget(now_unit.nAccountID2); }
    void OpenPlayerCard() { PlayerInfoManager::instance().OpenPlayerCardWin(now_unit.nAccountID2, /*smp=*/true); }

    ArenaUnit now_unit;
};

class ArenaRankItem : public Component {
public:
    void InitialData(const ArenaUnit& unit) {
        // Every text of the row passes through SetFontColor with the same rank, so the row is
        // coloured as a whole.
        const auto show = [&unit](Label& label, const std::string& text) {
            label.SetText(SetFontColor(text, unit.nRank1));
        };
        head_icon->SetSprite(ZelCmn::GetCharIconName(unit.nHeadID6));
        show(*rank_label, std::to_string(unit.nRank1));
        show(*char_name, unit.szName4);
        show(*level_label, std::to_string(unit.nLevel5));
        show(*force_label, ZelCmn::GetNumStr(unit.nTotalArmyForce7));
        show(*score_label, ScoreText(unit.nRank1, "--"));
    }

private:
    WIDGET(Label, rank_label);
    WIDGET(Sprite, head_icon);
    WIDGET(Label, char_name);
    WIDGET(Label, level_label);
    WIDGET(Label, force_label);
    WIDGET(Label, score_label);
};

// Hands the panel the window's static selection by reference, so the editor, MaxForce and
// SaveMirrorData all work on the same map.
class MirrorEditor : public PlacementPanel {
    Selection& placement() override { return ArenaWin::select_soldier_map; }
};

class ChallengeLogItem : public Component {
public:
    void InitialData(const ArenaCombatLog& data) {
        now_data = data;
        content_label->SetLiteral(data.Text4);
        time_label->SetText(DataConvert::TimeIntToSMPStr(data.nTime2));
        // The log is decoded here just to tell a win from a loss. If it cannot be read, the icon
        // is left as it is and the row still shows its text and time.
        const auto combat = ReadCombatLog(data.CombatLog6);
        if (combat) result_icon->SetSprite(BattleManager::CheckBattleRst(*combat) ? "win_icon" : "loss_icon");
    }

private:
    OPERATIONS(PlayBattle);
    WIDGET(Sprite, result_icon);
    WIDGET(Label, content_label);
    WIDGET(Label, time_label);

    void PlayBattle() {
        // Decoded anew from the copied row. A log that does not convert opens nothing.
        if (const auto combat = BattleManager::CombatDataConvert(now_data.CombatLog6)) {
            BattleManager::instance().LaunchNormalBattleWin(*combat);
        }
    }

    ArenaCombatLog now_data;
};

// The player's past duels, each of which can be watched again.
class ChallengeLogWin : public Window<ChallengeLogWin> {
public:
    static constexpr auto kPath = PrefabName::ChallengeLogWin;

private:
    OPERATIONS(InitialData);
    WIDGET(ScrollView, log_grid);
    WIDGET(Template, log_item);
    WIDGET(Widget, empty_note);

    // Opening only asks for the logs; the rows appear when InitialData is called and reads
    // challenge_log_list.
    void OnCreated() override { ArenaManager::instance().GetChallengeLog(); }

    void InitialData() {
        const auto& logs = ArenaManager::instance().challenge_log_list;
        FillRows<ChallengeLogItem>(*log_grid, *log_item, logs);
        empty_note->Show(logs.empty());
    }
};

}  // namespace

COMPONENT(ArenaRankItem);
COMPONENT(ArenaWin);
COMPONENT(ChallengeItem);
COMPONENT(ChallengeLogItem);
COMPONENT(ChallengeLogWin);
COMPONENT(MirrorEditor);

void ArenaWin::OnStart() {
    // Both values are static and outlive the window, so without this reset a reopened window would
    // show the editor as it was last left.
    select_soldier_map.clear();
    is_mirror = true;
    GetArenaData();
}

// Starts each tab from its first state: first rank page, uploaded defence instead of the editor. A
// lord who has uploaded no defence cannot stay on the challenge tab; he is prompted and the deploy
// tab is checked, and this path sends no request of its own.
void ArenaWin::ChangePanel() {
    pager->Reset();
    is_mirror = true;
    if (!challenge_tab->checked() || ArenaManager::instance().upload_troops) return GetArenaData();
    Prompt(MB_TEXT::DEPLOY_TROOPS_FIRST);
    deploy_tab->SetChecked();
}

// The reply shows the page again.
void ArenaWin::GetArenaData() {
    challenge_obj->Hide();
    rank_obj->Hide();
    deploy_obj->object().Show(false);
    // A countdown left running would reach its end on another tab and ask for the challenge data
    // from there.
    cd_label->Stop();
    if (challenge_tab->checked()) ArenaManager::instance().GetChallengeData();
    if (rank_tab->checked()) GetRankPage();
    if (deploy_tab->checked()) ArenaManager::instance().GetMirrorData();
}

// The page size has to match the one given to the pager in ShowRanks, or its page count would not
// fit the pages asked for: 25 ranks at 10 a page need three.
void ArenaWin::GetRankPage() { ArenaManager::instance().GetRankData(pager->index(), ArenaManager::item_num_max); }

// Goes by the tab checked now, not by the request that was answered. A late reply for a tab
// already left therefore redraws the current one from the manager's data.
void ArenaWin::InitialData() {
    if (rank_tab->checked()) return ShowRanks();
    if (deploy_tab->checked()) return ShowDefence();
    // ChangePanel checks this before it asks, but OnStart does not, and the reply may bring a new
    // answer. So it is checked again before the opponents are shown.
    if (!ArenaManager::instance().upload_troops) return deploy_tab->SetChecked();
    ShowChallenges();
}

void ArenaWin::ShowChallenges() {
    const ArenaManager& arena = ArenaManager::instance();
    challenge_obj->Show(true);
    ShowChallengesLeft();
    my_rank_label->SetNumber(arena.my_rank);
    my_name_label->SetLiteral(CommonData::player_online_info.CharName);
    my_level_label->SetText(LevelText(CommonData::player_online_info.Level));
    my_point_label->SetText(ScoreText(arena.my_rank, ""));
    FillRows<ChallengeItem>(*challenge_grid, *challenge_item, AtMost(arena.arena_list, challenge_item_max));
}

// One of three states shows, and the cool-down comes first. Cooling with 0 left shows the
// countdown and no buy button; 3 left and no cool-down shows "Challenges left: 3"; 0 left and no
// cool-down hides the label and shows the button with its price.
void ArenaWin::ShowChallengesLeft() {
    const ArenaManager& arena = ArenaManager::instance();
    const uint32_t left = arena.left_challenge_times;
    const bool cooling = arena.challenge_left_time > 0;
    const bool for_sale = !cooling && left == 0;
    cd_obj->Show(cooling);
    cd_label->Show(!for_sale);
    buy_challenge_btn->Show(for_sale);
    buy_challenge_label->SetNumber(ZelCmn::GetArenaFightPrice(arena.buy_challenge_times));
    if (!cooling) return cd_label->Stop(fmt::format("Challenges left: {}", left));
    // The text function is called after this method has returned, so it holds left by value. The
    // count in brackets stays that of this drawing until the next one.
    cd_label->Start({.end = arena.challenge_cd_end,
                     .text =
                         [left](int32_t seconds) {
                             // The short form of no time at all is empty: the last second reads "0s".
                             return fmt::format("CD: {} ({})", seconds > 0 ? ZelCmn::GetTimeStrFromSec(seconds) : "0s",
                                                left);
                         },
                     .on_end =
                         [this] {
                             cd_label->SetText("");
                             // The manager's challenge_left_time is as of its last update and does
                             // not run down with the label. CanChallenge stays false until a new
                             // reply, so the data has to be asked for again.
                             ArenaManager::instance().GetChallengeData();
                         }});
}

void ArenaWin::ShowRanks() {
    const ArenaManager& arena = ArenaManager::instance();
    rank_obj->Show(true);
    pager->SetTotal(arena.total_rank_num, ArenaManager::item_num_max);
    FillRows<ArenaRankItem>(*rank_grid, *rank_item, AtMost(arena.rank_list, ArenaManager::item_num_max));
    // A new page would otherwise open at the scroll position of the one before.
    rank_grid->ScrollToStart();
}

// The editor panel and the mirror grid are both brought up to date, whichever of them shows;
// is_mirror then picks the half that is visible together with its buttons.
void ArenaWin::ShowDefence() {
    deploy_obj->object().Show(true);
    deploy_obj->InitialData();
    mirror_grid->SetArmy(ArenaManager::instance().mirror_list);
    mirror_obj->Show(is_mirror);
    deploy_btn->Show(is_mirror);
    editor_obj->Show(!is_mirror);
    operate_btn_obj->Show(!is_mirror);
}

// Switches to the editor without a request. It starts empty: the uploaded defence is not copied
// into it.
void ArenaWin::ChangeDeployPanel() {
    is_mirror = false;
    select_soldier_map.clear();
    InitialData();
}

// The selection is left as it stands, but ChangeDeployPanel clears it on the next way in, so
// unsaved placements do not come back.
void ArenaWin::BackToMirrorPanel() {
    is_mirror = true;
    InitialData();
}

void ArenaWin::MaxForce() {
    // Replaces the whole selection and does not add to it. When no army comes back the player is
    // told, and the editor is redrawn empty.
    select_soldier_map = SoldierManager::instance().MaxForce();
    if (select_soldier_map.empty()) PromptUntilTapped(MB_TEXT::NOT_ENOUGH_SOLDIER_DEPLOY);
    InitialData();
}

void ArenaWin::SaveMirrorData() {
    ArenaManager::instance().UploadMirrorData(SoldierManager::ArmyUnitToDeploy(select_soldier_map));
}

void ArenaWin::AddCom() { SkillManager::instance().OpenAddComWin(); }
void ArenaWin::AccArenaCD() { ArenaManager::instance().AccCD(); }
void ArenaWin::OpenChallengeLogWin() { ChallengeLogWin::OpenWindow(); }
void ArenaWin::BuyChallenge() { ArenaManager::instance().BuyChallengeTime(); }
void ArenaWin::OpenHelpInfo() { SettingWin::OpenHelp(HelpTopic::OpenHelpArena); }

}  // namespace ostrevan
