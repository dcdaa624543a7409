#pragma once

#include <optional>

#include "engine/component.h"
#include "tables/table_store.h"
#include "tables/update/table_update.h"

namespace ostrevan {

// Brings the tables up to date at every start. The login screen watches Status(): it shows the progress, loads the
// tables once they are current, and after a failure tells the player and offers TryAgain().
class MBAutoUpdate : public Component {
public:
    static const UpdateStatus& Status();
    // Updates once more, unless an update is running or the service has turned this client away.
    static void TryAgain();

    // Where the client reads its tables from.
    static TableSource Tables();

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    void Begin();

    std::optional<TableUpdate> update_;
};

}  // namespace ostrevan
