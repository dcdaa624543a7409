#pragma once

#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Writes a mail to the game masters or to the whole alliance.
class WriteSpecialMessageWin : public Window<WriteSpecialMessageWin> {
public:
    static constexpr auto kPath = PrefabName::WriteSpecialMessageWin;

    void AddressToGM();
    void AddressToAlliance();

private:
    OPERATIONS(SendMailMessage);
    WIDGET(Label, window_title);
    WIDGET(Input, title_input);
    WIDGET(Input, content_input);

    enum class SpecialMailType { NONE, GM, GUILD };

    void SendMailMessage();

    SpecialMailType mail_type = SpecialMailType::NONE;
};

}  // namespace ostrevan
