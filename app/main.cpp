/*
 * Runs the desktop host and returns its exit code.
 */
#include "app/host.h"

int main(int argc, char** argv) { return app::runHost(argc, argv); }
