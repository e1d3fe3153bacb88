/*
 * Shows one picture twice, a narrower copy over a full one, choosing the landscape or portrait
 * version by the window's shape, and moves on by a single timer.
 */
#include "game/menus/splace_screen.h"

#include "game/screen_map.h"

using namespace engine;

bool Splace_Screen::init() {
    const char* picture = W() > H() ? "SpaceScreenLandscape.png" : "SpaceScreenPortrait.png";
    Splash_Back = Add(Sprite::create(picture), "Splash_Back");
    Splash_Back->setPosition(Design(512, 384));
    Window_Scaled(Splash_Back);
    Splash_Front = Add(Sprite::create(picture), "Splash_Front");
    Splash_Front->setPosition(Design(512, 384));
    // The front copy keeps the full height but takes only 0.8 of the width.
    Splash_Front->setScale(0.8f * fx(), fy());
    scheduleOnce([this](float) { Goto_MainScreen(); }, 2.0f, "Goto_MainScreen");
    return true;
}

void Splace_Screen::Goto_MainScreen() { Replace_Screen(Screen_Id::Story_View_1); }
