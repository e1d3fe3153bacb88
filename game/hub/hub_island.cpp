/*
 * Has the shared backdrop code build the hub's scenery into this class's pointers, and draws the
 * weather.
 */
#include "game/hub/hub_island.h"

#include "engine/random.h"
#include "game/globals.h"
#include "game/island_backdrop.h"
#include "game/screen.h"

void Hub_Island::Add_Sea_And_Island() {
    ::Add_Sea_And_Island(Hub, {Water_BG, "Water_BG"}, {Water_Animate, "Water_Animate"},
                         {Island_Sprite, "Island_Sprite"});
}

void Hub_Island::Add_Palm() { ::Add_Palm(Hub, {Tree_1, "Tree_1"}, {Tree_2, "Tree_2"}); }

void Hub_Island::Add_Weather() {
    Rain_Sprite = Hub.Add_Rain(0);
    Night_Overlay = Hub.Add_Night_Overlay(0);
    isNight = engine::randomBit();
    isRain = engine::randomBit();
    Hub.Show_Weather(Rain_Sprite, Night_Overlay);
}

// The rain and the night were added at 0, so they must rise with the sea or it would be drawn over
// them.
void Hub_Island::Flood() {
    Water_BG->setLocalZOrder(1);
    Rain_Sprite->setLocalZOrder(1);
    Night_Overlay->setLocalZOrder(1);
}
