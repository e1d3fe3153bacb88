// Timed input scripts: parsed whole before anything runs, then played on the virtual clock.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"

namespace app {

struct Command {
    enum class Kind {
        Wait, Until, TapPoint, TapName, Drag, Down, Move, Up, Cancel, KeyBack, Background, Foreground, Reward, Screenshot,
        Dump, Quit
    };
    Kind kind;
    int line = 0;
    double seconds = 0;
    engine::Vec2 from, to;
    std::string text;  // class, node name or file
};

// Parses a script; on a malformed line returns nullopt with "FILE:LINE: reason" in error.
std::optional<std::vector<Command>> parseScript(const std::string& source, const std::string& name,
                                                std::string& error);

// What a script does to the host.
struct ScriptHost {
    std::function<void(engine::Vec2)> touchBegan, touchMoved, touchEnded;
    std::function<void()> touchCancelled, keyBack, background, foreground, reward, dump, quit;
    std::function<bool(const std::string& file)> screenshot;
};

// Plays commands as the host's clock reaches them; poll() runs before each frame step. The host's
// clock goes on while the game is in the background, when the game's own clock stands still.
class ScriptRunner {
public:
    ScriptRunner(std::vector<Command> commands, ScriptHost host);
    // Runs every command that is due at host time now; false once the script has ended or failed.
    bool poll(double now);
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    bool quitRequested() const { return quit_; }

private:
    bool runOne(const Command& c, double now);
    void fail(const Command& c, const std::string& why);

    std::vector<Command> commands_;
    ScriptHost host_;
    size_t next_ = 0;
    double waitUntil_ = -1;
    double dragStart_ = -1;
    std::string error_;
    bool quit_ = false;
};

// The first node of that name in the running scene, searched from the top of the drawing order
// (the host's overlay first while it shows); null when there is none.
engine::Node* findNode(const std::string& name);
// The centre of that node's bounding box, in the design frame.
std::optional<engine::Vec2> findNodeCentre(const std::string& name);

}  // namespace app
