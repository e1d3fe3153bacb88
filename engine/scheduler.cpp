#include "engine/scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

Scheduler::~Scheduler() {
    for (auto* list : {&actions_, &addedActions_})
        for (auto& a : *list) a->stop();
    for (auto* list : {&timers_, &addedTimers_})
        for (auto& t : *list)
            if (t.live) t.node->timerCount_ = 0;
}

void Scheduler::add(Ref<Action> action) {
    action->scheduler_ = this;
    addedActions_.push_back(std::move(action));
}

void Scheduler::add(Timer timer) { addedTimers_.push_back(std::move(timer)); }

unsigned Scheduler::cancel(const Node* node, const std::string* key) {
    unsigned cancelled = 0;
    for (auto* list : {&timers_, &addedTimers_}) {
        for (auto& t : *list) {
            if (!t.live || t.node != node || (key && t.key != *key)) continue;
            t.live = false;
            timersEnded_ = true;
            ++cancelled;
        }
    }
    return cancelled;
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
    for (const auto* list : {&timers_, &addedTimers_})
        for (const auto& t : *list)
            if (t.live && t.node == node && t.key == key) return true;
    return false;
}

void Scheduler::beginFrame() {
    std::move(addedActions_.begin(), addedActions_.end(), std::back_inserter(actions_));
    addedActions_.clear();
    std::move(addedTimers_.begin(), addedTimers_.end(), std::back_inserter(timers_));
    addedTimers_.clear();
}

void Scheduler::stepActions(double dt) {
    // Neither list grows nor shrinks while it is stepped: what call-backs add waits in the other.
    Action::stepAll(actions_, dt);
}

void Scheduler::fireTimers(double dt) {
    for (Timer& t : timers_) {
        if (!t.live || !t.node->isRunning()) continue;
        bool last = fire(t, dt);
        // The call-back may have ended or replaced its own timer.
        if (last && t.live) {
            t.live = false;
            timersEnded_ = true;
            --t.node->timerCount_;
        }
    }
}

// Returns true when the timer has fired for the last time.
bool Scheduler::fire(Timer& t, double dt) {
    t.elapsed += dt;
    double due = t.firstFired ? t.interval : (t.delay > 0 ? t.delay : t.interval);
    if (t.elapsed < due - kTimeEpsilon) return false;
    float since = static_cast<float>(t.elapsed);
    // Whatever is left over past the due time counts towards the next period; an every-frame
    // timer starts each frame from nothing.
    t.elapsed = due > 0 ? std::max(0.0, t.elapsed - due) : 0.0;
    t.firstFired = true;
    bool last = t.repeatsLeft == 0;
    if (!last && t.repeatsLeft != Node::kRepeatForever) --t.repeatsLeft;
    // Safe to call in place: an ended timer stays in the list until the frame is over.
    t.fn(since);
    return last;
}

namespace {

// Keeps what runs in list; what ended is released only once the list is whole again, since
// releasing it may release nodes, whose timers are then looked up there.
template <typename T, typename Ended>
void dropEnded(std::vector<T>& list, std::vector<T>& spare, Ended ended) {
    std::swap(list, spare);
    for (auto& entry : spare)
        if (!ended(entry)) list.push_back(std::move(entry));
    spare.clear();
}

}  // namespace

void Scheduler::endFrame() {
    if (std::exchange(actionsEnded_, false)) {
        auto ended = [](const Ref<Action>& a) {
            if (a->isRunning()) return false;
            a->scheduler_ = nullptr;
            return true;
        };
        dropEnded(actions_, endedActions_, ended);
        dropEnded(addedActions_, endedActions_, ended);
    }
    if (std::exchange(timersEnded_, false)) {
        auto ended = [](const Timer& t) { return !t.live; };
        dropEnded(timers_, endedTimers_, ended);
        dropEnded(addedTimers_, endedTimers_, ended);
    }
}

}  // namespace engine
