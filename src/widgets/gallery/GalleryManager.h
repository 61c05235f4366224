#pragma once
#include <string>

#include "engine/frame/GameManager.h"

namespace hoshi {

// The controller of "WidgetGallery", the scene where every puzzle widget can be tried in
// its own zoom view before a stage uses it. It is the common stage controller (a tap on a
// gallery button opens the zoom view of that name) with one operation more for the scene to
// bind: Talk, which opens a dialogue event of the scene at its first line.
class GalleryManager : public GameManager {
public:
    static void Describe(platform::TypeBuilder<GalleryManager>& t);

    void Talk(const std::string& event_name);
};

}  // namespace hoshi
