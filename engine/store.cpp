#include "engine/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/trace.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Version 2 files end with "end COUNT CHECKSUM", so a file cut at a line boundary is told from a
// whole one; version 1 files, written before that line existed, still load.
constexpr std::string_view kHeader = "island-settings 2";
constexpr std::string_view kLegacyHeader = "island-settings 1";

// Printable ASCII without spaces: anything else would make the file unreadable or the dump cut.
bool isValidKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key) {
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

int floatToInt(float v) {
    // Out-of-range and NaN conversions are undefined behaviour, so saturate instead.
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT_MAX;
    if (v < -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

std::string formatFloat(float v) {
    std::string text = formatShortestFixed(v);
    // Always show a fraction so that 5.0 never reads like the integer 5 ("inf"/"nan" stay).
    if (text.find_first_of(".n") == std::string::npos) text += ".0";
    return text;
}

// Integers only: floats go through parseFloat, which every build can do.
template <typename T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<SettingsStore::Value> parseValue(std::string_view type, std::string_view text) {
    if (type == "bool") {
        if (text == "true") return true;
        if (text == "false") return false;
        return std::nullopt;
    }
    if (type == "int") return parseNumber<int>(text);
    if (type == "float") return parseFloat(text);
    return std::nullopt;
}

// Reads one "TYPE KEY VALUE" line; returns what is wrong with it, or nothing.
std::string parseEntry(std::string_view line, std::map<std::string, SettingsStore::Value>& values) {
    size_t first = line.find(' ');
    size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos) return "expected TYPE KEY VALUE";
    std::string_view type = line.substr(0, first);
    std::string_view key = line.substr(first + 1, second - first - 1);
    std::string_view text = line.substr(second + 1);
    if (type != "bool" && type != "int" && type != "float") return "unknown type";
    if (!isValidKey(key)) return "bad key";
    std::optional<SettingsStore::Value> value = parseValue(type, text);
    if (!value) return "bad " + std::string(type) + " value";
    values[std::string(key)] = *value;
    return {};
}

// FNV-1a: enough to tell a damaged file from a whole one, not a defence against tampering.
uint32_t checksum(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

std::string endLine(size_t count, std::string_view body) {
    char line[64];
    std::snprintf(line, sizeof line, "end %zu %08x\n", count, checksum(body));
    return line;
}

// Splits a version 2 text into its body and its end line and checks that they agree; returns
// what is wrong, or nothing.
std::string checkEndLine(std::string_view text, std::string_view& body, size_t& count) {
    size_t start = text.size() < 2 ? std::string_view::npos : text.rfind('\n', text.size() - 2);
    std::string_view last = start == std::string_view::npos ? std::string_view{} : text.substr(start + 1);
    if (last.substr(0, 4) != "end ") return "it has no end line (cut short)";
    body = text.substr(0, start + 1);
    size_t space = last.find(' ', 4);
    std::optional<size_t> n = space == std::string_view::npos ? std::nullopt : parseNumber<size_t>(last.substr(4, space - 4));
    if (!n) return "its end line is malformed";
    if (endLine(*n, body) != last) return "its checksum does not match (damaged)";
    count = *n;
    return {};
}

// Returns what is wrong with the file, or nothing. Every line must end in a newline, so a file
// cut short is caught even when the cut falls inside a number.
std::string parseSettings(std::string_view text, std::map<std::string, SettingsStore::Value>& values) {
    auto startsWith = [&](std::string_view header) {
        return text.substr(0, header.size() + 1) == std::string(header) + "\n";
    };
    std::string_view body = text;
    size_t count = 0;
    bool legacy = startsWith(kLegacyHeader);
    if (!legacy) {
        if (!startsWith(kHeader)) return "it does not start with \"" + std::string(kHeader) + "\"";
        std::string error = checkEndLine(text, body, count);
        if (!error.empty()) return error;
    }
    body.remove_prefix(kHeader.size() + 1);
    int lineNumber = 2;
    for (; !body.empty(); ++lineNumber) {
        size_t end = body.find('\n');
        if (end == std::string_view::npos) return "line " + std::to_string(lineNumber) + " is cut off";
        std::string error = parseEntry(body.substr(0, end), values);
        if (!error.empty()) return "line " + std::to_string(lineNumber) + ": " + error;
        body.remove_prefix(end + 1);
    }
    if (!legacy && count != static_cast<size_t>(lineNumber - 2)) return "its entry count does not match";
    return {};
}

std::string serialize(const std::map<std::string, SettingsStore::Value>& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) {
        text += SettingsStore::typeName(value) + ' ' + key + ' ' + SettingsStore::formatValue(value) + '\n';
    }
    return text + endLine(values.size(), text);
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

// A symlinked store is written through to its target, not replaced by a file of its own.
fs::path followLinks(fs::path path) {
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hops) {
        fs::path target = fs::read_symlink(path, ec);
        if (ec) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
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

std::atomic<SettingsStore::SaveHook> saveHook{nullptr};
std::atomic<bool> savesInline{false};
std::atomic<std::chrono::milliseconds::rep> firstRetryMs{SettingsStore::kFirstRetry.count()},
    longestRetryMs{SettingsStore::kLongestRetry.count()};

// 0.5 s after the first failed save, doubling to every 8 s.
std::chrono::milliseconds retryDelay(int failures) {
    std::chrono::milliseconds delay(firstRetryMs.load()), longest(longestRetryMs.load());
    for (int n = 1; n < failures && delay < longest; ++n) delay *= 2;
    return std::min(delay, longest);
}

void reach(SettingsStore::SaveStep step) {
    if (SettingsStore::SaveHook hook = saveHook.load()) hook(step);
}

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
    if (dash == std::string_view::npos || !parseNumber<unsigned>(rest.substr(dash + 1))) return std::nullopt;
    return parseNumber<long>(rest.substr(0, dash));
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
    explicit FileMedium(fs::path path) : path_(followLinks(std::move(path))) {}

    Found read() override {
        if (!isRegularOrMissing(path_)) {
            warn("settings file " + quote(path_) + " is not a regular file; left it as it is and started with "
                 "empty settings, which are not saved");
            return {};
        }
        removeLeftoverTemporaries(path_);
        if (!existsOrDangles(path_)) return {};
        std::optional<std::string> text = readWholeFile(path_);
        if (!text) return {Found::State::Unreadable, {}};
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

struct SharedSlot {
    std::mutex mutex;
    std::unique_ptr<SettingsStore> store;
};

// Built on first use, so it is torn down before the logging it may need when its store syncs.
SharedSlot& sharedSlot() {
    static SharedSlot slot;
    return slot;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path path) : SettingsStore(std::make_unique<FileMedium>(std::move(path))) {}

SettingsStore::SettingsStore(std::unique_ptr<StoreMedium> medium)
    : medium_(std::move(medium)), path_(medium_->location()) {
    load();
}

SettingsStore::~SettingsStore() {
    std::thread writer;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        writer = std::move(writer_);
    }
    wake_.notify_all();
    if (writer.joinable()) writer.join();
    // Nothing runs any more, so whatever was set is whole: it is the last snapshot. It goes out
    // even while an earlier save is in flight, which a medium keeps in order.
    {
        std::lock_guard lock(mutex_);
        openSteps_ = 0;
        handToWriter();
    }
    saveLatest(SaveWhen::Last);
}

SettingsStore::Value SettingsStore::lookup(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    // A missing key reads as false, which converts to 0 and 0.0 as well.
    return it == values_.end() ? Value{false} : it->second;
}

std::optional<SettingsStore::Value> SettingsStore::find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool SettingsStore::getBool(const std::string& key) const {
    return std::visit([](auto v) { return v != 0; }, lookup(key));
}

int SettingsStore::getInt(const std::string& key) const {
    return std::visit(
        [](auto v) -> int {
            if constexpr (std::is_same_v<decltype(v), float>) {
                return floatToInt(v);
            } else {
                return static_cast<int>(v);
            }
        },
        lookup(key));
}

float SettingsStore::getFloat(const std::string& key) const {
    return std::visit([](auto v) { return static_cast<float>(v); }, lookup(key));
}

void SettingsStore::setBool(const std::string& key, bool value) { set(key, value); }
void SettingsStore::setInt(const std::string& key, int value) { set(key, value); }
void SettingsStore::setFloat(const std::string& key, float value) { set(key, value); }

void SettingsStore::set(const std::string& key, Value value) {
    // A key with whitespace would make the whole file unreadable on the next start.
    if (!isValidKey(key)) {
        warnOnce("settings key " + quote(key) + " ignored: keys must be printable, without spaces");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        values_[key] = value;
        ++version_;
    }
    if (trace::enabled()) trace::event("store " + key + ' ' + typeName(value) + ' ' + formatValue(value));
}

void SettingsStore::beginStep() {
    std::lock_guard lock(mutex_);
    ++openSteps_;
}

void SettingsStore::endStep() {
    {
        std::lock_guard lock(mutex_);
        --openSteps_;
        handToWriterIfSettled();
    }
    saveOnThisThreadIfDue();
}

SettingsStore::Step::Step() : store_(sharedOrNull()) {
    if (store_) store_->beginStep();
}

SettingsStore::Step::~Step() {
    if (store_) store_->endStep();
}

void SettingsStore::flush() {
    trace::event("flush");
    {
        std::lock_guard lock(mutex_);
        handToWriterIfSettled();
    }
    saveOnThisThreadIfDue();
}

// Without a writer thread (inline saves, a medium that reports back later) the thread that hands
// a snapshot over starts its save.
void SettingsStore::saveOnThisThreadIfDue() {
    if (savesInline || !medium_->blocking()) saveLatest(SaveWhen::Due);
}

void SettingsStore::handToWriterIfSettled() {
    if (openSteps_ == 0) handToWriter();
}

// Called only while no step is open: the contents are whole, so they become the snapshot. The
// writer thread of a blocking medium starts with the first snapshot it is given (a store only
// read, or saving inline, has none).
void SettingsStore::handToWriter() {
    if (version_ == handedVersion_) return;
    snapshot_ = values_;
    handedVersion_ = version_;
    if (stop_ || savesInline || !medium_->blocking()) return;
    if (!writer_.joinable()) writer_ = std::thread([this] { writerLoop(); });
    wake_.notify_one();
}

void SettingsStore::syncNow() {
    {
        std::lock_guard lock(mutex_);
        handToWriterIfSettled();
    }
    saveLatest(SaveWhen::Now);
}

void SettingsStore::waitUntilWritten() {
    if (!medium_->blocking()) return;
    std::unique_lock lock(mutex_);
    uint64_t target = handedVersion_;
    written_.wait(lock, [&] { return settledVersion_ >= target; });
}

bool SettingsStore::waitUntilDurable(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    uint64_t target = handedVersion_;
    return written_.wait_for(lock, timeout, [&] { return writtenVersion_ >= target; });
}

void SettingsStore::writerLoop() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        bool retries = retryPending();
        if (handedVersion_ > settledVersion_ || (retries && Clock::now() >= retryAt_)) {
            lock.unlock();
            saveLatest(SaveWhen::Due);
            lock.lock();
        } else if (retries) {
            wake_.wait_until(lock, retryAt_);
        } else {
            wake_.wait(lock);
        }
    }
}

bool SettingsStore::retryPending() const { return failedSaves_ > 0 && handedVersion_ > writtenVersion_; }

// A snapshot whose save failed waits out its back-off; a newer one is tried at once.
bool SettingsStore::backingOff() const {
    return retryPending() && handedVersion_ == settledVersion_ && Clock::now() < retryAt_;
}

// On a blocking medium the snapshot is taken under the file lock, so saves reach the disk in
// version order and a slower save of an older snapshot can never land after a newer one. On
// another, one save is in flight at a time and the latest snapshot follows when it reports back.
void SettingsStore::saveLatest(SaveWhen when) {
    std::unique_lock fileLock(fileMutex_, std::defer_lock);
    if (medium_->blocking()) fileLock.lock();
    std::unique_lock lock(mutex_);
    if (handedVersion_ == writtenVersion_ || (saving_ && when != SaveWhen::Last)) return;
    if (when == SaveWhen::Due && backingOff()) return;
    std::map<std::string, Value> snapshot = snapshot_;
    uint64_t version = handedVersion_;
    saving_ = true;
    lock.unlock();
    medium_->save(serialize(snapshot), [this, version](bool durable) { saveEnded(version, durable); });
}

void SettingsStore::saveEnded(uint64_t version, bool durable) {
    if (durable) trace::event("saved");
    bool newerWaits = false;
    int recovered = 0;
    {
        std::lock_guard lock(mutex_);
        settledVersion_ = std::max(settledVersion_, version);
        saving_ = false;
        newerWaits = !medium_->blocking() && handedVersion_ > version;
        if (durable) {
            writtenVersion_ = std::max(writtenVersion_, version);
            recovered = std::exchange(failedSaves_, 0);
        } else {
            ++failedSaves_;
            retryAt_ = Clock::now() + retryDelay(failedSaves_);
        }
    }
    if (recovered > 0) {
        note("settings saved again to " + quote(path_) + " after " + std::to_string(recovered) +
             (recovered == 1 ? " failed try" : " failed tries"));
    }
    written_.notify_all();
    if (!durable) wake_.notify_all();
    if (newerWaits) saveLatest(SaveWhen::Due);
}

void SettingsStore::load() {
    StoreMedium::Found found = medium_->read();
    if (found.state == StoreMedium::Found::State::Nothing) return;
    std::string error = found.state == StoreMedium::Found::State::Unreadable ? "it cannot be read"
                                                                             : parseSettings(found.bytes, values_);
    if (error.empty()) return;
    values_.clear();
    recovered_ = true;
    medium_->keepAside(error);
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
    std::lock_guard lock(mutex_);
    std::vector<Entry> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) result.push_back({key, value});
    return result;
}

std::string SettingsStore::typeName(const Value& v) {
    static constexpr const char* names[] = {"bool", "int", "float"};
    return names[v.index()];
}

std::string SettingsStore::formatValue(const Value& v) {
    return std::visit(
        [](auto x) -> std::string {
            using T = decltype(x);
            if constexpr (std::is_same_v<T, bool>) {
                return x ? "true" : "false";
            } else if constexpr (std::is_same_v<T, int>) {
                return std::to_string(x);
            } else {
                return formatFloat(x);
            }
        },
        v);
}

SettingsStore& SettingsStore::shared() {
    SharedSlot& slot = sharedSlot();
    std::lock_guard lock(slot.mutex);
    if (!slot.store) {
        std::fprintf(stderr, "fatal: SettingsStore::shared() called but no settings store is installed\n");
        std::abort();
    }
    return *slot.store;
}

void SettingsStore::install(std::unique_ptr<SettingsStore> store) {
    SharedSlot& slot = sharedSlot();
    {
        std::lock_guard lock(slot.mutex);
        slot.store.swap(store);
    }
    // The previous store now sits in `store`; destroying it outside the lock syncs it to disk.
}

SettingsStore* SettingsStore::sharedOrNull() {
    SharedSlot& slot = sharedSlot();
    std::lock_guard lock(slot.mutex);
    return slot.store.get();
}

void SettingsStore::setSaveHook(SaveHook hook, bool inlineSaves) {
    saveHook = hook;
    savesInline = inlineSaves;
}

void SettingsStore::setRetryDelays(std::chrono::milliseconds first, std::chrono::milliseconds longest) {
    firstRetryMs = first.count();
    longestRetryMs = longest.count();
}

bool SettingsStore::installed() {
    SharedSlot& slot = sharedSlot();
    std::lock_guard lock(slot.mutex);
    return static_cast<bool>(slot.store);
}

}  // namespace engine
