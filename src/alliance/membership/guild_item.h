#pragma once

#include "engine/ui/widgets.h"
#include "foundation/widgets/pager.h"
#include "records/guild_records.h"

namespace ostrevan {

// An alliance in a list. Its labels and its button always come from the same entry.
class GuildItem : public Component {
public:
    void InitialData(const GuildSmpInfo& guild);
    void InitialDataV2(const GuildSmpInfoV2& guild);

private:
    OPERATIONS(OpenGuildDetailWin);
    WIDGET(Label, rank_label);
    WIDGET(Label, name_label);
    WIDGET(Label, leader_label);
    WIDGET(Label, member_label);
    WIDGET(Label, force_label);
    WIDGET(Button, detail_btn);

    void Fill(const auto& guild);
    void OpenGuildDetailWin();

    uint64_t guild_id_ = 0;
};

// Shows the page of alliances that came last.
void ListGuilds(Widget& list, const Template& row, Pager& pager);

}  // namespace ostrevan
