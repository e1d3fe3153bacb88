// The desktop host's command line and scripts: bad input is refused with a clear reason.
#include <gtest/gtest.h>

#include "app/core/options.h"
#include "app/core/script.h"

// Feeds argument lists and script texts to the two parsers and plays one parsed script through a
// runner. Both parsers return a result that tests false on bad input and put the reason into the
// caller's error string, so a test checks the result before it looks inside. A script becomes a
// list of commands that remember their source line. ScriptRunner takes that list and a ScriptHost,
// whose callbacks carry out the touches, and moves on each time poll is given the current time.
TEST(HostOptions, AcceptsTheDocumentedFlags) {
    std::string error;
    auto o = app::parseOptions({"--headless", "--seed", "42", "--store", "/tmp/s.dat", "--script", "x.txt", "--trace"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->storePath, "/tmp/s.dat");
    EXPECT_EQ(o->scriptPath, "x.txt");
    EXPECT_TRUE(o->trace);
    auto recorded = app::parseOptions({"--record", "r.txt", "--script", "x.txt"}, error);
    ASSERT_TRUE(recorded) << error;
    EXPECT_EQ(recorded->recordPath, "r.txt");
    EXPECT_FALSE(recorded->seed) << "the recording draws its seed when the game starts";
}

TEST(HostOptions, RefusesBadArguments) {
    // The seed must fill the whole argument and fit 32 bits: 4294967296 is one more than the
    // largest such number. The last row fails for its combination, as --record together with
    // --script is accepted without --headless.
    const std::vector<std::vector<std::string>> bad = {
        {"--headless"},             // headless needs a script
        {"--seed"},                 // missing value
        {"--seed", "-1"},           // not a 32-bit unsigned number
        {"--seed", "12x"},          //
        {"--seed", "4294967296"},   //
        {"--store"},                //
        {"--store", ""},            // an empty path
        {"--store", "/tmp/saves/"}, // a folder, not a file
        {"--script", ""},           //
        {"--fullscreen"},           // unknown
        {"--record"},               //
        {"--record", ""},           //
        {"--headless", "--script", "x.txt", "--record", "r.txt"},  // records only a game in the window
    };
    for (const auto& args : bad) {
        // New for each row, so a reason left by the row before cannot satisfy the check that one
        // was given.
        std::string error;
        EXPECT_FALSE(app::parseOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(HostScript, ParsesEveryCommand) {
    std::string error;
    auto s = app::parseScript(
        "# a comment\nwait 1.5\nuntil Main_Screen 30\ntap 10 20\ntap Play_Button\ndrag 1 2 3 4 0.5\n"
        "key back\nbackground\nforeground\nreward\nscreenshot /tmp/a b.png\ndump\nquit\n"
        "wait 86400\ntap 1024 768\ndrag 0 0 1024 768 0\n",
        "s.txt", error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->size(), 15u);
    EXPECT_EQ((*s)[0].seconds, 1.5);
    EXPECT_EQ((*s)[1].text, "Main_Screen");
    EXPECT_EQ((*s)[3].kind, app::Command::Kind::TapName);
    EXPECT_EQ((*s)[9].text, "/tmp/a b.png");
    EXPECT_EQ((*s)[0].line, 2);
}

TEST(HostScript, AMalformedLineFailsWithItsNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait\n", "s.txt:1:"},
        {"wait 1\nwait soon\n", "s.txt:2:"},
        {"\n\ntap 1 2 3\n", "s.txt:3:"},
        {"key home\n", "s.txt:1:"},
        {"fly 1\n", "s.txt:1:"},
        {"until Main_Screen\n", "s.txt:1:"},
        {"dump now\n", "s.txt:1:"},
        // Every number is finite and in its range, or the run would never end.
        {"wait nan\n", "s.txt:1:"},
        {"wait inf\n", "s.txt:1:"},
        {"wait 1e308\n", "s.txt:1:"},
        {"wait -1\n", "s.txt:1:"},
        {"until Main_Screen -inf\n", "s.txt:1:"},
        {"until Main_Screen 1e999\n", "s.txt:1:"},
        {"drag 1 2 3 4 nan\n", "s.txt:1:"},
        {"drag 1 2 3 4 infinity\n", "s.txt:1:"},
        {"drag nan 2 3 4 1\n", "s.txt:1:"},
        {"drag 1 2 3 1e308 1\n", "s.txt:1:"},
        {"tap nan 5\n", "s.txt:1:"},
        {"tap 5 -inf\n", "s.txt:1:"},
        {"tap 2000 5\n", "s.txt:1:"},
        // Touch events: one point of the window each, nothing else on the line.
        {"down\n", "s.txt:1:"},
        {"down 1\n", "s.txt:1:"},
        {"move 1 2 3\n", "s.txt:1:"},
        {"up 1 2 0.5\n", "s.txt:1:"},
        {"down x 2\n", "s.txt:1:"},
        {"move 1 2y\n", "s.txt:1:"},
        {"up nan 1\n", "s.txt:1:"},
        {"down 1 inf\n", "s.txt:1:"},
        {"move 1e39 1\n", "s.txt:1:"},
        {"down 1024.5 1\n", "s.txt:1:"},
        {"up 1 -0.25\n", "s.txt:1:"},
        {"down 1 2\nmove 3 4\nup 5 769\n", "s.txt:3:"},
    };
    for (const auto& [source, where] : cases) {
        std::string error;
        EXPECT_FALSE(app::parseScript(source, "s.txt", error)) << source;
        // A search from the back that may start only at 0 finds the text only at the very
        // beginning, so this reads "starts with".
        EXPECT_EQ(error.rfind(where, 0), 0u) << error;
    }
}

// A recorded touch comes back as the very float the game was given, in the frame it was given.
TEST(HostScript, TouchEventsPlayInOrderAtTheirExactPoints) {
    std::string error;
    // 383.99997 reads as the float next below 384, so any rounding on the way would show.
    auto s = app::parseScript("down 511.5 383.99997\nwait 0.5\nmove 0.1 767.9\nmove 1024 0\nup 1024 768\n", "s.txt",
                              error);
    ASSERT_TRUE(s) << error;
    struct Touch {
        char what;
        engine::Vec2 at;
        double time;
    };
    std::vector<Touch> seen;
    double now = 0;
    // The letter is captured by value because the outer call has returned by the time the callback
    // runs. The clock is captured by reference, so a touch records the time of the poll that
    // played it.
    auto touch = [&](char what) { return [&, what](engine::Vec2 p) { seen.push_back({what, p, now}); }; };
    app::ScriptHost host;
    host.touchBegan = touch('d');
    host.touchMoved = touch('m');
    host.touchEnded = touch('u');
    // The command list is moved into the runner; s must not be read after this.
    app::ScriptRunner runner(std::move(*s), host);
    // Polls once a frame at 60 a second until the runner has nothing left; the cap of 100 frames
    // ends the loop if it never does.
    for (int frame = 0; runner.poll(now) && frame < 100; ++frame) now = (frame + 1) / 60.0;
    // The wait ends at frame 30, and the three touches after it all play in that one poll, in
    // script order.
    const std::vector<Touch> expected = {
        {'d', {511.5f, 383.99997f}, 0},
        {'m', {0.1f, 767.9f}, 30 / 60.0},
        {'m', {1024, 0}, 30 / 60.0},
        {'u', {1024, 768}, 30 / 60.0},
    };
    // Stops the test on a mismatch, since the loop below indexes both lists by the same number.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].what, expected[i].what) << i;
        EXPECT_EQ(seen[i].at.x, expected[i].at.x) << i;
        EXPECT_EQ(seen[i].at.y, expected[i].at.y) << i;
        EXPECT_NEAR(seen[i].time, expected[i].time, 1e-9) << i;
    }
    EXPECT_FALSE(runner.failed()) << runner.error();
}
