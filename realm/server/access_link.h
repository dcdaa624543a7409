#pragma once

#include "realm/server/backend.h"
#include "realm/server/link.h"

namespace ostrevan::realm {

// A client of the access server, which hands out a ticket for the logic server and nothing else.
class AccessLink final : public Link {
public:
    explicit AccessLink(Backend& backend);

private:
    bool OnKeyAnswer(ByteView record) override;
    bool OnData(ByteView) override { return false; }

    Backend& backend_;
};

}  // namespace ostrevan::realm
