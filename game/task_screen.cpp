/*
 * Carries the parts of a visit that tasks have in common: the result popup, the day counter and
 * the ways out. Add_Obtain_Popup has to run before the other popup methods, Add_Obtain_Close
 * included, because they work on the nodes it stores. The ways out end in Leave_For, which stops
 * the energy countdown first.
 */
#include "game/task_screen.h"

#include "game/globals.h"
#include "game/hand_indication.h"

using namespace engine;

Screen_Style Task_Screen::Task_Style(Hand_Indication** guideHand) {
    Screen_Style style;
    style.Squeezed = true;
    style.Guide_Hand = guideHand;
    style.Energy_Countdown = guideHand != nullptr;
    return style;
}

Label* Task_Screen::Add_Obtain_Popup(int number, int z, const std::string& text, float fontSize) {
    Obtain_Popup = Add(Sprite::create(Format("CM_Obtain_PopUp_%d.png", number)), "Obtain_Popup", z);
    Obtain_Label = Add(Label::create(text, "BradBunR.ttf", fontSize), "Obtain_Label", 0, Obtain_Popup);
    Size size = Obtain_Popup->getContentSize();
    Obtain_Label->setPosition(size.width * 0.5f + 30, size.height * 0.5f);
    Obtain().Setup();
    return Obtain_Label;
}

Sprite* Task_Screen::Add_Obtain_Close() {
    Size size = Obtain_Popup->getContentSize();
    Obtain_Close = Add(Sprite::create("CM_close.png"), "Obtain_Close", 2, Obtain_Popup);
    Obtain_Close->setPosition(size.width, size.height);
    // Setup has already run by now, without this button, so the button is made invisible here to
    // wait for the popup.
    Obtain_Close->setOpacity(0);
    return Obtain_Close;
}

void Task_Screen::Obtain_Popoup_Come(float delay) { Obtain().Come(delay); }

void Task_Screen::Obtain_Popoup_Out() { Obtain().Go(); }

bool Task_Screen::Obtain_Popup_Shown() const { return Obtain().Shown(); }

// Input stays off: the next screen turns it on once it is built.
void Task_Screen::Close_Obtain_Popup(bool nextDay) {
    Tap_Sound();
    // Stopped at once: Leave_For stops it too, but is reached after the popup has gone, and the
    // countdown would run on until then.
    EnergyUnshedul();
    if (nextDay) Advance_Day();
    Obtain().Go([this] { Replace_MainPA(); });
}

void Task_Screen::Advance_Day() {
    DayCNT += 1;
    Save_Global(DayCNT, Flush::No);
}

void Task_Screen::EnergyUnshedul() {
    // A screen without a guide hand has nothing to stop, and the test lets it share these ways
    // out.
    if (Guide_Hand) Guide_Hand->EnergyUnshedul_hnd();
}

void Task_Screen::Leave_For(Screen_Id screen, float fadeSeconds) {
    EnergyUnshedul();
    Leave(screen, fadeSeconds);
}

void Task_Screen::Replace_MainPA() { Leave_For(Screen_Id::Play_Area, 1.0f); }

// The countdown stops here too: the outgoing screen still runs through the fade, alongside the
// hub's own countdown of the same seconds.
void Task_Screen::Back_Action() { Leave_For(Screen_Id::Play_Area, 0.5f); }
