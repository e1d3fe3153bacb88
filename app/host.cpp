#include "app/host.h"

namespace app {

int runHost(int, char**) { return 0; }

}  // namespace app
