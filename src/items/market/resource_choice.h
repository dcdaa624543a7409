#pragma once

#include "engine/ui/drop_down.h"
#include "records/market_records.h"

namespace ostrevan {

// A drop-down of the four resources: <dropdown component="ResourceChoice" all="true"/> also offers "All".
class ResourceChoice : public DropDown {
public:
    void Configure(const Element& element) override;

    RESOURCE_TYPE type() const { return static_cast<RESOURCE_TYPE>(selected() + (with_all_ ? 0 : 1)); }
    // Back to the first entry, without calling the handler.
    void Reset();

private:
    void OnCreated() override { Reset(); }

    bool with_all_ = false;
};

}  // namespace ostrevan
