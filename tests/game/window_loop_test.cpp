// The windowed loop: frames are drawn only while the app is on screen and only after a step; the
// loop waits for the next step rather than drawing the same moment again; in the background it only
// waits for the host's events (for a script, until its next step is due).
#include "app/window_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "harness/game_harness.h"

namespace {

// A window whose frame takes drawSeconds to draw and show (a screen that waits for its refresh
// takes 1/60 s), and whose events come when the test says.
struct Fake_Window : app::WindowPort {
    bool handleEvents(double waitSeconds) override {
        ++calls;
        if (onCall) onCall(calls, waitSeconds);
        if (waitSeconds < 0) ++waitsForEvents;
        if (waitSeconds > 0) clock += waitSeconds;
        return calls < maxCalls;
    }
    double seconds() override { return clock; }
    void drawFrame() override {
        (session->inBackground() ? drawsInBackground : drawsOnScreen) += 1;
        auto frame = engine::Director::shared().getFrameIndex();
        if (frame == lastDrawnFrame) ++drawsOfADrawnStep;
        if (firstDrawAt < 0) firstDrawAt = clock;
        lastDrawnFrame = frame;
        clock += drawSeconds;
    }

    app::Session* session = nullptr;
    std::function<void(int call, double wait)> onCall;
    int maxCalls = 100000;
    double drawSeconds = 1.0 / 60;
    double clock = 0;
    double firstDrawAt = -1;
    int calls = 0, drawsOnScreen = 0, drawsInBackground = 0, waitsForEvents = 0, drawsOfADrawnStep = 0;
    uint64_t lastDrawnFrame = 0;
};

struct WindowLoopTest : ::testing::Test {
    WindowLoopTest() { window.session = &session; }
    GameHarness h;
    app::Session& session = (h.boot(), h.session());
    Fake_Window window;
    std::atomic<bool> quit{false};
};

}  // namespace

TEST_F(WindowLoopTest, AScriptedRunDrawsNothingWhileInTheBackground) {
    std::string error;
    auto commands = app::parseScript("wait 0.5\nbackground\nwait 1\nforeground\nwait 0.5\n", "s.txt", error);
    ASSERT_TRUE(commands) << error;
    app::ScriptHost host;
    host.background = [this] { session.background(); };
    host.foreground = [this] { session.foreground(); };
    app::ScriptRunner script(std::move(*commands), host);
    app::runWindowLoop(session, &script, window, quit);
    EXPECT_FALSE(script.failed()) << script.error();
    EXPECT_EQ(window.drawsInBackground, 0);
    EXPECT_NEAR(window.drawsOnScreen, 60, 3) << "a second on screen, drawn every frame";
    EXPECT_EQ(window.waitsForEvents, 0) << "the script's clock goes on in the background";
    EXPECT_NEAR(window.clock, 2.0, 0.1);
}

TEST_F(WindowLoopTest, WithoutAScriptTheBackgroundWaitsForTheEventThatBringsItBack) {
    window.onCall = [this](int call, double wait) {
        if (call == 30) session.background();
        if (wait < 0) session.foreground();
    };
    window.maxCalls = 60;
    app::runWindowLoop(session, nullptr, window, quit);
    EXPECT_EQ(window.waitsForEvents, 1);
    EXPECT_EQ(window.drawsInBackground, 0);
    EXPECT_GT(window.drawsOnScreen, 50);
    EXPECT_TRUE(quit) << "closing the window ends the run";
}

// A renderer without a refresh to wait for draws in a millisecond: the loop sleeps until each step
// is due and draws once for it, instead of drawing the same moment again as fast as it can.
TEST_F(WindowLoopTest, EachFrameShownFollowsAStepAndTheLoopSleepsUntilTheNextOne) {
    std::string error;
    auto commands = app::parseScript("wait 2\n", "s.txt", error);
    ASSERT_TRUE(commands) << error;
    app::ScriptRunner script(std::move(*commands), app::ScriptHost{});
    window.drawSeconds = 0.001;
    const auto firstFrame = engine::Director::shared().getFrameIndex();
    app::runWindowLoop(session, &script, window, quit);
    const auto steps = static_cast<int>(engine::Director::shared().getFrameIndex() - firstFrame);
    EXPECT_NEAR(steps, 120, 2);
    EXPECT_EQ(window.drawsOfADrawnStep, 0) << "no frame without a step since the last one";
    EXPECT_NEAR(window.drawsOnScreen, steps, 2);
    EXPECT_LE(window.calls, steps + 2) << "one wait for each step, not a spin";
    EXPECT_NEAR(window.clock, 2.0, 0.05);
}

// The player sees the game as soon as it is up: its first step and frame come before any wait.
TEST_F(WindowLoopTest, TheFirstFrameIsDrawnAtOnce) {
    std::string error;
    auto commands = app::parseScript("wait 0.5\n", "s.txt", error);
    ASSERT_TRUE(commands) << error;
    app::ScriptRunner script(std::move(*commands), app::ScriptHost{});
    std::vector<double> waits;
    window.onCall = [&waits](int, double wait) { waits.push_back(wait); };
    app::runWindowLoop(session, &script, window, quit);
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(waits.front(), 0) << "no sleep before the first step";
    EXPECT_EQ(window.firstDrawAt, 0) << "the first frame is drawn before any time passed";
    EXPECT_NEAR(window.drawsOnScreen, 30, 2);
}

// The clock the desktop's loop and the browser's frames share: real time in, whole steps out.
TEST(FrameStepsTest, RealTimeBecomesWholeStepsAndAStallCostsAtMostFive) {
    const double step = 1.0 / 60;
    app::FrameSteps steps(step, 10.0);
    struct Case {
        double at;
        int due;
        const char* why;
    };
    const Case cases[] = {
        {10.0, 1, "the first step is due at once"},
        {10.0, 0, "no time passed since"},
        {10.0 + step * 0.6, 0, "less than a step"},
        {10.0 + step * 1.2, 1, "the part left over counts towards the next one"},
        {10.0 + step * 3.05, 2, "two more frames of time"},
        {10.0 + step * 3.05 + 30, 5, "a tab hidden for half a minute does not race to catch up"},
        {10.0 + step * 4.1 + 30, 1, "after the stall, one frame is one step again"},
    };
    for (const Case& c : cases) EXPECT_EQ(steps.due(c.at), c.due) << c.why;
}
