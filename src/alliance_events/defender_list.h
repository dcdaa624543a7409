#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/ui/widgets.h"

namespace ostrevan {

// The five positions of a war castle or a crystal cave, the last on top:
// <include prefab="AllianceCrystal/DefenderList" id="defender_list" gain-icon="medal_icon"/>.
class DefenderList : public Component {
public:
    static constexpr uint32_t kPositions = 5;

    struct Defender {
        std::string name;
        uint32_t portrait = 0;
        uint32_t force = 0;
        uint32_t gain = 0;  // the medals or crystals that he has earned there
    };
    using Action = std::function<void(uint32_t position)>;

    // `on_look` follows a tap on a defender, whose row is not a control without one. A free position has a button only
    // if there is an `on_defend`.
    void InitialData(const std::map<uint32_t, Defender>& by_position, const Action& on_look, const Action& on_defend);

private:
    WIDGET(ScrollView, defender_grid);
    WIDGET(Template, defender_item);
};

}  // namespace ostrevan
