#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/widgets.h"
#include "foundation/mb_text.h"
#include "records/equip_records.h"
#include "tables/item_tables.h"

namespace ostrevan {

class HeroEquipItem;
class SynthEquipItem;

// The icon, name, stars and bonuses of the worn piece, or of the one that could take its place.
class EquipBlock : public Component {
public:
    void InitialData(const EquipInfo& equip, const EquipInfo& next_level = {});

private:
    WIDGET(Sprite, equip_icon);
    WIDGET(Label, equip_name);
    WIDGET(Widget, equip_star);
    WIDGET(Widget, property_rows);
    WIDGET(Template, property_row);
};

// The lord window's page for one slot. It offers the one thing worth doing there: put a piece on, change it for a
// better one, or feed spare pieces to it.
class OperateEquipPanel : public Component {
public:
    void InitialData(const HeroEquipItem& slot);
    void RefreshData();
    // The slot shown, or 0 while the panel is closed.
    uint32_t slot() const { return object().active() ? slot_ : 0; }

private:
    OPERATIONS(RefreshExp, CloseEquipPanel, OpenHelpWin);
    WIDGET(EquipBlock, self_equip_obj);
    WIDGET(Label, self_equip_upgrade_title);
    WIDGET(ProgressBar, self_equip_exp_slider);
    WIDGET(Label, self_level_label);
    WIDGET(Label, self_exp_label);
    WIDGET(Label, max_level_label);
    WIDGET(Object, empty_slot_obj);
    WIDGET(Sprite, empty_slot_icon);
    WIDGET(Object, candidate_obj);
    WIDGET(EquipBlock, another_equip_obj);
    WIDGET(Label, no_equip_label);
    WIDGET(ScrollView, synth_equip_panel);
    WIDGET(Template, synth_equip_item);
    WIDGET(Label, total_synth_exp_label);
    WIDGET(Button, operate_btn);
    WIDGET(Button, help_btn);

    void InitialSelfEquip(const CharEquip& worn);
    // False when there is no piece to list.
    bool InitialSynthEquipPanel();
    void Offer(MB_TEXT action, void (OperateEquipPanel::*handler)());
    // The rows that are ticked, the most experience first.
    std::vector<const SynthEquipItem*> SelectedRows() const;

    void RefreshExp();
    void DressEquip();
    void SynthEquip();
    void CloseEquipPanel();
    void OpenHelpWin();

    uint32_t slot_ = 0;
    EquipUnit dress_equip;
    CharEquip synth_equip;
};

}  // namespace ostrevan
