/*
 * Shows the chosen text on a button and, when tapped, builds a list from a layout with one row for
 * each item. A row's tap closes the list and goes through Select, which updates the label and
 * calls the handler. The open list is held in list_, and Close is the one way it is taken down
 * here.
 */
#include "engine/ui/drop_down.h"

#include <ranges>
#include <utility>

#include "engine/layout.h"
#include "engine/layout/element.h"
#include "engine/ui/template.h"

namespace ostrevan {
namespace {

constexpr float kListLift = 0.5f;  // in front of its own window, behind the next

}  // namespace

void DropDown::Configure(const Element& element) {
    box_.stretches = true;
    Button::Configure(element);
    icon().object().SetParent(&object());  // the arrow follows the text
    label().EditBox().grow = 1;
    label().EditBox().align = Box::Align::kStart;
    on_change = ReadHandler(element, "on-change", object());
    std::vector<std::string> items;
    for (const auto item : std::views::split(element.Text("items"), '|')) items.emplace_back(item.begin(), item.end());
    SetItems(std::move(items));
}

void DropDown::SetItems(std::vector<std::string> items) {
    // Rows of an open list hold indices into the old items, so it goes first.
    Close();
    items_ = std::move(items);
    selected_ = items_.empty() ? -1 : 0;
    // A space, because Button::SetText hides the label when the text is empty.
    SetText(items_.empty() ? " " : items_.front());
}

void DropDown::Select(int index) {
    if (index < 0 || std::cmp_greater_equal(index, items_.size()) || index == selected_) return;
    selected_ = index;
    SetText(items_[static_cast<size_t>(index)]);
    Fire(on_change, index);
}

void DropDown::Tapped() {
    Close();
    list_ = LoadLayout("Frames/drop_down", "DropDownList");
    if (!list_) return;
    list_->position.z = static_cast<float>(object().WorldTransform().z) - kListLift;
    list_->Get<Widget>()->on_tap = [this] { Close(); };
    const Template& item = *list_->FindInside("item")->Get<Template>();
    for (int index = 0; const std::string& text : items_) {
        Label& row = item.Add<Label>(*list_->FindInside("items"));
        row.SetText(text);
        if (index == selected_) row.SetBackground("row_highlight");
        row.on_tap = [this, chosen = index++] {
            Close();
            Select(chosen);
        };
    }

    const Rect button = object().WorldRect();
    Widget& sheet = *list_->FindInside("sheet")->Get<Widget>();
    sheet.SetWidth(button.size().x);
    // The height must be known for the new width before the sheet is placed.
    sheet.Reflow();
    // Half of both heights makes the edges touch: 20 and 100 put the centres 60 apart. Without
    // room below, the sheet goes above.
    const float reach = (button.size().y + sheet.object().size.y) / 2;
    const bool fits_below = button.min.y - sheet.object().size.y >= list_->LocalRect().min.y;
    sheet.MoveTo(button.centre() + Vec2{0, fits_below ? -reach : reach});
}

void DropDown::Close() {
    if (list_) list_->Destroy();
}

}  // namespace ostrevan
