// A seeded monkey: taps (mostly on what the screen shows), drags, back keys, trips to the
// background, rewards from the host's thread and jumps to any screen of the screen map, each
// followed by a few frames. The same seed plays the same game, event for event.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/screen_map.h"
#include "harness/game_harness.h"

class Monkey {
public:
    // Checked after every frame: what is wrong, or an empty string.
    using Check = std::function<std::string()>;

    Monkey(GameHarness& h, uint32_t seed);

    // Plays events until `count` of them have been played in all, or the check fails; false
    // then, with failure() naming the seed, the event and how to replay it.
    bool Play(long count, const Check& check);
    // Puts a new scene of that screen on at once (an event of its own).
    bool Jump_To(Screen_Id screen, const Check& check);

    long events() const { return events_; }
    long frames() const { return frames_; }
    const std::string& failure() const { return failure_; }
    // A digest of every trace line the game has printed so far (sounds, stores, scenes): two
    // games that replay exactly have the same one.
    uint64_t trace_digest() const { return digest_; }
    // The screens that ran at the end of some frame.
    const std::set<std::string>& screens_seen() const { return seen_; }
    // What the last events were, newest last.
    const std::vector<std::string>& recent() const { return recent_; }

    // Every screen of the screen table, so a screen added to it is played as well.
    static std::vector<Screen_Id> Screens();

private:
    bool Frames(int count, const Check& check);
    bool Event(const Check& check);
    void Tap_Something();
    engine::Vec2 Random_Point();
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    void Note(std::string what);

    GameHarness& h_;
    uint32_t seed_;
    std::mt19937 random_;
    long events_ = 0;
    long frames_ = 0;
    std::string failure_;
    uint64_t digest_ = 1469598103934665603ull;
    std::vector<std::string> recent_;
    std::vector<Screen_Id> screens_;
    std::set<std::string> seen_;
};

// What must hold after every frame of any game: one screen runs (the scene holds exactly one,
// named as the scene), the energy countdown is within 0 and 40, and the store and the globals
// are whole (harness/store_invariants.h). The first thing wrong, or an empty string.
std::string Whole_Game_Problem(GameHarness& h);

// RELIABILITY=long in the environment: the reliability tests play their long sizes.
bool Long_Reliability_Run();
