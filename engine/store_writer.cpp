// When and on which thread the store's snapshots are saved: on a writer thread of its own for a
// medium that blocks (the desktop's file), on the handing thread for one that reports back later
// (the browser's) or while saves are inline; one save in flight, the latest snapshot next, a failed
// one tried again after a back-off.
#include "engine/store.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/store_file.h"
#include "engine/trace.h"

namespace engine {

namespace {

std::atomic<bool> savesInline{false};
std::atomic<std::chrono::milliseconds::rep> firstRetryMs{SettingsStore::kFirstRetry.count()},
    longestRetryMs{SettingsStore::kLongestRetry.count()};

// 0.5 s after the first failed save, doubling to every 8 s.
std::chrono::milliseconds retryDelay(int failures) {
    std::chrono::milliseconds delay(firstRetryMs.load()), longest(longestRetryMs.load());
    for (int n = 1; n < failures && delay < longest; ++n) delay *= 2;
    return std::min(delay, longest);
}

}  // namespace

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

void SettingsStore::setSaveHook(SaveHook hook, bool inlineSaves) {
    setFileSaveHook(hook);
    savesInline = inlineSaves;
}

void SettingsStore::setRetryDelays(std::chrono::milliseconds first, std::chrono::milliseconds longest) {
    firstRetryMs = first.count();
    longestRetryMs = longest.count();
}

}  // namespace engine
