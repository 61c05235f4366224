#include "widgets/gallery/GalleryManager.h"

namespace hoshi {

void GalleryManager::Describe(platform::TypeBuilder<GalleryManager>& t) {
    t.base<GameManager>();
    t.op("Talk", &GalleryManager::Talk);
}

void GalleryManager::Talk(const std::string& event_name) { TextShow(event_name, 0, true); }

}  // namespace hoshi
