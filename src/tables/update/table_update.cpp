/*
 * Carries out an update as a chain of HTTP requests, one at a time. Request() stores the step that
 * will take the reply, and Poll() calls it once the reply is there; the step then asks for the
 * next file or calls End(). The chain goes from the router to the directory, the server list, the
 * index and the outdated tables, and it skips a list whose cached copy still matches its checksum.
 * A failed request reaches its step as an empty string.
 */
#include "tables/update/table_update.h"

#include <utility>

#include "connection/wire/digest.h"
#include "engine/log.h"
#include "engine/services/http.h"

namespace ostrevan {
namespace {

// Counted for one table at a time: a success sets the count back to zero.
constexpr int32_t kTriesPerTable = 3;

// Every file of the service is a table or its checksum. The largest table that the game reads takes 24 KB, and a
// table is read whole into memory several times over; a file much larger than any table can be is damaged, and is
// neither read past this nor kept.
constexpr std::size_t kLongestTable = std::size_t{4} << 20;

// No table is loaded yet, so these cannot come from the message table.
constexpr std::string_view kNetworkError = "Net error,please check internet";
constexpr std::string_view kDamagedDownload = "The game data arrived damaged.";
constexpr std::string_view kCannotSave = "The game data could not be saved. Is the disk full?";
constexpr std::string_view kUnknownCommand = "The update service is not available.";

// A checksum file may end in a line break.
bool Matches(const std::string& scrambled, std::string_view checksum) {
    // Empty data must not match, since that is how a failed request or a missing cached file
    // arrives here.
    return !scrambled.empty() && checksum.starts_with(MD5::CalcMD5String(scrambled));
}

}  // namespace

TableUpdate::TableUpdate(Http& http, TableCache cache, std::string time_stamp)
    : http_(http), cache_(std::move(cache)), time_stamp_(std::move(time_stamp)) {}

void TableUpdate::StartAtRouter(std::string address) {
    router_ = std::move(address);
    Log("updateRouter:{}", router_);
    Request(router_, &TableUpdate::OnRouterReply);
}

void TableUpdate::StartAtDirectory(std::string directory) {
    directory_ = std::move(directory);
    Log("updating from:{}", directory_);
    RequestFile(kServerListChecksumFile, &TableUpdate::OnServerListChecksum);
}

void TableUpdate::Poll() {
    if (!request_ || !request_->done) return;
    // The request is taken out before its step runs, because the step may store a new one in
    // request_. Clearing it afterwards would drop that one.
    const auto reply = std::exchange(request_, nullptr);
    if (next_ == &TableUpdate::OnRouterReply) Log("rst:True,{0},{1},{1}", reply->error, reply->body.size());
    // The same file would come again.
    if (reply->too_long) return End(UpdateState::Failed, kDamagedDownload);
    (this->*next_)(reply->error.empty() ? reply->body : std::string());
}

void TableUpdate::Request(std::string address, Step next) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) address.insert(0, "http://");
    request_ = http_.Get(address + time_stamp_, kLongestTable);
    next_ = next;
}

// The name is simply appended, so the directory must end in whatever comes before a file name,
// such as '/' or "?file=".
void TableUpdate::RequestFile(std::string_view name, Step next) { Request(directory_ + std::string(name), next); }

void TableUpdate::OnRouterReply(const std::string& reply) {
    if (reply.empty()) {
        Log("can not get updateRouter:{}", router_);
        return End(UpdateState::Failed, kNetworkError);
    }
    const std::size_t comma = reply.find(',');
    // A reply without a comma is the directory itself. Otherwise the part before the first comma
    // is a command: "msg,Closed, sorry" refuses the client with the message "Closed, sorry".
    if (comma == std::string::npos) return StartAtDirectory(reply);

    const std::string command = reply.substr(0, comma);
    Log("dealing cmd:{}", command);
    if (command == "msg") return End(UpdateState::Refused, reply.substr(comma + 1));
    End(UpdateState::Failed, kUnknownCommand);
}

void TableUpdate::OnServerListChecksum(const std::string& checksum) {
    if (checksum.empty()) return End(UpdateState::Failed, kNetworkError);
    // The stored checksum alone is not enough. The cached list is hashed too, so a damaged or
    // missing copy is downloaded again.
    if (cache_.Read(kServerListChecksumFile) == checksum &&
        Matches(cache_.Read(kServerListFile).value_or(""), checksum)) {
        return RequestFile(kIndexChecksumFile, &TableUpdate::OnIndexChecksum);
    }
    // Kept for the next step, which checks the downloaded list against it.
    checksum_ = checksum;
    RequestFile(kServerListFile, &TableUpdate::OnServerList);
}

void TableUpdate::OnServerList(const std::string& scrambled) {
    // A list that does not match is not saved, and neither is its checksum, so the next update
    // asks for it again.
    if (Matches(scrambled, checksum_)) {
        // The checksum is written last. If the write stops in between, the old checksum still
        // differs from the service's and the list is fetched again.
        const bool saved = cache_.Write(kServerListFile, scrambled) && cache_.Write(kServerListChecksumFile, checksum_);
        if (!saved) return End(UpdateState::Failed, kCannotSave);
    } else if (!cache_.Read(kServerListFile)) {
        // An old list will do, but without any there is no server to log in to.
        return End(UpdateState::Failed, kNetworkError);
    }
    RequestFile(kIndexChecksumFile, &TableUpdate::OnIndexChecksum);
}

void TableUpdate::OnIndexChecksum(const std::string& checksum) {
    if (checksum.empty()) return End(UpdateState::Failed, kNetworkError);
    const std::string cached = cache_.Read(kIndexFile).value_or("");
    if (cache_.Read(kIndexChecksumFile) == checksum && Matches(cached, checksum)) {
        // A cached index that matches but does not parse is not used; control falls through to
        // downloading it.
        if (const auto index = cache_.ParseIndex(cached)) return BeginDownloads(*index);
    }
    checksum_ = checksum;
    RequestFile(kIndexFile, &TableUpdate::OnIndex);
}

void TableUpdate::OnIndex(const std::string& scrambled) {
    if (scrambled.empty()) return End(UpdateState::Failed, kNetworkError);
    const auto index = cache_.ParseIndex(scrambled);
    // Both checks come before the write, so a damaged reply does not replace the cached index.
    if (!index || !Matches(scrambled, checksum_)) return End(UpdateState::Failed, kDamagedDownload);
    if (!cache_.Write(kIndexFile, scrambled) || !cache_.Write(kIndexChecksumFile, checksum_)) {
        return End(UpdateState::Failed, kCannotSave);
    }
    BeginDownloads(*index);
}

void TableUpdate::BeginDownloads(const TableIndex& index) {
    auto outdated = cache_.BeginDownloads(index);
    if (!outdated) return End(UpdateState::Failed, kCannotSave);
    downloads_ = std::move(*outdated);
    status_.needUpdateFiles = static_cast<int32_t>(downloads_.size());
    RequestNextTable();
}

void TableUpdate::RequestNextTable() {
    // With nothing outdated both counts are 0, and the update ends as current without a table
    // request.
    if (status_.updatedFiles == status_.needUpdateFiles) return End(UpdateState::Current);
    RequestFile(AwaitedTable().filePath, &TableUpdate::OnTable);
}

void TableUpdate::OnTable(const std::string& scrambled) {
    // On a mismatch updatedFiles stays as it is, so RequestNextTable() asks for the same table
    // again. The third failure in a row ends the update.
    if (Matches(scrambled, AwaitedTable().checksum)) {
        if (!cache_.Install(AwaitedTable(), scrambled)) return End(UpdateState::Failed, kCannotSave);
        ++status_.updatedFiles;
        failed_tries_ = 0;
    } else if (++failed_tries_ == kTriesPerTable) {
        // The message follows the last try alone: an empty reply is reported as a network error,
        // anything else as damage.
        return End(UpdateState::Failed, scrambled.empty() ? kNetworkError : kDamagedDownload);
    }
    RequestNextTable();
}

const UpdateEntryData& TableUpdate::AwaitedTable() const {
    // updatedFiles doubles as the index of the table being fetched. It must be below the size of
    // downloads_, which RequestNextTable() ensures by ending the update when the two counts meet.
    return downloads_[static_cast<std::size_t>(status_.updatedFiles)];
}

// Poll() has already emptied request_ when this is called, so later polls return at once and no
// further step runs.
void TableUpdate::End(UpdateState state, std::string_view message) {
    status_.state = state;
    status_.message = message;
}

}  // namespace ostrevan
