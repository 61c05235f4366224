/*
 * Sets up a scene test's content and load counter, then answers whether a cue still sounds by
 * searching the silent backend's call log backwards.
 */
#include "scenes/FrontFixture.h"

#include <algorithm>

namespace hoshi::test {

using namespace platform;

FrontFixture::FrontFixture() {
    content.Write("text/オープニングセリフ.json", ReadRepoContent("text/オープニングセリフ.json"));
    // The covers the title, the select and the opening place for their scene changes.
    for (const char* prefab : {"prefabs/CameraFade.json", "prefabs/FadeManager.json"})
        content.Write(prefab, ReadRepoContent(prefab));
    engine.Scenes().OnSceneLoaded(&load_listener_, [this](const std::string&, LoadMode) { ++loads; });
}

void FrontFixture::LoadRepoScene(const std::string& name) {
    Load(name, ReadRepoContent("scenes/" + name + ".json"));
    // The listener counts the fixture's own load too, so tests start from zero.
    loads = 0;
}

bool FrontFixture::Sounding(const std::string& cue) const {
    const auto& calls = silent->Calls();
    // The surrounding spaces keep "bgm" from matching "bgm_op".
    const std::string needle = " " + cue + " loop=";
    auto play = std::find_if(calls.rbegin(), calls.rend(), [&](const std::string& c) {
        return c.rfind("play ", 0) == 0 && c.find(needle) != std::string::npos;
    });
    if (play == calls.rend()) return false;
    // "play 2 bgm loop=" yields "2", the text between offset 5 and the next space.
    const std::string channel = play->substr(5, play->find(' ', 5) - 5);
    // Searches only calls newer than that start; getting `play` back means no stop was found.
    return std::find(calls.rbegin(), play, "stop " + channel) == play;
}

}  // namespace hoshi::test
