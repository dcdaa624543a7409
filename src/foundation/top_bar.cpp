/*
 * Shows the player's portrait, level, VIP and experience, and colours the labels of his stock. The
 * refresh callback redraws the first group; a repeating check, which runs only once WatchStores
 * has been called, recolours the four resource labels. Both read the same shared player record.
 */
#include "foundation/top_bar.h"

#include <utility>

#include "city/building_manager.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/player_info_manager.h"
#include "foundation/player_lookups.h"
#include "foundation/texts.h"
#include "tables/city_tables.h"
#include "tables/lord_tables.h"

namespace ostrevan {
namespace {

constexpr float kStoreCheckSeconds = 5;
constexpr uint32_t kStoreWarningLevel = 10;

constexpr uint32_t kFarm = 100;
constexpr uint32_t kSawmill = 101;
constexpr uint32_t kSmelter = 102;
constexpr uint32_t kMint = 200;

const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;

// True when the colour changed.
bool CheckResColor(Label& label, std::optional<Ink>& shown, uint32_t producer, uint32_t amount,
                   uint32_t protected_amount) {
    // A full store is tested first, so it wins even over a higher protected amount. With room for
    // 1000 and 300 protected, 299 gives kText, 300 kAccent and 1000 kBad.
    const Ink ink = amount >= ZelCmn::GetResCapacity(producer) ? Ink::kBad
                    : amount < protected_amount                ? Ink::kText
                                                               : Ink::kAccent;
    label.SetColor(ink);
    // The first check finds no earlier colour, so it counts as a change.
    return std::exchange(shown, ink) != ink;
}

}  // namespace

COMPONENT(TopBar);

void TopBar::OnCreated() {
    PlayerInfoManager::RefreshPlayerDataCallBack.Subscribe(this, [this] { UpdateTopBarPlayerInfo(); });
    UpdateTopBarPlayerInfo();
}

void TopBar::ShowPlayerInfo() { PlayerInfoManager::instance().ShowPlayerInfo(); }

void TopBar::UpdateTopBarPlayerInfo() {
    char_icon->SetSprite(ZelCmn::GetCharSmpIconName(player.nHeadID));
    level_label->SetText(LevelText(player.Level));
    vip_label->SetText(Text(MB_TEXT::LORD_VIP, player.Vip));
    const int32_t needed = RowOrZero(CommonMB::CharLevelExp_Map, player.Level + 1).Exp;
    // 150 of 600 fills a quarter. A next level that needs 0 gives a full bar and no division by
    // zero.
    exp_slider->SetValue(needed > 0 ? static_cast<float>(player.Exp) / static_cast<float>(needed) : 1);
}

void TopBar::WatchStores() {
    Every(
        kStoreCheckSeconds,
        [this] {
            if (!CheckRes()) Routine::ChangedNothing();
        },
        "CheckRes");
}

bool TopBar::CheckRes() {
    // Below this level the labels keep the colours they have.
    if (player.Level < kStoreWarningLevel) return false;
    const uint32_t safe = ZelCmn::GetResProtected();
    bool changed = CheckResColor(*FoodLabel, store_inks_[0], kFarm, player.Food, safe);
    // The |= runs its right side even when changed is already true; with || the labels after the
    // first change would stay uncoloured.
    changed |= CheckResColor(*WoodLabel, store_inks_[1], kSawmill, player.Wood, safe);
    changed |= CheckResColor(*OreLabel, store_inks_[2], kSmelter, player.Ore, safe);
    changed |= CheckResColor(*GoldLabel, store_inks_[3], kMint, player.Gold, safe);
    return changed;
}

}  // namespace ostrevan
