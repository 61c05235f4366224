/*
 * Ties the two toggles to the stored sound choices. Start copies the store into the toggles; after
 * that each change slot copies its toggle back into the store when the two differ, then rewrites
 * both captions.
 */
#include "sound/SoundToggles.h"

#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "sound/SoundManager.h"
#include "sound/SoundSettings.h"

namespace hoshi {

void SoundToggles::Describe(platform::TypeBuilder<SoundToggles>& t) {
    t.field("se", &SoundToggles::se);
    t.field("bgm", &SoundToggles::bgm);
    t.field("se_caption", &SoundToggles::se_caption);
    t.field("bgm_caption", &SoundToggles::bgm_caption);
    t.op("ChangeSE", &SoundToggles::ChangeSE);
    t.op("ChangeBGM", &SoundToggles::ChangeBGM);
}

void SoundToggles::Start() {
    if (se) se->Set(SoundSettings::EffectsOn());
    if (bgm) bgm->Set(SoundSettings::MusicOn());
    ShowCaptions();
}

// Comparing with the stored choice makes a call without a real change harmless: nothing is stored
// and no cue is requested. The choice is applied before the cue is requested, so the request
// already falls under the new setting.
void SoundToggles::ChangeSE() {
    if (se && se->value != SoundSettings::EffectsOn()) {
        SoundSettings::SetEffectsOn(se->value);
        SoundManager::Instance().playSE("select");
    }
    ShowCaptions();
}

// The cue is an effect, so the effects switch governs it and not the music switch changed here.
void SoundToggles::ChangeBGM() {
    if (bgm && bgm->value != SoundSettings::MusicOn()) {
        SoundSettings::SetMusicOn(bgm->value);
        SoundManager::Instance().playSE("select");
    }
    ShowCaptions();
}

void SoundToggles::ShowCaptions() {
    // A missing toggle reads as off.
    const auto state = [](const platform::Toggle* toggle) { return toggle && toggle->value ? "オン" : "オフ"; };
    if (se_caption) se_caption->text = std::string("効果音：") + state(se);
    if (bgm_caption) bgm_caption->text = std::string("音楽：") + state(bgm);
}

}  // namespace hoshi
