/*
 * Builds the SDL_mixer function table in a function-local static; if that throws, the next call
 * tries again.
 */
#include "platform/native/SdlMixerApi.h"

namespace hoshi::platform::native {

const SdlMixerApi& SdlMixer() {
    static const NativeApi<SdlMixerApi> api(kSdlMixerLibrary, [](const NativeLibrary& library, SdlMixerApi& api) {
        HOSHI_SDL_MIXER_API(HOSHI_NATIVE_RESOLVE)
    });
    return api.Get();
}

}  // namespace hoshi::platform::native
