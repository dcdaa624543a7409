/*
 * Declares a window with one input, whose text becomes a guild comment.
 */
#pragma once

#include "engine/ui/input.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Writes on the message board.
class GuildWriteCommentWin : public Window<GuildWriteCommentWin> {
public:
    static constexpr auto kPath = PrefabName::GuildWriteCommentWin;

private:
    OPERATIONS(SendComment);
    WIDGET(Input, content_input);

    // Sends nothing if a mail ban applies or the text fails its check.
    void SendComment();
};

}  // namespace ostrevan
