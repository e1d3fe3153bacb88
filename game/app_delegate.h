// The application delegate: loads the saved game, fixes the design frame, starts the music and
// shows the first screen; stops and restarts the frame loop around the background.
#pragma once

#include <memory>

#include "engine/application.h"

class AppDelegate : public engine::Application {
public:
    engine::SurfaceAttributes surfaceAttributes() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The native entry: makes the one delegate, replacing any earlier one.
std::unique_ptr<engine::Application> Create_App_Delegate();
