// Runs another program (or this one), for figures that need a fresh process.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A program started with those arguments and extra "NAME=VALUE" environment entries, its
// standard output read as it comes; its standard error goes to errorFile when one is given.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
          const std::filesystem::path& errorFile = {});
    // Ends it (SIGTERM) if it still runs, and waits for it.
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // What it writes next on its standard output; empty once it has closed it.
    std::string read();
    // Waits for its end: true when it exited with status 0.
    bool wait();

private:
    pid_t pid_ = 0;
    int out_ = -1;
    bool waited_ = false;
};

// Runs argv[0] to its end, as Child does; its standard output goes to out when given (else it is
// dropped), and firstOutputSeconds gets the wall time from its start to the first byte it wrote
// there. True when it exits with status 0 (and, when firstOutputSeconds is given, wrote something).
bool RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
              std::string* out = nullptr, double* firstOutputSeconds = nullptr);

}  // namespace bench
