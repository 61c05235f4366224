#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace hoshi {

// Whether a front scene's move to `name` loads a scene: the name holds "Stage" or is one of
// `by_name`, and the game has that scene. Otherwise logs, naming `who`, that the player stays
// where they are, and the caller changes nothing (no fade, no guard).
bool LeadsToScene(std::string_view who, const std::string& name, std::initializer_list<std::string_view> by_name);

}  // namespace hoshi
