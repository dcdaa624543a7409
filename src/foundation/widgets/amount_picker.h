#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/input.h"
#include "engine/ui/slider.h"

namespace ostrevan {

// A number from 0 to a maximum, chosen with a slider or typed:
// <include prefab="Shared/AmountPicker" id="amount" on-change="RefreshCosts"/>.
class AmountPicker : public Component, public Configurable {
public:
    void Configure(const Element& element) override;

    // Both call the handler, even when the value stays, so that whatever depends on it is drawn.
    void SetRange(uint32_t maximum, uint32_t value = 0);
    void SetValue(uint32_t value);
    // Moves the most alone: a value within it stays, and so does the field, as far as he has typed it. A value beyond
    // it comes down to it, as SetRange does.
    void SetMaximum(uint32_t maximum);
    // The least that the player can choose; 0 remains as "nothing chosen yet".
    void SetLeast(uint32_t least) { slider_from_ = typed_from_ = least; }
    void SetStep(uint32_t step) { step_ = step > 0 ? step : 1; }

    uint32_t value() const { return value_; }
    uint32_t maximum() const { return maximum_; }
    // Whether the field shows a figure below the least, which leaving it lifts; a figure above it is only cut down.
    bool ShowsLessThanTheLeast() const;
    // Puts the value in the field, and answers whether the field showed another figure until now. A button that sends
    // the value stops when it did, and says so: he sends only a figure that he has seen.
    bool Settle();
    // Says that `what` goes only in whole steps, and what the field now shows, after Settle() changed it.
    void SaySettled(const std::string& what) const;

    // An operation may take the value or leave it.
    std::function<void(uint32_t)> on_change;

private:
    OPERATIONS(OnSliderChange, InPutChange, ShowValue);
    WIDGET(Slider, num_slider);
    WIDGET(Input, num_input);

    void OnSliderChange(float share);
    void InPutChange(const std::string& text);
    void Choose(uint32_t value);
    void PlaceSlider();
    // Whether the field shows the value: a figure still being typed may stand below the least or between two steps.
    bool ShowsValue() const;
    // Puts the value in the field, as leaving it does.
    void ShowValue();

    uint32_t value_ = 0;
    uint32_t maximum_ = 0;
    uint32_t slider_from_ = 0;  // the least that the slider gives
    uint32_t typed_from_ = 0;
    uint32_t step_ = 1;  // values are cut down to a multiple of it, which may leave the most out of reach
};

}  // namespace ostrevan
