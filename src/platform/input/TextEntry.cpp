/*
 * Keeps one process-wide keyboard focus as an entry pointer beside a tracked owner, so an entry
 * whose owner has gone reads as null instead of dangling.
 */
#include "platform/input/TextEntry.h"

namespace hoshi::platform {
namespace {

struct Focused {
    TextEntry* entry = nullptr;
    Ref<Tracked> owner;
};

Focused& Current() {
    static Focused focused;
    return focused;
}

}  // namespace

TextEntry* TextEntry::Focus() { return Current().owner ? Current().entry : nullptr; }

void TextEntry::SetFocus(TextEntry* entry, Tracked* owner) {
    Current().entry = entry && owner ? entry : nullptr;
    Current().owner = entry ? owner : nullptr;
}

}  // namespace hoshi::platform
