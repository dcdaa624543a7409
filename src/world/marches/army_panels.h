#pragma once

#include "engine/component.h"
#include "engine/log.h"

namespace ostrevan {

// The tab that lists the troops that are out.
class SituationPanel : public Component {
public:
    void InitialData(bool /*overview*/) { NotBuilt(); }
};

// The tab that heals the wounded.
class TreatPanel : public Component {
public:
    void InitialData() { NotBuilt(); }
};

}  // namespace ostrevan
