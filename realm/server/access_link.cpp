/*
 * Answers a client's key exchange with the version, the logic server's port and a random pass,
 * which is also kept in the shared backend under the connection's id. A record that cannot be read
 * is turned away before any ticket is made.
 */
#include "realm/server/access_link.h"

#include "realm/server/secrets.h"

namespace ostrevan::realm {
namespace {

constexpr size_t kMaxUnusedTickets = 256;

}  // namespace

AccessLink::AccessLink(Backend& backend)
    : Link(++backend.last_connection_id, backend.realm.World(), backend.limits), backend_(backend) {}

bool AccessLink::OnKeyAnswer(ByteView record) {
    if (!DataConvert::ByteToStruct<CMN_MSG_VARDO_EXCHANGEKEY_T>(record)) return false;

    // Ids count upwards and the map is sorted by them, so the first ticket is the oldest. Dropping
    // it keeps the map at 256 entries.
    if (backend_.tickets.size() >= kMaxUnusedTickets) backend_.tickets.erase(backend_.tickets.begin());
    const int32_t pass = *DataConvert::ByteToStruct<int32_t>(RandomBytes(sizeof(int32_t)));
    backend_.tickets[ConnectionId()] = pass;

    const VARDO4Web_CLIENT_VARDO4WebINFO_T info{.szVer4 = backend_.version};
    const VARDO4Web_CLIENT_GOTOCLS4Web_T redirect{
        .nPort2 = backend_.logic_port, .nPassword4 = pass, .nClientID5 = ConnectionId()};
    SendBytes(DataConvert::PackagePlainData(Encode(info), ConnectionId()));
    SendBytes(DataConvert::PackagePlainData(Encode(redirect), ConnectionId()));
    return true;
}

}  // namespace ostrevan::realm
