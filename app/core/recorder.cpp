#include "app/core/recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/number_text.h"

namespace app {

namespace {

// The longest wait a script takes is a day; longer pauses are written as several.
constexpr uint64_t kFramesInLongestWait = 24 * 60 * 60 * 60;

// Nine decimals keep a replay on the frame however long the pause. The text never gets shorter
// as the frames grow, so the wait after the last event can be written over in place.
std::string waitLines(uint64_t frames) {
    std::string out;
    for (; frames > kFramesInLongestWait; frames -= kFramesInLongestWait) out += "wait 86400.000000000\n";
    if (frames == 0) return out;
    char line[48];
    std::snprintf(line, sizeof line, "wait %.9f\n", static_cast<double>(frames) * engine::kFrameInterval);
    return out + line;
}

// The same file, also when neither is there yet or one is a link to the other.
bool isSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec, ecA, ecB;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    auto fullA = std::filesystem::weakly_canonical(a, ecA), fullB = std::filesystem::weakly_canonical(b, ecB);
    return !ecA && !ecB && fullA == fullB;
}

// The replay starts from the saved game this run starts from: a copy of it goes beside the
// recording (and an older copy goes when there is no saved game yet).
bool copyStartingStore(const std::filesystem::path& store, const std::filesystem::path& copy, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(store, ec)) {
        std::filesystem::remove(copy, ec);
        return true;
    }
    if (std::filesystem::copy_file(store, copy, std::filesystem::copy_options::overwrite_existing, ec)) return true;
    error = "cannot copy the saved game " + engine::quote(store) + " beside the recording as " + engine::quote(copy) + ": " +
            ec.message();
    return false;
}

}  // namespace

std::filesystem::path Recorder::storeCopyOf(const std::filesystem::path& recording) {
    return recording.string() + ".store";
}

std::unique_ptr<Recorder> Recorder::open(const std::filesystem::path& path, uint32_t seed,
                                         const std::filesystem::path& store, const std::filesystem::path& script,
                                         std::function<uint64_t()> frames, std::string& error) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (status.type() != std::filesystem::file_type::not_found && !std::filesystem::is_regular_file(status)) {
        error = "the recording " + engine::quote(path) + " is not a regular file";
        return nullptr;
    }
    const std::filesystem::path copy = storeCopyOf(path);
    for (const auto& mine : {path, copy}) {
        for (const auto& theirs : {store, script}) {
            if (theirs.empty() || !isSameFile(mine, theirs)) continue;
            error = "the recording would write over " + engine::quote(theirs) + ", which this run uses";
            return nullptr;
        }
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write the recording " + engine::quote(path) + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<Recorder> recorder(new Recorder(fd, path, std::move(frames)));
    if (!copyStartingStore(store, copy, error)) return nullptr;
    recorder->event("# seed: " + std::to_string(seed));
    if (!recorder->error().empty()) {
        error = recorder->error();
        return nullptr;
    }
    return recorder;
}

Recorder::Recorder(int fd, std::filesystem::path path, std::function<uint64_t()> frames)
    : fd_(fd), path_(std::move(path)), frames_(std::move(frames)) {}

Recorder::~Recorder() { ::close(fd_); }

std::string Recorder::point(engine::Vec2 p) {
    // The shortest text that reads back as the same float.
    return engine::formatShortest(p.x) + " " + engine::formatShortest(p.y);
}

void Recorder::event(const std::string& line) {
    uint64_t now = frames_();
    std::string text = waitLines(now - lastEventFrame_) + line + "\n";
    if (!writeAtEnd(text)) return;
    end_ += static_cast<off_t>(text.size());
    lastEventFrame_ = now;
    waitOnDisk_ = 0;
}

void Recorder::reachFrame() {
    uint64_t waited = frames_() - lastEventFrame_;
    if (waited != waitOnDisk_ && writeAtEnd(waitLines(waited))) waitOnDisk_ = waited;
}

// Writes text from the end of the last event on, over the wait that may stand there (text is
// never shorter than it); once a write has failed nothing more is written.
bool Recorder::writeAtEnd(const std::string& text) {
    if (!error_.empty()) return false;
    for (size_t done = 0; done < text.size();) {
        ssize_t n = ::pwrite(fd_, text.data() + done, text.size() - done, end_ + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = "cannot write the recording " + engine::quote(path_) + ": " + std::strerror(n < 0 ? errno : EIO);
            engine::note(error_ + "; the game goes on unrecorded");
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace app
