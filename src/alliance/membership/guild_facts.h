#pragma once

#include "engine/ui/widgets.h"
#include "records/guild_records.h"

namespace ostrevan {

// An alliance's name, chief and figures, at the head of its card and of its hall.
class GuildFacts : public Component {
public:
    void InitialData(const GuildCard& card);

private:
    WIDGET(Label, guild_name_label);
    WIDGET(Label, leader_label);
    WIDGET(Label, level_label);
    WIDGET(Label, rank_label);
    WIDGET(Label, member_label);
    WIDGET(Label, force_label);
};

}  // namespace ostrevan
