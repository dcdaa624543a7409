#include "foundation/widgets/amount_picker.h"

#include <algorithm>

#include "engine/layout/element.h"
#include "foundation/formats.h"
#include "foundation/input_checks.h"
#include "foundation/popups.h"
#include "tables/reward_text.h"

namespace ostrevan {

COMPONENT(AmountPicker);

void AmountPicker::Configure(const Element& element) {
    on_change = ReadHandler(element, "on-change", object());
    slider_from_ = static_cast<uint32_t>(element.Number("slider-from"));
    step_ = std::max(1u, static_cast<uint32_t>(element.Number("step")));
}

void AmountPicker::SetRange(uint32_t maximum, uint32_t value) {
    maximum_ = maximum;
    SetValue(value);
}

void AmountPicker::SetValue(uint32_t value) {
    Choose(value);
    ShowValue();
}

void AmountPicker::SetMaximum(uint32_t maximum) {
    if (value_ > maximum) return SetRange(maximum, value_);
    maximum_ = maximum;
    PlaceSlider();
}

void AmountPicker::ShowValue() { num_input->SetText(std::to_string(value_)); }

bool AmountPicker::ShowsValue() const { return num_input->text() == std::to_string(value_); }

bool AmountPicker::ShowsLessThanTheLeast() const {
    const std::string& text = num_input->text();
    return ZelCmn::IsNumeric(text) && ParseCount(text).value_or(maximum_) < typed_from_;
}

bool AmountPicker::Settle() {
    const bool changed = !ShowsValue();
    ShowValue();
    return changed;
}

void AmountPicker::SaySettled(const std::string& what) const {
    Prompt(MB_TEXT::AMOUNT_SETTLED_IN_LOTS, what, ZelCmn::GetNumStr(step_), ZelCmn::GetNumStr(value_));
}

void AmountPicker::Choose(uint32_t value) {
    const uint32_t kept = std::min(value, maximum_);
    value_ = kept - kept % step_;
    PlaceSlider();
    Fire(on_change, value_);
}

void AmountPicker::PlaceSlider() {
    num_slider->SetValueQuietly(maximum_ > 0 ? static_cast<float>(value_) / static_cast<float>(maximum_) : 0);
}

// The slider's share of the most, cut to a whole number: a thumb short of the end gives less than the most. In
// single precision, so that 0.7 of 10 is 7.
void AmountPicker::OnSliderChange(float share) {
    const float most = static_cast<float>(maximum_);
    const float chosen = std::clamp(share * most, 0.0f, most);
    SetValue(std::max(slider_from_, chosen >= most ? maximum_ : static_cast<uint32_t>(chosen)));
}

void AmountPicker::InPutChange(const std::string& text) {
    if (!ZelCmn::IsNumeric(text)) return SetValue(0);
    const uint32_t typed = ParseCount(text).value_or(maximum_);
    Choose(std::max(typed, typed_from_));
    // "7" may be the start of "7000": a number that is only too small or too fine stays until the field is left.
    if (typed == value_ || typed >= maximum_) ShowValue();
}

}  // namespace ostrevan
