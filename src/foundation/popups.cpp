#include "foundation/popups.h"

#include "engine/log.h"

namespace ostrevan {

void ZelCmn::ShowWarnWindow(const std::string&) { NotBuilt(); }
void ZelCmn::ShowNetErrWindow() { NotBuilt(); }

bool ShowRefusal(int32_t code, std::initializer_list<Refusal>, std::optional<MB_TEXT>) {
    NotBuilt();
    return code != 0;
}

}  // namespace ostrevan
