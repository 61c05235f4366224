#pragma once

namespace hoshi {

// Registers every component type, record and enum of the engine layer and the game with the
// type registry. The one list; call once before loading content.
void RegisterAllTypes();

}  // namespace hoshi
