// Crash-safe settings store: typed booleans, integers and floats by key, saved whole so that no
// write is lost or torn and no frame waits on I/O. What one game step sets (a frame, a touch, a
// host call-back) is saved together. Where the bytes live is a medium's business: a file written
// by a background thread on the desktop, a record of the page's database in the browser.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace engine {

// Keeps the store's bytes. The store owns the format, its checks and when to save; a medium reads
// the bytes once at start-up, saves whole snapshots and keeps an unusable record aside.
class StoreMedium {
public:
    struct Found {
        enum class State { Nothing, Bytes, Unreadable };
        State state = State::Nothing;
        std::string bytes;
        std::string why = {};  // for Unreadable, when there is more to say than that it cannot be read
    };
    using Saved = std::function<void(bool durable)>;

    virtual ~StoreMedium() = default;
    // What is kept at start-up; Nothing also for a place the medium will not touch, once it has
    // said why.
    virtual Found read() = 0;
    // Moves the record read at start-up to a name no earlier kept record has, and says so in one
    // warning line giving the reason.
    virtual void keepAside(const std::string& reason) = 0;
    // Saves one whole snapshot; saved(true) once it is durable, saved(false) once the save failed
    // and a warning said why (once for failures that repeat: the store tries again by itself). The
    // store has one save in flight at a time, except at its end.
    virtual void save(std::string bytes, Saved saved) = 0;
    // True when save() returns only after saved() was called: the store then saves from a writer
    // thread of its own. Otherwise saved() comes later, from the thread that called save().
    virtual bool blocking() const = 0;
    // Where the record lives, for messages and for hosts reopening it.
    virtual std::filesystem::path location() const = 0;
};

class SettingsStore {
public:
    using Value = std::variant<bool, int, float>;
    struct Entry {
        std::string key;
        Value value;
    };

    // Loads the file at path (a missing file is an empty store). A file that cannot be read or
    // parsed is moved aside next to it, the store starts empty, and one line on stderr says so.
    explicit SettingsStore(std::filesystem::path path);
    // The same on another medium (the browser's).
    explicit SettingsStore(std::unique_ptr<StoreMedium> medium);
    // Saves what is pending (on a blocking medium: and waits for it) and stops the writer.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A key never written reads false, 0 or 0.0; a key of another type reads as converted.
    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    // The value as stored, with its type; nothing for a key never written.
    std::optional<Value> find(const std::string& key) const;

    // Each set is traced ("store KEY TYPE VALUE") and reaches the disk within a few frames.
    // Keys are printable ASCII without spaces; a set with any other key is ignored with a warning.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    // One game step: the writer only ever saves contents taken while no step is open, so the
    // writes of one step (a purchase's coins and item) are on disk all together or not at all.
    // Steps may nest and may overlap across threads; the last one to end hands the contents over.
    void beginStep();
    void endStep();
    class Step {
    public:
        // Opens a step on the shared store, if one is installed.
        Step();
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        SettingsStore* store_;
    };

    // Asks for the contents to be written (traced "flush"); does not wait. Inside a step the
    // request is met when the step ends. Each snapshot on disk is traced "saved" once durable.
    // A snapshot handed over while a save is in flight waits for it; only the latest goes next.
    void flush();
    // Writes the contents and, on a blocking medium, waits until they are on disk (going to the
    // background, exit); elsewhere the save is under way when it returns.
    void syncNow();
    // Waits until everything handed to the writer so far has been written (or failed with a
    // warning); lets hosts and tests observe the background save without sleeping. Only for a
    // blocking medium: with no other thread, nothing could end the wait.
    void waitUntilWritten();
    // Waits until everything handed to the writer so far is on disk, by the store's own retries
    // if need be; false when it is not within the timeout. Only for a blocking medium.
    bool waitUntilDurable(std::chrono::milliseconds timeout);

    // The I/O steps of one save, in order; a test hook sees each just before it happens and
    // Saved once the snapshot is durable, so a test can crash the game at every one of them.
    // With inlineSaves every hand-over is saved at once on the thread that made it, as by a
    // writer that is never busy: a run's saves and their steps then repeat exactly.
    enum class SaveStep { CreateTemporary, Write, SyncFile, Close, Rename, SyncDirectory, Saved };
    using SaveHook = void (*)(SaveStep);
    static void setSaveHook(SaveHook hook, bool inlineSaves = false);
    // After a failed save the store tries the latest snapshot again by itself while it is not on
    // disk: first after 0.5 s, the wait doubling to 8 s; the first save that works again is said
    // on stderr. Tests that cannot wait set shorter delays (zero: at the next hand-over point).
    static constexpr std::chrono::milliseconds kFirstRetry{500}, kLongestRetry{8000};
    static void setRetryDelays(std::chrono::milliseconds first = kFirstRetry,
                               std::chrono::milliseconds longest = kLongestRetry);

    std::vector<Entry> entries() const;  // sorted by key
    const std::filesystem::path& path() const { return path_; }
    // True when the record found at start-up was unreadable and was moved aside.
    bool recoveredFromCorruptFile() const { return recovered_; }

    // Values as the dump and the trace write them: "bool"/"int"/"float", "true", "4.5", "5.0".
    static std::string typeName(const Value& v);
    static std::string formatValue(const Value& v);

    // The store the game uses; installed by the host or a test. Installing replaces and destroys
    // (and so syncs) the previous store; installing nullptr leaves none. shared() aborts when
    // none is installed. A host reopening the same file must destroy the old store first.
    static SettingsStore& shared();
    static void install(std::unique_ptr<SettingsStore> store);
    static bool installed();
    static SettingsStore* sharedOrNull();

private:
    // The file's text of these contents.
    static std::string serialize(const std::map<std::string, Value>& values);
    Value lookup(const std::string& key) const;
    void set(const std::string& key, Value value);
    void load();
    using Clock = std::chrono::steady_clock;
    // Due: unless one is in flight or a failed snapshot waits out its back-off; Now: unless one
    // is in flight; Last: even then (the store's end).
    enum class SaveWhen { Due, Now, Last };
    void writerLoop();
    bool retryPending() const;
    bool backingOff() const;
    void saveLatest(SaveWhen when);
    void saveEnded(uint64_t version, bool durable);
    void saveOnThisThreadIfDue();
    void handToWriterIfSettled();
    void handToWriter();

    std::unique_ptr<StoreMedium> medium_;
    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
    std::map<std::string, Value> snapshot_;  // the contents at the last moment no step was open
    int openSteps_ = 0;
    uint64_t version_ = 0;         // bumped by every set
    uint64_t handedVersion_ = 0;   // version of snapshot_, the last one given to the writer
    uint64_t writtenVersion_ = 0;  // last version known to be on disk
    uint64_t settledVersion_ = 0;  // last version a save was tried for, written or failed
    bool saving_ = false;          // a save of a non-blocking medium has not reported back yet
    int failedSaves_ = 0;          // saves that failed since the last one that worked
    Clock::time_point retryAt_;    // when the snapshot of a failed save is tried again
    bool stop_ = false;
    bool recovered_ = false;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::mutex fileMutex_;  // one writer of a blocking medium at a time (background thread or syncNow)
    std::thread writer_;    // only for a blocking medium, from its first hand-over
};

}  // namespace engine
