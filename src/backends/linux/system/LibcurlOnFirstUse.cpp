// Stands in for libcurl's functions in the executable and loads libcurl on the first call into
// it. With the TLS, authentication and compression libraries it brings, libcurl is several
// megabytes of resident memory, which a status-bar program idling in the background has no use
// for until it first translates.
#include "backends/linux/system/LazyLibrary.h"

#include <cstdarg>
#include <curl/curl.h>

namespace {

velquin::LazyLibrary& libcurlLibrary() {
    static velquin::LazyLibrary library("libcurl.so.4");
    return library;
}

template <typename Function> Function* libcurl(const char* name) {
    return libcurlLibrary().function<Function>(name);
}

using AnyFunction = void (*)();

// The one argument after an easy or multi option, passed on as the option's type says.
template <typename Result, typename Handle, typename Option>
Result passOption(Result (*set)(Handle*, Option, ...), Handle* handle, Option option,
                  va_list arguments) {
    const int number = static_cast<int>(option);
    if (number < CURLOPTTYPE_OBJECTPOINT) {
        return set(handle, option, va_arg(arguments, long));
    }
    if (number < CURLOPTTYPE_FUNCTIONPOINT || number >= CURLOPTTYPE_BLOB) {
        return set(handle, option, va_arg(arguments, void*));
    }
    if (number < CURLOPTTYPE_OFF_T) {
        return set(handle, option, va_arg(arguments, AnyFunction));
    }
    return set(handle, option, va_arg(arguments, curl_off_t));
}

} // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    static auto* const real = libcurl<decltype(curl_global_init)>("curl_global_init");
    return real(flags);
}

CURL* curl_easy_init() {
    static auto* const real = libcurl<decltype(curl_easy_init)>("curl_easy_init");
    return real();
}

void curl_easy_cleanup(CURL* handle) {
    static auto* const real = libcurl<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    real(handle);
}

void curl_easy_reset(CURL* handle) {
    static auto* const real = libcurl<decltype(curl_easy_reset)>("curl_easy_reset");
    real(handle);
}

CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    static auto* const real = libcurl<decltype(curl_easy_setopt)>("curl_easy_setopt");
    va_list arguments;
    va_start(arguments, option);
    const CURLcode result = passOption(real, handle, option, arguments);
    va_end(arguments);
    return result;
}

CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    static auto* const real = libcurl<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    va_list arguments;
    va_start(arguments, info);
    // Every piece of information is written through a pointer.
    void* const destination = va_arg(arguments, void*);
    va_end(arguments);
    return real(handle, info, destination);
}

const char* curl_easy_strerror(CURLcode code) {
    static auto* const real = libcurl<decltype(curl_easy_strerror)>("curl_easy_strerror");
    return real(code);
}

CURLM* curl_multi_init() {
    static auto* const real = libcurl<decltype(curl_multi_init)>("curl_multi_init");
    return real();
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    static auto* const real = libcurl<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
    return real(multi);
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle) {
    static auto* const real = libcurl<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
    return real(multi, handle);
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle) {
    static auto* const real =
        libcurl<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
    return real(multi, handle);
}

CURLMcode curl_multi_perform(CURLM* multi, int* runningHandles) {
    static auto* const real = libcurl<decltype(curl_multi_perform)>("curl_multi_perform");
    return real(multi, runningHandles);
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd extraDescriptors[], unsigned int extraCount,
                          int timeoutMilliseconds, int* ready) {
    static auto* const real = libcurl<decltype(curl_multi_poll)>("curl_multi_poll");
    return real(multi, extraDescriptors, extraCount, timeoutMilliseconds, ready);
}

CURLMcode curl_multi_wakeup(CURLM* multi) {
    static auto* const real = libcurl<decltype(curl_multi_wakeup)>("curl_multi_wakeup");
    return real(multi);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* messagesLeft) {
    static auto* const real = libcurl<decltype(curl_multi_info_read)>("curl_multi_info_read");
    return real(multi, messagesLeft);
}

CURLMcode curl_multi_setopt(CURLM* multi, CURLMoption option, ...) {
    static auto* const real = libcurl<decltype(curl_multi_setopt)>("curl_multi_setopt");
    va_list arguments;
    va_start(arguments, option);
    const CURLMcode result = passOption(real, multi, option, arguments);
    va_end(arguments);
    return result;
}

CURLSH* curl_share_init() {
    static auto* const real = libcurl<decltype(curl_share_init)>("curl_share_init");
    return real();
}

CURLSHcode curl_share_cleanup(CURLSH* share) {
    static auto* const real = libcurl<decltype(curl_share_cleanup)>("curl_share_cleanup");
    return real(share);
}

CURLSHcode curl_share_setopt(CURLSH* share, CURLSHoption option, ...) {
    static auto* const real = libcurl<decltype(curl_share_setopt)>("curl_share_setopt");
    va_list arguments;
    va_start(arguments, option);
    CURLSHcode result = CURLSHE_BAD_OPTION;
    if (option == CURLSHOPT_SHARE || option == CURLSHOPT_UNSHARE) {
        result = real(share, option, va_arg(arguments, int));
    } else if (option == CURLSHOPT_LOCKFUNC || option == CURLSHOPT_UNLOCKFUNC) {
        result = real(share, option, va_arg(arguments, AnyFunction));
    } else {
        result = real(share, option, va_arg(arguments, void*));
    }
    va_end(arguments);
    return result;
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    static auto* const real = libcurl<decltype(curl_slist_append)>("curl_slist_append");
    return real(list, text);
}

void curl_slist_free_all(curl_slist* list) {
    static auto* const real = libcurl<decltype(curl_slist_free_all)>("curl_slist_free_all");
    real(list);
}

} // extern "C"
