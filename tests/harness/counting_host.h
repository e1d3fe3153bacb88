// A stand-in for the phone's host activity that only counts the calls the game makes.
#pragma once

#include "game/host/obj_class.h"

struct Counting_Host : HostServices {
    void showReward() override { ++rewards; }
    void exitPopup() override { ++exits; }
    int rewards = 0;
    int exits = 0;
};
