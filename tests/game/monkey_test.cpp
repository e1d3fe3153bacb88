// A seeded monkey over every screen of the map and then over one long game played from its launch:
// after every frame one screen runs, no stock is below zero, every meter is within its range and
// every persisted global equals its store key. A failure names its seed and event; MONKEY_SEED
// and MONKEY_EVENTS replay it exactly. MONKEY_EVENTS is the length of each seed's game
// (RELIABILITY=long: four games of 250,000 events).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/globals.h"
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
    long days = 0;  // days passed in the game from the launch, over all its lives
    size_t screens = 0;
    uint64_t digest = 0;
    std::string failure;
};

// Each screen of the map in turn for perScreen events, then the game launched again and played
// from its splash screen, one game until the seed has played `length` events in all.
Monkey_Run Play_Seed(uint32_t seed, long perScreen, long length) {
    GameHarness h(seed);
    h.boot();
    Monkey monkey(h, seed);
    Monkey_Run run;
    int day = DayCNT;
    auto check = [&] {
        if (DayCNT > day) run.days += DayCNT - day;
        day = DayCNT;
        return Whole_Game_Problem(h);
    };
    EXPECT_GE(Monkey::Screens().size(), 12u) << "positive control: the screen map builds the screens";
    bool whole = true;
    for (Screen_Id screen : Monkey::Screens()) {
        if (!whole || monkey.events() >= length) break;
        whole = monkey.Jump_To(screen, check) && monkey.Play(std::min(length, monkey.events() + perScreen), check);
    }
    run.days = 0;
    if (whole && monkey.events() < length) {
        h.restart();
        day = DayCNT;
        monkey.Play(length, check);
    }
    run.events = monkey.events();
    run.frames = monkey.frames();
    run.screens = monkey.screens_seen().size();
    run.digest = monkey.trace_digest();
    run.failure = monkey.failure();
    return run;
}

}  // namespace

TEST(Reliability, AMonkeyOnEveryScreenKeepsTheGameWhole) {
    const long games = Long_Reliability_Run() ? 4 : 2;
    const long length = Env_Number("MONKEY_EVENTS", Long_Reliability_Run() ? 250'000 : 6'000);
    const long only = Env_Number("MONKEY_SEED", 0);
    const long perScreen = 100;
    long events = 0, frames = 0, days = 0, longestGame = 0;
    size_t screens = 0;
    for (long seed = only ? only : 1; seed < (only ? only + 1 : 1 + games); ++seed) {
        Monkey_Run run = Play_Seed(static_cast<uint32_t>(seed), perScreen, length);
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.events, length) << "seed " << seed << " played its whole game";
        events += run.events;
        frames += run.frames;
        days += run.days;
        longestGame = std::max(longestGame, run.events - perScreen * static_cast<long>(Monkey::Screens().size()));
        screens = std::max(screens, run.screens);
    }
    EXPECT_GT(days, 0) << "positive control: the games from the launch pass days";
    std::printf("reliability monkey_events %ld\n", events);
    std::printf("(%ld frames checked, %zu screens seen, games from the launch up to %ld events long, %ld days passed)\n",
                frames, screens, longestGame, days);
}

// The same seed plays the same game event for event, the jumps to every screen and the game from
// the launch alike, however long the game it was part of.
TEST(Reliability, AMonkeyGameReplaysExactlyFromItsSeed) {
    const long perScreen = 10, length = 10 * static_cast<long>(Monkey::Screens().size()) + 400;
    Monkey_Run first = Play_Seed(7, perScreen, length);
    Monkey_Run again = Play_Seed(7, perScreen, length);
    Monkey_Run other = Play_Seed(8, perScreen, length);
    ASSERT_EQ(first.failure, "");
    EXPECT_EQ(first.events, length);
    EXPECT_EQ(again.frames, first.frames);
    EXPECT_EQ(again.digest, first.digest) << "the same seed played another game";
    EXPECT_NE(other.digest, first.digest) << "positive control: another seed plays another game";
}
