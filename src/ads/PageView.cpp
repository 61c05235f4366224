/*
 * Load ends any running fetch and starts a new one, whose result reaches the owner through
 * on_finished or on_error; set these before calling Load, which may report an error before it
 * returns.
 */
#include "ads/PageView.h"

#include "platform/http/HttpClient.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace hoshi {

PageView& PageView::AttachTo(platform::SceneObject& element) {
    if (auto* view = element.GetComponent<PageViewStandIn>()) return *view;
    return *element.AddComponent<PageViewStandIn>();
}

bool PageViewStandIn::Load(const std::string& address) {
    Stop();
    platform::HttpClient* client = platform::HttpClient::Current();
    if (!client) {
        if (on_error) on_error(0, "no HTTP client in this run");
        return false;
    }
    if (auto* label = Object()->GetComponent<platform::Label>()) label->text = platform::HttpClient::Printable(address);
    load_ = StartRoutine(Fetch(address));
    return true;
}

void PageViewStandIn::Stop() { StopRoutine(load_); }

void PageViewStandIn::Show(float) { Object()->SetActive(true); }

// The address is taken by value: the routine goes on after Load has returned, when a reference
// could dangle.
platform::Routine PageViewStandIn::Fetch(std::string address) {
    auto request = platform::HttpClient::Current()->Get(address);
    co_await request;
    if (request->Error().empty()) {
        if (on_finished) on_finished();
    } else if (on_error) {
        // A failure with a status below 400 is reported as code 0, while a 404 keeps its number.
        on_error(request->Status() >= 400 ? request->Status() : 0, request->Error());
    }
}

}  // namespace hoshi
