/*
 * Writes lines to stderr under one mutex and remembers the texts given to warnOnce(), so that
 * repeats stay silent until forgetWarnings().
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {

namespace {
std::mutex warnMutex;
std::set<std::string> warned;
}  // namespace

void warn(const std::string& message) {
    std::lock_guard lock(warnMutex);
    std::fprintf(stderr, "warning: %s\n", message.c_str());
}

void note(const std::string& message) {
    std::lock_guard lock(warnMutex);
    std::fprintf(stderr, "%s\n", message.c_str());
}

void forgetWarnings() {
    std::lock_guard lock(warnMutex);
    warned.clear();
}

void warnOnce(const std::string& message) {
    {
        // This lock must end before warn() takes the same mutex, which is not recursive.
        std::lock_guard lock(warnMutex);
        if (!warned.insert(message).second) return;
    }
    warn(message);
}

}  // namespace engine
