/*
 * Lays out one marker for each row of the stage table when the map is created, then lets the
 * realm's statuses decide which are shown and how. OnCreated fills stage_array, so it has to run
 * before InitialData or SetStageGotReard, which both find their marker there through ShowStage. A
 * marker sends its requests through GuildInstanceManager, whose reply handlers bring the new state
 * back to the map.
 */
#include "alliance/instance/guild_instance_scene.h"

#include "alliance/instance/guild_instance_manager.h"
#include "foundation/widgets/row_list.h"
#include "tables/alliance_tables.h"

namespace ostrevan {

// A stage on the map: its enemy, or the chest that he has left.
class GuildInstanceStageItem : public Component {
public:
    void InitialStage(const GuildInstanceInfo& info) {
        object().Get<Widget>()->MoveTo({info.PosX, info.PosY});
        stage_icon->object().SetScale(info.Scale);
        star_label->SetNumber(info.ID);
    }

    void InitialStageInfo(const EliteChallengeStageStatus& info) {
        // Kept because OpenStageInfoWin picks its request from the last status shown.
        now_status = info;
        const bool cleared = info.bFinished4 == 1;
        Show();
        stage_icon->Show(!cleared);
        box_icon->Show(cleared);
        box_icon->SetSprite(info.bFetched5 == 1 ? "draw_box2_open" : "draw_box2");
        blood_slider->Show(!cleared);
        // With 300 of 1200 left the bar gets 300 and 1200, a quarter. A total of 0 gives 1 and 1,
        // a full bar, and keeps the divisor above zero.
        blood_slider->SetRatio(info.nTotalForce2 > 0 ? info.nLeftForce3 : 1, std::max(info.nTotalForce2, 1u));
    }

private:
    OPERATIONS(OpenStageInfoWin);
    WIDGET(Sprite, stage_icon);
    WIDGET(Sprite, box_icon);
    WIDGET(Label, star_label);
    WIDGET(ProgressBar, blood_slider);

    void OpenStageInfoWin() {
        // A stage still standing asks for its army, a cleared one for its chest; once the chest is
        // fetched, nothing is sent.
        if (now_status.bFinished4 != 1)
            return GuildInstanceManager::instance().GetInstanceDetailInfo(now_status.nStage1);
        if (now_status.bFetched5 != 1) GuildInstanceManager::instance().GetReward(now_status.nStage1);
    }

    EliteChallengeStageStatus now_status;
};

COMPONENT(GuildInstanceStageItem);
COMPONENT(GuildInstanceScene);

void GuildInstanceScene::InitialData(std::span<const EliteChallengeStageStatus> stage_data) {
    for (const auto& status : stage_data) ShowStage(status);
}

void GuildInstanceScene::SetStageGotReard(uint32_t stage) {
    // The forces can be left out, as a cleared stage hides its bar.
    ShowStage({.nStage1 = stage, .bFinished4 = 1, .bFetched5 = 1});
}

void GuildInstanceScene::OnCreated() {
    FillRows<GuildInstanceStageItem>(*stage_root, *stage_item, CommonMB::GuildInstanceInfo_List,
                                     [this](GuildInstanceStageItem& marker, const GuildInstanceInfo& info) {
                                         marker.InitialStage(info);
                                         // Stays hidden until InitialStageInfo shows it, so a
                                         // stage that no status names never appears.
                                         marker.Hide();
                                         stage_array[info.ID] = &marker;
                                     });
}

void GuildInstanceScene::ShowStage(const EliteChallengeStageStatus& status) {
    const auto marker = stage_array.find(status.nStage1);
    if (marker != stage_array.end()) marker->second->InitialStageInfo(status);
}

}  // namespace ostrevan
