#include "city/views/main_city.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "city/building_manager.h"
#include "city/views/farm_city.h"
#include "connection/loading_manager.h"
#include "engine/clock.h"
#include "engine/depth_stack.h"
#include "engine/ui/scroll_view.h"
#include "engine/view.h"
#include "foundation/common_data.h"
#include "foundation/device_layout.h"
#include "foundation/prefab_name.h"
#include "quests/newbie_quest_manager.h"
#include "records/building_records.h"

namespace ostrevan {

// Where the guide points at a control. The place holds on the smallest screen; one by a corner follows that corner.
struct ControlArrow {
    enum class Points { kDown, kUp, kAcross };  // across: from the left

    uint32_t target;
    Vec2 place;  // the depth is given at the frame's end
    Points points = Points::kDown;
    Vec2 corner{};
    // A control in a row of a list is pointed at where it stands in the first row before the list is scrolled, and
    // moved down to the row that holds what the quest asks for; the arrow then moves with the list, and is out of
    // sight while its place is scrolled out of the list's view.
    const char* window = nullptr;
    const char* list = nullptr;
};

namespace {

using namespace BuildingSort;
using enum ControlArrow::Points;

// Where each class of screen first looks, and from how far: chosen so that the names of the buildings in view stand
// clear of the buttons down both sides, which take more of a narrower screen.
constexpr Vec2 kHome{-40, -30};
constexpr Vec2 kNarrowHome{-40, 25};
constexpr Vec2 kTallHome{-55, -20};
constexpr Vec2 kTabletHome{-45, 20};
constexpr Vec2 kSmallestScreen{480, 320};
constexpr float kCloudSpeed = 20;
constexpr float kGlideSpeed = 450;
constexpr float kCastleGlideSpeed = 600;

constexpr Vec2 kTop{0, 1};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kTopLeft{-1, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{-1, -1};
constexpr Vec2 kBottomRight{1, -1};
// A point halfway from the middle to the right edge, as a column that stretches with the screen has.
constexpr Vec2 kHalfwayRight{0.5f, 0};
constexpr Vec2 kCloseButton{222, 130};  // of a window that fills the screen
// The buttons stacked down the deploy panel, pointed at across their plain left ends, clear of the buttons above and
// below.
constexpr float kStackedButton = 94;
// The main buttons of a building's page, pointed at from below their outer ends: their names are on them, the time and
// the price under their middles, and the page's texts above.
constexpr Vec2 kUnderLeftButton{-130, -30};
constexpr Vec2 kUnderRightButton{130, -30};

// For LocateArrow. Each rests its tip just inside the edge of its control that it comes over, so as to hide little of
// it, on a part that bears no text, and clear of the texts around it.
constexpr ControlArrow kStepArrows[] = {
    {BUILD_MINT_PANEL, {164, 45}, kDown, kRight},
    {BUILD_FARM_PANEL, {164, 45}, kDown, kRight},
    {BUILD_SAWMILL_PANEL, {164, -12}, kDown, kRight},
    {BUILD_SMELTER_PANEL, {164, -69}, kDown, kRight},
    {BUILD_MINT_BTN, kUnderLeftButton, kUp},
    {BUILD_FARM_BTN, kUnderLeftButton, kUp},
    {BUILD_SAWMILL_BTN, kUnderLeftButton, kUp},
    {BUILD_SMELTER_BTN, kUnderLeftButton, kUp},
    {UPGRADE_CASTLE_BTN, kUnderRightButton, kUp},
    {ENTER_VP_STAGE, {-170, 60}},
    {ENTER_VP_LEVEL, {-180, 40}},
    {MARCH_MAX_FORCE, {kStackedButton, -94}, kAcross, kHalfwayRight},
    {MARCH_START, {kStackedButton, -128}, kAcross, kHalfwayRight},
    {TRAIN_SOLDIER_TAB, {35, 110}, kUp, kTop},
    {SELECT_SOLDIER_TRAIN, {203, 50}, kDown, kTopRight, PrefabName::BarrackWin, "soldier_grid"},
    {TRAIN_SOLDIER_BTN, {-120, 8}, kUp, kTop},
    {CHAR_SELECT_EQUIP, {-168, 35}},
    {CHAR_EQUIP_BTN, {18, -123}},
    {CHAR_SKILL_TAB, {88, 110}, kUp, kTop},
    {CHAR_SKILL_BTN, {-19, 45}, kDown, kTop},
    {TECH_TAB, {90, 110}, kUp, kTop},
    {SELECT_TECH, {207, 50}, kDown, kTopRight, PrefabName::UniversityWin, "tech_grid"},
    {TECH_BTN, kUnderLeftButton, kUp},
    {ORE_ITEM_SELECT, {205, -56.5f}, kAcross, kTopRight},
    {ORE_ITEM_USE, {90, 14}, kDown, kTop, PrefabName::KingdomStatusWin, "props_grid"},
    {QUEST_MENU, {94.5f, -135}, kDown, kBottomRight},
    {CLOSE_VP_LOG_WIN, {156, 128}, kUp},
    {TRAIN_QUIT_BARRACK, kCloseButton, kUp, kTopRight},
    {CLOSE_KING_INFO_WIN, kCloseButton, kUp, kTopRight},
    {CLOSE_VP_STAGE_WIN, {211, 141}, kAcross, kTopRight},  // the reset button stands under it
    {CLOSE_VP_STAGE_SCENE, {kCloseButton.x, 135}, kUp, kTopRight},
    {MARCH_DEPLOY_TAB, {-219, 105}, kUp, kTopLeft},
    {BUILD_BACK_BTN, {-58, 30}, kAcross, kLeft},
    {CHAR_EQUIP_TAB, {-95, 114}, kAcross, kTop},
    {TECH_BACK_BTN, {-212, 61}, kUp, kLeft},
    {STATUS_BACK_BTN, {-214, 68}, kAcross, kTop},
    {EQUIP_BACK_BTN, {202, -128}, kAcross},
    {KINGDOM_RES_TAB, {-146, 114}, kAcross, kTop},
};

// For LocatePosition: the button of the main screen with which a quest begins. The scene button and the lord's
// portrait each stand in a corner with other controls on every side that an arrow could come from: the arrow lies on
// the control itself.
constexpr ControlArrow kEntranceArrows[] = {
    {FARM, {-196, -147}, kDown, kBottomLeft},       {SAWMILL, {-196, -147}, kDown, kBottomLeft},
    {SMELTER, {-196, -147}, kDown, kBottomLeft},    {ENTER_VP_BTN, {25, -135}, kDown, kBottomRight},
    {CHAR_EQUIP_ENTER, {-216, 147}, kUp, kTopLeft}, {CHAR_SKILL_ENTER, {-216, 147}, kUp, kTopLeft},
    {ORE_ITEM_ENTER, {78, 117}, kUp, kTopRight},    {BACK_TO_CITY_BTN, {-196, -147}, kDown, kBottomLeft},
};

// The value for this class of screen; 0 for the shortest.
float ByPhone(int32_t iphone5, int32_t iphonex, int32_t android) {
    switch (ZelCmn::GetIphoneType()) {
        case IPHONE_TYPE::IPHONE5: return static_cast<float>(iphone5);
        case IPHONE_TYPE::IPHONEX: return static_cast<float>(iphonex);
        case IPHONE_TYPE::ANDROIDPHONE: return static_cast<float>(android);
        default: return 0;
    }
}

bool IsTablet() { return ZelCmn::GetDeviceType() == DEVICE_TYPE::IPAD; }

// How far below the first row of its list the arrow's row stands, in the units of the arrow's frame.
float BelowFirstRow(const Object& arrow, const ControlArrow& control, size_t row) {
    Object* window = row == 0 ? nullptr : Object::Find(control.window);
    Object* list = window ? window->FindInside(control.list) : nullptr;
    Widget* view = list ? list->Get<Widget>() : nullptr;
    if (!view || row >= list->children().size()) return 0;
    // Rows added in this frame are placed only at its end.
    view->Reflow();
    const std::vector<Object*>& rows = list->children();
    const float frame = arrow.parent() ? arrow.parent()->WorldTransform().scale.y : 1;
    return (rows.front()->WorldTransform().origin.y - rows[row]->WorldTransform().origin.y) / frame;
}

}  // namespace

COMPONENT(MainCity);

void MainCity::OnCreated() {
    BuildingManager::BuildingsListedCallBack.Subscribe(this, [this] { StartRoutine("FirstView", SettleFirstView()); });
    if (IsTablet()) return SetUp({1.3f, 1.4f, 0.9f}, kTabletHome);
    KeepOut::instance().ShowIphone5KeepOut();
    switch (ZelCmn::GetIphoneType()) {
        case IPHONE_TYPE::IPHONE: return SetUp({1.3f, 1.4f, 0.8f}, kNarrowHome);
        case IPHONE_TYPE::IPHONEX: return SetUp({1, 1.2f, 1}, kTallHome);
        default: return SetUp({1.1f, 1.2f, 0.9f}, kHome);
    }
}

void MainCity::OnFrame() {
    const float cloud_xmax = cloud1->size.x + MainCityBg->size.x / 2;
    const Rect screen = Rect::Around({}, CurrentView().size);
    bool seen = false;
    for (Object* cloud : {cloud1.get(), cloud2.get()}) {
        const auto in_view = [&] { return cloud->ActiveInScene() && cloud->WorldRect().Overlaps(screen); };
        seen |= in_view();
        float& x = cloud->position.x;
        x = x < -cloud_xmax ? cloud_xmax : x - kCloudSpeed * Clock::FrameDelta();
        seen |= in_view();
    }
    // A cloud drifts on out of sight too, but only one in view changes the picture.
    if (seen) return ChangedOnlyTheLook({cloud1.get(), cloud2.get()});
    ChangedNothing();
}

void MainCity::LocateArrow(uint32_t building_sort) {
    arrow_position = building_sort;
    const auto point_at = [this](const Object& anchor, Vec2 offset) {
        ShowArrow(*city_prompt_arrow, anchor.position + Vec3{offset.x, offset.y, -1});
    };
    switch (building_sort) {
        case CASTLE: return point_at(*castle, {});
        case UNIVERSITY: return point_at(*university, {});
        case BARRACK: return point_at(*barrack_anchor, {2, -33});
        case MINT: return point_at(*mint_anchor, {-24, -130});
    }
    // Without diamonds, the castle is upgraded with the button that also builds.
    const bool penniless = building_sort == UPGRADE_CASTLE_BTN && CommonData::player_online_info.Diamond == 0;
    PointAtControl(kStepArrows, penniless ? BUILD_MINT_BTN : building_sort);
}

void MainCity::PointAtControl(std::span<const ControlArrow> arrows, uint32_t target) {
    const auto arrow = std::ranges::find(arrows, target, &ControlArrow::target);
    if (arrow == arrows.end()) return;
    HideUIArrow();
    const Vec2 shift = (CurrentView().size - kSmallestScreen) / 2 * arrow->corner;
    Vec2 place = arrow->place + shift;
    Object& shown = arrow->points == kUp       ? *ui_prompt_up_arrow
                    : arrow->points == kAcross ? *ui_prompt_side_arrow
                                               : *ui_prompt_arrow;
    if (arrow->list) place.y -= BelowFirstRow(shown, *arrow, NewbieQuestManager::ListRowOf(target));
    ShowArrow(shown, {place.x, place.y});
    ui_arrow_moved_ = true;
    if (arrow->list) in_list_ = {&shown, arrow->window, arrow->list, place};
}

bool MainCity::FollowList() {
    if (!in_list_.arrow) return false;
    Object* window = Object::Find(in_list_.window);
    Object* list = window ? window->FindInside(in_list_.list) : nullptr;
    const auto* view = list ? list->Get<ScrollView>() : nullptr;
    if (!view) return false;
    Object& arrow = *in_list_.arrow;
    const Transform frame = arrow.parent() ? arrow.parent()->WorldTransform() : Transform{};
    // The list's rows move up by as much as it is scrolled, in the list's own units.
    const float moved = view->scrolled() * list->WorldTransform().scale.y / frame.scale.y;
    const Vec2 place = in_list_.place + Vec2{0, moved};
    const bool seen = list->ActiveInScene() && list->WorldRect().Contains(frame.ToWorld(place));
    if (arrow.position.xy() == place && arrow.active() == seen) return false;
    arrow.position = {place.x, place.y, arrow.position.z};
    arrow.Show(seen);
    return true;
}

void MainCity::OnLateFrame() {
    bool changed = KeepNamesClear();
    changed |= LeadBackIfLost();
    changed |= FollowList();
    if (!std::exchange(ui_arrow_moved_, false)) {
        if (!changed) ChangedNothing();
        return;
    }
    // Just in front of the window that the arrow points into, or of the menu when none is open, so that a window
    // opened over that one covers the arrow. The target's window has taken its depth by the frame's end.
    constexpr float kHalfStep = 0.5f;
    const float z = std::min(WindowDepths().FrontMost(), DepthStack::kBack + 2 * kHalfStep) - kHalfStep;
    for (Object* arrow : {ui_prompt_arrow.get(), ui_prompt_up_arrow.get(), ui_prompt_side_arrow.get()}) {
        arrow->position.z = z;
    }
}

bool MainCity::ShowsAnArrow() const {
    const Object* arrows[] = {ui_prompt_arrow.get(), ui_prompt_up_arrow.get(), ui_prompt_side_arrow.get()};
    // An arrow on the city or the fields is seen only while they are.
    const SCENE_TYPE scene = SceneManager::now_scene;
    Object* farm = Object::Find("FarmMap");
    const Object* farm_arrow = farm ? farm->FindInside("city_prompt_arrow") : nullptr;
    return std::ranges::any_of(arrows, &Object::active) ||
           (scene == SCENE_TYPE::MAIN_CITY && city_prompt_arrow->active()) ||
           (scene == SCENE_TYPE::FARM_CITY && farm_arrow && farm_arrow->active());
}

bool MainCity::LeadBackIfLost() {
    // What the player did may still be answered, which moves the guide on.
    if (!arrow_taken_ || !LoadingManager::instance().Awaited().empty()) return false;
    arrow_taken_ = false;
    if (!ShowsAnArrow()) NewbieQuestManager::instance().LeadBack();
    return true;
}

void MainCity::RemoveArrow(uint32_t building_sort) {
    if (building_sort != arrow_position) return;
    arrow_taken_ = true;
    if (building_sort < BUILD_MINT_PANEL) return ParkArrow(*city_prompt_arrow);
    in_list_ = {};
    // The arrow across a control stands in for the one that points down at it.
    ParkArrow(*ui_prompt_arrow);
    ParkArrow(*ui_prompt_side_arrow);
}

void MainCity::HideUIArrow() {
    arrow_taken_ = true;
    in_list_ = {};
    ParkArrow(*ui_prompt_arrow);
    ParkArrow(*ui_prompt_up_arrow);
    ParkArrow(*ui_prompt_side_arrow);
}

void MainCity::LocatePosition(uint32_t building_sort) {
    // Out of the city: the city stays as the player left it.
    if (building_sort == BACK_TO_CITY_BTN) return PointAtControl(kEntranceArrows, building_sort);
    ResetZoom();
    const Rect reach = Reach();
    const int32_t offset = DeviceUtils::offset;
    switch (building_sort) {
        case CASTLE:
            BackToCity();
            return Glide(reach.min + Vec2{ByPhone(50, 0, 50 - offset), 0}, kCastleGlideSpeed, castle.get());
        case UNIVERSITY: return Visit({-university->position.x, reach.min.y}, *university);
        case WAREHOUSE: return Visit(Vec2{90, 0} - warehouse->position.xy(), *warehouse);
        case BARRACK: {
            const Vec2 shift{ByPhone(50, offset / 2 + 35, 50), IsTablet() ? -22.f : 0};
            return Visit(Vec2{77, -43} - barrack_anchor->position.xy() + shift, *barrack_anchor);
        }
        case MINT:
            return Visit({reach.max.x + ByPhone(-50, 0, offset - 60), -warehouse->position.y},
                         *object().FindInside("Mint0"));
        case WORKSHOP: return Glide(-victor_path_anchor->position.xy(), kGlideSpeed, victor_path_anchor.get());
    }
    IsPlotSort(building_sort) ? LeadToFarm(building_sort) : PointAtControl(kEntranceArrows, building_sort);
}

void MainCity::BackToCity() {
    // From the fields or the map: the arrow on the way back has done its work.
    if (SceneManager::now_scene != SCENE_TYPE::MAIN_CITY) HideUIArrow();
    SceneManager::instance().BackToMainCity();
}

void MainCity::Visit(Vec2 place, Object& target) {
    BackToCity();
    city_prompt_arrow->Show();
    Glide(place, kGlideSpeed, &target);
}

void MainCity::LeadToFarm(uint32_t plot_sort) {
    FarmCity::locate_farm = true;
    if (SceneManager::now_scene == SCENE_TYPE::MAIN_CITY) return PointAtControl(kEntranceArrows, plot_sort);
    if (SceneManager::now_scene == SCENE_TYPE::WORLD_MAP) SceneManager::instance().OpenFarmMap();
    if (plot_sort == FARM) NewbieQuestManager::instance().GuideLocateFarm();
}

}  // namespace ostrevan
