/*
 * Fills the cards for a lord's city, a resource tile and a crystal mine, and starts marches and
 * scouting from them. Each InitialData keeps a copy of the entry and calls ShowTile, which stores
 * the tile that the buttons later act on. Marches go through Deploy with a lambda that gives the
 * deployment window its target and combat type, while scouting goes through Scout, which asks
 * about the price first. The city card can also redraw itself from the map cache.
 */
#include "world/map/tile_info_wins.h"

#include <fmt/format.h>

#include "city/kingdom_status_manager.h"
#include "city/technology_manager.h"
#include "engine/text_direction.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/popups.h"
#include "foundation/reward_names.h"
#include "foundation/scene_manager.h"
#include "social/sns_win.h"
#include "tables/city_tables.h"
#include "tables/rule_tables.h"
#include "tables/server_tables.h"
#include "tables/troop_tables.h"
#include "world/deploy/soldier_deploy_win.h"
#include "world/map/tiled_storge_cache_data.h"
#include "world/march_manager.h"

namespace ostrevan {
namespace {

constexpr uint32_t kGatheringTechnology = 8;
constexpr float kMinutesPerHour = 60;

// The order of the tests is a ranking: a besieged friend is described as besieged, and a friend
// who is also in the alliance as a friend.
MB_TEXT DescriptionOf(const TiledCityEntry& city, bool fellow) {
    if (city.Siege) return MB_TEXT::CITY_WAS_BESIEGED;
    if (city.Friend) return MB_TEXT::PLAYER_IS_FRIEND;
    return fellow ? MB_TEXT::PLAYER_IS_ALLIANCE_MEMBER : MB_TEXT::WORLD_CITY_DESC;
}

void Write(Label& label, std::string_view text, bool in_green) {
    label.SetLiteral(text);
    label.SetColor(in_green ? Ink::kGood : Ink::kText);
    // An empty text hides the label; this is how the player's own city goes without a description.
    label.Show(!text.empty());
}

}  // namespace

COMPONENT(WorldPlayerInfoWin);
COMPONENT(WorldResInfoWin);
COMPONENT(WorldCrystalMineInfoWin);

uint64_t HourlyYield(RESOURCE_TYPE resource, uint32_t level) {
    // The bonuses are added to each other, not multiplied: rates of 0.2 and 0.1 give a speed of
    // 1.3, and 100 a minute then makes 100 * 60 * 1.3 = 7800 an hour.
    const float speed = 1 + KingdomStatusManager::instance().GetCollectAccRate() +
                        TechnologyManager::instance().GetTechAddRate(kGatheringTechnology);
    const uint32_t per_minute = ZelCmn::GetWorldResInfo(static_cast<uint32_t>(resource), level).Production;
    // Penalties that sum to more than 1 would make the speed negative, and converting a negative
    // float of that size to an unsigned integer is undefined, hence the floor of 0. The conversion
    // drops any fraction.
    return static_cast<uint64_t>(static_cast<float>(per_minute) * kMinutesPerHour * std::max(speed, 0.f));
}

std::string_view ResourcePicture(RESOURCE_TYPE resource) {
    switch (resource) {
        case RESOURCE_TYPE::FOOD: return "Farm";
        case RESOURCE_TYPE::WOOD: return "Forest";
        case RESOURCE_TYPE::ORE: return "OreMine";
        case RESOURCE_TYPE::GOLD: return "GoldMine";
        default: return "";
    }
}

void WorldPlayerInfoWin::InitialData(const TiledCityEntry& entry) {
    // FollowMap may pass now_entry itself, in which case this assignment changes nothing and the
    // rest redraws the card.
    now_entry = entry;
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    const bool own = entry.nAccountID == player.AccountID;
    // Without the test for an empty name, two lords who both have no alliance would count as
    // fellows.
    const bool fellow = !own && !entry.GuildName.empty() && entry.GuildName == player.AllianceName;
    const bool ally = fellow || entry.Friend;

    ShowTile(entry.nPosX, entry.nPosY, entry.CharName);
    position_label->SetLiteral(CoordinatesText(entry.nPosX, entry.nPosY));
    title_label->SetText(Text(MB_TEXT::WORLD_CITY_TITLE));
    // Green shows where the good terms come from: the name for a friend, the guild for a fellow,
    // and the description for either, unless the city is besieged.
    Write(*charname_label, fmt::format("{} (Lv{})", SetApart(entry.CharName), entry.level), entry.Friend);
    Write(*guild_label, entry.GuildName.empty() ? "-" : entry.GuildName, fellow);
    Write(*desc_label, own ? "" : Text(DescriptionOf(entry, fellow)), ally && !entry.Siege);
    force_label->SetText(ZelCmn::GetNumStr(entry.TotalForce));
    shield->Show(entry.bProtect);
    flames->Show(entry.Siege);
    OfferActions(own, ally);
}

void WorldPlayerInfoWin::FollowMap() {
    TiledStorgeCacheData& map = TiledStorgeCacheData::instance();
    // Null when the tile holds nothing or something other than a city.
    const auto* city = std::get_if<TiledCityEntry>(&map.EntryAt(tile_x, tile_y));
    // The account is compared because another lord's city may stand on the tile by now.
    if (city && city->nAccountID == now_entry.nAccountID) return InitialData(*city);
    // A block still on its way counts as empty: until it comes, the card keeps its city.
    if (!map.KnowsTile(tile_x, tile_y)) return InitialData(now_entry);
    // The block came without him: his city has moved or gone, and nothing is offered on it any more.
    DismissPanel();
    Prompt(MB_TEXT::TARGET_NOT_EXIST);
}

// The player's own city offers only the way back. A foe can be attacked, and besieged if the rule
// table has OPEN_SIEGE_CITY at 1. An ally gets either assistance or, during a siege, rescue. Mail,
// friendship, scouting and saving are there for every city but the player's own.
void WorldPlayerInfoWin::OfferActions(bool own, bool ally) {
    const bool foe = !own && !ally;
    backcity_btn->Show(own);
    favorite_btn->Show(!own);
    for (Button* button : {mail_btn.get(), friend_btn.get(), detect_btn.get()}) button->Show(!own);
    attack_btn->Show(foe);
    besiege_btn->Show(foe && ZelCmn::GetCmnDefNum(CMN_DEF::OPEN_SIEGE_CITY) == 1);
    // ally is also true for the player's own city if its entry has Friend set, so !own has to be
    // tested separately.
    assist_btn->Show(!own && ally && !now_entry.Siege);
    rescue_btn->Show(!own && ally && now_entry.Siege);
}

void WorldPlayerInfoWin::PvpAttack() {
    Deploy([this](SoldierDeployWin& army) { army.InitialMarchData(tile_x, tile_y, COMBAT_TYPE::combat_type_pvp); });
}

void WorldPlayerInfoWin::BesiegeCity() {
    Deploy([this](SoldierDeployWin& army) { army.InitialSiegeData(tile_x, tile_y, COMBAT_TYPE::combat_type_occupy); });
}

void WorldPlayerInfoWin::AssistFriend() {
    Deploy([this](SoldierDeployWin& army) {
        // Help names the lord's account as well as the tile, whereas an attack names the tile
        // alone.
        army.InitialAssistData(tile_x, tile_y, now_entry.nAccountID, COMBAT_TYPE::combat_type_assist_defender);
    });
}

void WorldPlayerInfoWin::RescueFriend() {
    Deploy([this](SoldierDeployWin& army) {
        army.InitialRescueData(tile_x, tile_y, now_entry.nAccountID, COMBAT_TYPE::combat_type_rescue);
    });
}

void WorldPlayerInfoWin::DetectPlayer() {
    Scout(ZelCmn::GetScoutPrice(now_entry.level), [this] { MarchManager::instance().DetectPlayer(tile_x, tile_y); });
}

void WorldPlayerInfoWin::WriteMail() { ZelCmn::WritePrivateMail(now_entry.CharName); }

void WorldPlayerInfoWin::AddFriend() {
    // The account is handed over in a static member, so it has to be set before the window opens.
    SNSWin::account_id = now_entry.nAccountID;
    SNSWin::OpenWindow();
}

void WorldPlayerInfoWin::BackToCity() {
    DismissPanel();
    SceneManager::instance().SwitchScene();
}

void DepositWindow::Describe(const std::string& title, std::string_view sprite, bool held, MB_TEXT description) {
    title_label->SetText(title);
    picture->SetSprite(sprite);
    desc_label->SetText(Text(description));
    detect_btn->SetEnabled(!held);
    attack_btn->SetEnabled(!held);
}

void DepositWindow::March(COMBAT_TYPE type) {
    // type is copied into the lambda, while the tile is read from this window when Deploy runs it.
    Deploy([this, type](SoldierDeployWin& army) { army.InitialMarchData(tile_x, tile_y, type); });
}

void WorldResInfoWin::InitialData(const TiledResEntry& entry) {
    now_entry = entry;
    // One title serves twice: as the heading of the card and, through ShowTile, as the name
    // proposed for a favourite.
    const std::string title = Text(MB_TEXT::WORLD_RES_TITLE, ZelCmn::GetWorldResName(entry.nType), entry.nLevel);
    ShowTile(entry.nPosX, entry.nPosY, title);
    Describe(title, ResourcePicture(entry.nType), entry.Occupy,
             entry.Occupy ? MB_TEXT::RES_OCCUPY_YOURSELF : MB_TEXT::RES_NO_OCCUPY_DESC);
    product_icon->SetSprite(ZelCmn::GetResIconName(entry.nType));
    production_label->SetText(
        ZelCmn::GetResName(entry.nType) + " " +
        Text(MB_TEXT::WORLD_RES_PRODUCTION, ZelCmn::GetNumStr(HourlyYield(entry.nType, entry.nLevel))));
}

void WorldResInfoWin::DetectRes() {
    Scout(ZelCmn::GetScoutPrice(now_entry.nLevel), [this] { MarchManager::instance().DetectWorldRes(tile_x, tile_y); });
}

void WorldCrystalMineInfoWin::InitialData(const TiledOtherEntry& entry) {
    now_entry = entry;
    // The level of the mine picks the table row and also appears in the title, so level 3 ends in
    // "(Lv 3)".
    const CrystalMineInfo& mine = ZelCmn::GetCrystalMineInfo(entry.nExtData1);
    const std::string title = fmt::format("{}(Lv {})", Text(MB_TEXT::CRYSTAL_MINE), entry.nExtData1);
    // Any value but 1 counts as not held, which leaves scouting and attacking enabled.
    const bool held = entry.nExtData2 == 1;
    ShowTile(entry.nPosX, entry.nPosY, title);
    Describe(title, ZelCmn::GetCrystalMineIcon(), held,
             held ? MB_TEXT::HAVE_OCCUPY_CRYSTAL_MINE : MB_TEXT::CRYSTAL_MINE_DESC);
    // This is the table's figure with no bonus added, unlike the hourly figure that HourlyYield
    // works out for resource tiles.
    production_label->SetText(Text(MB_TEXT::OUTPUT_TITLE) + " " +
                              Text(MB_TEXT::PRODUCT_MINUTE, ZelCmn::GetNumStr(mine.Production)));
    capacity_label->SetText(ZelCmn::GetNumStr(mine.Capcity));
}

void WorldCrystalMineInfoWin::DetectRes() {
    // A mine has its scouting price in its own table row; cities and resource tiles take theirs
    // from GetScoutPrice by level.
    Scout(ZelCmn::GetCrystalMineInfo(now_entry.nExtData1).DetectGold,
          [this] { MarchManager::instance().DetectCrystalMine(tile_x, tile_y); });
}

}  // namespace ostrevan
