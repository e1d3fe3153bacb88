/*
 * Keeps two running copies of the game off one save by an exclusive flock on a file beside it.
 * take() returns null only when another holder has the lock; if locking itself fails, it warns and
 * returns an object without a descriptor, so the game can still be played.
 */
#include "app/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/log.h"
#include "engine/store_file.h"

namespace app {

namespace fs = std::filesystem;

fs::path SaveLock::lockFileOf(const fs::path& store) {
    fs::path lock = engine::storeFileAt(store);
    // Appends to the file name with no separator: settings.dat becomes settings.dat.lock.
    lock += ".lock";
    return lock;
}

std::unique_ptr<SaveLock> SaveLock::take(const fs::path& store, std::string& error) {
    const fs::path lock = lockFileOf(store);
    std::error_code ec;
    if (lock.has_parent_path()) fs::create_directories(lock.parent_path(), ec);
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::warn("cannot lock the save " + engine::quote(store) + " (" + engine::quote(lock) + ": " +
                     std::strerror(errno) + "); another copy of the game could save over this one's");
        return std::unique_ptr<SaveLock>(new SaveLock(-1));
    }
    int locked;
    do {
        // LOCK_NB makes a held lock fail at once instead of waiting for the other copy to end.
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return std::unique_ptr<SaveLock>(new SaveLock(fd));
    // Saved first, since close() may change errno.
    int why = errno;
    ::close(fd);
    if (why != EWOULDBLOCK) {
        engine::warn("cannot lock the save " + engine::quote(store) + " (" + std::strerror(why) +
                     "); another copy of the game could save over this one's");
        return std::unique_ptr<SaveLock>(new SaveLock(-1));
    }
    error = "the game is already running with the save " + engine::quote(store) +
            "; close it first (each copy would save over the other's progress)";
    return nullptr;
}

SaveLock::~SaveLock() {
    // Closing the descriptor releases the lock; the file itself stays.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
