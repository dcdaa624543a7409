/*
 * Runs downloads on one libcurl multi handle. Get sets up a transfer and hands back a request
 * shared with the caller; during Poll, Append fills its body, and a finished transfer is marked
 * done and dropped. The request is held by a shared pointer, so it outlives its transfer.
 */
#include "platform/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>

namespace ostrevan::platform {
namespace {

constexpr long kConnectSeconds = 15;
// With the limit of one byte a second set in Get, this ends a transfer that has all but stood
// still for 30 seconds; a slow one that keeps moving goes on.
constexpr long kSilentSeconds = 30;
constexpr long kMostRedirects = 5;

// No proxy can reach this machine's own loopback addresses.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    // A star exempts every host from the proxy only while it stands alone, so nothing is put
    // before it.
    if (listed && std::string_view(listed) == "*") return listed;
    return std::string("localhost,127.0.0.1,::1,") + (listed ? listed : "");
}

}  // namespace

struct CurlHttp::Transfer {
    explicit Transfer(CURLM* owner) : multi(owner) {}
    ~Transfer() {
        // The easy handle must leave the multi handle before it is freed.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    // Fewer bytes than it was given stops the transfer.
    static size_t Append(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        std::string& body = transfer.request->body;
        // A body of exactly `longest` bytes still fits. This stops one whose size was not
        // announced beforehand.
        if (body.size() + count > transfer.longest) {
            transfer.request->too_long = true;
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::shared_ptr<WebRequest> request = std::make_shared<WebRequest>();
    size_t longest = 0;
};

CurlHttp::CurlHttp() : multi_(curl_multi_init()) {}

CurlHttp::~CurlHttp() {
    // Each transfer detaches itself from the multi handle, so they must go while it still exists.
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

std::shared_ptr<const WebRequest> CurlHttp::Get(const std::string& url, size_t longest) {
    // libcurl keeps this object's address for Append, which holds because a list never moves its
    // elements.
    Transfer& transfer = transfers_.emplace_back(multi_);
    transfer.longest = longest;
    // libcurl copies the strings it is given, so the temporary list of hosts need not outlive its
    // call.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.easy, option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, kSilentSeconds);
    // A body whose announced size is too long is not begun.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(longest));
    set(CURLOPT_WRITEFUNCTION, &Transfer::Append);
    set(CURLOPT_WRITEDATA, &transfer);
    curl_multi_add_handle(multi_, transfer.easy);
    return transfer.request;
}

void CurlHttp::Poll(std::chrono::milliseconds patience) {
    if (!Busy()) return;
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* news = curl_multi_info_read(multi_, &count)) {
        const auto transfer = std::ranges::find(transfers_, news->easy_handle, &Transfer::easy);
        WebRequest& request = *transfer->request;
        request.done = true;
        if (news->data.result == CURLE_FILESIZE_EXCEEDED) request.too_long = true;
        if (news->data.result != CURLE_OK) {
            request.error = curl_easy_strerror(news->data.result);
            // Once done, a request has either a whole body or an error and no body.
            request.body.clear();
        }
        // This frees the easy handle, after which `news` must not be read, so it comes last.
        transfers_.erase(transfer);
    }
}

bool CurlHttp::Busy() const { return !transfers_.empty(); }

}  // namespace ostrevan::platform
