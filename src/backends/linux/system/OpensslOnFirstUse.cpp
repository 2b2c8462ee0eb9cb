// Stands in for the few OpenSSL functions the HTTP session's shared CA store calls, so that
// OpenSSL, over a megabyte of resident memory, is loaded with libcurl on the first request
// rather than at start. They are the same library instances libcurl then uses.
#include "backends/linux/system/LazyLibrary.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

namespace {

// Each library is held once for all its stand-ins: a static inside the templates below would be
// one more per function type.
velquin::LazyLibrary& libcryptoLibrary() {
    static velquin::LazyLibrary library("libcrypto.so.3");
    return library;
}

velquin::LazyLibrary& libsslLibrary() {
    static velquin::LazyLibrary library("libssl.so.3");
    return library;
}

template <typename Function> Function* libcrypto(const char* name) {
    return libcryptoLibrary().function<Function>(name);
}

template <typename Function> Function* libssl(const char* name) {
    return libsslLibrary().function<Function>(name);
}

} // namespace

extern "C" {

void ERR_clear_error() {
    static auto* const real = libcrypto<decltype(ERR_clear_error)>("ERR_clear_error");
    real();
}

X509_STORE* X509_STORE_new() {
    static auto* const real = libcrypto<decltype(X509_STORE_new)>("X509_STORE_new");
    return real();
}

void X509_STORE_free(X509_STORE* store) {
    // Freeing nothing need not load the library.
    if (store == nullptr) {
        return;
    }
    static auto* const real = libcrypto<decltype(X509_STORE_free)>("X509_STORE_free");
    real(store);
}

int X509_STORE_up_ref(X509_STORE* store) {
    static auto* const real = libcrypto<decltype(X509_STORE_up_ref)>("X509_STORE_up_ref");
    return real(store);
}

int X509_STORE_load_file(X509_STORE* store, const char* file) {
    static auto* const real = libcrypto<decltype(X509_STORE_load_file)>("X509_STORE_load_file");
    return real(store, file);
}

int X509_STORE_load_path(X509_STORE* store, const char* path) {
    static auto* const real = libcrypto<decltype(X509_STORE_load_path)>("X509_STORE_load_path");
    return real(store, path);
}

int X509_STORE_set_default_paths(X509_STORE* store) {
    static auto* const real =
        libcrypto<decltype(X509_STORE_set_default_paths)>("X509_STORE_set_default_paths");
    return real(store);
}

int X509_STORE_set_flags(X509_STORE* store, unsigned long flags) {
    static auto* const real = libcrypto<decltype(X509_STORE_set_flags)>("X509_STORE_set_flags");
    return real(store, flags);
}

void SSL_CTX_set_cert_store(SSL_CTX* context, X509_STORE* store) {
    static auto* const real = libssl<decltype(SSL_CTX_set_cert_store)>("SSL_CTX_set_cert_store");
    real(context, store);
}

} // extern "C"
