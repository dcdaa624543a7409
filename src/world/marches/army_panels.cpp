#include "world/marches/army_panels.h"

namespace ostrevan {

COMPONENT(SituationPanel);
COMPONENT(TreatPanel);

}  // namespace ostrevan
