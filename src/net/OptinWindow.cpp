/*
 * Hands the first button press to `answered`, emptied before the call so that a second press finds
 * nothing.
 */
#include "net/OptinWindow.h"

namespace hoshi {

void OptinWindow::Describe(platform::TypeBuilder<OptinWindow>& t) {
    t.op("Allow", &OptinWindow::Allow);
    t.op("Deny", &OptinWindow::Deny);
}

void OptinWindow::Answer(bool allowed) {
    if (!answered) return;
    auto report = std::move(answered);
    answered = nullptr;
    report(allowed);
}

}  // namespace hoshi
