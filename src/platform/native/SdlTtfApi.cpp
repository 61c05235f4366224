/*
 * Loads SDL_ttf into a function table when first asked; later calls return that same table.
 */
#include "platform/native/SdlTtfApi.h"

namespace hoshi::platform::native {

const SdlTtfApi& SdlTtf() {
    static const NativeApi<SdlTtfApi> api(kSdlTtfLibrary, [](const NativeLibrary& library, SdlTtfApi& api) {
        HOSHI_SDL_TTF_API(HOSHI_NATIVE_RESOLVE)
    });
    return api.Get();
}

}  // namespace hoshi::platform::native
