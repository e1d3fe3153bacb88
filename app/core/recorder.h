// A played session written down as a script that replays it: every touch event, the back key,
// background and foreground and the host's reward, each after a wait for the frames the game
// stepped before it saw it. Each line reaches the file as it happens and the wait since the last
// event is kept up to the frame the game has reached, so a crash leaves the session on disk up to
// its last frame.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/math.h"

namespace app {

class Recorder {
public:
    // Creates (or empties) the file and writes the seed on its first line, and copies the saved
    // game the run starts from (the store file, when there is one) beside it, at storeCopyOf(path).
    // frames counts the game's frames since its launch. Null with the reason in error when the
    // file cannot be written or would take the place of the run's store or script.
    static std::unique_ptr<Recorder> open(const std::filesystem::path& path, uint32_t seed,
                                          const std::filesystem::path& store, const std::filesystem::path& script,
                                          std::function<uint64_t()> frames, std::string& error);
    static std::filesystem::path storeCopyOf(const std::filesystem::path& recording);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void touchBegan(engine::Vec2 p) { event("down " + point(p)); }
    void touchMoved(engine::Vec2 p) { event("move " + point(p)); }
    void touchEnded(engine::Vec2 p) { event("up " + point(p)); }
    void touchCancelled() { event("cancel"); }
    void keyBack() { event("key back"); }
    void background() { event("background"); }
    void foreground() { event("foreground"); }
    void reward() { event("reward"); }
    // Brings the wait after the last event up to the game's frame.
    void reachFrame();

    // The first write that failed ("" while every line is on disk); nothing is written after it.
    const std::string& error() const { return error_; }

private:
    Recorder(int fd, std::filesystem::path path, std::function<uint64_t()> frames);
    static std::string point(engine::Vec2 p);
    void event(const std::string& line);
    bool writeAtEnd(const std::string& text);

    int fd_;
    std::filesystem::path path_;
    std::function<uint64_t()> frames_;
    uint64_t lastEventFrame_ = 0;
    uint64_t waitOnDisk_ = 0;  // frames of the wait after the last event that the file holds
    off_t end_ = 0;            // where the last event's line ends
    std::string error_;
};

}  // namespace app
