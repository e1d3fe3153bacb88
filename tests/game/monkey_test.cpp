// A seeded monkey over every screen of the map and then over a game played from its launch: after
// every frame one screen runs, no stock is below zero, every meter is within its range and every
// persisted global equals its store key. A failure names its seed and event; MONKEY_SEED and
// MONKEY_EVENTS replay it exactly (RELIABILITY=long plays 10^6 events).
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "harness/game_harness.h"
#include "harness/monkey.h"

namespace {

long Env_Number(const char* name, long otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : otherwise;
}

struct Monkey_Run {
    long events = 0;
    long frames = 0;
    size_t screens = 0;
    uint64_t digest = 0;
    std::string failure;
};

// Each screen of the map in turn for perScreen events, then the game launched again and played
// from its splash screen for fromLaunch events; stops after `limit` events in all.
Monkey_Run Play_Seed(uint32_t seed, long perScreen, long fromLaunch, long limit) {
    GameHarness h(seed);
    h.boot();
    Monkey monkey(h, seed);
    auto check = [&] { return Whole_Game_Problem(h); };
    EXPECT_GE(Monkey::Screens().size(), 12u) << "positive control: the screen map builds the screens";
    bool whole = true;
    for (Screen_Id screen : Monkey::Screens()) {
        if (!whole || monkey.events() >= limit) break;
        whole = monkey.Jump_To(screen, check) && monkey.Play(std::min(limit, monkey.events() + perScreen), check);
    }
    if (whole && monkey.events() < limit) {
        h.restart();
        whole = monkey.Play(std::min(limit, monkey.events() + fromLaunch), check);
    }
    return {monkey.events(), monkey.frames(), monkey.screens_seen().size(), monkey.trace_digest(), monkey.failure()};
}

}  // namespace

TEST(Reliability, AMonkeyOnEveryScreenKeepsTheGameWhole) {
    const long total = Long_Reliability_Run() ? 1'000'000 : 12'000;
    const long perScreen = 200, fromLaunch = 2'000;
    const long only = Env_Number("MONKEY_SEED", 0);
    const long limit = Env_Number("MONKEY_EVENTS", total);
    long events = 0, frames = 0;
    size_t screens = 0;
    for (uint32_t seed = only ? only : 1; events < total; ++seed) {
        Monkey_Run run = Play_Seed(seed, perScreen, fromLaunch, only ? limit : total - events);
        events += run.events;
        frames += run.frames;
        screens = std::max(screens, run.screens);
        ASSERT_EQ(run.failure, "");
        if (only) break;
    }
    std::printf("reliability monkey_events %ld\n", events);
    std::printf("(%ld frames checked, %zu screens seen)\n", frames, screens);
}

TEST(Reliability, AMonkeyGameReplaysExactlyFromItsSeed) {
    Monkey_Run first = Play_Seed(7, 40, 200, 400);
    Monkey_Run again = Play_Seed(7, 40, 200, 400);
    Monkey_Run other = Play_Seed(8, 40, 200, 400);
    ASSERT_EQ(first.failure, "");
    EXPECT_EQ(first.events, 400);
    EXPECT_EQ(again.frames, first.frames);
    EXPECT_EQ(again.digest, first.digest) << "the same seed played another game";
    EXPECT_NE(other.digest, first.digest) << "positive control: another seed plays another game";
}
