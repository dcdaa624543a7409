/*
 * Declares a window with a single label that OnCreated fills, so whoever opens it passes nothing
 * in.
 */
#pragma once

#include "engine/ui/label.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// The terms of service.
class TermWin : public Window<TermWin> {
public:
    static constexpr auto kPath = PrefabName::TermWin;

private:
    WIDGET(Label, content_label);

    void OnCreated() override;
};

}  // namespace ostrevan
