#include "realm/server/update_service.h"

#include <httplib.h>

namespace ostrevan::realm {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kThreads = 2;
constexpr int kNotFound = 404;

// The client puts "&t=" and the time straight after a file's name, even in a path.
std::string RequestedFile(const httplib::Request& request) {
    if (request.has_param("client_version")) return UpdateService::kRouterFile;
    if (request.has_param("file")) return request.get_param_value("file");
    const std::string name = request.path.substr(request.path.rfind('/') + 1);
    return name.substr(0, name.find('&'));
}

}  // namespace

UpdateService::UpdateService(TableShelf& shelf) : shelf_(shelf), http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // An idle connection would hold a thread, and hold up the realm's end.
    http_->set_keep_alive_max_count(1);
    http_->set_tcp_nodelay(true);
    // httplib's own choice, SO_REUSEPORT, would let two realms share a port unnoticed.
    http_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (const auto body = shelf_.Fetch(RequestedFile(request))) {
            response.set_content(*body, "application/octet-stream");
        } else {
            response.status = kNotFound;
        }
        return httplib::Server::HandlerResponse::Handled;
    });
}

UpdateService::~UpdateService() {
    if (!listener_.joinable()) return;
    http_->stop();
    listener_.join();
}

bool UpdateService::Start(uint16_t port) {
    const int opened = port == 0 ? http_->bind_to_any_port(kHost) : http_->bind_to_port(kHost, port) ? port : -1;
    if (opened <= 0) return false;
    port_ = static_cast<uint16_t>(opened);
    shelf_.Override(kRouterFile, Url() + "/tables/");

    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // Until then stop() would do nothing.
    while (!http_->is_running()) std::this_thread::yield();
    return true;
}

std::string UpdateService::Url() const { return std::string("http://") + kHost + ":" + std::to_string(port_); }

}  // namespace ostrevan::realm
