#pragma once

#include <curl/curl.h>
#include <string>

struct x509_store_st;

namespace velquin {

// The certificate authorities that every TLS connection of one session trusts: the system's, as
// this machine's curl finds them, plus an optional bundle of extra ones. Each is read from disk
// once, the first time a connection needs it, and the store is handed to each new connection
// through libcurl's SSL context hook; left to itself, a curl with a CA directory configured
// reads its whole bundle anew for every connection. Used on one thread only.
class CurlCaStore {
public:
    explicit CurlCaStore(std::string extraBundlePath);
    ~CurlCaStore();
    CurlCaStore(const CurlCaStore&) = delete;
    CurlCaStore& operator=(const CurlCaStore&) = delete;

    // Makes the connections of `easy` trust this store. When curl's TLS library cannot take it,
    // curl's own CA options stay, with the extra bundle as its file.
    void applyTo(CURL* easy);

private:
    static CURLcode installInto(CURL* easy, void* sslContext, void* self);
    // Null when the extra bundle cannot be read: such a connection must fail, not fall back to
    // fewer authorities than asked for.
    x509_store_st* store();

    const std::string extraBundlePath_;
    std::string systemBundlePath_;
    std::string systemDirectory_;
    x509_store_st* store_ = nullptr;
    bool loaded_ = false;
};

} // namespace velquin
