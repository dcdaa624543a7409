#pragma once

#include <chrono>
#include <list>

#include "engine/services/http.h"

namespace ostrevan::platform {

// Downloads on libcurl, with certificates checked. All the work is done inside Poll.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::shared_ptr<const WebRequest> Get(const std::string& url, std::size_t longest) override;

    // Moves the downloads on, first waiting up to `patience` for one of them to have news.
    void Poll(std::chrono::milliseconds patience = {});
    bool Busy() const;

private:
    struct Transfer;

    void* multi_;
    std::list<Transfer> transfers_;
};

}  // namespace ostrevan::platform
