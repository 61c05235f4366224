#pragma once
#include <string>

#include "engine/frame/GameManager.h"

namespace hoshi {

// The controller of "WidgetGallery", the scene where every puzzle widget can be tried in
// its own zoom view before a stage uses it. It is the common stage controller (a tap on a
// gallery button opens the zoom view of that name) with one operation more for the scene to
// bind: Talk, which opens a dialogue event of the scene at its first line.
//
// The frame sets its managers up by itself only in scenes named as stages or stories, so
// the gallery sets them up in its own Awake. Outside a stage the common start leaves the
// screen blocked for a story to play; the gallery has none, so its start lifts the blocker
// and brings the bars in.
class GalleryManager : public GameManager {
public:
    static void Describe(platform::TypeBuilder<GalleryManager>& t);

    void Awake() override;
    platform::Routine StartAsync() override;

    void Talk(const std::string& event_name);
};

}  // namespace hoshi
