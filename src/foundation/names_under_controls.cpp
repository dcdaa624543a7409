#include "foundation/names_under_controls.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace ostrevan::NamesUnderControls {
namespace {

// What stands over a map on the main screen.
constexpr const char* kScreenControls[] = {"CityMenu", "MainHud", "ChatManager", "QuestManager"};

void CollectControls(const Object& object, std::vector<Rect>& controls) {
    if (!object.active() || object.alpha <= 0) return;
    if (const Widget* widget = object.Get<Widget>(); widget && widget->Responds()) {
        constexpr Vec2 kMargin{2, 2};
        const Rect area = object.WorldRect();
        controls.push_back({area.min - kMargin, area.max + kMargin});
    }
    for (const Object* child : object.children()) CollectControls(*child, controls);
}

// The map's own names are held back by their alpha, so that alone does not hide them here.
void CollectNames(Object& object, std::vector<Name>& names) {
    if (!object.active()) return;
    if (const Label* label = object.Get<Label>(); label && !label->plain().empty()) {
        Object* plate = &object;
        // A name drawn on a plate, such as a building's with its level, goes with its plate.
        if (Object* parent = object.parent()) {
            if (const Widget* holder = parent->Get<Widget>(); holder && holder->background() && !holder->Responds())
                plate = parent;
        }
        if (std::ranges::none_of(names, [&](const Name& name) { return name.plate == plate; }))
            names.push_back({plate, plate->WorldRect()});
        return;
    }
    for (Object* child : object.children()) CollectNames(*child, names);
}

}  // namespace

std::vector<Rect> Controls() {
    std::vector<Rect> controls;
    for (const char* name : kScreenControls) {
        if (const Object* hud = Object::Find(name)) CollectControls(*hud, controls);
    }
    return controls;
}

std::vector<Rect> ControlsAndBars() {
    std::vector<Rect> controls = Controls();
    // The bar's own rectangle runs down the side of the screen; its rows are what it shows.
    if (const Object* bars = Object::Find("TopBar"); bars && bars->active() && bars->alpha > 0) {
        for (const Object* row : bars->children()) {
            if (row->active() && row->alpha > 0) controls.push_back(row->WorldRect());
        }
    }
    return controls;
}

std::vector<Name> On(Object& map) {
    std::vector<Name> names;
    CollectNames(map, names);
    return names;
}

void HoldBack(Object& map, const std::vector<Rect>& controls) {
    for (const Name& name : On(map)) {
        const bool under = std::ranges::any_of(controls, [&](const Rect& c) { return c.Overlaps(name.area); });
        name.plate->alpha = under ? 0.f : 1.f;
    }
}

}  // namespace ostrevan::NamesUnderControls
