#include "platform/native/CurlApi.h"

namespace hoshi::platform::native {

const CurlApi& Curl() {
    static const NativeApi<CurlApi> api(kCurlLibrary, [](const NativeLibrary& library, CurlApi& api) {
        HOSHI_CURL_API(HOSHI_NATIVE_RESOLVE)
        // Before any other curl call, and once: it is not thread-safe against other curl calls.
        api.global_init(CURL_GLOBAL_DEFAULT);
    });
    return api.Get();
}

}  // namespace hoshi::platform::native
