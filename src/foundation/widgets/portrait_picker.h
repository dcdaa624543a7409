#pragma once

#include <cstdint>

#include "engine/ui/widgets.h"

namespace ostrevan {

// The lords' portraits, "head1" to "head8", of which one is framed: <include prefab="Shared/PortraitPicker"/>.
class PortraitPicker : public Component {
public:
    uint32_t selected() const { return selected_; }

private:
    WIDGET(Widget, head_obj);
    WIDGET(Template, head_icon);

    void OnCreated() override;
    void ShowDetail(uint32_t head_id);

    uint32_t selected_ = 1;
};

}  // namespace ostrevan
