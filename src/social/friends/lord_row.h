#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"

namespace ostrevan {

// The base of the rows that name a lord: "Friend/LordRow", with the row's own controls at its end.
class LordRow : public Component {
protected:
    void ShowLord(const auto& unit, uint32_t force, const std::string& alliance = {}) {
        head_icon->SetSprite(ZelCmn::GetCharSmpIconName(unit.nHeadID5));
        name_label->SetLiteral(unit.szName3);
        level_label->SetText(LevelText(unit.nLevel4));
        guild_label->SetLiteral(alliance);
        force_label->SetText(ZelCmn::GetNumStr(force));
        account_id = unit.nAccountID1;
    }

    uint64_t account_id = 0;

private:
    WIDGET(Sprite, head_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, level_label);
    WIDGET(Label, guild_label);
    WIDGET(Label, force_label);
};

}  // namespace ostrevan
