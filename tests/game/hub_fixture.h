// A booted game with the island hub on screen, and what the hub tests do to it as a player.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/script.h"
#include "engine/director.h"
#include "engine/random.h"
#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/hub/play_area.h"
#include "harness/game_harness.h"

class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.boot();
        h.store().setBool("ILG_InstructionDone", true);
    }

    // Every random draw of the hub gives this number: 0 draws every bit 0 (day, dry, one coin,
    // no boat), 1 every bit 1 (night, rain, two coins, the boat when enough bottles were thrown).
    static void Script_Draws(uint32_t value) {
        engine::scriptRandom([value] { return value; });
    }

    // Builds a new hub as the main menu or a task does, and lets its first frame run.
    Play_Area* Show_Hub() {
        engine::Director::shared().replaceScene(Play_Area::createScene());
        h.frames(1);
        hub = h.findAs<Play_Area>("Play_Area");
        EXPECT_NE(hub, nullptr);
        return hub;
    }
    // Past the first second, when the hub takes taps.
    Play_Area* Show_Hub_Ready() {
        Show_Hub();
        h.step(1.0);
        return hub;
    }

    // Where a node shows in the window.
    engine::Vec2 Centre_Of(const std::string& name) const {
        auto centre = app::findNodeCentre(name);
        EXPECT_TRUE(centre.has_value()) << name;
        return centre.value_or(engine::Vec2{});
    }

    std::vector<std::string> Store_Writes() const { return h.eventsStartingWith("store "); }
    bool Input_On() const { return engine::Director::shared().getEventDispatcher().isEnabled(); }
    int Count(const std::vector<std::string>& list, const std::string& item) const {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }

    GameHarness h;
    Play_Area* hub = nullptr;
};
