/*
 * Draws the alliance war as a grid of areas that can be dragged, and leads from an area to its
 * castles. The items of the grid are made once, hidden, and filled from AllianceWarManager, whose
 * replies call InitiaArealData and RereshQuestFinishData by name. Opening the window and the end
 * of a round both ask for the map, the quests and the finished areas. A tap stores the area in the
 * manager and asks for its castles; the reply opens AllianceWarAreaWin, which reads both from
 * there.
 */
#include "alliance_events/war/alliance_war_battlefield.h"

#include <fmt/format.h>

#include <algorithm>

#include "alliance_events/war/alliance_war_manager.h"
#include "alliance_events/war/alliance_war_warn_win.h"
#include "alliance_events/war/war_info_wins.h"
#include "city/building_manager.h"
#include "engine/view.h"
#include "foundation/formats.h"
#include "foundation/texts.h"
#include "foundation/widgets/row_list.h"
#include "world/march_manager.h"

namespace ostrevan {
namespace {

// As tools/generators/alliance_war.py leaves room for them.
constexpr Vec2 kFirstArea{-310, 176};
constexpr Vec2 kAreaStep{155, -88};
// What stays in view round the outermost areas; more at the top, where the bar lies.
constexpr Vec2 kMarginTopLeft{-80, 88};
constexpr Vec2 kMarginBottomRight{80, -54};
constexpr uint32_t kMostStars = 7;

// Columns run to the right and rows downwards, as y grows upwards: row 1, column 2 lies at (-310 +
// 2 * 155, 176 - 88) = (0, 88).
Vec2 PlaceOf(uint32_t row, uint32_t column) {
    return kFirstArea + kAreaStep * Vec2{static_cast<float>(column), static_cast<float>(row)};
}

// The nearest centre at which the view stays within the span; its middle if all of that fits.
float KeepWithin(float centre, float low, float high, float view) {
    // The first case also keeps std::clamp valid, whose lower limit must not pass its upper one.
    // With five columns x spans -390 to 390: a view 640 wide keeps its centre between -70 and 70,
    // and one 800 wide rests at 0.
    return high - low <= view ? (low + high) / 2 : std::clamp(centre, low + view / 2, high - view / 2);
}

// The number depends on AreaRowNum, so the manager sets that from the map's reply before it has
// the areas drawn.
uint32_t NumberOf(const GuildWarArea& area) {
    return WarAreaNumber(area.nRow2, area.nCol3, AllianceWarManager::AreaRowNum);
}

void AskForRound() {
    AllianceWarManager& war = AllianceWarManager::instance();
    war.GetMapData(true);
    war.GetAllianceWarQuest();
    war.GetFinishQuestArea();
}

class AllianceWarCastleItem : public Component {
public:
    void InitialData(const GuildWarCity& castle) {
        // Kept so that a tap can find the castle's place later.
        now_info = castle;
        const bool is_main = castle.bIsMain5 == 1;
        castle_icon->SetSprite(CastleSprite(is_main));
        castle_name->SetLiteral(
            fmt::format("{} {}", CastleKindText(is_main), CoordinatesText(castle.nPosX1, castle.nPosY2)));
        occupy_icon->Show(MarchManager::instance().CheckStationCastle(castle.nPosX1, castle.nPosY2));
        produce_label->SetText(ProductionText(castle.nClass4, is_main));
    }

private:
    OPERATIONS(LocateEnemy);
    WIDGET(Sprite, castle_icon);
    WIDGET(Object, occupy_icon);
    WIDGET(Label, castle_name);
    WIDGET(Label, produce_label);

    void LocateEnemy() { LocateFromWar(now_info.nPosX1, now_info.nPosY2); }

    GuildWarCity now_info;
};

}  // namespace

class AllianceWarAreaItem : public Component {
public:
    void InitialData(const GuildWarArea& area) {
        Show();
        now_info = area;
        InitialStar(area.nClass4);
        areaname_label->SetLiteral(fmt::format("#{}", NumberOf(area)));
        alliancename_label->SetLiteral(area.szGuildName6);
        alliancename_label->Show(!area.szGuildName6.empty());
        area_icon->SetSprite(IsOwnAlliance(area.nGuildID1) ? "guildwar_city_occupy" : "guildwar_city");
        occupy_icon->Show(MarchManager::instance().CheckStationArea(NumberOf(area)));
    }

    // Apart from InitialData, because the finished quests come in a reply of their own.
    void SetQuestFinish(bool finished) { quest_icon->Show(finished); }

private:
    OPERATIONS(OpenAreaWin);
    WIDGET(Label, areaname_label);
    WIDGET(Label, alliancename_label);
    WIDGET(Sprite, area_icon);
    WIDGET(Sprite, occupy_icon);
    WIDGET(Sprite, quest_icon);
    WIDGET(Widget, star_obj);
    WIDGET(Template, star_item);

    // Chosen by the area's class, so all the stars of one area look alike: class 3 shows three of
    // "star1", class 4 four of "star2", and class 5 five of "star3".
    static const char* GetStarName(uint32_t star) { return star <= 3 ? "star1" : star == 4 ? "star2" : "star3"; }

    void InitialStar(uint32_t star) {
        // The item is filled again with every map reply, and the stars would pile up without this.
        star_obj->Clear();
        for (uint32_t shown = 0; shown < std::min(star, kMostStars); ++shown) {
            AddRow(*star_obj, *star_item).Get<Sprite>()->SetSprite(GetStarName(star));
        }
    }

    void OpenAreaWin() {
        // An area of class 0 shows no stars and cannot be opened.
        if (now_info.nClass4 == 0) return;
        // Stored before asking, since the window that the reply opens takes its title from
        // select_area.
        AllianceWarManager::instance().select_area = now_info;
        AllianceWarManager::instance().GetAreaCityInfo(now_info.nRow2, now_info.nCol3);
    }

    GuildWarArea now_info;
};

COMPONENT(AllianceWarAreaItem);
COMPONENT(AllianceWarAreaWin);
COMPONENT(AllianceWarBattlefield);
COMPONENT(AllianceWarCastleItem);

AllianceWarBattlefield* AllianceWarBattlefield::OpenWindow() {
    AllianceWarBattlefield* window = Window::OpenWindow();
    if (window) AskForRound();
    return window;
}

void AllianceWarBattlefield::CloseAll() {
    for (const char* path : {AllianceWarAreaWin::kPath, AllianceWarQuestWin::kPath, AllianceWarHelpWin::kPath,
                             AllianceWarWarnWin::kPath, kPath}) {
        ZelCmn::SendMessage(path, "DismissPanel");
    }
}

// A status reply that opens the battlefield also starts the refresh of the medals. Only this
// window shows them, so the refresh ends with it.
void AllianceWarBattlefield::DismissPanel() {
    BuildingManager::instance().CloseAllianceWarMedalRefresh();
    Window::DismissPanel();
}

// Makes an item for each place of the largest grid, whatever the war's size. Slot 7 is row 1,
// column 2, the reverse of the sum in AreaAt. Items stay hidden until the map's reply names their
// area, so a smaller war leaves the rest unseen.
void AllianceWarBattlefield::CreateArea() {
    for (uint32_t slot = 0; slot < area_array.size(); ++slot) {
        auto& area = area_item->Add<AllianceWarAreaItem>(*area_root);
        area.object().SetName(fmt::format("AreaItem{}", slot));
        area.object().Get<Widget>()->MoveTo(PlaceOf(slot / kLargestGrid, slot % kLargestGrid));
        area.Hide();
        area_array[slot] = &area;
    }
}

AllianceWarAreaItem* AllianceWarBattlefield::AreaAt(uint32_t row, uint32_t column) const {
    return row < kLargestGrid && column < kLargestGrid ? area_array[column + row * kLargestGrid].get() : nullptr;
}

void AllianceWarBattlefield::InitiaArealData() {
    AllianceWarManager& war = AllianceWarManager::instance();
    // Moves by nothing, but fits the view to the limits again, since the map's reply may have
    // changed the number of rows.
    DragScreen({});
    event_time_label->Start({.end = war.endtime, .text = ZelCmn::GetTwoNumTimeStrFromSec});
    // The status is asked first. The realm answers in order, so the new roundendtime is known
    // before the map's reply runs this method again and restarts the countdown. This window is the
    // asker, so the reply opens nothing if it has closed meanwhile.
    round_time_label->Start(round_.Until(war.roundendtime, [this] {
        AllianceWarManager::instance().GetStatus(&object());
        AskForRound();
    }));
    RefreshMedal();
    for (const GuildWarArea& area : war.AreaList) {
        if (auto* item = AreaAt(area.nRow2, area.nCol3)) item->InitialData(area);
    }
    CheckWarWarn();
}

void AllianceWarBattlefield::DragScreen(Vec2 by) {
    // An empty map gives 0 rows, and the lower limit of 1 keeps the subtraction from wrapping
    // round. The edges follow the war's own size: with 3 rows the last area lies at (0, 0), and
    // the span ends at x 80 and y -54.
    const uint32_t last = std::clamp(AllianceWarManager::AreaRowNum, 1u, kLargestGrid) - 1;
    const Vec2 top_left = kFirstArea + kMarginTopLeft;
    const Vec2 bottom_right = PlaceOf(last, last) + kMarginBottomRight;
    const Vec2 view = CurrentView().size;
    // The ground moves against the view, so its offset is the view's centre with the sign turned;
    // it is turned back when the ground is moved.
    const Vec2 centre = -(bg_obj->offset() + by);
    bg_obj->MoveTo({-KeepWithin(centre.x, top_left.x, bottom_right.x, view.x),
                    -KeepWithin(centre.y, bottom_right.y, top_left.y, view.y)});
}

// The icon stays as long as there are warnings, while the animation also needs its flag, which
// opening the list of warnings clears.
void AllianceWarBattlefield::CheckWarWarn() {
    const MarchManager& marches = MarchManager::instance();
    const bool threatened = !marches.AllianceWarWarnList.empty();
    alliancewar_warn_icon->Show(threatened);
    if (threatened && marches.show_alliancewar_ainim) return alliancewar_anim->PlayForward();
    alliancewar_anim->Reset();
}

void AllianceWarBattlefield::RefreshMedal() { medal_label->SetNumber(AllianceWarManager::instance().score); }

void AllianceWarBattlefield::RereshQuestFinishData() {
    // The reply lists only finished areas, so every mark is cleared first. This counts on
    // CreateArea having filled all the slots.
    for (const auto& area : area_array) area->SetQuestFinish(false);
    for (const GuildWarQuestAreaLog& done : AllianceWarManager::instance().QuestFinishAreaList) {
        if (auto* item = AreaAt(done.nRow2, done.nCol3)) item->SetQuestFinish(true);
    }
}

void AllianceWarBattlefield::OpenQuestWin() {
    if (auto* window = AllianceWarQuestWin::OpenWindow()) window->InitialData();
}

void AllianceWarBattlefield::OpenRankWin() { AllianceWarRankWin::OpenWindow(); }

void AllianceWarBattlefield::OpenHelpWin() { AllianceWarHelpWin::OpenWindow(); }

void AllianceWarBattlefield::OpenAllianceWarWarnWin() {
    // Cleared before CheckWarWarn, which would otherwise play the animation again for warnings
    // that the player is about to read.
    MarchManager::instance().show_alliancewar_ainim = false;
    MarchManager::instance().RefreshDefenseWarn();
    CheckWarWarn();
    AllianceWarWarnWin::OpenWindow();
}

void AllianceWarAreaWin::InitialData() {
    const AllianceWarManager& war = AllianceWarManager::instance();
    const std::string& owner = war.select_area.szGuildName6;
    // The owner's name follows the number in brackets, and an area without an owner gets no
    // brackets.
    area_label->SetLiteral(fmt::format("{}#{}{}", Text(MB_TEXT::GUILDWAR_AREA), NumberOf(war.select_area),
                                       owner.empty() ? "" : "(" + owner + ")"));
    FillRows<AllianceWarCastleItem>(*castle_grid, *castle_item, war.AreaCityList);
}

}  // namespace ostrevan
