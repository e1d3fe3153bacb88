/*
 * Plays random input on a booted game and runs the caller's check after each frame it steps.
 * Play() repeats Event(), which picks an input, notes it and steps through Frames(), where the
 * trace is also folded into a digest. A failed check fills failure_ with the seed and the latest
 * notes, and false travels back up to end the run. A replay depends on the same random draws in
 * the same order, so an added or removed draw changes all that follows.
 */
#include "harness/monkey.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/director.h"
#include "game/globals.h"
#include "game/host/obj_class.h"
#include "game/screen.h"
#include "harness/store_invariants.h"

namespace {

// Lists a parent before its children; a hidden node drops its whole subtree.
void Visible_Nodes(engine::Node* node, std::vector<engine::Node*>& out) {
    if (!node || !node->isVisible()) return;
    out.push_back(node);
    for (const auto& child : node->getChildren()) Visible_Nodes(child.get(), out);
}

// Cuts the fractions off, so 12.9 reads as 12 and a noted point is only near the one touched.
std::string Point_Text(engine::Vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

// An empty answer means that exactly one direct child of the scene is a screen and that it bears
// the scene's name.
std::string Scene_Problem() {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (!scene) return "no scene runs";
    int screens = 0;
    for (const auto& child : scene->getChildren()) {
        if (!dynamic_cast<Screen_Layer*>(child.get())) continue;
        ++screens;
        if (child->getName() != scene->getName()) return "the scene " + scene->getName() + " shows the screen " + child->getName();
    }
    if (screens != 1) return "the scene " + scene->getName() + " holds " + std::to_string(screens) + " screens";
    return {};
}

}  // namespace

// Reports the first problem found; the countdown may be anything from 0 to 40, both included.
std::string Whole_Game_Problem(GameHarness& h) {
    std::string problem = Scene_Problem();
    if (problem.empty() && (EnergyTime < 0 || EnergyTime > 40)) problem = "the energy countdown is at " + std::to_string(EnergyTime);
    if (problem.empty()) problem = store_invariants::Store_Problem(h.store());
    return problem;
}

Monkey::Monkey(GameHarness& h, uint32_t seed) : h_(h), seed_(seed), random_(seed), screens_(Screens()) {}

std::vector<Screen_Id> Monkey::Screens() { return {std::begin(kScreens), std::end(kScreens)}; }

void Monkey::Note(std::string what) {
    recent_.push_back(std::to_string(events_) + ": " + what + " on " + h_.screen());
    // Keeps the 20 newest notes, dropping the oldest.
    if (recent_.size() > 20) recent_.erase(recent_.begin());
}

bool Monkey::Frames(int count, const Check& check) {
    for (int i = 0; i < count; ++i) {
        engine::Director::shared().step(engine::kFrameInterval);
        ++frames_;
        seen_.insert(h_.screen());
        for (const std::string& line : h_.events()) {
            // Each byte is mixed in before the multiplication, so the order of lines counts as
            // well as their text. The newline mixed in after a line keeps "ab", "c" apart from
            // "a", "bc".
            for (unsigned char c : line) digest_ = (digest_ ^ c) * 1099511628211ull;
            digest_ = (digest_ ^ '\n') * 1099511628211ull;
        }
        // Emptied each frame so that no line enters the digest twice.
        h_.clearEvents();
        std::string problem = check();
        if (!problem.empty()) {
            failure_ = "monkey seed " + std::to_string(seed_) + ", event " + std::to_string(events_) + ", frame " +
                       std::to_string(frames_) + " on " + h_.screen() + ": " + problem +
                       "\n  replay: MONKEY_SEED=" + std::to_string(seed_) + " MONKEY_EVENTS=" +
                       std::to_string(events_) + " (the same test)\n  last events:";
            for (const auto& e : recent_) failure_ += "\n    " + e;
            return false;
        }
    }
    return true;
}

engine::Vec2 Monkey::Random_Point() {
    engine::Size size = engine::Director::shared().getWinSize();
    return {std::uniform_real_distribution<float>(0, size.width)(random_),
            std::uniform_real_distribution<float>(0, size.height)(random_)};
}

// A tap on the middle of something drawn finds the buttons far sooner than one anywhere.
void Monkey::Tap_Something() {
    auto& director = engine::Director::shared();
    std::vector<engine::Node*> nodes;
    if (director.isOverlayActive()) Visible_Nodes(director.getOverlay(), nodes);
    Visible_Nodes(director.getRunningScene(), nodes);
    if (nodes.empty()) return;
    engine::Node* node = nodes[Below(static_cast<int>(nodes.size()))];
    engine::Rect box = GameHarness::windowBox(*node);
    engine::Vec2 at{box.midX(), box.midY()};
    Note("tap " + node->getName() + " at " + Point_Text(at));
    h_.tapAt(at);
}

bool Monkey::Jump_To(Screen_Id screen, const Check& check) {
    ++events_;
    Note(std::string("jump to ") + Screen_Name(screen));
    Replace_Screen(screen, Below(2) ? 1.0f : 0.0f);
    return Frames(1, check);
}

// Of the hundred values of kind, 45 tap a node, 15 tap a point, 12 drag, 6 press back, 3 go to the
// background and return, 4 give the reward, 2 jump and 13 wait.
bool Monkey::Event(const Check& check) {
    ++events_;
    int kind = Below(100);
    if (kind < 45) {
        Tap_Something();
    } else if (kind < 60) {
        engine::Vec2 at = Random_Point();
        Note("tap at " + Point_Text(at));
        h_.tapAt(at);
    } else if (kind < 72) {
        engine::Vec2 from = Random_Point(), to = Random_Point();
        int steps = 1 + Below(40);
        Note("drag " + Point_Text(from) + " to " + Point_Text(to) + " in " + std::to_string(steps) + " frames");
        auto& director = engine::Director::shared();
        director.touchBegan(from);
        for (int i = 1; i <= steps; ++i) {
            // The check runs during the drag too; a failure leaves at once with the touch still
            // down.
            if (!Frames(1, check)) return false;
            director.touchMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        // Now and then the host takes the touch away instead.
        if (Below(5) == 0) {
            Note("the drag cut short");
            director.touchCancelled();
        } else {
            director.touchEnded(to);
        }
    } else if (kind < 78) {
        Note("back key");
        h_.back();
    } else if (kind < 81) {
        Note("background and foreground");
        h_.background();
        h_.foreground();
    } else if (kind < 85) {
        Note("reward");
        std::thread([] { AfterWatchAdsReward2(); }).join();
    } else if (kind < 87) {
        // Jump_To counts itself as an event, so the count made above is taken back.
        --events_;
        return Jump_To(screens_[Below(static_cast<int>(screens_.size()))], check);
    } else {
        int frames = 30 + Below(600);
        Note("wait " + std::to_string(frames) + " frames");
        return Frames(frames, check);
    }
    return Frames(1 + Below(20), check);
}

// The count is a total for this monkey, not for the call: Play(100) followed by Play(150) adds 50
// events.
bool Monkey::Play(long count, const Check& check) {
    while (events_ < count) {
        if (!Event(check)) return false;
    }
    return true;
}

// Only the exact value "long" turns it on; an unset variable gives false.
bool Long_Reliability_Run() {
    const char* size = std::getenv("RELIABILITY");
    return size && std::string(size) == "long";
}
