#include "platform/services/CurlCaStore.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#include <utility>

namespace velquin {
namespace {

std::string curlDefault(CURL* easy, CURLINFO what) {
    char* value = nullptr;
    if (curl_easy_getinfo(easy, what, &value) != CURLE_OK || value == nullptr) {
        return {};
    }
    return value;
}

} // namespace

CurlCaStore::CurlCaStore(std::string extraBundlePath)
    : extraBundlePath_(std::move(extraBundlePath)) {
    if (CURL* probe = curl_easy_init()) {
        systemBundlePath_ = curlDefault(probe, CURLINFO_CAINFO);
        systemDirectory_ = curlDefault(probe, CURLINFO_CAPATH);
        curl_easy_cleanup(probe);
    }
}

CurlCaStore::~CurlCaStore() {
    X509_STORE_free(store_);
}

void CurlCaStore::applyTo(CURL* easy) {
    if (curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &CurlCaStore::installInto) != CURLE_OK) {
        if (!extraBundlePath_.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, extraBundlePath_.c_str());
        }
        return;
    }
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
    // Curl loads nothing itself; the hook then puts the whole store in place.
    curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
}

CURLcode CurlCaStore::installInto(CURL*, void* sslContext, void* self) {
    X509_STORE* store = static_cast<CurlCaStore*>(self)->store();
    if (store == nullptr || X509_STORE_up_ref(store) != 1) {
        return CURLE_SSL_CACERT_BADFILE;
    }
    SSL_CTX_set_cert_store(static_cast<SSL_CTX*>(sslContext), store);
    return CURLE_OK;
}

x509_store_st* CurlCaStore::store() {
    if (loaded_) {
        return store_;
    }
    loaded_ = true;
    X509_STORE* store = X509_STORE_new();
    if (store == nullptr) {
        return nullptr;
    }
    // What curl trusts by default. A directory is looked into by hash, for the one authority a
    // connection needs and only once, so it is preferred to reading the whole bundle.
    bool systemFound = false;
    if (!systemDirectory_.empty()) {
        systemFound = X509_STORE_load_path(store, systemDirectory_.c_str()) == 1;
    }
    if (!systemFound && !systemBundlePath_.empty()) {
        systemFound = X509_STORE_load_file(store, systemBundlePath_.c_str()) == 1;
    }
    if (!systemFound) {
        X509_STORE_set_default_paths(store);
    }
    const bool extraRead =
        extraBundlePath_.empty() || X509_STORE_load_file(store, extraBundlePath_.c_str()) == 1;
    // A file not found leaves its error queued, where curl would take it for a handshake's.
    ERR_clear_error();
    if (!extraRead) {
        X509_STORE_free(store);
        return nullptr;
    }
    // As curl sets up a store it fills: build chains from trusted authorities first, and let an
    // intermediate authority in the store end a chain.
    X509_STORE_set_flags(store, X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN);
    store_ = store;
    return store_;
}

} // namespace velquin
