#include "foundation/widgets/amount_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/element.h"
#include "foundation/input_checks.h"
#include "tables/reward_text.h"

namespace ostrevan {

COMPONENT(AmountPicker);

void AmountPicker::Configure(const Element& element) {
    on_change = ReadHandler(element, "on-change", object());
    slider_from_ = static_cast<uint32_t>(element.Number("slider-from"));
}

void AmountPicker::SetRange(uint32_t maximum, uint32_t value) {
    maximum_ = maximum;
    SetValue(value);
}

void AmountPicker::SetValue(uint32_t value) {
    value_ = std::min(value, maximum_);
    num_slider->SetValueQuietly(maximum_ > 0 ? static_cast<float>(value_) / static_cast<float>(maximum_) : 0);
    num_input->SetText(std::to_string(value_));
    Fire(on_change, value_);
}

void AmountPicker::OnSliderChange(float share) {
    SetValue(std::max(slider_from_, static_cast<uint32_t>(std::round(double{share} * maximum_))));
}

void AmountPicker::InPutChange(const std::string& text) {
    SetValue(ZelCmn::IsNumeric(text) ? ParseCount(text).value_or(maximum_) : 0);
}

}  // namespace ostrevan
