#include "game/menus/splace_screen.h"

#include "engine/director.h"
#include "game/menus/story_view_1.h"

using namespace engine;

Ref<Scene> Splace_Screen::createScene() { return Make_Screen_Scene<Splace_Screen>("Splace_Screen"); }

bool Splace_Screen::init() {
    const char* picture = W() > H() ? "SpaceScreenLandscape.png" : "SpaceScreenPortrait.png";
    Splash_Back = Add(Sprite::create(picture), "Splash_Back");
    Splash_Back->setPosition(Design(512, 384));
    Window_Scaled(Splash_Back);
    Splash_Front = Add(Sprite::create(picture), "Splash_Front");
    Splash_Front->setPosition(Design(512, 384));
    Splash_Front->setScale(0.8f * fx(), fy());
    scheduleOnce([this](float) { Goto_MainScreen(); }, 2.0f, "Goto_MainScreen");
    // Input stays off until the first story screen turns it on.
    Register_Touch_Listener();
    Touch_Disable();
    return true;
}

void Splace_Screen::Goto_MainScreen() { Director::shared().replaceScene(Story_View_1::createScene()); }
