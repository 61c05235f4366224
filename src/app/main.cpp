/*
 * Hands the command line to RunMain and exits with its result.
 */
#include "app/Runner.h"

int main(int argc, char** argv) { return hoshi::RunMain(argc, argv); }
