// One running copy of the game per save on the desktop: an advisory lock (flock) on a file beside
// the store, "settings.dat.lock", held for the process's life. The system lets it go when the
// process ends, however it ends, so a crash leaves no stale lock.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace app {

class SaveLock {
public:
    // The lock of the save at store (its links followed, so two names of one save are one save).
    // Null, with error saying so, when another process holds it. A lock file that cannot be made
    // (a folder that takes no files) is warned about and the game plays unlocked.
    static std::unique_ptr<SaveLock> take(const std::filesystem::path& store, std::string& error);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    static std::filesystem::path lockFileOf(const std::filesystem::path& store);

private:
    explicit SaveLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace app
