/*
 * Creates one portrait for each head id and marks the chosen one. A tap and the first display both
 * go through ShowDetail, which keeps the stored choice and the picture in step.
 */
#include "foundation/widgets/portrait_picker.h"

#include <fmt/format.h>

#include "foundation/icon_names.h"

namespace ostrevan {
namespace {

constexpr Color kUnchosenTint = Color::Rgb(0xA8A098);

}  // namespace

COMPONENT(PortraitPicker);

void PortraitPicker::OnCreated() {
    for (uint32_t head_id = 1; head_id <= ZelCmn::kPortraitCount; ++head_id) {
        Sprite& portrait = head_icon->Add<Sprite>(*head_obj);
        portrait.object().SetName(fmt::format("head{}", head_id));
        portrait.SetSprite(ZelCmn::GetCharIconName(head_id));
        portrait.on_tap = [this, head_id] { ShowDetail(head_id); };
    }
    ShowDetail(selected_);
}

void PortraitPicker::ShowDetail(uint32_t head_id) {
    selected_ = head_id;
    // Portraits are matched by their place among the children, counted from 1 like the head ids.
    // So head_obj must hold nothing but the portraits, in the order of creation.
    uint32_t each = 1;
    for (Object* portrait : head_obj->object().children()) {
        const bool chosen = each++ == head_id;
        portrait->FindInside("SelectBg")->Show(chosen);
        portrait->Get<Sprite>()->SetTint(chosen ? kWhite : kUnchosenTint);
    }
}

}  // namespace ostrevan
