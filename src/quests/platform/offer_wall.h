#pragma once

#include <string>

#include "engine/signal.h"
#include "engine/singleton.h"

namespace ostrevan {

// Stands in for a partner's offer wall. It talks to nobody, and answers in a later frame as a network would.
class OfferWall : public Singleton<OfferWall> {
public:
    using Text = const std::string&;

    void Connect();
    bool IsConnected() const { return connected_; }
    void SetUserID(Text user_id);
    void RequestContent(Text placement);
    bool IsContentAvailable() const { return !content.empty(); }
    void ShowContent();

    // Empty until a partner supplies some.
    std::string content;

    Signal<> connect_success, connect_failure;
    Signal<> user_id_success;
    Signal<Text /*error*/> user_id_failure;
    Signal<Text /*placement*/> request_success;
    Signal<Text /*placement*/, Text /*error*/> request_failure;
    Signal<> content_ready, content_shown, content_dismissed;

private:
    bool connected_ = false;
};

}  // namespace ostrevan
