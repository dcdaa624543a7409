/*
 * Shows one tile of the grid and answers a tap on it. ShowTile gives the slot a new tile and sets
 * hasChanged; Redraw then waits for the tile's block and draws its entry as a TileFigure, which is
 * reused for later tiles. The type held by the entry decides both the look, through the DrawEntry
 * overloads, and what OnClick opens; for special tiles nType decides further.
 */
#include "world/map/tiled_storge_slot.h"

#include <fmt/format.h>

#include "alliance_events/dark_knight/dark_knight_manager.h"
#include "alliance_events/dragons/dragon_summon_manager.h"
#include "alliance_events/dragons/dragon_tamer_manager.h"
#include "alliance_events/grail/holy_grail_war_manager.h"
#include "alliance_events/pegasus/pegasus_legend_manager.h"
#include "alliance_events/war/alliance_war_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_clip.h"
#include "foundation/common_data.h"
#include "foundation/icon_names.h"
#include "foundation/notice_place.h"
#include "tables/alliance_event_tables.h"
#include "world/map/move_city_win.h"
#include "world/map/tile_info_wins.h"
#include "world/map/tiled_storge_cache_data.h"

namespace ostrevan {

// What stands on a tile, with its name and marks.
class TileFigure : public Component {
public:
    void Draw(const TileEntry& entry) {
        // The figure is reused, so without this the flames of a besieged city would remain on a
        // mine drawn after it. A DrawEntry overload need not hide the parts of other kinds.
        for (Object* part : object().children()) part->Hide();
        Show();
        std::visit([this](const auto& standing) { DrawEntry(standing); }, entry);
        // A notice stands clear of what the map shows where it can, and leaves the lord's own city, where his marches
        // set out, in view.
        const auto* city = std::get_if<TiledCityEntry>(&entry);
        const CMN_PLAYER_CARD_INFO& lord = CommonData::player_online_info;
        using enum NoticePlace::Mark;
        // Must follow the visit, which settles whether city_img is shown. Dragons and Pegasus
        // cities use the clip instead and so get kNone.
        NoticePlace::Marks(city_img->object(), city && city->nPosX == lord.PosX && city->nPosY == lord.PosY ? kAsText
                                               : city_img->object().active()                                ? kAsName
                                                                                                            : kNone);
    }

private:
    // Carries the still pictures of resources and special tiles too, not only of cities.
    WIDGET(Sprite, city_img);
    WIDGET(SpriteClip, dragon);
    WIDGET(SpriteClip, fire_anim);
    WIDGET(Sprite, cityProtect);
    WIDGET(Widget, name_bg);
    WIDGET(Label, cityname_label);
    WIDGET(Widget, level_sprite);
    WIDGET(Label, level_label);
    WIDGET(Sprite, occupy_sprite);

    // std::visit needs an overload for the empty entry, although Redraw hides the figure instead
    // of drawing one.
    void DrawEntry(std::monostate) {}

    void DrawEntry(const TiledCityEntry& city) {
        ShowPicture(kCityPicture);
        cityProtect->Show(city.bProtect);
        fire_anim->Show(city.Siege);
        name_bg->Show(!city.CharName.empty());
        cityname_label->SetLiteral(city.CharName);
    }

    void DrawEntry(const TiledResEntry& res) {
        ShowPicture(ResourcePicture(res.nType));
        ShowBadge(std::to_string(res.nLevel));
        occupy_sprite->Show(res.Occupy);
    }

    void DrawEntry(const TiledOtherEntry& other) {
        // What nExtData1 means depends on the kind: a table key for holy and dark knight cities,
        // the number on a mine's badge, the choice between two pictures for a war city.
        const uint32_t level = other.nExtData1;
        switch (other.nType) {
            case TileKind::kHolyCity:
                return ShowPicture(ZelCmn::GetHolyCityIcon(ZelCmn::GetHolyCityInfo(level).CityType));
            case TileKind::kCrystalMine:
                occupy_sprite->Show(other.nExtData2 == 1);
                ShowBadge(std::to_string(level));
                return ShowPicture(ZelCmn::GetCrystalMineIcon());
            case TileKind::kTamerDragon:
            case TileKind::kSummonedDragon: return ShowBeast("dragon/map");
            case TileKind::kPegasusCity: return ShowBeast("pegasus/map");
            case TileKind::kDarkKnightCity:
                return ShowPicture(ZelCmn::GetDarkCityIcon(ZelCmn::GetDarkKnightCityInfo(level).CityType));
            case TileKind::kAllianceCastle: fire_anim->Show(other.nExtData2 == 1); return ShowPicture("alliancecity");
            case TileKind::kAllianceWarCity:
                ShowBadge(fmt::format("#{}", other.nExtData3));
                return ShowPicture(level == 1 ? "guildwarcity1" : "guildwarcity2");
            // A kind not listed shows no part, and OpenSpecialTile ignores a tap on it.
            default: return;
        }
    }

    void ShowPicture(std::string_view sprite) {
        city_img->SetSprite(sprite);
        city_img->Show();
    }

    void ShowBeast(std::string_view clip) {
        dragon->Loop(clip);
        dragon->Show();
    }

    void ShowBadge(std::string_view text) {
        level_label->SetLiteral(text);
        level_sprite->Show();
    }
};

namespace {

constexpr int32_t kGroundPeriod = 5;  // tiles, after which the ground repeats

template <class InfoWin>
void OpenInfo(const auto& entry) {
    if (auto* window = InfoWin::OpenWindow()) window->InitialData(entry);
}

// The mine's window is filled from the cached entry; the managers get just the position.
void OpenSpecialTile(const TiledOtherEntry& tile) {
    const uint32_t x = tile.nPosX;
    const uint32_t y = tile.nPosY;
    switch (tile.nType) {
        case TileKind::kHolyCity: return HolyGrailWarManager::instance().GetHolyCityDetailInfo(x, y);
        case TileKind::kCrystalMine: return OpenInfo<WorldCrystalMineInfoWin>(tile);
        case TileKind::kTamerDragon: return DragonTamerManager::instance().GetDragonInfo(x, y);
        case TileKind::kSummonedDragon: return DragonSummonManager::instance().GetDragonInfo(x, y);
        case TileKind::kPegasusCity: return PegasusLegendManager::instance().GetPegasusDetailInfo(x, y);
        case TileKind::kDarkKnightCity: return DarkKnightManager::instance().GetDarkKnightCity(x, y);
        case TileKind::kAllianceCastle: return DarkKnightManager::instance().GetAllianceCastle(x, y);
        case TileKind::kAllianceWarCity:
            // nExtData1 of 1 with nExtData2 of 0 goes to GetCastleNPC; 1 with 1, or 2 with 0, goes
            // to GetCityDefenderList.
            if (tile.nExtData1 == 1 && tile.nExtData2 != 1) return AllianceWarManager::instance().GetCastleNPC(x, y);
            AllianceWarManager::instance().GetCityDefenderList(x, y);
            return;
        default: return;
    }
}

}  // namespace

COMPONENT(TileFigure);
COMPONENT(TiledStorgeSlot);

void TiledStorgeSlot::ShowTile(int32_t x, int32_t y, Vec2 place) {
    // MoveDrag calls this for the whole window, so a slot that keeps its tile must stop here, or
    // its figure would be hidden and drawn anew. The starting -1 lets the first tile through.
    if (x == mapCoordX && y == mapCoordY) return;
    mapCoordX = x;
    mapCoordY = y;
    hasChanged = true;
    object().MoveTo(place);
    // There are 25 names, Tiled_0 to Tiled_24: tile (7, 8) gives 2 + 5 * 3, so Tiled_17.
    tile_bg->SetSprite(fmt::format("Tiled_{}", x % kGroundPeriod + kGroundPeriod * (y % kGroundPeriod)));
    // The figure still shows the former tile, and the new tile's block may not have come yet.
    HideFigure();
}

// While its own tile is being loaded again the figure stays, so that a refresh does not make the map blink.
bool TiledStorgeSlot::Redraw(const Template& figure_template) {
    if (!hasChanged) return true;
    TiledStorgeCacheData& cache = TiledStorgeCacheData::instance();
    // This call also sends the request for a block that is not cached. On Loading, hasChanged
    // stays set and false makes the grid call again next frame. None passes on: EntryAt then finds
    // nothing, and the tile is bare until ResetItem marks it again.
    if (cache.LoadUnit(mapCoordX / kBlockTiles, mapCoordY / kBlockTiles) == UnitStatus::Loading) return false;

    hasChanged = false;
    const TileEntry& entry = cache.EntryAt(mapCoordX, mapCoordY);
    if (std::holds_alternative<std::monostate>(entry)) {
        HideFigure();
    } else {
        // Made once per slot; HideFigure only hides it, so a later tile finds it ready.
        if (!figure_) figure_ = &figure_template.Add<TileFigure>(*this);
        figure_->Draw(entry);
    }
    return true;
}

void TiledStorgeSlot::HideFigure() {
    if (figure_) figure_->Hide();
}

void TiledStorgeSlot::OnClick() const {
    // A figure that is waiting for its block is not free land, and there is nothing to say about it yet.
    if (hasChanged && figure_ && figure_->object().active()) return;

    // A copy, because EntryAt refers into the cache, whose units are refilled and reused.
    const TileEntry entry = TiledStorgeCacheData::instance().EntryAt(mapCoordX, mapCoordY);
    if (const auto* city = std::get_if<TiledCityEntry>(&entry)) return OpenInfo<WorldPlayerInfoWin>(*city);
    if (const auto* res = std::get_if<TiledResEntry>(&entry)) return OpenInfo<WorldResInfoWin>(*res);
    if (const auto* other = std::get_if<TiledOtherEntry>(&entry)) return OpenSpecialTile(*other);
    // An empty entry is left, so the tile is offered as the target for moving the city.
    if (auto* window = MoveCityWin::OpenWindow()) window->SetTarget(mapCoordX, mapCoordY);
}

}  // namespace ostrevan
