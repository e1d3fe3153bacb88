// Crash-safe settings store: typed booleans, integers and floats by key, written to disk
// atomically by a background writer so that no write is lost or torn and no frame waits on I/O.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace engine {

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
    // Writes what is pending synchronously and stops the writer.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A key never written reads false, 0 or 0.0; a key of another type reads as converted.
    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;

    // Each set is traced ("store KEY TYPE VALUE") and reaches the disk within a few frames.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    // Asks for the current contents to be written now (traced "flush"); does not wait.
    void flush();
    // Called by the director at the end of every frame: hands unsaved changes to the writer.
    void endFrame();
    // Writes the current contents and waits until they are on disk (going to the background, exit).
    void syncNow();
    // Waits until everything handed to the writer so far has been written (or failed with a
    // warning); lets hosts and tests observe the background save without sleeping.
    void waitUntilWritten();

    std::vector<Entry> entries() const;  // sorted by key
    const std::filesystem::path& path() const { return path_; }
    // True when the file found at start-up was unreadable and was moved aside.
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

private:
    Value lookup(const std::string& key) const;
    void set(const std::string& key, Value value);
    void load();
    void keepAside(const std::string& reason);
    void writerLoop();
    void saveLatest();
    bool writeFile(const std::map<std::string, Value>& snapshot);
    void handToWriter();

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
    uint64_t version_ = 0;         // bumped by every set
    uint64_t handedVersion_ = 0;   // last version given to the writer
    uint64_t writtenVersion_ = 0;  // last version known to be on disk
    uint64_t settledVersion_ = 0;  // last version a save was tried for, written or failed
    bool stop_ = false;
    bool recovered_ = false;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::mutex fileMutex_;  // one writer of the file at a time (background thread or syncNow)
    std::thread writer_;
};

}  // namespace engine
