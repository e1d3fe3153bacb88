// The quit confirmation on top of a running screen: confirming ends the run before the menu is
// built, cancelling changes nothing, and the backdrop keeps every touch from the screen below.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "game/globals.h"
#include "game/menus/leave_game.h"
#include "harness/game_harness.h"

namespace {

// Stands in for the hub: a screen that counts the touches reaching it.
class Quit_Probe : public Screen<Quit_Probe> {
public:
    // Builds nothing, so a touch that arrives here has passed the dialog and nothing else.
    bool init() override { return true; }
    bool onTouchesBegan(const engine::Touch&) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// Puts the dialog over the probe at order 100, the same as on the hub. No time passes during the
// set-up, so each test decides for itself whether the dialog's first second is over.
struct LeaveGameTest : ::testing::Test {
    void SetUp() override {
        h.boot();
        probe = h.show<Quit_Probe>();
        ASSERT_NE(probe, nullptr);
        // The handle returned by create() ends with this statement; from then on the parent keeps
        // the dialog alive.
        probe->addChild(Leave_Game::create().get(), 100);
    }
    // Writes the whole store as text, one entry to a line, so that two states can be compared at
    // once and a difference is readable in the failure.
    std::string Store_Contents() const {
        std::string out;
        for (const auto& e : h.store().entries())
            out += e.key + '=' + engine::SettingsStore::formatValue(e.value) + '\n';
        return out;
    }

    GameHarness h;
    // Points into the screen owned by the harness and must not be used after the screen has been
    // replaced.
    Quit_Probe* probe = nullptr;
    const engine::Vec2 darkCorner{60, 60};
};

}  // namespace

// The reset flag is stored and flushed before anything else, because the menu acts on it while
// being built. The first two writes are checked by position; the menu's own writes may follow
// them.
TEST_F(LeaveGameTest, ConfirmStoresTheResetBeforeTheMenuThenFadesToIt) {
    DayCNT = 7;
    h.store().setInt("ILG_Day", 7);
    h.step(1.0);
    h.clearEvents();
    h.tap("Yes_Item");
    auto writes = h.storeTrace();
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(writes[0], "store ILG_Reset bool true");
    EXPECT_EQ(writes[1], "flush");
    // No frame has run since the tap, so the menu is built inside the tap itself.
    EXPECT_EQ(DayCNT, 1) << "the menu, built after the flag was stored, has reset the run";
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    h.frames(1);
    EXPECT_EQ(h.screen(), "Main_Screen");
    EXPECT_TRUE(engine::Director::shared().isInTransition());
    h.step(0.5);
    EXPECT_FALSE(engine::Director::shared().isInTransition());
}

TEST_F(LeaveGameTest, CancelRemovesTheDialogAndChangesNothing) {
    h.step(1.0);
    // Both the globals and the store are captured, since a change could be made in one and not in
    // the other.
    const std::string globals = Dump_Globals();
    const std::string stored = Store_Contents();
    h.clearEvents();
    h.tap("Cancel_Item");
    h.frames(1);
    EXPECT_EQ(h.find("Leave_Game"), nullptr);
    EXPECT_EQ(h.screen(), "Quit_Probe");
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    EXPECT_EQ(Dump_Globals(), globals);
    EXPECT_EQ(Store_Contents(), stored);
}

TEST_F(LeaveGameTest, DarkenedAreaSwallowsTapsUntilTheDialogCloses) {
    h.step(1.0);
    h.clearEvents();
    h.tapAt(darkCorner);
    h.frames(1);
    EXPECT_EQ(probe->touches, 0);
    EXPECT_NE(h.find("Leave_Game"), nullptr);
    EXPECT_TRUE(h.sounds().empty());
    EXPECT_TRUE(h.storeTrace().empty());

    h.tap("Cancel_Item");
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"}) << "the dialog's own button is heard";
    h.tapAt(darkCorner);
    // Exactly one: the same point as before now reaches the probe, and neither the swallowed tap
    // nor the one on Cancel was counted.
    EXPECT_EQ(probe->touches, 1) << "the screen below hears taps again once the dialog is gone";
}

TEST_F(LeaveGameTest, ButtonsDoNothingInTheFirstSecond) {
    h.step(0.9);
    h.clearEvents();
    h.tap("Yes_Item");
    h.tap("Cancel_Item");
    h.frames(1);
    EXPECT_EQ(h.screen(), "Quit_Probe");
    EXPECT_NE(h.find("Leave_Game"), nullptr);
    EXPECT_TRUE(h.sounds().empty());
    EXPECT_TRUE(h.storeTrace().empty());

    // Completes the first second. The same tap on the same button then works, so the silence
    // before was due to the time and not to a missed button.
    h.step(0.1);
    h.tap("Yes_Item");
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"}) << "a moment later the same tap acts";
    EXPECT_FALSE(h.storeTrace().empty());
}
