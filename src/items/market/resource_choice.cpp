/*
 * Lists the resource names in the order type() counts on to turn the selected position back into a
 * RESOURCE_TYPE, with ALL in front if the markup asks for it.
 */
#include "items/market/resource_choice.h"

#include "engine/layout/element.h"
#include "foundation/reward_names.h"

namespace ostrevan {

COMPONENT(ResourceChoice);

void ResourceChoice::Configure(const Element& element) {
    DropDown::Configure(element);
    with_all_ = element.Flag("all");
}

void ResourceChoice::Reset() {
    std::vector<std::string> names;
    if (with_all_) names.push_back(ZelCmn::GetResName(RESOURCE_TYPE::ALL));
    for (const RESOURCE_TYPE each : kResources) names.push_back(ZelCmn::GetResName(each));
    SetItems(std::move(names));
}

}  // namespace ostrevan
