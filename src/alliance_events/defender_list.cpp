/*
 * Builds one row for each position, showing either the defender who holds it or a free place.
 * InitialData clears the grid and makes the rows anew from the template, and a tapped row hands
 * its position to the caller's action.
 */
#include "alliance_events/defender_list.h"

#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/widgets/row_list.h"

namespace ostrevan {
namespace {

class DefenderItem : public Component {
public:
    void ShowHeld(uint32_t position, const DefenderList::Defender& defender, const DefenderList::Action& on_look) {
        position_label->SetNumber(position);
        head_icon->SetSprite(ZelCmn::GetCharSmpIconName(defender.portrait));
        name_label->SetLiteral(defender.name);
        force_label->SetText(ZelCmn::GetNumStr(defender.force));
        gain_label->SetNumber(defender.gain);
        held_obj->Show();
        // The action and position are copied into the handler, so the row does not depend on the
        // caller's references afterwards.
        if (on_look) object().Get<Widget>()->on_tap = std::bind_front(on_look, position);
    }

    void ShowFree(uint32_t position, const DefenderList::Action& on_defend) {
        position_label->SetNumber(position);
        free_obj->Show();
        defend_btn->Show(on_defend != nullptr);
        if (on_defend) defend_btn->on_tap = std::bind_front(on_defend, position);
    }

private:
    WIDGET(Label, position_label);
    WIDGET(Object, held_obj);
    WIDGET(Sprite, head_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, force_label);
    WIDGET(Label, gain_label);
    WIDGET(Object, free_obj);
    WIDGET(Button, defend_btn);
};

}  // namespace

COMPONENT(DefenderItem);
COMPONENT(DefenderList);

void DefenderList::InitialData(const std::map<uint32_t, Defender>& by_position, const Action& on_look,
                               const Action& on_defend) {
    defender_grid->Clear();
    // Runs from 5 down to 1, which puts the last position on top. Positions start at 1, and a key
    // outside 1 to 5 in the map is never looked up.
    for (uint32_t position = kPositions; position > 0; --position) {
        DefenderItem& row = *AddRow(*defender_grid, *defender_item).Get<DefenderItem>();
        if (const auto held = by_position.find(position); held != by_position.end()) {
            row.ShowHeld(position, held->second, on_look);
        } else {
            row.ShowFree(position, on_defend);
        }
    }
    defender_grid->ScrollToStart();
}

}  // namespace ostrevan
