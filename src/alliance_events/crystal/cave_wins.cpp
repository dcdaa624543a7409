/*
 * Draws the crystal caves: the scene and the list window show the overview, a tap on a cave leads
 * to its guard or its defenders, and from there to the deployment window. The data stays in
 * AllianceCrystalManager; the windows ask it for a reload and redraw from its fields in
 * InitialData. Countdowns to the reset, the bonus and the reward request fresh data when they run
 * out, so the views keep themselves up to date.
 */
#include "alliance_events/crystal/cave_wins.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "alliance_events/crystal/alliance_crystal_manager.h"
#include "alliance_events/defender_list.h"
#include "foundation/popups.h"
#include "foundation/widgets/marks.h"
#include "foundation/widgets/row_list.h"
#include "foundation/windows/setting_win.h"
#include "tables/alliance_event_tables.h"
#include "tables/description_tables.h"
#include "world/deploy/soldier_deploy_win.h"

namespace ostrevan {
namespace {

// tools/generators/caves.py leads its paths to the same places.
constexpr std::array<Vec2, AllianceCrystalManager::STAGE_MAX> kCavePlaces{
    {{-176, 60}, {-101, 80}, {-40, 28}, {-50, -38}, {42, -8}, {32, 65}, {102, 107}, {149, 41}, {125, -23}, {160, -88}}};
constexpr uint32_t kLevelsPerLook = 2;
constexpr int32_t kRulesRow = 1;

AllianceCrystalManager& Caves() { return AllianceCrystalManager::instance(); }

// Two levels share a picture: 1 and 2 give crystal_cave0, 9 and 10 give crystal_cave4. The clamp
// keeps level 0 from wrapping round in the unsigned subtraction, and a level of 12 counts as 10.
std::string PictureOf(const GlobalMine& cave) {
    const uint32_t level = std::clamp(cave.nLevel2, 1u, AllianceCrystalManager::STAGE_MAX);
    return fmt::format("crystal_cave{}", (level - 1) / kLevelsPerLook);
}

// The yield depends on the cave's level, while the interval after the slash is one setting for the
// whole event.
std::string ProductionOf(const GlobalMine& cave) {
    return fmt::format("{}/{}", ZelCmn::GetAllianceCrystalCaveData(cave.nLevel2).Production,
                       ZelCmn::GetSmpTimeStrFromSec(static_cast<int32_t>(CommonMB::AllianceCrystal_Cfg.RewardTime)));
}

// Null, after a warning, while the player holds a position in any cave.
SoldierDeployWin* OpenDeployment() {
    if (Caves().occupy_cave_id == 0) return SoldierDeployWin::OpenWindow();
    Warn(MB_TEXT::CAN_NOT_ATTACK_OTHER_CAVE);
    return nullptr;
}

void Attack(const GlobalMine& cave) {
    if (auto* window = OpenDeployment()) {
        window->InitialAllianceCrystalAttackData(cave.nID1, COMBAT_TYPE::combat_type_global_mine);
    }
}

// A cave that an alliance holds, with its five positions.
class AllianceCaveDefenderWin : public Window<AllianceCaveDefenderWin> {
public:
    static constexpr auto kPath = PrefabName::AllianceCaveDefenderWin;

    // The opener sets this after OpenWindow returns, so OnStart, which reads it, has to run later
    // than that.
    GlobalMine cave_info;

private:
    OPERATIONS(InitialData, DeployArmy, RecallArmy, AttackDefender);
    WIDGET(DefenderList, defender_list);
    WIDGET(Sprite, cave_icon);
    WIDGET(Label, alliance_label);
    WIDGET(Label, production_label);
    WIDGET(CountdownLabel, reward_time_label);
    WIDGET(Button, attack_btn);
    WIDGET(Object, occupy_obj);

    void OnStart() override {
        cave_icon->SetSprite(PictureOf(cave_info));
        AskForDefenders();
    }

    void AskForDefenders() { Caves().GetCaveDefenderList(cave_info.nID1); }

    void InitialData() {
        // An empty map means that nobody holds the cave any more, so there is nothing to show
        // here.
        if (Caves().CaveDefenderMap.empty()) return DismissPanel();
        const bool ours = IsOwnAlliance(Caves().now_alliance_id);
        attack_btn->Show(!ours);
        occupy_obj->Show(ours && Caves().occupy_this_cave);
        alliance_label->SetLiteral(Caves().now_alliance_name);
        alliance_label->SetColor(ours ? Ink::kGood : Ink::kBad);
        production_label->SetText(ProductionOf(cave_info));
        // When the reward falls due the defenders are asked for again; the answer brings a new
        // reward_time and calls InitialData, which starts the next countdown.
        reward_time_label->Start(reward_.Until(Caves().reward_time, [this] { AskForDefenders(); }));
        // Defence is offered to an ally with no position in this cave. If he holds one elsewhere,
        // OpenDeployment still turns him down on the tap.
        ShowPositions(/*may_defend=*/ours && !Caves().occupy_this_cave);
    }

    void ShowPositions(bool may_defend) {
        std::map<uint32_t, DefenderList::Defender> defenders;
        for (const auto& [position, row] : Caves().CaveDefenderMap) {
            // A row without a character is a free position and is not passed on as a defender.
            if (row.nCharID1 != 0)
                defenders[position] = {row.szName3, row.nHeadID4, row.nArmyForce6, row.nAwardItemNum7};
        }
        const DefenderList::Action defend = [this](uint32_t position) { DefendArmy(position); };
        // When the player may not defend, a null action is passed in place of the callback.
        defender_list->InitialData(
            defenders, [this](uint32_t position) { CheckTroopsDetail(position); }, may_defend ? defend : nullptr);
    }

    void DefendArmy(uint32_t position) {
        if (auto* window = OpenDeployment()) {
            window->InitialAllianceCrystalDefendData(cave_info.nID1, position,
                                                     COMBAT_TYPE::combat_type_alliance_crystal_deploy);
        }
    }

    void CheckTroopsDetail(uint32_t position) { Caves().GetDefenderDeploy(cave_info.nID1, position); }
    void DeployArmy() { CheckTroopsDetail(Caves().defender_postion); }
    void AttackDefender() { Attack(cave_info); }

    void RecallArmy() {
        // The position is read when the player agrees, so it is the one listed last, not the one
        // at the time of asking.
        Confirm(this, Text(MB_TEXT::SURE_ALLIANCE_CRYSTAL_RECALL),
                [this] { Caves().RecallArmy(cave_info.nID1, Caves().defender_postion); });
    }

    Renewal reward_;
};

// One cave of the overview: its rating and who holds it.
class AllianceCrystalCave : public Component {
public:
    void InitialData(const GlobalMine& cave, int32_t stage) {
        now_info = cave;
        ZelCmn::ShowCrystalStar(*star_obj, stage);
        cave_icon->SetSprite(PictureOf(cave));
        station_label->SetLiteral(cave.szGuildName8);
        station_label->SetColor(IsOwnAlliance(cave.nGuildID3) ? Ink::kGood : Ink::kText);
        // An ID of 0 means that no alliance holds the cave, so the name is hidden.
        station_label->Show(cave.nGuildID3 != 0);
    }

private:
    OPERATIONS(OpenCaveInfoWin);
    WIDGET(Sprite, cave_icon);
    WIDGET(Widget, star_obj);
    WIDGET(Label, station_label);

    void OpenCaveInfoWin() {
        // A cave held by no alliance leads to its guard. That window's cave_info is static and
        // must be set before the request, because GetCaveNPCRst opens the window and its
        // InitialData reads the cave.
        if (now_info.nGuildID3 == 0) {
            AllianceCaveNPCWin::cave_info = now_info;
            Caves().GetCaveNPC(now_info.nID1);
        } else if (auto* window = AllianceCaveDefenderWin::OpenWindow()) {
            window->cave_info = now_info;
        }
    }

    GlobalMine now_info;
};

// `places` is empty for a list that arranges its rows itself.
void ShowCaves(Widget& root, const Template& marker_template, std::span<const Vec2> places = {}) {
    size_t index = 0;
    // Capped at ten, the number of places, so that places[index] stays in range even if more caves
    // arrive.
    FillRows<AllianceCrystalCave>(root, marker_template, AtMost(Caves().CrystalCaveList, kCavePlaces.size()),
                                  [&](AllianceCrystalCave& marker, const GlobalMine& cave) {
                                      if (!places.empty()) marker.object().Get<Widget>()->MoveTo(places[index]);
                                      // The index is raised after the move: the third cave goes to
                                      // places[2], {-40, 28}, and gets stage 3.
                                      marker.InitialData(cave, static_cast<int32_t>(++index));
                                  });
}

// Every cave has the same bonus.
std::string BonusText(const GlobalMine& cave, const std::string& left) {
    // Attack is tested first, so a cave with both bonuses shows the attack one; with neither, the
    // text is empty.
    if (cave.fAtkBuf5 > 0) return Text(MB_TEXT::GARRISON_ATK_BUFF, ToPercent(cave.fAtkBuf5), left);
    if (cave.fDefBuf6 > 0) return Text(MB_TEXT::GARRISON_DEF_BUFF, ToPercent(cave.fDefBuf6), left);
    return {};
}

}  // namespace

COMPONENT(AllianceCaveDefenderWin);
COMPONENT(AllianceCrystalCave);
COMPONENT(AllianceCrystalScene);
COMPONENT(AllianceCrystalWin);
COMPONENT(AllianceCaveNPCWin);

void CaveOverview::StartCountdowns() {
    Countdown reset = reset_.Until(Caves().reset_time, [] { Caves().GetCrystalCave(false); });
    // The formatter already set is copied into its replacement, which wraps the formatted time in
    // a sentence. The capture takes the copy before the assignment overwrites it.
    reset.text = [time = reset.text](int32_t left) { return Text(MB_TEXT::CAVE_RESET_TIME, time(left)); };
    cave_reset_label->Start(reset);
    // The bonus text needs the first cave, and front() on an empty list is undefined, so the label
    // stops instead.
    if (Caves().CrystalCaveList.empty()) return buff_time_label->Stop();

    // When both times run out together, one request will do.
    Countdown bonus = bonus_.Until(Caves().buff_time, [] {
        if (SecondsUntil(Caves().reset_time) > 0) Caves().GetCrystalCave(false);
    });
    // The cave is held as a copy, since the list may be replaced while the countdown is running.
    bonus.text = [time = bonus.text, cave = Caves().CrystalCaveList.front()](int32_t left) {
        return BonusText(cave, time(left));
    };
    buff_time_label->Start(bonus);
}

void CaveOverview::OpenHelpWin() { SettingWin::OpenHelp(HelpTopic::OpenAllianceCrystal); }

void AllianceCrystalScene::InitialData() {
    StartCountdowns();
    ShowCaves(*cave_root, *cave_item, kCavePlaces);
}

void AllianceCrystalWin::InitialData() {
    event_desc_label->SetText(RowOrZero(CommonMB::AllianceCrystalCaveDesc_Map, kRulesRow).EventDesc);
    StartCountdowns();
    ShowCaves(*cave_grid, *cave_item);
}

// Called from GetCaveNPCRst with cave_info already set by the tapped marker; from the answer it
// takes the guard's troops alone.
void AllianceCaveNPCWin::InitialData(std::span<const ArmyDeploy> guard) {
    production_label->SetText(ProductionOf(cave_info));
    cave_icon->SetSprite(PictureOf(cave_info));
    position_obj->SetArmy(guard);
}

void AllianceCaveNPCWin::AttackCrystalCave() { Attack(cave_info); }

}  // namespace ostrevan
