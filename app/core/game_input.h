// The host's input on its way into the game: written down first when the session is recorded
// (so a crash it causes is on disk), then given to the director or the session. Touches are kept
// inside the window, as a phone's screen keeps them. Every host (the desktop's window, the page)
// hands its player's input to one.
#pragma once

#include "app/core/recorder.h"
#include "app/core/session.h"
#include "engine/math.h"

namespace app {

class GameInput {
public:
    GameInput(Session& session, Recorder* recorder) : session_(session), recorder_(recorder) {}

    void touchBegan(engine::Vec2 p);
    void touchMoved(engine::Vec2 p);
    void touchEnded(engine::Vec2 p);
    // The host took the touch away (a browser's pointercancel); going to the background cancels
    // a touch by itself.
    void touchCancelled();
    void keyBack();
    void background();
    void foreground();
    // The host's rewarded-video call-back, delivered from a thread of its own as on the phone.
    void reward();
    // The recording's wait after its last event reaches the game's frame.
    void reachFrame();

    Session& session() const { return session_; }

private:
    Session& session_;
    Recorder* recorder_;
};

}  // namespace app
