/*
 * Keeps a check box, or a group of which one is checked, in step with its sprites, its page and
 * its handlers. Change does the switching and reports which toggles it touched; SetChecked then
 * calls their handlers, and the quiet calls leave that out. Tabs stores no index but finds its
 * toggles anew in the object tree at each call.
 */
#include "engine/ui/toggle.h"

#include <algorithm>
#include <utility>

#include "engine/layout/element.h"

namespace ostrevan {

Toggle::Toggle(bool exclusive) : exclusive_(exclusive) { box_.justify = Box::Align::kStart; }

void Toggle::Configure(const Element& element) {
    Button::Configure(element);
    off_ = {background(), ReadSprite(element, "icon")};
    on_ = {ReadSprite(element, "on-bg"), ReadSprite(element, "on-icon")};
    checked_ = element.Flag("checked");
    on_change = ReadHandler(element, "on-change", object());
    on_select = ReadAction(element, "on-select", object());
}

void Toggle::Link(const Element& element, const FindById& find) {
    if (element.Has("page")) {
        page_ = find(element.Text("page"));
        if (!page_) element.Complain("page", "is not an id of this layout");
    }
    Apply(checked_);
}

void Toggle::Tapped() {
    // A tap on a checked radio button or tab asks for what it already is, so nothing changes and
    // its change handlers stay silent.
    SetChecked(exclusive_ || !checked_);
    // A handler may have destroyed this toggle.
    if (alive()) Widget::Tapped();
}

void Toggle::SetChecked(bool checked) {
    const Handle<Tabs> tabs = exclusive_ ? object().GetAbove<Tabs>() : nullptr;
    // The whole group is switched before the first handler runs, so a handler sees the final
    // state. The handles are tested again because one handler may destroy the toggles still
    // waiting.
    const std::vector<Handle<Toggle>> changed = Change(checked);
    for (const Handle<Toggle>& toggle : changed) {
        if (toggle) Fire(toggle->on_change, toggle->checked_);
    }
    if (changed.empty() || !checked || !alive()) return;
    Fire(on_select);
    if (tabs) Fire(tabs->on_change, tabs->selected());
}

std::vector<Handle<Toggle>> Toggle::Change(bool checked) {
    if (checked == checked_) return {};
    std::vector<Toggle*> group;
    // Only checking an exclusive toggle touches others. The group is that of the nearest Tabs
    // above, or else whatever lies under the parent.
    if (exclusive_ && checked && object().parent()) {
        const Tabs* tabs = object().GetAbove<Tabs>();
        CollectGroup(tabs ? tabs->object() : *object().parent(), group);
    }
    std::vector<Handle<Toggle>> changed;
    for (Toggle* other : group) {
        if (!other->checked_) continue;
        other->Apply(false);
        changed.emplace_back(other);
    }
    // After the others are unchecked, so that a page shared with one of them ends up shown.
    Apply(checked);
    changed.emplace_back(this);
    return changed;
}

void Toggle::Apply(bool checked) {
    checked_ = checked;
    const Look& look = checked ? on_ : off_;
    // Without a sprite for the checked state, that part of the button is left alone in both
    // states.
    if (on_.background) UseBackground(look.background);
    if (on_.icon) UseIcon(look.icon);
    if (page_) page_->Show(checked);
}

void Toggle::CollectGroup(const Object& object, std::vector<Toggle*>& group) {
    for (const Object* child : object.children()) {
        if (Toggle* toggle = child->Get<Toggle>(); toggle && toggle->exclusive_) group.push_back(toggle);
        // Toggles below a nested Tabs belong to that one. The walk goes depth first, and its order
        // gives the tabs their indices.
        if (!child->Get<Tabs>()) CollectGroup(*child, group);
    }
}

void Tabs::Configure(const Element& element) {
    Widget::Configure(element);
    on_change = ReadHandler(element, "on-change", object());
}

// With none checked, selected() is -1 and the first tab is taken. Apply calls no handler, and
// unlike Change it also acts on a tab that is already checked.
void Tabs::Link(const Element&, const FindById&) {
    // Shown once more, since a later tab that shares its page has just hidden it.
    if (Toggle* first = At(std::max(selected(), 0))) first->Apply(true);
}

void Tabs::Select(int index) {
    if (Toggle* toggle = At(index)) toggle->SetChecked();
}

void Tabs::SelectQuietly(int index) {
    if (Toggle* toggle = At(index)) toggle->SetCheckedQuietly();
}

int Tabs::selected() const {
    const std::vector<Toggle*> group = Group();
    const auto found = std::ranges::find_if(group, &Toggle::checked);
    return found != group.end() ? static_cast<int>(found - group.begin()) : -1;
}

std::vector<Toggle*> Tabs::Group() const {
    std::vector<Toggle*> group;
    Toggle::CollectGroup(object(), group);
    return group;
}

// Null for an index outside the group, such as -1, which makes Select and SelectQuietly do
// nothing.
Toggle* Tabs::At(int index) const {
    const std::vector<Toggle*> group = Group();
    return index >= 0 && std::cmp_less(index, group.size()) ? group[static_cast<size_t>(index)] : nullptr;
}

}  // namespace ostrevan
