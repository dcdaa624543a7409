#pragma once

#include <map>
#include <span>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "records/guild_instance_records.h"

namespace ostrevan {

class GuildInstanceStageItem;

// The map of the stages.
class GuildInstanceScene : public Window<GuildInstanceScene> {
public:
    static constexpr auto kPath = PrefabName::GuildInstanceScene;

    void InitialData(std::span<const EliteChallengeStageStatus> stage_data);
    void SetStageGotReard(uint32_t stage);

private:
    OPERATIONS(SetStageGotReard);
    WIDGET(Widget, stage_root);
    WIDGET(Template, stage_item);

    void OnCreated() override;
    // A stage that the table lacks is left out.
    void ShowStage(const EliteChallengeStageStatus& status);

    std::map<uint32_t, Handle<GuildInstanceStageItem>> stage_array;
};

}  // namespace ostrevan
