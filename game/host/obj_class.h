// The calls into the phone's host activity (a rewarded video, an exit dialog) and the reward
// callback it makes. The host side is pluggable: JNI on the phone, simulated on the desktop.
#pragma once

#include <string>

// Path of the host activity class, as JNI names it ("org/islandgame/AppActivity").
extern std::string AppActivityClassName;

class HostServices {
public:
    virtual ~HostServices() = default;
    // "showReward": play a rewarded video; the host calls AfterWatchAdsReward2 if it is earned.
    virtual void showReward() = 0;
    // "exitpopup": show the host's exit dialog; the host decides whether the app ends.
    virtual void exitPopup() = 0;
};

// Installs the host the game talks to (not owned); null makes the calls do nothing.
void Set_Host_Services(HostServices* services);

class ObjClass {
public:
    static void rewardAd();
    static void exitGame();
};

// The reward callback: 70 coins, stored before it returns. Safe to call from any thread.
void AfterWatchAdsReward2();
