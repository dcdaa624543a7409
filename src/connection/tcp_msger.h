#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

#include "connection/tcp_state.h"
#include "connection/wire/codec.h"
#include "engine/services/sockets.h"
#include "engine/singleton.h"

namespace ostrevan {

class ServerLink;

// The client's one connection. It goes through the access server to the logic server, keeps that link alive, hands one
// received record a frame to the login channel, and starts a reconnect when the link is lost.
class TcpMsger : public Singleton<TcpMsger> {
public:
    TcpMsger();
    ~TcpMsger() override;

    // The login screen's way in: chooses the address family, refuses a full server, and connects.
    void BeginConnectServer();
    // Begins to look up which address family the network has, when the chosen server is worth it, so that the answer
    // is there by the time the player logs in.
    void ProbeNetwork();
    // Connects to the chosen server's access server. Blocks; a failure ends in the lost-link window.
    void ConnectVardo();

    // False, after telling the player, while the logic server is not there to take it.
    template <class Record>
    static bool SendLogicData(const Record& structure) {
        return instance().Send(DataConvert::StructToByte(structure));
    }

    // The lord is played on another device now. When the link falls, the player is told so and may log in again, which
    // takes the lord back; the client does not do it by itself, or the two devices would take it from each other.
    void PlayedElsewhere() { played_elsewhere_ = true; }

    TcpSate tcpstate() const;
    const ServerLink& link() const { return *link_; }

private:
    void OnFrame() override;
    void OnQuit() override;

    void ChooseAddressFamily();
    void ConnectCls(uint16_t port);
    void Connect(uint16_t port, TcpSate server, std::chrono::milliseconds timeout);
    void TryConnectAgain();
    bool Send(ByteView record);
    // True when a unit came in.
    bool DealCmdIn_Logic();
    void Clear();
    Routine StartSendTick();
    Routine StartRecvTick();

    std::unique_ptr<ServerLink> link_;
    std::shared_ptr<const FamilyLookUp> probe_;
    bool tickrunning = false;
    bool firstconnect = true;  // a failed connect may still try the other address family
    bool played_elsewhere_ = false;
};

}  // namespace ostrevan
