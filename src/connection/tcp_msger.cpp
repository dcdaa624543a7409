#include "connection/tcp_msger.h"

#include <fmt/format.h>

#include <utility>

#include "connection/loading_manager.h"
#include "connection/local_address.h"
#include "connection/login/logic_deal.h"
#include "connection/login/login_manager.h"
#include "connection/server_link.h"
#include "engine/services/services.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "records/login_records.h"
#include "tables/server_tables.h"

namespace ostrevan {
namespace {

using CommonData::IPV6NET;
using CommonData::select_server;
using DataConvert::ByteToStruct;

constexpr std::chrono::milliseconds kAccessTimeOut{3000};
constexpr std::chrono::milliseconds kLogicTimeOut{5000};
constexpr float kSendTickSeconds = 10;
constexpr float kRecvCheckSeconds = 6;

bool OpenIPv6() { return ZelCmn::GetCmnDefNum(CMN_DEF::OPEN_IPV6) == 1; }

// Whether the chosen server's every address is on this machine or the local network.
bool IsLocalRealm() {
    bool any = false;
    for (const std::string* address : {&select_server.ServerIP, &select_server.ServerIPV6}) {
        if (!IsNumericAddress(*address)) continue;
        if (!IsLocalAddress(*address)) return false;
        any = true;
    }
    return any;
}

// A look-up leaves the machine, and has nothing to say about a server on it or on the local network. A numeric probe
// host needs none.
bool WorthALookUp() { return OpenIPv6() && (!IsLocalRealm() || IsNumericAddress(AppSettings().probe_host)); }

}  // namespace

COMPONENT(TcpMsger);

TcpMsger::TcpMsger() : link_(std::make_unique<ServerLink>(LoginManager::enable_login)) {}
TcpMsger::~TcpMsger() = default;

TcpSate TcpMsger::tcpstate() const { return link_->State(); }

void TcpMsger::ProbeNetwork() {
    if (WorthALookUp() && !probe_) probe_ = Services().sockets.LookUpFamily(AppSettings().probe_host);
}

// Nothing waits for the look-up: until it has answered, the family of the last answer stays, and a connect that fails
// tries the other one.
void TcpMsger::ChooseAddressFamily() {
    if (!OpenIPv6()) {
        IPV6NET = false;
        return;
    }
    ProbeNetwork();
    if (!probe_ || !probe_->done || !WorthALookUp()) return;
    if (probe_->family) IPV6NET = probe_->family == AddressFamily::kIPv6;
    probe_.reset();
    ProbeNetwork();  // for the next login
}

void TcpMsger::BeginConnectServer() {
    ChooseAddressFamily();
    if (select_server.ServerIsFull) return Warn(MB_TEXT::SERVER_IS_FULL);
    firstconnect = true;
    ConnectVardo();
}

void TcpMsger::ConnectVardo() {
    LogicDeal::ForgetRequests();
    Connect(static_cast<uint16_t>(select_server.ServerPort), TcpSate::INVARDO, kAccessTimeOut);
}

void TcpMsger::ConnectCls(uint16_t port) { Connect(port, TcpSate::INCLS, kLogicTimeOut); }

void TcpMsger::Connect(uint16_t port, TcpSate server, std::chrono::milliseconds timeout) {
    const std::string& address = IPV6NET ? select_server.ServerIPV6 : select_server.ServerIP;
    Sockets::Attempt attempt = Services().sockets.Connect(address, port, timeout);
    if (attempt.socket) return link_->Open(std::move(attempt.socket), server);
    if (attempt.unusable_address) return ZelCmn::ShowNetErrWindow();
    if (link_->IsUp()) return;
    if (firstconnect) return TryConnectAgain();
    ZelCmn::ShowNetErrWindow();
}

void TcpMsger::TryConnectAgain() {
    firstconnect = false;
    IPV6NET = !IPV6NET;
    ConnectVardo();
    // Reconnects make no second try, so they must not be left on a family that has never worked.
    if (tcpstate() == TcpSate::nothing) IPV6NET = !IPV6NET;
}

bool TcpMsger::Send(ByteView record) {
    if (link_->SendRecord(record)) {
        LogicDeal::Sent(record);
        return true;
    }
    Warn(MB_TEXT::NET_ERR);
    return false;
}

void TcpMsger::OnFrame() {
    bool changed = false;
    if (tcpstate() == TcpSate::CLOSE) {
        changed = true;
        if (const auto last = link_->TakeLastWord(); last && !last->empty()) {
            if (SUBCMD{last->front()} == SUBCMD::CLS4Web_CLIENT_DATA) {
                const auto told = ByteToStruct<QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T>(
                    ByteView(*last).subspan(WireSize<CMN_MSG_SUBCMD_T>()));
                using enum QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T::enum_rst;
                if (told && told->nRst2 == QRN_LOGIN_RST_ALREADYINOTHER) PlayedElsewhere();
            }
        }
        Clear();
        LoadingManager::instance().LinkFell();
        if (std::exchange(played_elsewhere_, false)) {
            // The link was closed because the lord is played elsewhere now: the network is not to blame, and one notice
            // says so and offers to play here again.
            ZelCmn::ShowNetErrWindow(
                fmt::format("{}\n{}", Text(MB_TEXT::PLAYER_ALREADY_ONLINE), Text(MB_TEXT::PLAY_HERE_INSTEAD)));
        } else {
            ZelCmn::SendMessage("ReLoginManager", "StartLogin");
        }
    }
    changed |= DealCmdIn_Logic();
    if (link_->Greeted() && !tickrunning) {
        tickrunning = true;
        changed = true;
        StartRoutine(StartSendTick());
        StartRoutine(StartRecvTick());
    }
    if (!changed) ChangedNothing();
}

void TcpMsger::OnQuit() { Clear(); }

void TcpMsger::Clear() {
    StopAllRoutines();
    tickrunning = false;
    link_->Clear();
    LogicDeal::ForgetRequests();
}

bool TcpMsger::DealCmdIn_Logic() {
    const std::optional<Bytes> unit = link_->TakeUnit();
    if (!unit) return false;
    switch (SUBCMD{unit->front()}) {
        case SUBCMD::CLS4Web_CLIENT_DATA:
            LogicDeal::DealCmdIn_Logic(ByteView(*unit).subspan(WireSize<CMN_MSG_SUBCMD_T>()));
            break;
        case SUBCMD::VARDO4Web_CLIENT_GOTOCLS4Web: {
            const auto redirect = ByteToStruct<VARDO4Web_CLIENT_GOTOCLS4Web_T>(*unit);
            if (!redirect) {
                link_->Fail("bad redirect");
                break;
            }
            link_->Redirect(*redirect);
            ConnectCls(redirect->nPort2);
            break;
        }
        case SUBCMD::VARDO4Web_CLIENT_VARDO4WebINFO: {
            const auto info = ByteToStruct<VARDO4Web_CLIENT_VARDO4WebINFO_T>(*unit);
            if (!info) {
                link_->Fail("bad server information");
                break;
            }
            select_server.ServerVersion = info->szVer4;
            break;
        }
        default: break;
    }
    return true;
}

Routine TcpMsger::StartSendTick() {
    for (;;) {
        link_->SendTickData();
        Routine::ChangedNothing();
        co_await Seconds(kSendTickSeconds);
    }
}

Routine TcpMsger::StartRecvTick() {
    for (;;) {
        co_await Seconds(kRecvCheckSeconds);
        // A link found dead is seen closed in the next frame.
        link_->CheckAlive();
        Routine::ChangedNothing();
    }
}

}  // namespace ostrevan
