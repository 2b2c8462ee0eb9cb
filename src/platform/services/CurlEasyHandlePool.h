#pragma once

#include <cstddef>
#include <curl/curl.h>
#include <vector>

namespace velquin {

// Easy handles kept between transfers, so that a request does not pay for a new handle. A handle
// given back is reset to default options; its connections live in the multi handle and its TLS
// sessions in the share handle, so nothing of a transfer but its result depends on which handle
// it gets. Used on one thread only.
class CurlEasyHandlePool {
public:
    explicit CurlEasyHandlePool(CURLSH* share)
        : share_(share) {}
    ~CurlEasyHandlePool();
    CurlEasyHandlePool(const CurlEasyHandlePool&) = delete;
    CurlEasyHandlePool& operator=(const CurlEasyHandlePool&) = delete;

    // A handle with default options that uses the share handle; null when curl has no memory.
    CURL* take();
    // Takes `easy` back; it must not be in a multi handle. Null is ignored.
    void giveBack(CURL* easy);

private:
    // Enough for the requests of one gesture that overlap; more are closed when they end.
    static constexpr std::size_t maxIdle = 4;

    CURLSH* const share_;
    std::vector<CURL*> idle_;
};

} // namespace velquin
