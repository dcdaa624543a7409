/*
 * Declares the window of free diamond offers, which FreeGemManager refills after a status reply or
 * a successful claim.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Offers of free diamonds.
class FreeGemWin : public Window<FreeGemWin> {
public:
    static constexpr auto kPath = PrefabName::FreeGemWin;

    void InitialData();

private:
    OPERATIONS(InitialData);
    WIDGET(ScrollView, offer_grid);
    WIDGET(Template, offer_item);
    WIDGET(Object, empty_note);

    // Sends the status request; the rows follow with the reply.
    void OnStart() override;
};

}  // namespace ostrevan
