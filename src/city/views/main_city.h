#pragma once

#include <cstdint>
#include <span>

#include "city/views/map_view.h"

namespace ostrevan {

struct ControlArrow;

// The view of the city, on the object "CityMap". It also carries the guide's arrows, whose targets are BuildingSorts.
class MainCity : public MapView {
public:
    MainCity() : MapView(SCENE_TYPE::MAIN_CITY) {}

private:
    OPERATIONS(LocateArrow, RemoveArrow, HideUIArrow, LocatePosition);

    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void LocateArrow(uint32_t building_sort);
    // Only if that is what LocateArrow last pointed at.
    void RemoveArrow(uint32_t building_sort);
    void HideUIArrow();
    // Brings a building into view, or points at the button that leads to the target.
    void LocatePosition(uint32_t building_sort);

    void PointAtControl(std::span<const ControlArrow> arrows, uint32_t target);
    void BackToCity();
    void Visit(Vec2 place, Object& target);
    void LeadToFarm(uint32_t plot_sort);

    // Whether an arrow is on screen; if none is after one was taken away, the guide is asked to lead back.
    bool ShowsAnArrow() const;
    // True when it asked.
    bool LeadBackIfLost();
    // Keeps an arrow on a row of a list where that row has been scrolled to; true when it moved or went out of sight.
    bool FollowList();

    uint32_t arrow_position = 0;
    // An arrow has been taken away this frame, or while a reply was awaited.
    bool arrow_taken_ = false;
    // Set when an arrow on a control has moved; at the frame's end it is given its depth.
    bool ui_arrow_moved_ = false;
    // The arrow on a row of a list, and where it stands while the list is not scrolled.
    struct InList {
        Object* arrow = nullptr;
        const char* window = nullptr;
        const char* list = nullptr;
        Vec2 place;
    } in_list_;

    WIDGET(Object, castle);
    WIDGET(Object, university);
    WIDGET(Object, warehouse);
    WIDGET(Object, barrack_anchor);
    WIDGET(Object, mint_anchor);
    WIDGET(Object, victor_path_anchor);
    WIDGET(Object, ui_prompt_arrow);
    WIDGET(Object, ui_prompt_up_arrow);
    // Points rightwards, for a control in a stack that an arrow from above or below would lie across.
    WIDGET(Object, ui_prompt_side_arrow);
    WIDGET(Object, cloud1);
    WIDGET(Object, cloud2);
};

}  // namespace ostrevan
