#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tables/update/table_cache.h"

namespace ostrevan {

class Http;
struct WebRequest;

enum class UpdateState {
    Running,
    Current,  // the tables may be loaded
    Failed,   // another try may succeed
    Refused,  // the service turned this client away with a notice
};

struct UpdateStatus {
    UpdateState state = UpdateState::Running;
    std::string message;          // for the player, when Failed or Refused
    int32_t needUpdateFiles = 0;  // 0 until the index has been compared
    int32_t updatedFiles = 0;
};

// One attempt to bring the table cache up to date, a request at a time: router, server list, index, tables.
class TableUpdate {
public:
    // `time_stamp` ends every address, so that no proxy answers from its cache.
    TableUpdate(Http& http, TableCache cache, std::string time_stamp);

    // Asks the router for the update directory.
    void StartAtRouter(std::string address);
    void StartAtDirectory(std::string directory);

    // Goes on when the awaited request has finished. Call it every frame.
    void Poll();
    const UpdateStatus& Status() const { return status_; }

private:
    // Takes the body of a reply, which is empty when the request failed.
    using Step = void (TableUpdate::*)(const std::string& body);

    void Request(std::string address, Step next);
    void RequestFile(std::string_view name, Step next);
    void OnRouterReply(const std::string& reply);
    void OnServerListChecksum(const std::string& checksum);
    void OnServerList(const std::string& scrambled);
    void OnIndexChecksum(const std::string& checksum);
    void OnIndex(const std::string& scrambled);
    void BeginDownloads(const TableIndex& index);
    void RequestNextTable();
    void OnTable(const std::string& scrambled);
    const UpdateEntryData& AwaitedTable() const;
    void End(UpdateState state, std::string_view message = {});

    Http& http_;
    TableCache cache_;
    std::string time_stamp_;
    std::string router_;
    std::string directory_;
    UpdateStatus status_;

    std::shared_ptr<const WebRequest> request_;
    Step next_ = nullptr;
    std::string checksum_;  // of the server list or index being fetched
    TableIndex downloads_;
    int32_t failed_tries_ = 0;  // at the table being fetched
};

}  // namespace ostrevan
