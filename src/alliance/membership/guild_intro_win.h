/*
 * Declares the window for editing an alliance's introduction: the caller passes the present text
 * to InitialData, and SaveIntro takes what the input then holds.
 */
#pragma once

#include <string>

#include "engine/ui/input.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Edits the alliance's introduction.
class GuildIntroWin : public Window<GuildIntroWin> {
public:
    static constexpr auto kPath = PrefabName::GuildIntroWin;

    void InitialData(const std::string& text);

private:
    OPERATIONS(SaveIntro);
    WIDGET(Input, content_input);

    void SaveIntro();
};

}  // namespace ostrevan
