#include "foundation/top_bar.h"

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

void CheckResColor(Label& label, uint32_t producer, uint32_t amount, uint32_t protected_amount) {
    if (amount >= ZelCmn::GetResCapacity(producer)) return label.SetColor(Ink::kBad);
    label.SetColor(amount < protected_amount ? Ink::kText : Ink::kAccent);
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
    exp_slider->SetValue(needed > 0 ? static_cast<float>(player.Exp) / static_cast<float>(needed) : 1);
}

void TopBar::WatchStores() {
    Every(
        kStoreCheckSeconds, [this] { CheckRes(); }, "CheckRes");
}

void TopBar::CheckRes() {
    if (player.Level < kStoreWarningLevel) return;
    const uint32_t safe = ZelCmn::GetResProtected();
    CheckResColor(*FoodLabel, kFarm, player.Food, safe);
    CheckResColor(*WoodLabel, kSawmill, player.Wood, safe);
    CheckResColor(*OreLabel, kSmelter, player.Ore, safe);
    CheckResColor(*GoldLabel, kMint, player.Gold, safe);
}

}  // namespace ostrevan
