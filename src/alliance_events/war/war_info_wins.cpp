/*
 * Fills the war's rank, quest and help windows from AllianceWarManager and the description tables.
 * The quest window asks for nothing when it is filled: it shows the manager's medals, round end,
 * progress and AreaRowNum as they stand, so these have to be there before InitialData runs.
 */
#include "alliance_events/war/war_info_wins.h"

#include <fmt/format.h>

#include "foundation/widgets/marks.h"
#include "foundation/widgets/row_list.h"
#include "foundation/windows/setting_win.h"
#include "tables/alliance_event_tables.h"

namespace ostrevan {
namespace {

// The values are row keys of AllianceWarDesc_Map, counted on from 1 to 5, so a name put in between
// would shift the texts of those after it.
enum class Description { kQuestTitle = 1, kQuestHint, kAllianceMark, kStationMark, kQuestMark };

// A row missing from the table leaves the label as it was.
void Describe(Label& label, Description row) {
    const auto text = CommonMB::AllianceWarDesc_Map.find(static_cast<int32_t>(row));
    if (text != CommonMB::AllianceWarDesc_Map.end()) label.SetText(text->second.DescText);
}

class AllianceWarQuestItem : public Component {
public:
    void InitialData(const AllianceWarQuestInfo& quest) {
        quest_desc_label->SetText(quest.QuestDesc);
        medal_label->SetNumber(quest.MedalNum);
        const GuildWarQuest progress = AllianceWarManager::instance().GetQuestStatus(quest.QuestStar);
        // Class 0 is the all-zero answer for a quest without progress: the counter and the icon
        // are then left untouched, rather than showing 0/0.
        if (progress.nClass1 == 0) return;
        status_label->SetText(fmt::format("{}/{}", progress.nCurNum2, progress.nTotalNum3));
        ZelCmn::ShowIsOkIcon(*finish_icon, progress.bFetched5 == 1);
    }

private:
    WIDGET(Label, quest_desc_label);
    WIDGET(Label, medal_label);
    WIDGET(Label, status_label);
    WIDGET(Sprite, finish_icon);
};

}  // namespace

COMPONENT(AllianceWarHelpWin);
COMPONENT(AllianceWarQuestItem);
COMPONENT(AllianceWarQuestWin);
COMPONENT(AllianceWarRankWin);

// A lord without a place has the score 0 here, whatever his medals.
void AllianceWarRankWin::ShowRanks(RankKind kind) {
    RankBoard& board = *object().FindInside("rank_board")->Get<RankBoard>();
    board.Show();
    board.InitialData(event().ranks(kind), kind, 0);
}

void AllianceWarQuestWin::InitialData() {
    const AllianceWarManager& war = AllianceWarManager::instance();
    medal_label->SetNumber(war.score);
    Describe(*title1_label, Description::kQuestTitle);
    Describe(*title2_label, Description::kQuestHint);
    // At the round's end the finished quest areas are asked for; round_ limits the asks while
    // roundendtime stays in the past.
    left_time_label->Start(round_.Until(war.roundendtime, [] { AllianceWarManager::instance().GetFinishQuestArea(); }));
    // A copy, so that the erasing below does not touch the shared table.
    std::vector<AllianceWarQuestInfo> quests = CommonMB::AllianceWarQuestInfo_List;
    // Keeps the quests of the current AreaRowNum: at 2, a quest with MapClass 3 is dropped.
    std::erase_if(quests, [](const auto& quest) { return quest.MapClass != AllianceWarManager::AreaRowNum; });
    FillRows<AllianceWarQuestItem>(*quest_grid, *quest_item, quests);
}

void AllianceWarHelpWin::OnCreated() {
    Describe(*alliance_occupy_label, Description::kAllianceMark);
    Describe(*my_occupy_label, Description::kStationMark);
    Describe(*quest_label, Description::kQuestMark);
    const auto rules = CommonMB::HelpInfo_Map.find(static_cast<uint32_t>(HelpTopic::OpenAllianceWar));
    if (rules != CommonMB::HelpInfo_Map.end()) desc_label->SetText(rules->second.HelpContent);
}

}  // namespace ostrevan
