/*
 * Works out what can be done in one slot and sets the panel up for it. InitialData takes the slot;
 * RefreshData reads the worn piece, looks for a better spare one and, failing that, for pieces to
 * feed. Offer then ties the single button to DressEquip or SynthEquip, which pass the saved piece
 * on to EquipManager. The ticks live in the rows themselves and are read afresh whenever the total
 * or the request needs them.
 */
#include "items/equipment/operate_equip_panel.h"

#include <algorithm>
#include <functional>

#include "engine/window.h"
#include "foundation/formats.h"
#include "foundation/player_lookups.h"
#include "foundation/prefab_name.h"
#include "foundation/property_texts.h"
#include "foundation/texts.h"
#include "foundation/widgets/marks.h"
#include "foundation/widgets/row_list.h"
#include "items/equip_manager.h"
#include "items/equipment/hero_equip_item.h"
#include "items/items_manager.h"
#include "quests/events/event_intro_win.h"
#include "quests/newbie_quest_manager.h"
#include "tables/description_tables.h"
#include "tables/item_kinds.h"
#include "troops/char_info_win.h"

namespace ostrevan {
namespace {

constexpr size_t kPropertyRows = 3;
constexpr uint32_t kSynthesisHelp = 23;
// The largest amount that ExperienceText writes out in full.
constexpr uint32_t kLargestPlainExp = 99'999'999;

// The best spare piece for the slot, if it is better than `quality`.
EquipUnit GetTopEquipBySlot(uint32_t slot, uint32_t quality) {
    uint32_t top_quality = 0;
    const EquipUnit top = ItemsManager::instance().GetTopEquip(slot, top_quality);
    // Equal quality is not better: 3 against 3 gives an empty unit, and RefreshData reads its
    // nExcelID2 of 0 as nothing to put on.
    return top_quality > quality ? top : EquipUnit{};
}

std::string ExperienceText(uint32_t gathered, uint32_t needed) {
    // The larger number decides for both, so the two sides are written alike: 500 of 100,000,000
    // goes through GetNumThousand on both sides.
    if (std::max(gathered, needed) <= kLargestPlainExp) return Format("{0}/{1}", gathered, needed);
    return ZelCmn::GetNumThousand(gathered) + "/" + ZelCmn::GetNumThousand(needed);
}

// A bonus, and what it will be at the next level.
class EquipPropertyRow : public Component {
public:
    void InitialData(const PropertyIconInfo& now, const PropertyIconInfo* next) {
        property_icon->SetSprite(now.icon_name);
        Name->SetText(now.title);
        Num->SetText(Format("+{0}%", now.num));
        next_obj->Show(next != nullptr);
        if (next) next_num->SetText(Format("+{0}%", next->num));
    }

private:
    WIDGET(Sprite, property_icon);
    WIDGET(Label, Name);
    WIDGET(Label, Num);
    WIDGET(Object, next_obj);
    WIDGET(Label, next_num);
};

}  // namespace

void EquipBlock::InitialData(const EquipInfo& equip, const EquipInfo& next_level) {
    equip_icon->SetSprite(ZelCmn::GetEquipDesc(equip.ExcelID).IconName);
    equip_name->SetText(equip.Name);
    ZelCmn::ShowEquipStar(*equip_star, static_cast<int32_t>(equip.Quality));

    property_rows->Clear();
    const auto now = ZelCmn::GetEquipValidProperty(equip);
    const auto next = ZelCmn::GetEquipValidProperty(next_level);
    // Rows are made only for exactly three bonuses; with any other number the list stays empty, as
    // it was cleared above.
    if (now.size() != kPropertyRows) return;
    for (size_t i = 0; i < kPropertyRows; ++i) {
        auto& row = property_row->Add<EquipPropertyRow>(*property_rows);
        // If the next level does not have three bonuses as well, each row gets null and hides its
        // second value. The pointer leads into a list local to this call, so a row must not keep
        // it.
        row.InitialData(now[i], next.size() == kPropertyRows ? &next[i] : nullptr);
    }
}

// A spare piece that can be ticked to be fed to the worn one.
class SynthEquipItem : public Component {
public:
    void InitialData(const EquipUnit& piece) {
        // The first level's row is enough for the slot and the quality; the piece's own level and
        // experience go into the feeding value below.
        const EquipInfo& info = ZelCmn::GetEquipInfo(piece.nExcelID2, 1);
        const EquipDescInfo& look = ZelCmn::GetEquipDesc(piece.nExcelID2);
        equip_id = piece.nEquipID1;
        synth_exp = ZelCmn::GetEquipSynthExp(info.Slot, piece.nExcelID2, piece.nLevel3, piece.nExp4);
        icon->SetSprite(look.IconName);
        equip_name->SetText(look.Name);
        exp_label->SetText(Format("+{0}", synth_exp));
        ZelCmn::ShowEquipStar(*star_obj, static_cast<int32_t>(info.Quality));
    }

    bool selected() const { return select_checkbox->checked(); }

    // SynthEquip sends this id for a ticked row.
    uint64_t equip_id = 0;
    // What the piece is worth when fed. Both the total shown and the order of the ticked rows come
    // from it.
    uint32_t synth_exp = 0;

private:
    OPERATIONS(SelectEquip);
    WIDGET(Sprite, icon);
    WIDGET(Label, equip_name);
    WIDGET(Label, exp_label);
    WIDGET(Widget, star_obj);
    WIDGET(Toggle, select_checkbox);

    void SelectEquip() { select_checkbox->SetChecked(!selected()); }
};

COMPONENT(EquipPropertyRow);
COMPONENT(EquipBlock);
COMPONENT(SynthEquipItem);
COMPONENT(OperateEquipPanel);

void OperateEquipPanel::InitialData(const HeroEquipItem& slot) {
    // This has to be set before RefreshData, which looks everything up by it.
    slot_ = slot.slot_id;
    empty_slot_icon->SetSprite(slot.GetUnEquipIcon());
    RefreshData();
}

void OperateEquipPanel::RefreshData() {
    const CharEquip worn = EquipManager::instance().GetEquipBySlot(slot_);
    const bool is_worn = worn.nEquipID1 != 0;
    // This is the mark that a spare piece has to beat below.
    const uint32_t quality = ZelCmn::GetEquipInfo(worn.nExcelID3, worn.nLevel4).Quality;
    self_equip_obj->Show(is_worn);
    empty_slot_obj->Show(!is_worn);
    if (is_worn) InitialSelfEquip(worn);
    help_btn->Show(quality > kTopOrdinaryQuality);
    total_synth_exp_label->SetText("");

    dress_equip = GetTopEquipBySlot(slot_, quality);
    const bool can_dress = dress_equip.nExcelID2 != 0;
    // InitialSynthEquipPanel also fills the list, and the && runs it only when a piece is worn and
    // no better one waits. Replacing therefore comes before feeding, and the list is not built
    // when it would stay hidden.
    const bool can_feed = is_worn && !can_dress && InitialSynthEquipPanel();
    candidate_obj->Show(can_dress);
    synth_equip_panel->Show(can_feed);
    operate_btn->Show(can_dress || can_feed);
    no_equip_label->Show(!can_dress && !can_feed);
    no_equip_label->SetText(Text(MB_TEXT::NO_EQUIP_TITLE));

    if (can_dress) {
        another_equip_obj->InitialData(ZelCmn::GetEquipInfo(dress_equip.nExcelID2, dress_equip.nLevel3));
        Offer(is_worn ? MB_TEXT::UPGRADE_EQUP : MB_TEXT::EQUIP, &OperateEquipPanel::DressEquip);
    } else if (can_feed) {
        // The worn piece is kept so that a later tap on the button knows what to feed.
        synth_equip = worn;
        Offer(MB_TEXT::SYNTH_EQUIP, &OperateEquipPanel::SynthEquip);
        // This must come after Offer, which enables the button. A piece at its last level still
        // shows the list, but cannot be fed.
        operate_btn->SetEnabled(ZelCmn::GetEquipInfo(worn.nExcelID3, worn.nLevel4 + 1).ExcelID != 0);
        CharInfoWin::open_synth_equip_panel = true;
    }
}

void OperateEquipPanel::InitialSelfEquip(const CharEquip& worn) {
    const uint32_t level = worn.nLevel4;
    const EquipInfo& next = ZelCmn::GetEquipInfo(worn.nExcelID3, level + 1);
    // At the last level the table has no next row, so the upgrade title, the bar and the
    // experience give way to the label for the top level.
    const bool can_grow = next.ExcelID != 0;
    self_equip_obj->InitialData(ZelCmn::GetEquipInfo(worn.nExcelID3, level), next);
    self_equip_upgrade_title->Show(can_grow);
    self_equip_upgrade_title->SetText(LevelText(level) + "->" + LevelText(level + 1));
    self_equip_exp_slider->Show(can_grow);
    self_equip_exp_slider->SetRatio(worn.nExp5, next.Exp);
    self_level_label->SetText(LevelText(level));
    self_exp_label->SetText(can_grow ? ExperienceText(worn.nExp5, next.Exp) : "");
    max_level_label->Show(!can_grow);
    max_level_label->SetText(Text(MB_TEXT::EQUIP_MAX_LEVEL, level));
}

bool OperateEquipPanel::InitialSynthEquipPanel() {
    // The pieces are for this slot only, and the result tells RefreshData whether there is
    // anything to feed.
    const auto pieces = ItemsManager::instance().SortedEquipment(slot_);
    FillRows<SynthEquipItem>(*synth_equip_panel, *synth_equip_item, pieces);
    synth_equip_panel->ScrollToStart();
    return !pieces.empty();
}

void OperateEquipPanel::Offer(MB_TEXT action, void (OperateEquipPanel::*handler)()) {
    operate_btn->SetText(Text(action));
    operate_btn->SetEnabled(true);
    // The new handler replaces the former one, so the button has one action at a time. It holds a
    // pointer to this panel, which must outlive it.
    operate_btn->on_tap = [this, handler] { (this->*handler)(); };
}

std::vector<const SynthEquipItem*> OperateEquipPanel::SelectedRows() const {
    std::vector<const SynthEquipItem*> rows;
    for (const Object* child : synth_equip_panel->object().children()) {
        // Children without a SynthEquipItem are passed over.
        if (const auto* row = child->Get<SynthEquipItem>(); row && row->selected()) rows.push_back(row);
    }
    // Rows of equal worth keep their order in the list: 50, 200, 50 becomes 200, 50, 50 with the
    // upper 50 still first. The ids go to the server in this order.
    std::ranges::stable_sort(rows, std::greater{}, &SynthEquipItem::synth_exp);
    return rows;
}

void OperateEquipPanel::RefreshExp() {
    // The sum is 64 bits wide, as several 32-bit values together could pass 4,294,967,295.
    uint64_t total = 0;
    for (const SynthEquipItem* row : SelectedRows()) total += row->synth_exp;
    total_synth_exp_label->SetText(total > 0 ? Text(MB_TEXT::EQUIP_EXP_TOTAL, total) : "");
}

// The piece is the one that RefreshData chose last, not a new search of the bag.
void OperateEquipPanel::DressEquip() { EquipManager::instance().DressEquip(dress_equip); }

void OperateEquipPanel::SynthEquip() {
    std::vector<uint64_t> fed;
    for (const SynthEquipItem* row : SelectedRows()) fed.push_back(row->equip_id);
    // With nothing ticked the list is empty, and EquipManager answers with a warning instead of a
    // request.
    EquipManager::instance().SynthEquip(synth_equip, std::move(fed));
}

void OperateEquipPanel::CloseEquipPanel() {
    // The flag is cleared before the message goes out, so that the window's InitialData runs with
    // it false.
    CharInfoWin::open_synth_equip_panel = false;
    ZelCmn::SendMessage(PrefabName::CharInfoWin, "InitialData");
    // Its Equip is gone with it: the guide points again at the slot.
    NewbieQuestManager::instance().HideUIPromptArrow();
}

void OperateEquipPanel::OpenHelpWin() {
    const auto help = CommonMB::HelpInfo_Map.find(kSynthesisHelp);
    // Without a help entry in the table no window opens.
    if (help == CommonMB::HelpInfo_Map.end()) return;
    if (auto* window = EventIntroWin::OpenWindow()) window->InitialData(help->second.HelpContent);
}

}  // namespace ostrevan
