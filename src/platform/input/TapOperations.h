#pragma once
#include <string>
#include <string_view>

namespace hoshi::platform {

// Implemented by components that call operations when their object is tapped (a button's
// click slot, a tap relay, an item slot), so the play driver can find "whatever tap invokes
// OP" without knowing each kind. `arg` null: any argument; otherwise the argument's text as a
// play script writes it (OpArg::Text). EventSlot::Calls answers this for one slot.
class TapOperations {
public:
    virtual ~TapOperations() = default;
    virtual bool InvokesOnTap(std::string_view op, const std::string* arg) const = 0;
};

}  // namespace hoshi::platform
