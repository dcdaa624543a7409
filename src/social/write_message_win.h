/*
 * Declares the mail window: inputs for recipient, title and text, one operation that sends them,
 * and a public method through which the opener can supply the recipient's name.
 */
#pragma once

#include <string>

#include "engine/ui/input.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Writes a mail to a lord.
class WriteMessageWin : public Window<WriteMessageWin> {
public:
    static constexpr auto kPath = PrefabName::WriteMessageWin;

    void FixRecipient(const std::string& name);

private:
    OPERATIONS(SendMailMessage);
    WIDGET(Input, recv_input);
    WIDGET(Input, title_input);
    WIDGET(Input, content_input);

    void SendMailMessage();
};

}  // namespace ostrevan
