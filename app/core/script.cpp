/*
 * Reads a script into commands, runs them against the game's clock and finds nodes by name for
 * them. parseScript goes through the whole text first and gives no commands if one line is bad.
 * ScriptRunner::poll, called with the current time, then runs the commands in order until one has
 * to wait; waitUntil_ and dragStart_ carry that command over to the next poll. Input, screenshots
 * and dumps go out through host_, while scenes and nodes are looked up in the director.
 */
#include "app/core/script.h"

#include <cmath>
#include <sstream>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/number_text.h"

namespace app {

namespace {

// A script's times and points: longer than a day of play or off the 1024 x 768 window is a typo.
constexpr double kMaxSeconds = 24 * 60 * 60;
constexpr double kWindowWidth = 1024, kWindowHeight = 768;

// Only finite numbers: the reading also takes "nan", "inf" and "1e999" (as inf).
bool toNumber(const std::string& s, double& out) {
    auto value = engine::parseDouble(s);
    if (!value || !std::isfinite(*value)) return false;
    out = *value;
    return true;
}

// A touch's own point, read straight as the float the game gets: a recorded point comes back
// exactly as the player's touch was.
bool toCoordinate(const std::string& s, float& out) {
    auto value = engine::parseFloat(s);
    if (!value || !std::isfinite(*value)) return false;
    out = *value;
    return true;
}

bool isDuration(double seconds) { return seconds >= 0 && seconds <= kMaxSeconds; }

bool isWindowPoint(double x, double y) { return x >= 0 && x <= kWindowWidth && y >= 0 && y <= kWindowHeight; }

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Keeps the blanks inside the argument, which words would split: "screenshot my shot.png" gives
// "my shot.png". Blanks and a \r after the name are cut.
std::string restAfterFirstWord(const std::string& line) {
    auto start = line.find_first_not_of(" \t");
    auto gap = line.find_first_of(" \t", start);
    if (gap == std::string::npos) return {};
    auto rest = line.find_first_not_of(" \t", gap);
    if (rest == std::string::npos) return {};
    auto last = line.find_last_not_of(" \t\r");
    return line.substr(rest, last - rest + 1);
}

// Parses one non-empty line; returns an error message or an empty string.
std::string parseLine(const std::string& line, Command& c) {
    using K = Command::Kind;
    // parseScript passes on only lines with a word in them, so w[0] exists.
    auto w = words(line);
    const std::string& verb = w[0];
    // Reads w without looking at its length, so callers test w.size() first in the same condition.
    // n has room for five numbers, the most a command asks for (drag).
    auto numbers = [&](size_t from, size_t count, double* out) {
        for (size_t i = 0; i < count; ++i)
            if (!toNumber(w[from + i], out[i])) return false;
        return true;
    };
    auto noArgs = [&](K kind) -> std::string {
        if (w.size() != 1) return verb + " takes no arguments";
        c.kind = kind;
        return {};
    };
    double n[5];
    if (verb == "wait") {
        if (w.size() != 2 || !numbers(1, 1, n) || !isDuration(n[0]))
            return "wait needs SECONDS (a number from 0 to 86400)";
        c.kind = K::Wait;
        c.seconds = n[0];
    } else if (verb == "until") {
        if (w.size() != 3 || !numbers(2, 1, n) || !isDuration(n[0]))
            return "until needs CLASS SECONDS (a number from 0 to 86400)";
        c.kind = K::Until;
        c.text = w[1];
        c.seconds = n[0];
    } else if (verb == "tap") {
        // The number of words picks the kind: "tap 512 384" is a point and "tap 512" a node named
        // 512. Three words that are not a point in the window end in the error.
        if (w.size() == 3 && numbers(1, 2, n) && isWindowPoint(n[0], n[1])) {
            c.kind = K::TapPoint;
            c.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
        } else if (w.size() == 2) {
            c.kind = K::TapName;
            c.text = w[1];
        } else {
            return "tap needs X Y (a point of the 1024 x 768 window) or a node NAME";
        }
    } else if (verb == "drag") {
        if (w.size() != 6 || !numbers(1, 5, n) || !isWindowPoint(n[0], n[1]) || !isWindowPoint(n[2], n[3]) ||
            !isDuration(n[4]))
            return "drag needs X1 Y1 X2 Y2 SECONDS (points of the 1024 x 768 window, 0 to 86400 s)";
        c.kind = K::Drag;
        c.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
        c.to = {static_cast<float>(n[2]), static_cast<float>(n[3])};
        c.seconds = n[4];
    } else if (verb == "down" || verb == "move" || verb == "up") {
        float xy[2];
        if (w.size() != 3 || !toCoordinate(w[1], xy[0]) || !toCoordinate(w[2], xy[1]) ||
            !isWindowPoint(xy[0], xy[1]))
            return verb + " needs X Y (a point of the 1024 x 768 window)";
        c.kind = verb == "down" ? K::Down : verb == "move" ? K::Move : K::Up;
        c.from = {xy[0], xy[1]};
    } else if (verb == "key") {
        if (w.size() != 2 || w[1] != "back") return "the only key is \"key back\"";
        c.kind = K::KeyBack;
    } else if (verb == "screenshot") {
        c.kind = K::Screenshot;
        c.text = restAfterFirstWord(line);
        if (c.text.empty()) return "screenshot needs a FILE";
    } else if (verb == "cancel") {
        return noArgs(K::Cancel);
    } else if (verb == "background") {
        return noArgs(K::Background);
    } else if (verb == "foreground") {
        return noArgs(K::Foreground);
    } else if (verb == "reward") {
        return noArgs(K::Reward);
    } else if (verb == "dump") {
        return noArgs(K::Dump);
    } else if (verb == "quit") {
        return noArgs(K::Quit);
    } else {
        return "unknown command " + engine::quote(verb);
    }
    return {};
}

}  // namespace

std::optional<std::vector<Command>> parseScript(const std::string& source, const std::string& name,
                                                std::string& error) {
    std::vector<Command> out;
    std::istringstream in(source);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Everything from # on is dropped, also inside a screenshot's file name; a recording's
        // seed line is passed over this way. number counts the skipped lines too, so messages give
        // the line's place in the file.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (words(line).empty()) continue;
        Command c{};
        c.line = number;
        std::string why = parseLine(line, c);
        if (!why.empty()) {
            error = engine::quote(name, engine::Quotes::None) + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        out.push_back(c);
    }
    return out;
}

ScriptRunner::ScriptRunner(std::vector<Command> commands, ScriptHost host)
    : commands_(std::move(commands)), host_(std::move(host)) {}

// True while a command is unfinished, false once the script has ended, quit or failed. Commands
// that finish at once run together in one poll with the same now; the first unfinished one ends
// the poll and is tried again at the next. An until or tap that fails still gives true from that
// poll, and the next gives false.
bool ScriptRunner::poll(double now) {
    while (!failed() && !quit_ && next_ < commands_.size()) {
        if (!runOne(commands_[next_], now)) return true;
        ++next_;
        // A negative value means not started, so the next wait or drag counts from the poll that
        // reaches it. The times given to poll must therefore not be negative.
        waitUntil_ = -1;
        dragStart_ = -1;
    }
    return false;
}

void ScriptRunner::fail(const Command& c, const std::string& why) {
    error_ = "script line " + std::to_string(c.line) + ": " + why;
}

// Returns true when the command is finished.
bool ScriptRunner::runOne(const Command& c, double now) {
    using K = Command::Kind;
    auto& director = engine::Director::shared();
    // Keeps a wait that ends on a frame from slipping to the next one through rounding in the
    // times.
    constexpr double eps = 1e-6;
    switch (c.kind) {
        case K::Wait:
            // Set on the first try only: a wait of 2 s first reached at now = 3 keeps its end at 5
            // however often it is polled.
            if (waitUntil_ < 0) waitUntil_ = now + c.seconds;
            return now >= waitUntil_ - eps;
        case K::Until: {
            if (waitUntil_ < 0) waitUntil_ = now + c.seconds;
            engine::Scene* scene = director.getRunningScene();
            // Tested before the time limit, so a screen that comes up by the last poll still
            // counts.
            if (scene && scene->getName() == c.text) return true;
            if (now >= waitUntil_ - eps) {
                fail(c, engine::quote(c.text) + " is not the running screen after " + std::to_string(c.seconds) + " s (it is " +
                            (scene ? scene->getName() : std::string("none")) + ")");
            }
            return false;
        }
        case K::TapPoint:
            host_.touchBegan(c.from);
            host_.touchEnded(c.from);
            return true;
        case K::TapName: {
            auto centre = findNodeCentre(c.text);
            if (!centre) {
                engine::Scene* scene = director.getRunningScene();
                fail(c, "no node named " + engine::quote(c.text) + " in the running scene " + (scene ? scene->getName() : ""));
                return false;
            }
            host_.touchBegan(*centre);
            host_.touchEnded(*centre);
            return true;
        }
        case K::Drag: {
            // The first poll puts the touch down. A drag with a length stops there and later polls
            // move it; with 0 seconds it goes on, and down, move and up all happen in this poll.
            if (dragStart_ < 0) {
                dragStart_ = now;
                host_.touchBegan(c.from);
                if (c.seconds > 0) return false;
            }
            // For a drag from x = 100 to x = 300 in 2 s, 0.5 s after the start gives t = 0.25 and
            // x = 150. The min keeps a late poll from going past the end.
            double t = c.seconds > 0 ? std::min(1.0, (now - dragStart_) / c.seconds) : 1.0;
            engine::Vec2 at = c.from + (c.to - c.from) * static_cast<float>(t);
            host_.touchMoved(at);
            if (t < 1.0 - eps) return false;
            host_.touchEnded(c.to);
            return true;
        }
        case K::Down:
            host_.touchBegan(c.from);
            return true;
        case K::Move:
            host_.touchMoved(c.from);
            return true;
        case K::Up:
            host_.touchEnded(c.from);
            return true;
        case K::Cancel:
            host_.touchCancelled();
            return true;
        case K::KeyBack:
            host_.keyBack();
            return true;
        case K::Background:
            host_.background();
            return true;
        case K::Foreground:
            host_.foreground();
            return true;
        case K::Reward:
            host_.reward();
            return true;
        case K::Screenshot:
            // The command counts as finished even on failure; the error then ends the loop in poll
            // before another one runs.
            if (!host_.screenshot(c.text)) fail(c, "could not write the screenshot " + engine::quote(c.text));
            return true;
        case K::Dump:
            host_.dump();
            return true;
        case K::Quit:
            // Ends the loop in poll, so commands after quit are not run.
            quit_ = true;
            host_.quit();
            return true;
    }
    return true;
}

namespace {

// Depth-first from the top of the drawing order.
engine::Node* findTopFirst(engine::Node* node, const std::string& name) {
    // Children with a negative z-order lie under their parent and the others over it. The search
    // takes the upper ones from last to first, then the node, then the lower ones: z-orders -1, 0
    // and 2 are tried as 2, 0, the node, -1. The split relies on sortedChildren being in z-order.
    const auto& kids = node->sortedChildren();
    size_t split = 0;
    while (split < kids.size() && kids[split]->getLocalZOrder() < 0) ++split;
    for (size_t i = kids.size(); i-- > split;)
        if (auto* hit = findTopFirst(kids[i].get(), name)) return hit;
    // An internal node is not itself a match, but its children are searched, whereas dumpNode
    // leaves them out.
    if (!node->isInternal() && node->getName() == name) return node;
    for (size_t i = split; i-- > 0;)
        if (auto* hit = findTopFirst(kids[i].get(), name)) return hit;
    return nullptr;
}

}  // namespace

// An active overlay is searched first, so its node wins over one of the same name in the scene;
// the scene is still tried when the overlay has none.
engine::Node* findNode(const std::string& name) {
    auto& director = engine::Director::shared();
    engine::Node* node = nullptr;
    if (director.isOverlayActive()) node = findTopFirst(director.getOverlay(), name);
    if (!node && director.getRunningScene()) node = findTopFirst(director.getRunningScene(), name);
    return node;
}

std::optional<engine::Vec2> findNodeCentre(const std::string& name) {
    engine::Node* node = findNode(name);
    if (!node) return std::nullopt;
    // The box is in the parent's space, so its centre goes through the parent to become the window
    // point that touches use.
    engine::Rect box = node->getBoundingBox();
    engine::Vec2 centre{box.midX(), box.midY()};
    return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}

}  // namespace app
