// Runs another program (or this one) to its end, for figures that need a fresh process.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Runs argv[0] with those arguments and extra "NAME=VALUE" environment entries; its standard
// output goes to out when given (else it is dropped), and firstOutputSeconds gets the wall time
// from its start to the first byte it wrote there. True when it exits with status 0 (and, when
// firstOutputSeconds is given, wrote something).
bool RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
              std::string* out = nullptr, double* firstOutputSeconds = nullptr);

}  // namespace bench
