// Runs the scenes: the frame step on a virtual clock, scene replacement (at once or through a
// fade), the frame loop's stop and start, and the entry points for input.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/node.h"
#include "engine/render.h"
#include "engine/scheduler.h"

namespace engine {

// The game steps at 60 frames a second.
inline constexpr double kFrameInterval = 1.0 / 60;

// The window the engine draws into; the desktop host or a headless run provides it.
class View {
public:
    explicit View(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

class Director {
public:
    static Director& shared();

    // The frame every layout is computed in; it is stretched to the whole window (exact fit).
    void setDesignResolution(Size size) { designSize_ = size; }
    Size getWinSize() const { return designSize_; }
    void setView(std::unique_ptr<View> view) { view_ = std::move(view); }
    View* getView() const { return view_.get(); }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double getFrameInterval() const { return frameInterval_; }

    // Window pixels (origin top-left) to the design frame (origin bottom-left).
    void setWindowSize(Size pixels) { windowSize_ = pixels; }
    Size getWindowSize() const { return windowSize_; }
    Vec2 windowToDesign(Vec2 windowPixel) const;

    void runWithScene(Ref<Scene> scene);
    // Takes effect at the end of the current frame; of several requests in one frame the last
    // one wins. With a fade the outgoing scene fades to black over the first half and the new
    // one in over the second; the new one runs from the fade's start and the old one, which gets
    // no input any more, is released at its end.
    void replaceScene(Ref<Scene> scene, float fadeSeconds = 0);
    // The scene that is running, or the incoming one while a fade runs.
    Scene* getRunningScene() const { return running_.get(); }
    bool isInTransition() const { return fadeDuration_ > 0; }

    // One frame of dt seconds: actions, then schedules, then any scene replacement; the frame
    // and each touch or key below are one store step. Does nothing while the frame loop is stopped.
    void step(double dt);
    // The running actions and timers of every node.
    Scheduler& scheduler() { return scheduler_; }
    // A node let go of while a frame is stepped lives until the frame's end, since the frame may
    // be inside one of its own call-backs; at other times it is let go of at once.
    void releaseAfterFrame(Ref<Node> node);
    double getTime() const { return time_.load(); }
    uint64_t getFrameIndex() const { return frame_; }

    // Going to the background: nothing ticks while stopped; countdowns resume where they were.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // Draws the running scene (and the overlay); when a screen went since the last frame drawn,
    // the renderer hears of it first.
    void render(Renderer& renderer);

    // Input from the host, in design coordinates.
    EventDispatcher& getEventDispatcher() { return dispatcher_; }
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    // The touch in progress is cut short (the app leaves the screen, the host takes it away).
    void touchCancelled();
    void keyReleased(int code);

    // A layer of the host's own (its dialogs) over every scene: ticked and drawn after the scene,
    // and while it has children it takes all touches, whatever the game's input switch says.
    void setOverlay(Ref<Scene> overlay);
    Scene* getOverlay() const { return overlay_.get(); }
    bool isOverlayActive() const { return overlay_ && !overlay_->getChildren().empty(); }

    // Drops every scene and starts the clock from zero (tests boot the game many times).
    void reset();
    // The end of a run: every scene goes and the clock stays where the run ended, so that what the
    // end still traces (the last saves reaching the disk) carries that moment.
    void dropScenes();

private:
    Director();
    Node* inputRoot() const;
    void applyPendingScene();
    void startScene(Ref<Scene> scene, float fade);
    void finishFade();
    void releaseScene(Ref<Scene>& scene);

    Size designSize_{1024, 768};
    Size windowSize_{1024, 768};
    std::unique_ptr<View> view_;
    double frameInterval_ = kFrameInterval;
    Ref<Scene> running_;
    Ref<Scene> outgoing_;
    Ref<Scene> pending_;
    Ref<Scene> overlay_;
    EventDispatcher overlayDispatcher_;
    float pendingFade_ = 0;
    double fadeDuration_ = 0;
    double fadeElapsed_ = 0;
    std::atomic<double> time_{0};
    uint64_t frame_ = 0;
    bool animating_ = true;
    EventDispatcher dispatcher_;
    bool inFrame_ = false;
    bool screenGone_ = false;  // since the last frame drawn
    std::vector<Ref<Node>> released_;  // empty between frames; only its buffer is reused
    // Last, so that it goes first: what still runs ends while its nodes are still there.
    Scheduler scheduler_;
};

}  // namespace engine
