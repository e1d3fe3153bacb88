/*
 * Holds the scenes in a few slots (running, fading out, waiting, overlay), which step moves on and
 * render draws. A replacement only fills the waiting slot; step takes it up once actions and
 * timers have run, so a call-back that asks for one keeps its scene until then. Scenes that go
 * pass through releaseScene, which keeps them alive to the frame's end. Touches go to the overlay
 * while it is active, otherwise to the running scene, and to none during a fade.
 */
#include "engine/director.h"

#include <vector>

#include "engine/store.h"
#include "engine/trace.h"

namespace engine {

namespace {

void traceScene(const Scene& scene) { trace::event("scene " + scene.getName()); }

}  // namespace

Director& Director::shared() {
    static Director director;
    return director;
}

Director::Director() {
    trace::setClock([this] { return getTime(); });
}

// Scales each axis by itself and flips y: with a 2048x1536 window over a 1024x768 design, pixel
// (512, 384) gives (256, (1536 - 384) * 0.5 = 576). A window side of zero scales by 1 instead of
// dividing by it.
Vec2 Director::windowToDesign(Vec2 p) const {
    float sx = windowSize_.width > 0 ? designSize_.width / windowSize_.width : 1;
    float sy = windowSize_.height > 0 ? designSize_.height / windowSize_.height : 1;
    return {p.x * sx, (windowSize_.height - p.y) * sy};
}

void Director::runWithScene(Ref<Scene> scene) {
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    startScene(std::move(scene), 0);
}

void Director::replaceScene(Ref<Scene> scene, float fadeSeconds) {
    pending_ = std::move(scene);
    pendingFade_ = fadeSeconds;
}

void Director::startScene(Ref<Scene> scene, float fade) {
    // There is one slot for a scene fading out, so a fade still running ends here; overwriting the
    // slot would skip that scene's onExit and cleanup.
    if (outgoing_) finishFade();
    dispatcher_.resetTouch();
    if (fade > 0 && running_) {
        outgoing_ = running_;
        fadeDuration_ = fade;
        fadeElapsed_ = 0;
    } else if (running_) {
        releaseScene(running_);
    }
    running_ = std::move(scene);
    traceScene(*running_);
    running_->onEnter();
}

void Director::releaseScene(Ref<Scene>& scene) {
    // The slot is emptied before onExit runs, so code called from there no longer finds the old
    // scene in it.
    Ref<Scene> old = std::move(scene);
    scene = nullptr;
    old->onExit();
    old->cleanup();
    releaseAfterFrame(std::move(old));
    screenGone_ = true;
}

void Director::releaseAfterFrame(Ref<Node> node) {
    if (inFrame_) released_.push_back(std::move(node));
}

void Director::finishFade() {
    releaseScene(outgoing_);
    fadeDuration_ = 0;
    fadeElapsed_ = 0;
}

void Director::applyPendingScene() {
    if (!pending_) return;
    Ref<Scene> next = std::move(pending_);
    pending_ = nullptr;
    startScene(std::move(next), pendingFade_);
}

void Director::step(double dt) {
    if (!animating_) return;
    // What the frame writes to the store reaches the disk together, as one snapshot.
    SettingsStore::Step storeStep;
    // A load and a store, not one atomic add: other threads may read the time, but only one may
    // step.
    time_.store(time_.load() + dt);
    ++frame_;

    inFrame_ = true;
    scheduler_.beginFrame();
    scheduler_.stepActions(dt);
    scheduler_.fireTimers(dt);
    if (outgoing_) {
        fadeElapsed_ += dt;
        // Summed frame times can land a hair under the duration, and the epsilon saves an extra
        // frame.
        if (fadeElapsed_ >= fadeDuration_ - kTimeEpsilon) finishFade();
    }
    applyPendingScene();
    // Cleared before the list is emptied, so that a node let go of by a destructor is not added to
    // the list being cleared.
    inFrame_ = false;
    released_.clear();
    scheduler_.endFrame();
}

void Director::stopAnimation() { animating_ = false; }
void Director::startAnimation() { animating_ = true; }

void Director::render(Renderer& renderer) {
    if (screenGone_) renderer.screenChanged();
    screenGone_ = false;
    renderer.beginFrame();
    Affine identity;
    if (outgoing_) {
        // For a fade of 1 second, half is 0.5: at 0.25 the old scene shows under black at 0.5
        // (alpha 128), at 0.5 the new one takes over under full black, and at 0.75 it is at 0.5
        // again.
        double half = fadeDuration_ / 2;
        bool firstHalf = fadeElapsed_ < half;
        Scene* shown = firstHalf ? outgoing_.get() : running_.get();
        double dark = firstHalf ? fadeElapsed_ / half : 1.0 - (fadeElapsed_ - half) / half;
        shown->visit(renderer, identity);
        dark = std::clamp(dark, 0.0, 1.0);
        renderer.fillRect({0, 0, designSize_.width, designSize_.height}, kBlack,
                          static_cast<uint8_t>(dark * 255 + 0.5));
    } else if (running_) {
        running_->visit(renderer, identity);
    }
    if (overlay_) overlay_->visit(renderer, identity);
    renderer.endFrame();
}

void Director::setOverlay(Ref<Scene> overlay) {
    if (overlay_) releaseScene(overlay_);
    overlay_ = std::move(overlay);
    if (overlay_) overlay_->onEnter();
}

Node* Director::inputRoot() const { return outgoing_ ? nullptr : running_.get(); }

void Director::touchBegan(Vec2 location) {
    SettingsStore::Step storeStep;
    // One touch at a time, wherever the last one went (a dialog may have come over the scene).
    touchCancelled();
    if (isOverlayActive()) {
        overlayDispatcher_.touchBegan(overlay_.get(), location);
        return;
    }
    dispatcher_.touchBegan(inputRoot(), location);
}

void Director::touchMoved(Vec2 location) {
    SettingsStore::Step storeStep;
    // Both dispatchers are told; the one in which no touch began ignores the call.
    overlayDispatcher_.touchMoved(overlay_.get(), location);
    dispatcher_.touchMoved(inputRoot(), location);
}

void Director::touchEnded(Vec2 location) {
    SettingsStore::Step storeStep;
    overlayDispatcher_.touchEnded(overlay_.get(), location);
    dispatcher_.touchEnded(inputRoot(), location);
}

void Director::touchCancelled() {
    SettingsStore::Step storeStep;
    overlayDispatcher_.touchCancelled(overlay_.get());
    dispatcher_.touchCancelled(inputRoot());
}

void Director::keyReleased(int code) {
    SettingsStore::Step storeStep;
    if (isOverlayActive()) return;
    dispatcher_.keyPressed(inputRoot(), code);
    dispatcher_.keyReleased(inputRoot(), code);
}

void Director::reset() {
    dropScenes();
    time_.store(0);
    frame_ = 0;
    animating_ = true;
}

void Director::dropScenes() {
    pending_ = nullptr;
    if (outgoing_) finishFade();
    if (running_) releaseScene(running_);
    if (overlay_) releaseScene(overlay_);
    dispatcher_.resetTouch();
    // The new dispatcher also has input switched on again, without the trace line setEnabled
    // writes.
    dispatcher_ = EventDispatcher();
    scheduler_.endFrame();
    view_.reset();
}

}  // namespace engine
