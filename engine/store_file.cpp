#include "engine/store_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/log.h"
#include "engine/number_text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::atomic<SettingsStore::SaveHook> saveHook{nullptr};

void reach(SettingsStore::SaveStep step) {
    if (SettingsStore::SaveHook hook = saveHook.load()) hook(step);
}

// The game's store is about a kilobyte; a file of gigabytes given as the store is damaged, and
// reading it whole would take all the memory there is.
constexpr size_t kMaxStoreBytes = 1 << 20;

// The file's bytes; nothing when it cannot be read or is larger than kMaxStoreBytes (tooLarge).
std::optional<std::string> readWholeFile(const fs::path& path, bool& tooLarge) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        tooLarge = text.size() > kMaxStoreBytes;
        if (tooLarge) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return text;
}

// Only a regular file (or none yet) is ever read, moved aside or replaced: a folder or a device
// given as the store is left exactly as it is.
bool isRegularOrMissing(const fs::path& path) {
    std::error_code ec;
    auto status = fs::status(path, ec);
    return status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular;
}

bool existsOrDangles(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// "settings.dat.corrupt", then ".corrupt.1", ".corrupt.2": an earlier kept file is never replaced.
fs::path freeCorruptName(const fs::path& path) {
    fs::path kept = path;
    kept += ".corrupt";
    for (int n = 1; existsOrDangles(kept); ++n) {
        kept = path;
        kept += ".corrupt." + std::to_string(n);
    }
    return kept;
}

// Reads errno before building the message, which may allocate.
[[noreturn]] void throwErrno(const char* action, const fs::path& path) {
    int error = errno;
    throw std::system_error(error, std::generic_category(), std::string(action) + ' ' + quote(path));
}

class FileDescriptor {
public:
    FileDescriptor(const fs::path& path, int flags, const char* action)
        : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (fd_ < 0) throwErrno(action, path);
    }
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    void writeAll(std::string_view data, const fs::path& path) {
        while (!data.empty()) {
            ssize_t n = ::write(fd_, data.data(), data.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throwErrno("writing", path);
            data.remove_prefix(static_cast<size_t>(n));
        }
    }
    void sync(const fs::path& path) {
        if (::fsync(fd_) != 0) throwErrno("syncing", path);
    }
    void close(const fs::path& path) {
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) throwErrno("closing", path);
    }

private:
    int fd_;
};

// Each save writes a temporary of its own beside the target, "settings.dat.tmp-PID-N": what someone
// else left at a name (a link, a folder) is never written through and cannot stop the saves, and
// what a kill leaves is known at the next start as a leftover. "settings.dat.tmp" was the one
// name of earlier builds.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kOldTemporary = ".tmp";

fs::path temporaryName(const fs::path& target, unsigned number) {
    fs::path temp = target;
    temp += std::string(kTemporaryMark) + std::to_string(::getpid()) + '-' + std::to_string(number);
    return temp;
}

bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::regular;
}

// A new file at a name no one else holds: O_EXCL and O_NOFOLLOW never open what is there, a link
// or a file. A regular file at this process's own name is a leftover of an earlier run that had
// the same process id, and goes; anything else there is someone else's, and the next name is taken.
FileDescriptor createTemporary(const fs::path& target, fs::path& created) {
    static std::atomic<unsigned> next{0};
    for (int tries = 0; tries < 100; ++tries) {
        fs::path temp = temporaryName(target, next++);
        for (int again = 0; again < 2; ++again) {
            int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd >= 0) {
                created = temp;
                return FileDescriptor(fd);
            }
            if (errno != EEXIST) throwErrno("creating a temporary beside", target);
            if (!isRegularFile(temp) || ::unlink(temp.c_str()) != 0) break;
        }
        warnOnce("settings temporary " + quote(temp) + " is not the game's; left it as it is and took another name");
    }
    errno = EEXIST;
    throwErrno("finding a free temporary name beside", target);
}

// The process id in a temporary's name, or 0 for the name of earlier builds.
std::optional<long> temporaryOwner(const std::string& name, const std::string& target) {
    if (name == target + std::string(kOldTemporary)) return 0;
    std::string prefix = target + std::string(kTemporaryMark);
    if (!name.starts_with(prefix)) return std::nullopt;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !parseInteger<unsigned>(rest.substr(dash + 1))) return std::nullopt;
    return parseInteger<long>(rest.substr(0, dash));
}

// Temporaries that saves cut short left beside the target: regular files only (a link or a folder
// at such a name is someone else's), and none of this process's, whose saves may be under way.
void removeLeftoverTemporaries(const fs::path& target) {
    fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::optional<long> owner = temporaryOwner(it->path().filename().string(), target.filename().string());
        if (owner && *owner != ::getpid() && isRegularFile(it->path())) ::unlink(it->path().c_str());
    }
}

// Temporary file, fsync, rename over the target, fsync the directory: a crash at any instant
// leaves either the old file or the new one, never a mix.
void replaceAtomically(const fs::path& target, const std::string& text) {
    using Step = SettingsStore::SaveStep;
    fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::create_directories(dir);
    fs::path temp;
    try {
        reach(Step::CreateTemporary);
        FileDescriptor file = createTemporary(target, temp);
        // Errors name the store, not the temporary, whose name changes from save to save.
        reach(Step::Write);
        file.writeAll(text, target);
        reach(Step::SyncFile);
        file.sync(target);
        reach(Step::Close);
        file.close(target);
        reach(Step::Rename);
        if (std::rename(temp.c_str(), target.c_str()) != 0) throwErrno("renaming a temporary to", target);
    } catch (...) {
        if (!temp.empty()) ::unlink(temp.c_str());
        throw;
    }
    reach(Step::SyncDirectory);
    FileDescriptor directory(dir, O_RDONLY | O_DIRECTORY, "opening");
    directory.sync(dir);
    reach(Step::Saved);
}

// The desktop's medium: a regular file, replaced atomically by each save.
class FileMedium final : public StoreMedium {
public:
    explicit FileMedium(fs::path path) : path_(storeFileAt(std::move(path))) {}

    Found read() override {
        if (!isRegularOrMissing(path_)) {
            warn("settings file " + quote(path_) + " is not a regular file; left it as it is and started with "
                 "empty settings, which are not saved");
            return {};
        }
        removeLeftoverTemporaries(path_);
        if (!existsOrDangles(path_)) return {};
        bool tooLarge = false;
        std::optional<std::string> text = readWholeFile(path_, tooLarge);
        if (!text) return {Found::State::Unreadable, {}, tooLarge ? "it is larger than 1 MiB" : ""};
        return {Found::State::Bytes, std::move(*text)};
    }

    void keepAside(const std::string& reason) override {
        fs::path kept = freeCorruptName(path_);
        std::error_code ec;
        fs::rename(path_, kept, ec);
        if (ec) {
            warn("settings file " + quote(path_) + " is unusable (" + reason + ") and could not be moved aside (" +
                 ec.message() + "); starting with empty settings, the next save replaces it");
        } else {
            warn("settings file " + quote(path_) + " is unusable (" + reason + "); kept it as " + quote(kept) +
                 " and started with empty settings");
        }
    }

    void save(std::string bytes, Saved saved) override { saved(write(bytes)); }
    bool blocking() const override { return true; }
    fs::path location() const override { return path_; }

private:
    bool write(const std::string& bytes) {
        if (!isRegularOrMissing(path_)) return failed(quote(path_) + " is not a regular file");
        try {
            replaceAtomically(path_, bytes);
            failure_.clear();
            return true;
        } catch (const std::exception& e) {
            return failed(e.what());
        }
    }

    // Said once for saves that keep failing the same way (the store tries again by itself), and
    // again when the reason changes or after a save worked.
    bool failed(const std::string& why) {
        if (why != failure_) warn("settings not saved: " + why);
        failure_ = why;
        return false;
    }

    fs::path path_;
    std::string failure_;  // why the last save failed; empty after one that worked
};

}  // namespace

// A symlinked store is written through to its target, not replaced by a file of its own.
fs::path storeFileAt(fs::path path) {
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hops) {
        fs::path target = fs::read_symlink(path, ec);
        if (ec) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

std::unique_ptr<StoreMedium> createFileMedium(fs::path path) { return std::make_unique<FileMedium>(std::move(path)); }

void setFileSaveHook(SettingsStore::SaveHook hook) { saveHook = hook; }

}  // namespace engine
