// The desktop host: command line, window or headless run, and the simulated phone services.
#pragma once

namespace app {

int runHost(int argc, char** argv);

}  // namespace app
