#include "engine/layout.h"

#include "engine/log.h"

namespace ostrevan {

Object* LoadLayout(std::string_view, std::string, Object*) {
    NotBuilt();
    return nullptr;
}

}  // namespace ostrevan
