// The work every frame steps: one list of running actions and one of timers, owned by the
// director, so that a frame never walks the node tree. Work added during a frame waits in a list of
// its own until the next frame starts; entries that end are marked, and dropped when the frame
// ends. A node removed during a frame is kept alive until its end (see Director), so the lists can
// point at nodes plainly.
#pragma once

#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace engine {

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    // Ends what still runs, so that nodes that outlive the lists find nothing of theirs there.
    ~Scheduler();

    // An action begun on its node.
    void add(Ref<Action> action);

    struct Timer {
        Node* node = nullptr;
        std::string key;
        Node::ScheduleFn fn;
        double interval = 0;
        double delay = 0;
        unsigned repeatsLeft = Node::kRepeatForever;  // further firings after the next one
        double elapsed = 0;
        bool firstFired = false;
        bool live = true;
    };
    void add(Timer timer);
    // Ends the node's timers of that key (every timer of the node without one); returns how many.
    unsigned cancel(const Node* node, const std::string* key);
    bool isScheduled(const Node* node, const std::string& key) const;

    // A frame: the work added since the last one joins, the actions of running nodes step, then
    // their timers fire.
    void beginFrame();
    void stepActions(double dt);
    void fireTimers(double dt);
    // Drops the entries that ended.
    void endFrame();
    void noteActionEnded() { actionsEnded_ = true; }

private:
    static bool fire(Timer& t, double dt);

    std::vector<Ref<Action>> actions_;
    std::vector<Ref<Action>> addedActions_;
    std::vector<Timer> timers_;
    std::vector<Timer> addedTimers_;
    bool actionsEnded_ = false;
    bool timersEnded_ = false;
    // Buffers kept from frame to frame for dropping what ended.
    std::vector<Ref<Action>> endedActions_;
    std::vector<Timer> endedTimers_;
};

}  // namespace engine
