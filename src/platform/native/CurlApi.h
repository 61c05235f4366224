#pragma once
#include <curl/curl.h>

#include "platform/native/NativeLibrary.h"

namespace hoshi::platform::native {

// The libcurl functions the engine layer calls. curl_easy_setopt through the table is not
// type-checked by curl's macros: pass longs as long, callbacks with curl's exact signatures.
#define HOSHI_CURL_API(X)                                                                           \
    X(curl_, global_init) X(curl_, easy_init) X(curl_, easy_cleanup) X(curl_, easy_setopt)         \
    X(curl_, easy_getinfo) X(curl_, easy_strerror) X(curl_, free) X(curl_, slist_append)           \
    X(curl_, slist_free_all) X(curl_, multi_init) X(curl_, multi_cleanup) X(curl_, multi_add_handle) \
    X(curl_, multi_remove_handle) X(curl_, multi_perform) X(curl_, multi_wait)                     \
    X(curl_, multi_timeout) X(curl_, multi_info_read) X(curl_, multi_strerror) X(curl_, url)       \
    X(curl_, url_cleanup) X(curl_, url_set) X(curl_, url_get) X(curl_, url_strerror)

struct CurlApi {
    HOSHI_CURL_API(HOSHI_NATIVE_MEMBER)
};

inline constexpr const char* kCurlLibrary = "libcurl.so.4";

// libcurl, opened at the first request, with its global set-up done once then; throws
// NativeLibraryError when it is missing.
const CurlApi& Curl();

}  // namespace hoshi::platform::native
