#pragma once
#include "engine/frame/GameManager.h"

namespace hoshi {

// The controller of the test stage "Stage00": no puzzle of its own, the template of the
// stage controllers. After the common start-up it shows the move buttons.
class Manager00 : public GameManager {
public:
    static void Describe(platform::TypeBuilder<Manager00>& t);

    platform::Routine StartAsync() override;
    // Gives the item "duck" and opens its zoom view.
    void GetDummy();
};

}  // namespace hoshi
