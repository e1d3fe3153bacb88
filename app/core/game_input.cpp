/*
 * Passes a host's touches, back key, background changes and rewards on to the game. With a
 * recorder set, each goes to it first and then to the director, the session or the reward
 * call-back. Touch points are clamped before both, so the recording holds the very point the game
 * gets.
 */
#include "app/core/game_input.h"

#include <algorithm>
#include <thread>

#include "engine/director.h"
#include "engine/input.h"
#include "game/host/obj_class.h"

namespace app {

namespace {

// A dragging mouse can leave the window; a finger cannot leave the screen.
engine::Vec2 insideWindow(engine::Vec2 p) {
    engine::Size size = engine::Director::shared().getWinSize();
    // In a window 1024 wide, x = -5 becomes 0 and x = 1030 becomes 1024; the edges themselves are
    // allowed.
    return {std::clamp(p.x, 0.0f, size.width), std::clamp(p.y, 0.0f, size.height)};
}

}  // namespace

void GameInput::touchBegan(engine::Vec2 p) {
    p = insideWindow(p);
    if (recorder_) recorder_->touchBegan(p);
    engine::Director::shared().touchBegan(p);
}

void GameInput::touchMoved(engine::Vec2 p) {
    p = insideWindow(p);
    if (recorder_) recorder_->touchMoved(p);
    engine::Director::shared().touchMoved(p);
}

void GameInput::touchEnded(engine::Vec2 p) {
    p = insideWindow(p);
    if (recorder_) recorder_->touchEnded(p);
    engine::Director::shared().touchEnded(p);
}

void GameInput::touchCancelled() {
    if (recorder_) recorder_->touchCancelled();
    engine::Director::shared().touchCancelled();
}

void GameInput::keyBack() {
    if (recorder_) recorder_->keyBack();
    engine::Director::shared().keyReleased(engine::kKeyBack);
}

// Only a real change is written: the window may say twice that it lost the focus.
void GameInput::background() {
    if (session_.inBackground()) return;
    if (recorder_) recorder_->background();
    session_.background();
}

void GameInput::foreground() {
    if (!session_.inBackground()) return;
    if (recorder_) recorder_->foreground();
    session_.foreground();
}

void GameInput::reward() {
    if (recorder_) recorder_->reward();
    // The join makes the call-back finish before reward returns, so it does not overlap the
    // caller's next step.
    std::thread([] { AfterWatchAdsReward2(); }).join();
}

void GameInput::reachFrame() {
    if (recorder_) recorder_->reachFrame();
}

}  // namespace app
