#include "platform/services/CurlEasyHandlePool.h"

namespace velquin {

CurlEasyHandlePool::~CurlEasyHandlePool() {
    for (CURL* easy : idle_) {
        curl_easy_cleanup(easy);
    }
}

CURL* CurlEasyHandlePool::take() {
    CURL* easy = nullptr;
    if (idle_.empty()) {
        easy = curl_easy_init();
    } else {
        easy = idle_.back();
        idle_.pop_back();
    }
    if (easy != nullptr) {
        curl_easy_setopt(easy, CURLOPT_SHARE, share_);
    }
    return easy;
}

void CurlEasyHandlePool::giveBack(CURL* easy) {
    if (easy == nullptr) {
        return;
    }
    if (idle_.size() >= maxIdle) {
        curl_easy_cleanup(easy);
        return;
    }
    curl_easy_reset(easy);
    idle_.push_back(easy);
}

} // namespace velquin
