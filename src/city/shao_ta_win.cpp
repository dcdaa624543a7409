#include "city/shao_ta_win.h"

namespace ostrevan {

COMPONENT(ShaoTaWin);

}  // namespace ostrevan
