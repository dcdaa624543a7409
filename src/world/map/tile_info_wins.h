#pragma once

#include <string_view>

#include "foundation/mb_text.h"
#include "foundation/prefab_name.h"
#include "world/map/tile_window.h"
#include "world/map/tiled_cache_unit.h"

namespace ostrevan {

inline constexpr std::string_view kCityPicture = "cityCard_0";
// The sprite of a tile that yields the resource; empty for an unknown one.
std::string_view ResourcePicture(RESOURCE_TYPE resource);
// What the player's troops gather in an hour on such a tile.
uint64_t HourlyYield(RESOURCE_TYPE resource, uint32_t level);

// A lord's city.
class WorldPlayerInfoWin : public Window<WorldPlayerInfoWin, TileWindow> {
public:
    static constexpr auto kPath = PrefabName::WorldPlayerInfoWin;

    void InitialData(const TiledCityEntry& entry);
    // Draws the card again, with the player's alliance as it is now and the city as the map now knows it, so that it
    // never offers an attack on a fellow or help to a lord who is no longer one.
    void FollowMap();

private:
    OPERATIONS(FollowMap, PvpAttack, BesiegeCity, AssistFriend, RescueFriend, DetectPlayer, WriteMail, AddFriend,
               BackToCity);
    WIDGET(Label, title_label);
    WIDGET(Label, charname_label);
    WIDGET(Label, guild_label);
    WIDGET(Label, force_label);
    WIDGET(Label, desc_label);
    WIDGET(Widget, shield);
    WIDGET(Widget, flames);
    WIDGET(Button, mail_btn);
    WIDGET(Button, friend_btn);
    WIDGET(Button, detect_btn);
    WIDGET(Button, besiege_btn);
    WIDGET(Button, attack_btn);
    WIDGET(Button, assist_btn);
    WIDGET(Button, rescue_btn);
    WIDGET(Button, backcity_btn);

    void OfferActions(bool own, bool ally);
    void PvpAttack();
    void BesiegeCity();
    void AssistFriend();
    void RescueFriend();
    void DetectPlayer();
    void WriteMail();
    void AddFriend();
    void BackToCity();

    TiledCityEntry now_entry;
};

// The base of the windows about a tile on which troops gather. Its layout includes WorldMap/Deposit.
class DepositWindow : public TileWindow {
protected:
    // A tile that the player holds can be neither scouted nor attacked.
    void Describe(const std::string& title, std::string_view sprite, bool held, MB_TEXT description);
    void March(COMBAT_TYPE type);

    WIDGET(Sprite, product_icon);
    WIDGET(Label, production_label);

private:
    WIDGET(Label, title_label);
    WIDGET(Sprite, picture);
    WIDGET(Label, desc_label);
    WIDGET(Button, detect_btn);
    WIDGET(Button, attack_btn);
};

class WorldResInfoWin : public Window<WorldResInfoWin, DepositWindow> {
public:
    static constexpr auto kPath = PrefabName::WorldResInfoWin;

    void InitialData(const TiledResEntry& entry);

private:
    OPERATIONS(AttackRes, DetectRes);

    void AttackRes() { March(COMBAT_TYPE::combat_type_worldres); }
    void DetectRes();

    TiledResEntry now_entry;
};

class WorldCrystalMineInfoWin : public Window<WorldCrystalMineInfoWin, DepositWindow> {
public:
    static constexpr auto kPath = PrefabName::WorldCrystalMineInfoWin;

    void InitialData(const TiledOtherEntry& entry);

private:
    OPERATIONS(AttackMine, DetectRes);
    WIDGET(Label, capacity_label);

    void AttackMine() { March(COMBAT_TYPE::combat_type_diamond_ore); }
    void DetectRes();

    TiledOtherEntry now_entry;
};

}  // namespace ostrevan
