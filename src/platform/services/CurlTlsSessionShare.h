#pragma once

#include <curl/curl.h>

namespace velquin {

// A curl share handle holding the TLS sessions of every easy handle attached to it, so that a new
// connection to a host resumes the session of an earlier one instead of a full handshake. Easy
// handles must be cleaned up or detached before it goes. Used on one thread only, so it needs no
// lock callbacks.
class CurlTlsSessionShare {
public:
    CurlTlsSessionShare();
    ~CurlTlsSessionShare();
    CurlTlsSessionShare(const CurlTlsSessionShare&) = delete;
    CurlTlsSessionShare& operator=(const CurlTlsSessionShare&) = delete;

    // Null when curl could not make one; easy handles then keep sessions of their own.
    CURLSH* handle() const { return share_; }

private:
    CURLSH* const share_;
};

} // namespace velquin
