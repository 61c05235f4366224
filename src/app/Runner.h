#pragma once

namespace hoshi {

// The command line of `hoshifuru`: the window, or a headless run of a scene or a play script.
int RunMain(int argc, char** argv);

}  // namespace hoshi
