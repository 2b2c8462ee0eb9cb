#include "platform/services/CurlTlsSessionShare.h"

namespace velquin {

CurlTlsSessionShare::CurlTlsSessionShare()
    : share_(curl_share_init()) {
    if (share_ != nullptr) {
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
}

CurlTlsSessionShare::~CurlTlsSessionShare() {
    curl_share_cleanup(share_);
}

} // namespace velquin
