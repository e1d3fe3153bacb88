// The command line of the desktop host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<uint32_t> seed;
    std::string storePath;
    std::string scriptPath;
    std::string recordPath;
    bool trace = false;
    std::optional<std::string> language;  // --lang: none, the environment's (English headless)
    bool help = false;
    bool version = false;
};

// Parses argv; on a bad argument returns nullopt and sets error to a one-line reason.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
// The usage, naming the program as it was called (island in a build, island-survival installed).
std::string usageText(const std::string& program);

}  // namespace app
