#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/widgets.h"
#include "foundation/mb_text.h"
#include "records/march_records.h"

namespace ostrevan {

// One army that is not in the barracks: where it is, how far it has got, and what the player can do about it.
class MarchSituationItem : public Component {
public:
    // A row is filled once, by one of these.
    void InitialMarchData(const AttackMarchStatus& march_data);
    void InitialCollectData(const CollectMarchStatus& collect_data);
    void InitialAssistData(const SentAssistDefender& assist_data);
    void InitialSiegeData(const SelfOccupy& siege_data);
    void InitialDefenseData();
    void InitialBTData();
    void InitialAllianceCrystalData();

private:
    void ShowTarget(std::string_view sprite, const std::string& target);
    // For an army with nothing to count.
    void ShowPost(std::string_view sprite, const std::string& description);
    // Counts up to `load` by `end`, as `amount` of the seconds left says.
    void ShowHaul(MB_TEXT text, uint32_t end, uint32_t load, std::function<uint64_t(int32_t left)> amount);

    WIDGET(Sprite, icon);
    WIDGET(Label, target_label);
    WIDGET(Label, defense_label);
    WIDGET(Label, progress_label);
    WIDGET(ProgressBar, progress_slider);
    WIDGET(Button, detail_btn);
    WIDGET(Button, operate_btn);
};

}  // namespace ostrevan
