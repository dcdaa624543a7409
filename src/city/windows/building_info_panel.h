#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "city/building_state_info.h"
#include "engine/ui/widgets.h"
#include "foundation/widgets/countdown_label.h"

namespace ostrevan {

struct BuildingInfo;

// One requirement of a build: what it needs, what the player has, and a tick or a cross.
class BuildTerm : public Component {
public:
    // Returns `met`.
    bool Set(const std::string& needed, const std::string& held, bool met);
    // For an amount: whether enough is held.
    bool Require(uint32_t needed, uint32_t held);

private:
    WIDGET(Label, need_label);
    WIDGET(Label, now_label);
    WIDGET(Sprite, accord_icon);
};

// The castle level and the resources that a building's next level asks for.
class BuildTerms : public Component {
public:
    struct Met {
        bool castle = true;
        bool resources = true;
    };

    Met RefreshResource(const BuildingStateInfo& building, const BuildingInfo& next);

private:
    WIDGET(BuildTerm, castle_term);
    WIDGET(BuildTerm, food_term);
    WIDGET(BuildTerm, wood_term);
    WIDGET(BuildTerm, ore_term);
};

// A building's next level or its running build, with two buttons. It sends nothing: its host says what they do.
class BuildingInfoPanel : public Component {
public:
    void InitialBuildingData(const BuildingStateInfo& unit);
    static std::string GetBuildingDesc(uint32_t sort, uint32_t level);

    std::function<void()> UpgradeCallBack;
    std::function<void()> InstantUpgradeCallBack;
    std::function<void()> CancelsUpgradeCallBack;
    std::function<void()> SpeedUpCallBack;

private:
    void OnCreated() override;
    void Fill();
    void ShowIdle(const BuildingInfo& next, BuildTerms::Met met);
    void ShowRunning();
    void Upgrade(const std::function<void()>& action) const;

    BuildingStateInfo now_unit;
    bool can_upgrade = false;

    WIDGET(Sprite, building_icon);
    WIDGET(Object, works_icon);
    WIDGET(Label, building_desc);
    WIDGET(Label, building_next_desc);
    WIDGET(BuildTerms, terms);
    WIDGET(Button, button_1);
    WIDGET(Button, button_2);
    WIDGET(CountdownLabel, time_label);
    WIDGET(ProgressBar, time_bar);
    WIDGET(Label, price_label);
    WIDGET(Label, terms_title);
    WIDGET(Object, develop_point_obj);
    WIDGET(Label, develop_point_label);
};

}  // namespace ostrevan
