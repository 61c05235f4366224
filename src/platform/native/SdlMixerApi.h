#pragma once
#include <SDL_mixer.h>

#include "platform/native/NativeLibrary.h"

namespace hoshi::platform::native {

// The SDL_mixer functions the engine layer calls; its errors are read with Sdl().GetError.
#define HOSHI_SDL_MIXER_API(X)                                                                    \
    X(Mix_, Init) X(Mix_, Quit) X(Mix_, OpenAudio) X(Mix_, CloseAudio) X(Mix_, AllocateChannels) \
    X(Mix_, LoadWAV) X(Mix_, FreeChunk) X(Mix_, PlayChannel) X(Mix_, HaltChannel)        \
    X(Mix_, Pause) X(Mix_, Resume) X(Mix_, Volume)

struct SdlMixerApi {
    HOSHI_SDL_MIXER_API(HOSHI_NATIVE_MEMBER)
};

inline constexpr const char* kSdlMixerLibrary = "libSDL2_mixer-2.0.so.0";

// SDL_mixer, opened when the window's sound starts; throws NativeLibraryError when it is
// missing.
const SdlMixerApi& SdlMixer();

}  // namespace hoshi::platform::native
