#pragma once

#include "connection/loading_manager.h"
#include "connection/tcp_msger.h"

// How features talk to the server. Each is false when there is no link, of which the player has been told.
namespace ostrevan {

template <class Request>
bool SendRequest(const Request& request) {
    return TcpMsger::SendLogicData(request);
}

// Also holds the loading overlay up until a record with the number `reply` arrives.
template <class Request>
bool SendAndAwait(const Request& request, GAME_MSG reply) {
    const bool sent = SendRequest(request);
    if (sent) LoadingManager::instance().AddLoadingCmd(reply);
    return sent;
}

template <class Request>
bool SendAndAwait(const Request& request) {
    return SendAndAwait(request, request.nGameCmd2);
}

}  // namespace ostrevan
