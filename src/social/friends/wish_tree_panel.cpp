/*
 * Draws one wish tree, the player's own or another lord's, and plays the steps of watering and
 * harvesting it. ShowOwn and ShowVisited start from Clear and then show holes, cup, diamonds or a
 * countdown as the reply dictates. Watering is a chain: WaterTree tilts the cup, CupAnimFinish
 * starts the can's flight, and WaterAnimFinish sends the request, with being_watered_ holding the
 * tree's id from tap to request. Harvesting likewise asks for the reward only in
 * DiamondAnimFinish.
 */
#include "social/friends/wish_tree_panel.h"

#include "connection/server_time.h"
#include "foundation/common_data.h"
#include "foundation/icon_names.h"
#include "foundation/popups.h"
#include "foundation/sound_manager.h"
#include "foundation/texts.h"
#include "social/friend_manager.h"
#include "tables/server_tables.h"

namespace ostrevan {

COMPONENT(WishTreePanel);

void WishTreePanel::Clear() {
    // A watering under way was meant for the tree that was on show.
    being_watered_ = 0;
    cup_tilt->Reset();
    can_flight->Reset();
    watering_can->Hide();
    time_label->Stop();
    holes->Hide();
    for (Widget* widget : std::initializer_list<Widget*>{diamonds.get(), cup.get(), time_label.get(), owner_name.get(),
                                                         home_btn.get()}) {
        widget->Hide();
    }
}

void WishTreePanel::ShowOwn(const STC_GAMECMD_GET_WISH_TREE_T& tree) {
    Clear();
    owner_ = CommonData::player_online_info.AccountID;
    // Set before anything is drawn, because ShowDiamonds reads it for the harvest hint.
    for_my_tree = true;
    // The first state that holds wins. With nothing to fetch or water and nRipeLeftTime4 at 3600,
    // the black diamonds and an hour's countdown are shown.
    if (tree.bCanFetch2 == 1) {
        ShowDiamonds(true);
    } else if (tree.bCanWater1 == 1) {
        ShowHoles(tree.nWateredNum3);
        ShowCup(true);
    } else if (tree.nRipeLeftTime4 != 0) {
        ShowDiamonds(false);
        ShowCountdown(MB_TEXT::WISH_TREE_RIPE_IN, tree.nRipeLeftTime4);
    } else {
        ShowHoles(tree.nWateredNum3);
        ShowCup(false);
        if (tree.nWaterLeftTime5 != 0) ShowCountdown(MB_TEXT::WISH_TREE_WATER_IN, tree.nWaterLeftTime5);
    }
}

void WishTreePanel::ShowVisited(const STC_GAMECMD_GET_OTHER_WISH_TREE_T& tree) {
    Clear();
    owner_ = tree.nObjID1;
    for_my_tree = false;
    if (tree.bCanWater2 != 1 && tree.bRipe3 == 1) {
        ShowDiamonds(true);
    } else {
        ShowHoles(tree.nWateredNum4);
        if (tree.bCanWater2 == 1) ShowCup(true);
    }
    home_btn->Show();
    owner_name->Show();
    owner_name->SetLiteral(tree.szName7);
}

void WishTreePanel::ShowHoles(uint32_t watered) {
    holes->Show();
    // The holes are named from 1: with watered at 2, Hole1 and Hole2 get the water sprite and the
    // rest stay dry.
    for (uint32_t hole = 1; hole <= kWishTreeWaterings; ++hole) {
        holes->FindInside("Hole" + std::to_string(hole))
            ->Get<Sprite>()
            ->SetSprite(hole <= watered ? "hole_water" : "hole");
    }
}

void WishTreePanel::ShowCup(bool ready) {
    cup->Show();
    cup->SetIcon(ready ? "cup" : "cup_black");
    cup->SetEnabled(ready);
}

void WishTreePanel::ShowDiamonds(bool ripe) {
    diamonds->Show();
    for (const char* fruit : {"diamond1", "diamond2"}) {
        diamonds->object().FindInside(fruit)->Get<Sprite>()->SetSprite(ripe ? ZelCmn::GetDiamondIconName()
                                                                            : "diamond_icon_black");
    }
    diamonds->object().FindInside("harvest_hint")->Show(ripe && for_my_tree);
}

void WishTreePanel::ShowCountdown(MB_TEXT caption, uint32_t seconds) {
    time_label->Show();
    // The seconds left become a fixed moment: 90 seconds at time 1000 end at 1090. When it is
    // reached, the player's own tree is asked for, which fits since only ShowOwn starts a
    // countdown.
    time_label->Start({.end = DataConvert::DateTimeToInt() + seconds,
                       .text =
                           [caption](int32_t left) {
                               return left > 0 ? Text(caption, ZelCmn::GetTimeStrFromSec(left)) : std::string();
                           },
                       .on_end = [] { FriendManager::instance().ReqTreeData(); }});
}

void WishTreePanel::WaterTree() {
    if (being_watered_ != 0) return;
    const int32_t level = ZelCmn::GetCmnDefNum(CMN_DEF::WATER_PLAYER_LEVEL);
    // The level limit applies to other lords' trees only.
    if (!for_my_tree && int64_t{CommonData::player_online_info.Level} < level) {
        return Warn(MB_TEXT::WATER_OTHER_LEVEL_LIMIT, level);
    }
    being_watered_ = owner_;
    cup_tilt->PlayForward();
}

void WishTreePanel::CupAnimFinish() {
    // The tilt back can end here too, and must not launch the can a second time.
    if (!cup_tilt->forward()) return;
    cup_tilt->PlayBackward();
    watering_can->Show();
    can_flight->Restart();
}

void WishTreePanel::WaterAnimFinish() {
    SoundManager::PlayWaterMusic();
    watering_can->Hide();
    // Clearing the id in the same step lets the next tap start a new watering.
    FriendManager::instance().WaterTree(std::exchange(being_watered_, 0));
}

void WishTreePanel::GatherReward() {
    if (!for_my_tree || FriendManager::instance().my_tree_info.bCanFetch2 != 1) return;
    diamonds->Hide();
    diamond_anim->Show();
    diamond_flight->Restart();
    SoundManager::PlayFetchMusic();
}

void WishTreePanel::DiamondAnimFinish() {
    diamond_anim->Hide();
    FriendManager::instance().GatherReward();
}

void WishTreePanel::BackToMyTree() { FriendManager::instance().ReqTreeData(); }

}  // namespace ostrevan
